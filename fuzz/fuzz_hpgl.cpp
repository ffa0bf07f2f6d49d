// Fuzz target of the HP-GL reader: arbitrary bytes as an HP-GL plot, read into a fresh
// store, measured and written out as result texts, with the store's promises checked
// after every step. Also asks whether the bytes hold HP-GL, which must never fail.
#include <cstdint>
#include <string>
#include <limits>

#include "core/citaci/hpgl.h"
#include "core/mjerenje/mjerenje.h"
#include "core/skladiste/linije.h"
#include "fuzz/provjere.h"
#include "fuzz/provjere_ucitavanja.h"

namespace {

// Points are held in 32 bits, and so is the shifted drawing's extent.
constexpr std::int32_t NajveciPomak = std::numeric_limits<std::int32_t>::max();

// Every line is a stroke or a shape: it has moved, so it has two vertices at least.
// A plot is read whole: no limit is ever warned of.
void ProvjeriPoteze(const TSkladiste& s, const TProvjeraPoruka& poruke) {
  PROVJERI(!poruke.UpozorenjeLinijaPrikazano() && !poruke.UpozorenjeTjemenaPrikazano());
  for (int i = 1; i <= s.BrojLinija; ++i) PROVJERI(s.Linija(i).BrojTjemena >= 2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* podaci, std::size_t velicina) {
  TRokUlaza rok(velicina);
  TSkladiste s;
  TProvjeraPoruka poruke;
  const auto greska = ProcitajBajtove(podaci, velicina, s, poruke, false, [&](const std::string& ime) {
    PROVJERI(!ProbajKorak([&] { SadrziHpgl(ime); }));
    ProcitajHpglFajl(s, poruke, ime);
  });
  for (int i = 1; i <= s.BrojLinija; ++i) rok.DodajTjemena(static_cast<std::size_t>(s.Linija(i).BrojTjemena));
  if (greska) rok.Zanemari();
  if (greska) {
    // Only a point or an extent beyond 32 bits, or no memory, ends the read, and it
    // leaves nothing behind.
    PROVJERI(greska->Vrsta() == TVrstaGreske::Opseg || greska->Vrsta() == TVrstaGreske::Memorija);
    PROVJERI(TekstPripadaVrsti(*greska));
    PROVJERI(s.BrojLinija == 0 && s.MaxX == 0 && s.MaxY == 0);
    return 0;
  }
  ProvjeriPoteze(s, poruke);
  ProvjeriPomak(s, poruke, NajveciPomak);

  for (int i = 1; i <= s.BrojLinija; ++i) OznaciSrednjeLinije(s.Linija(i));
  const auto greskaMjerenja = ProbajKorak([&] { IzmjeriLinije(s); });
  if (greskaMjerenja) {
    // The one failure of the measurements: a closed line flat on the highest 32-bit
    // height, whose first mean-line height lies above it.
    PROVJERI(greskaMjerenja->Vrsta() == TVrstaGreske::Opseg && s.MaxY >= NajveciPomak - 1);
    return 0;
  }
  ProvjeriMjere(s);
  UporediMjereSPravilom(s);
  ProvjeriSveTekstove(s);
  return 0;
}
