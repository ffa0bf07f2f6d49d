#include "core/hpgl.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "core/hpgl_lekser.h"
#include "core/hpgl_priprema.h"
#include "core/hpgl_pisac.h"
#include "core/hpgl_tumac.h"
#include "core/niti.h"
#include "core/tekstovi.h"
#include "core/ulazni_fajl.h"

namespace {

// Below a few blocks a thread costs more than it saves. The reading thread fills blocks
// itself while it would wait, so with it seven threads turn the pairs into numbers.
constexpr long NajmanjePoNiti = 1024 * 1024;
constexpr int NajvisePomocnih = 6;

// Enough of a file's opening to see what it holds.
constexpr std::size_t DuzinaPocetka = 16 * 1024;

constexpr char ESC = 27;

bool JeParametar(char c) { return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == ',' || c == ' '; }

TMnemonik MnemonikOd(char a, char b) {
  const auto Veliko = [](char c) { return c >= 'a' ? c - 32 : c; };
  return (Veliko(a) - 'A') * 26 + (Veliko(b) - 'A');
}

// The signs of HP-GL beyond one PU or PD record a text line: an escape sequence (a PCL
// or HP-GL/2 preamble, device control), a known command other than PU and PD, commas
// between numbers, or two commands on one text line. A command counts only where it
// stands as one: not inside a word, and ended by ";", a line end, the file's end or,
// after parameters, the next command.
bool PrepoznajHpgl(std::string_view t) {
  if (t.find(ESC) != std::string_view::npos) return true;
  int komandeURedu = 0;
  for (std::size_t i = 0; i + 1 < t.size(); ++i) {
    if (t[i] == '\r' || t[i] == '\n') {
      komandeURedu = 0;
      continue;
    }
    if (!JeSlovo(t[i]) || !JeSlovo(t[i + 1]) || (i > 0 && JeSlovo(t[i - 1]))) continue;
    const TMnemonik m = MnemonikOd(t[i], t[i + 1]);
    if (!JeKomandaHpgl(m)) continue;
    std::size_t j = i + 2;
    while (j < t.size() && JeParametar(t[j])) ++j;
    const std::string_view parametri = t.substr(i + 2, j - i - 2);
    const bool zavrsena = j == t.size() || t[j] == ';' || t[j] == '\r' || t[j] == '\n' ||
                          (JeSlovo(t[j]) && parametri.find_first_of("0123456789") != std::string_view::npos);
    if (!zavrsena) continue;
    if (m != Mnemonik("PU") && m != Mnemonik("PD")) return true;
    const std::size_t zarez = parametri.find(',');
    if (zarez != std::string_view::npos && parametri.find_first_of("0123456789") < zarez) return true;
    if (++komandeURedu >= 2) return true;
    i = j - 1;
  }
  return false;
}

}  // namespace

bool ProcitajHpglFajl(TSkladiste& s, TPoruke& poruke, const std::filesystem::path& imeFajla,
                      TNapredak* napredak, TRedoviHpgl redovi) {
  s.Isprazni();
  bool greska = false;
  bool drugiRed = false;
  try {
    TUlazniFajl fajl(imeFajla, napredak);
    TPisacLinija pisac(s);
    const auto procitaj = [&](TLekserHpgl& lekser) {
      if (redovi == TRedoviHpgl::Jedan) lekser.StaniNaCR();
      greska = ProtumaciHpgl(lekser, pisac);
      drugiRed = redovi == TRedoviHpgl::Jedan && lekser.CRPrijeCtrlZ();
    };
    // A large file is read ahead on helper threads, which turn its long runs of pairs
    // into numbers; the plot itself is read on this thread, in file order.
    const int pomocnih = std::min(BrojNitiZa(static_cast<long>(fajl.Velicina()), NajmanjePoNiti) - 1, NajvisePomocnih);
    std::optional<TPripremaHpgl> priprema;
    if (pomocnih > 0) {
      try {
        priprema.emplace(fajl, pomocnih);
      } catch (const std::system_error&) {
        // No thread to be had: this one reads alone.
      }
    }
    if (priprema) {
      TLekserHpgl lekser(*priprema, fajl.Velicina(), napredak);
      procitaj(lekser);
      priprema->Dovrsi();
    } else {
      TLekserHpgl lekser(fajl);
      procitaj(lekser);
    }
    if (!drugiRed) pisac.Zavrsi();
  } catch (...) {
    s.Isprazni();
    throw;
  }
  if (drugiRed) {
    s.Isprazni();
    return false;
  }
  if (greska) {
    poruke.MessageBeep(MB_ICONEXCLAMATION);
    poruke.PrikaziOkvir(std::string(tekst::GreskaPltFajla), std::string(tekst::NaslovUcitavanja), MB_OK);
  }
  return true;
}

bool SadrziHpgl(const std::filesystem::path& imeFajla) {
  std::string pocetak(DuzinaPocetka, '\0');
  std::size_t procitano = 0;
  try {
    TUlazniFajl fajl(imeFajla);
    for (std::size_t n = 1; n != 0 && procitano < pocetak.size(); procitano += n)
      n = fajl.ProcitajBlok(pocetak.data() + procitano, pocetak.size() - procitano);
  } catch (const TGreska&) {
    return false;  // what cannot be read holds nothing
  }
  pocetak.resize(procitano);
  return PrepoznajHpgl(pocetak);
}
