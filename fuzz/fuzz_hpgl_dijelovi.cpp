// Fuzz target of the HP-GL plot read in parts: arbitrary bytes read whole by one lexer
// and read in parts of a few bytes side by side must leave the same store, labels,
// messages and failure, bit for bit; any difference aborts.
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/citaci/hpgl.h"
#include "core/osnova/greske.h"
#include "core/skladiste/linije.h"
#include "core/skladiste/oznake.h"
#include "core/ulaz/ulazni_fajl.h"
#include "fuzz/provjere.h"
#include "fuzz/provjere_ucitavanja.h"

namespace {

// The pieces at the end of `t`.
void Dodaj(std::string& t, std::initializer_list<std::string_view> dijelovi) {
  for (const std::string_view dio : dijelovi) t.append(dio);
}

// Every message as it came.
class TZapisPoruka final : public TPoruke {
 public:
  void MessageBeep(unsigned vrsta) override { Dodaj(zapis, {"beep ", std::to_string(vrsta), "\n"}); }
  void PrikaziPoruku(const std::string& t) override { Dodaj(zapis, {"poruka ", t, "\n"}); }
  void PrikaziOkvir(const std::string& t, const std::string& naslov, unsigned) override {
    Dodaj(zapis, {"okvir ", naslov, ": ", t, "\n"});
  }
  std::string zapis;
};

// What a read leaves, with the bits of every number, as one text; the labels are kept
// in a read of any text lines and passed over in one of a text line.
std::string Procitaj(const std::string& ime, TRedoviHpgl redovi, std::optional<TDijeloviHpgl> dijelovi) {
  TSkladiste s;
  TZapisPoruka poruke;
  TOznake oznake;
  std::string ishod;
  try {
    const TUlazniFajl fajl(ime);
    TOznake* const kamo = redovi == TRedoviHpgl::BiloKoliko ? &oznake : nullptr;
    ishod = ProcitajHpglFajl(s, poruke, fajl, nullptr, redovi, kamo, dijelovi) ? "procitano\n" : "drugi red\n";
  } catch (const TGreska& g) {
    Dodaj(ishod, {g.what(), "\n"});
  }
  ishod += poruke.zapis;
  Dodaj(ishod, {std::to_string(s.BrojLinija), " ", std::to_string(s.MaxX), " ", std::to_string(s.MaxY), "\n"});
  for (int i = 1; i <= s.BrojLinija; ++i) {
    const TLinija& l = s.Linija(i);
    Dodaj(ishod, {std::to_string(l.BrojTjemena), ":"});
    for (int j = 0; j < l.BrojTjemena; ++j)
      Dodaj(ishod, {" ", std::to_string(l.X.Podaci()[j]), ",", std::to_string(l.Y.Podaci()[j])});
    ishod += "\n";
  }
  for (const TOznaka& o : oznake) {
    ishod += o.Tekst;
    for (const long double v : {o.X, o.Y, o.Ugao, o.Visina, o.Sirina}) {
      unsigned char bajtovi[10];
      std::memcpy(bajtovi, &v, sizeof bajtovi);
      for (const unsigned char b : bajtovi) Dodaj(ishod, {" ", std::to_string(b)});
    }
    ishod += "\n";
  }
  return ishod;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* podaci, std::size_t velicina) {
  // One file for every input, as the other targets have it: a descriptor each would run
  // out.
  static const TMemorijskiFajl fajl;
  fajl.Upisi(podaci, velicina);
  // Parts of seven bytes on two threads, fewer than the shortest pen-up move with its
  // place and the command after it take, and of a size the input chooses on three.
  const TDijeloviHpgl dijelovi[] = {{7, 2}, {1 + velicina % 61, 3}};
  for (const TRedoviHpgl redovi : {TRedoviHpgl::BiloKoliko, TRedoviHpgl::Jedan}) {
    const std::string cijelo = Procitaj(fajl.Ime(), redovi, std::nullopt);
    for (const TDijeloviHpgl& d : dijelovi) PROVJERI(Procitaj(fajl.Ime(), redovi, d) == cijelo);
  }
  PROVJERI(fajl.BrojOtvorenih() == 1);  // every read closed the file
  return 0;
}
