// Checks shared by the fuzz targets. A broken promise aborts, so that libFuzzer keeps
// the input that broke it.
#pragma once

#include <cstddef>
#include <ctime>
#include <exception>
#include <optional>
#include <string>

#include "core/osnova/greske.h"

[[noreturn]] void PrekiniProvjeru(const char* uslov, const char* fajl, int red);

#define PROVJERI(uslov) ((uslov) ? static_cast<void>(0) : PrekiniProvjeru(#uslov, __FILE__, __LINE__))

// The time an input may take, held from its start to the end of its run: under
// scripts/fuzz (PLAVORA_FUZZ_MS_PO_64KB set) an input that takes more processor time
// than that many milliseconds per 64 KB of it, each vertex it stores counted as the 8
// bytes of a plain pair, and a quarter of that for any input, aborts, so that libFuzzer
// keeps it: a path of more than linear cost shows as a finding, where the fixed time
// limit of a hang would let it through. Unset, nothing is timed.
class TRokUlaza {
 public:
  explicit TRokUlaza(std::size_t velicina);
  ~TRokUlaza();
  // The vertices the input stored, which it may take time for as well.
  void DodajTjemena(std::size_t broj) { velicina_ += 8 * broj; }
  // A read that failed has emptied the store, and the vertices it took time for are not
  // known: its time is not judged.
  void Zanemari() { zanemareno_ = true; }
  TRokUlaza(const TRokUlaza&) = delete;
  TRokUlaza& operator=(const TRokUlaza&) = delete;

 private:
  std::size_t velicina_;
  bool zanemareno_ = false;
  timespec pocetak_{};
};

// Runs a step of the program and returns the error it raised, if any. Only TGreska
// may leave the program; any other exception is a fault and aborts.
template <typename TKorak>
std::optional<TGreska> ProbajKorak(TKorak&& korak) {
  try {
    korak();
  } catch (const TGreska& g) {
    return g;
  } catch (const std::exception& e) {
    PrekiniProvjeru(e.what(), "an exception other than TGreska", 0);
  } catch (...) {
    PrekiniProvjeru("unknown exception", "an exception other than TGreska", 0);
  }
  return std::nullopt;
}

// The error's text is one the program raises for its kind.
bool TekstPripadaVrsti(const TGreska& g);

// `tekst` is a result text of `v`: fixed with 5 decimals and at most 12 significant
// digits below 10^12, scientific from there on, `znak` the only separator, and it
// reads back to v within the rounding of those digits.
void ProvjeriRezultat(const std::string& tekst, long double v, char znak);
