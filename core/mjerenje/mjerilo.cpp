/*
 * Turns a typed scale 1:N into a number and decides what scales the results, a positive reference
 * length being tested before a positive plot scale.
 */
#include "core/mjerenje/mjerilo.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/mjerenje/ref_duzina.h"
#include "core/osnova/greske.h"

namespace {

constexpr std::size_t NajviseZnakova = 255;

}  // namespace

std::optional<long double> ProcitajMjerilo(std::string_view tekst) {
  const std::string ociscen = ProvjeriBroj(tekst.substr(0, std::min(tekst.size(), NajviseZnakova)));
  if (ociscen.empty()) return std::nullopt;
  try {
    const long double n = PretvoriRefDuzinu(ociscen);
    // Written as a negation so that NaN fails too; a typed "0" or "." converts to 0 and gives
    // nothing.
    if (!(n > 0.0L) || !std::isfinite(n)) return std::nullopt;
    return n;
  } catch (const TGreska&) {
    return std::nullopt;  // digits beyond the working type's range: no scale
  }
}

TIzvorFaktora IzvorFaktora(const TSkladiste& s) {
  if (UcitajReal48(s.RefDuzina) > 0.0L) return TIzvorFaktora::RefDuzina;
  if (s.Mjerilo > 0.0L) return TIzvorFaktora::Mjerilo;
  return TIzvorFaktora::Nema;
}

std::optional<long double> FaktorMjerila(const TSkladiste& s) {
  // At 1:100 the factor is 100 / 40 = 2.5 millimetres a unit.
  if (!(s.Mjerilo > 0.0L)) return std::nullopt;
  // One division, so that 1:40 is exactly 1 mm a unit.
  return s.Mjerilo / JedinicaPoMilimetru;
}
