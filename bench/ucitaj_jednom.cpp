// Loads one drawing file once, as a `plavora-mjere` process does: the allocator set up
// first, then one load with the format found by itself, in a process whose heap, thread
// pool and pages are all new. Prints the load's wall time in nanoseconds and the number
// of lines, "NANOSEKUNDE LINIJE", for bench_ucitavanje's `ucitavanje_u_novom_procesu`.
#include <chrono>
#include <cstdio>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "core/brzina/alokator.h"
#include "core/osnova/greske.h"
#include "core/osnova/poruke.h"
#include "core/osnova/tekstovi.h"
#include "core/skladiste/linije.h"
#include "core/ucitavanje.h"

namespace {

// Nothing is said while the clock runs; the read-error box is kept to be told after.
class TPorukeBezZvuka final : public TPoruke {
 public:
  void MessageBeep(unsigned) override {}
  void PrikaziPoruku(const std::string&) override {}
  void PrikaziOkvir(const std::string& tekst, const std::string&, unsigned) override {
    if (!greskaCitanja) greskaCitanja = tekst;
  }
  std::optional<std::string> greskaCitanja;
};

int PrijaviNeuspjeh(const char* fajl, std::string_view razlog) {
  std::fprintf(stderr, "ucitaj_jednom: %s: %.*s\n", fajl, static_cast<int>(razlog.size()), razlog.data());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  ZadrziOslobodjenuMemoriju();
  if (argc != 2 || std::string_view(argv[1]).starts_with('-')) {
    std::fputs("upotreba: ucitaj_jednom FAJL\n", stderr);
    return 64;
  }
  const char* fajl = argv[1];
  TSkladiste s;
  TPorukeBezZvuka poruke;
  std::chrono::steady_clock::duration trajanje{};
  try {
    const auto pocetak = std::chrono::steady_clock::now();
    UcitajCrtez(s, poruke, fajl);
    trajanje = std::chrono::steady_clock::now() - pocetak;
  } catch (const TGreska& g) {
    return PrijaviNeuspjeh(fajl, g.what());
  } catch (const std::bad_alloc&) {
    return PrijaviNeuspjeh(fajl, tekst::NemaMemorije);
  }
  if (poruke.greskaCitanja) return PrijaviNeuspjeh(fajl, *poruke.greskaCitanja);
  const auto nanosekunde = std::chrono::duration_cast<std::chrono::nanoseconds>(trajanje).count();
  std::printf("%lld %d\n", static_cast<long long>(nanosekunde), static_cast<int>(s.BrojLinija));
  return 0;
}
