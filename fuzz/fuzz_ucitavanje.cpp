// Fuzz target of the load: arbitrary bytes as a plotter file, read into a fresh store,
// measured and written out as result texts, with the store's promises checked after
// every step and the read and the measurements compared with the plain models.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/citaci/citac.h"
#include "core/mjerenje/mjerenje.h"
#include "core/skladiste/linije.h"
#include "fuzz/pravila.h"
#include "fuzz/provjere.h"
#include "fuzz/provjere_ucitavanja.h"

namespace {

// Extreme coordinates are -32768..32767, so a shifted drawing spans at most this.
constexpr std::int32_t NajveciPomak = 65535;

// The store and the messages are what the rules give for the same bytes.
void UporediSPravilom(const TSkladiste& s, const TProvjeraPoruka& poruke, bool greskaOpsega,
                      const TCitanjePoPravilu& pravilo) {
  PROVJERI(greskaOpsega == pravilo.greskaOpsega);
  PROVJERI(s.BrojLinija == static_cast<int>(pravilo.linije.size()));
  for (int i = 1; i <= s.BrojLinija; ++i) {
    const TLinija& l = s.Linija(i);
    const auto& tjemena = pravilo.linije[static_cast<std::size_t>(i - 1)];
    PROVJERI(l.BrojTjemena == static_cast<int>(tjemena.size()));
    for (int j = 1; j <= l.BrojTjemena; ++j)
      PROVJERI(l.X[j] == tjemena[static_cast<std::size_t>(j - 1)].first &&
               l.Y[j] == tjemena[static_cast<std::size_t>(j - 1)].second);
  }
  if (greskaOpsega) return;
  PROVJERI(s.MaxX == pravilo.MaxX && s.MaxY == pravilo.MaxY);
  PROVJERI(poruke.UpozorenjeLinijaPrikazano() == pravilo.upozorenjeLinija);
  PROVJERI(poruke.UpozorenjeTjemenaPrikazano() == pravilo.upozorenjeTjemena);
  PROVJERI(poruke.OkvirPrikazan() == pravilo.okvirGreske);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* podaci, std::size_t velicina) {
  const TRokUlaza rok(velicina);
  TSkladiste s;
  TProvjeraPoruka poruke;
  const auto greska =
      ProcitajBajtove(podaci, velicina, s, poruke, true, [&](const std::string& ime) { ProcitajPltFajl(s, poruke, ime); });
  UporediSPravilom(s, poruke, greska && greska->Vrsta() == TVrstaGreske::Opseg,
                   CitajPoPravilu(std::string_view(reinterpret_cast<const char*>(podaci), velicina)));
  if (greska) {
    // A record the reader cannot take (a PD before any PU, a coordinate outside
    // -32768..32767) ends the read; nothing else may.
    PROVJERI(greska->Vrsta() == TVrstaGreske::Opseg || greska->Vrsta() == TVrstaGreske::Memorija);
    PROVJERI(TekstPripadaVrsti(*greska));
    return 0;
  }
  ProvjeriPomak(s, poruke, NajveciPomak);

  // Shifted coordinates stay within 0..65535 and heights within 32 bits: measuring
  // a completed read never fails.
  for (int i = 1; i <= s.BrojLinija; ++i) OznaciSrednjeLinije(s.Linija(i));
  PROVJERI(!ProbajKorak([&] { IzmjeriLinije(s); }));
  ProvjeriMjere(s);
  UporediMjereSPravilom(s);
  ProvjeriSveTekstove(s);
  return 0;
}
