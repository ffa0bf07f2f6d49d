// A plot read in parts side by side gives what one lexer reading it whole gives, bit for
// bit: every line and vertex, the extent, the labels, the read-error box, the failure.
// Parts of a few bytes put a part's first byte everywhere: inside labels, PCL data,
// polygon mode, relative moves, scaling, pages, shapes drawn twice, a failure after it.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/citaci/hpgl.h"
#include "core/osnova/napredak.h"
#include "core/skladiste/oznake.h"
#include "core/ulaz/ulazni_fajl.h"
#include "tests/pomocne.h"

namespace {

// Everything a read leaves: what it returned or raised, the messages, the store, the labels.
struct TIshod {
  std::string kraj;
  std::vector<std::string> poruke;
  TLinije linije;
  std::int32_t maxX = 0;
  std::int32_t maxY = 0;
  std::vector<std::string> oznake;
  bool operator==(const TIshod&) const = default;
};

// A label with the bits of its numbers.
std::string ZapisOznake(const TOznaka& o) {
  std::string zapis = o.Tekst;
  for (const long double v : {o.X, o.Y, o.Ugao, o.Visina, o.Sirina}) {
    unsigned char bajtovi[10];
    std::memcpy(bajtovi, &v, sizeof bajtovi);
    for (const unsigned char b : bajtovi) {
      zapis += ' ';
      zapis += std::to_string(b);
    }
  }
  return zapis;
}

TIshod Procitaj(const std::filesystem::path& ime, TRedoviHpgl redovi, bool saOznakama,
               std::optional<TDijeloviHpgl> dijelovi) {
  TIshod ishod;
  TSkladiste s;
  TSnimacPoruka poruke;
  TOznake oznake;
  try {
    const TUlazniFajl fajl(ime);
    ishod.kraj = ProcitajHpglFajl(s, poruke, fajl, nullptr, redovi, saOznakama ? &oznake : nullptr, dijelovi)
                     ? "procitano"
                     : "drugi red";
  } catch (const TGreska& g) {
    ishod.kraj = g.what();
  }
  ishod.poruke = poruke.Zapis;
  ishod.linije = TjemenaSkladista(s);
  ishod.maxX = s.MaxX;
  ishod.maxY = s.MaxY;
  for (const TOznaka& o : oznake) ishod.oznake.push_back(ZapisOznake(o));
  return ishod;
}

// Parts from a few bytes to a few hundred, on one thread and on several.
constexpr TDijeloviHpgl Dijelovi[] = {{1, 1}, {7, 3}, {64, 4}, {300, 2}};

// Read with the labels kept and passed over, as one text line and as any.
void OcekujIstoUDijelovima(const std::filesystem::path& ime) {
  for (const bool saOznakama : {true, false}) {
    for (const TRedoviHpgl redovi : {TRedoviHpgl::BiloKoliko, TRedoviHpgl::Jedan}) {
      const TIshod cijelo = Procitaj(ime, redovi, saOznakama, std::nullopt);
      for (const TDijeloviHpgl& dijelovi : Dijelovi) {
        SCOPED_TRACE(testing::Message() << "parts of " << dijelovi.bajtova << " bytes on " << dijelovi.niti
                                        << " threads, " << (redovi == TRedoviHpgl::Jedan ? "one text line" : "any")
                                        << (saOznakama ? ", labels kept" : ""));
        const TIshod uDijelovima = Procitaj(ime, redovi, saOznakama, dijelovi);
        EXPECT_EQ(uDijelovima.kraj, cijelo.kraj);
        EXPECT_EQ(uDijelovima.poruke, cijelo.poruke);
        EXPECT_EQ(uDijelovima.linije.size(), cijelo.linije.size());
        EXPECT_TRUE(uDijelovima.linije == cijelo.linije);
        EXPECT_EQ(uDijelovima.maxX, cijelo.maxX);
        EXPECT_EQ(uDijelovima.maxY, cijelo.maxY);
        EXPECT_EQ(uDijelovima.oznake, cijelo.oznake);
      }
    }
  }
}

// ---------------------------------------------------------------- the fixtures

// Every HP-GL file the fuzzers start from, and the plotter files beside them.
std::vector<std::filesystem::path> Fiksture() {
  std::vector<std::filesystem::path> fajlovi;
  for (const char* direktorij : {"fuzz/korpus/hpgl", "fuzz/korpus/ucitavanje", "primjeri"})
    for (const auto& unos : std::filesystem::directory_iterator(std::filesystem::path(PLAVORA_IZVORI) / direktorij))
      if (unos.is_regular_file()) fajlovi.push_back(unos.path());
  return fajlovi;
}

TEST(HpglUDijelovima, SvakaFiksturaKaoCijela) {
  const auto fajlovi = Fiksture();
  ASSERT_GE(fajlovi.size(), 20u);
  for (const auto& fajl : fajlovi) {
    SCOPED_TRACE(fajl.string());
    OcekujIstoUDijelovima(fajl);
  }
}

// ---------------------------------------------------------------- made plots

// Pieces of a plot, each putting a part's first byte somewhere a guess goes wrong or
// must not, each leaving the plotter as it found it: `%x` and `%y` are a place of its
// own. The first is a small closed line, as most of a large plot is.
constexpr const char* Komadi[] = {
    "PU%x,%y;PD%x,%y,%x,%y,%x,%y,%x,%y;",
    "PU%x,%y;PD%x,%y;PU%x,%y;PD%x,%y;",      // an open line
    "PU%x,%y;PD%x,%y;PU%x,%y;",              // the pen lifted where the line ends: it goes on
    "LBtext;PU1,1;PD2,2\x03",                // a pen-up move in a label
    "DT*;LB;PU3,3;PD*DT;",                   // in a label ended by another terminator
    "BL;PU9,9;\x03PB;BL\x03",
    "\x1b%1A\x1b*b12W;PU77,77;PD;\x1b%1B",   // in PCL raster data
    "\x1b%1APU66,66;PD5,5;\x1b%1B",          // in the printer's text
    "CO\"PU1,1;\";",                         // in a comment
    "PR;PU%x,%y;PD3,0,0,3;PU5,5;PA;",        // relative moves across a part's start
    "SC0,100,0,100;PU%x,%y;PD%x,%y;SC;",     // scaling
    "IP0,0,4000,4000;SC0,10,0,10;PU1,1;PD2,2;IP;SC;",
    "RO90;PU%x,%y;PD%x,%y;RO0;",
    "PG;", "FR;", "PG;PG;",                  // pages, also empty ones
    "PU%x,%y;CI5;PU%x,%y;CI5;",              // a circle drawn twice
    "PU%x,%y;EA%x,%y;EA%x,%y;",              // a rectangle edged twice
    "PU%x,%y;EW9,0,90;",
    "PM0;PD%x,%y,%x,%y;PU%x,%y;PD%x,%y;PM2;FP;EP;PU%x,%y;DF;",  // polygon mode across a part's start
    "PM0;PU%x,%y;PD%x,%y;PM1;PD%x,%y;PM2;EP;DF;",
    "PM0;PU%x,%y;CI4;PM2;FP;PU%x,%y;DF;",
    "PU%x,%y;PD%x,%y,%x,%y,%x,%y,%x,%y,%x,%y;",
    "PR;PU%x,%y;PD100,0,0,100,-100,0,0,-100,50,0;PA;",  // a cutter's overcut, the part's last line
    "PG;PU%x,%y;PG;PU%x,%y;PD%x,%y;",        // a page begun before a part's first line
    "PU%x,%y;AA%x,%y,90;PD;AR5,5,45;PU;",
    "PD;BZ1,1,2,2,3,0;PU;",
    "PU1,2,3;", "PDx;",                     // commands that cannot be taken
    "SP2;", "IN;", "DF;",
    "TL2,1;XT;YT;TL;",
    "SI0.3,0.4;DI1,1;LBrot\x03SR;DR0,1;LBsr\x03DI;SI;",
    "CT1;PU%x,%y;CI3,0.5;CT0;",
    "PU;PD;PU;",
    "PA%x,%y;PM0;PD;PA%x,%y,%x,%y;PU;PM2;EP;",   // a plotting library's path, left in the buffer
    "PU;PA%x,%y;PD;PA%x,%y,%x,%y;PU;",            // another's moves
    "PA%x,%y;PM0;PD;PA%x,%y;PU;PM2;EP;PA%x,%y;FP;PU%x,%y;",  // the buffer filled after a part's start
    "PA%x,%y;PM0;PD;PA%x,%y;PM1;PA%x,%y;PM2;PA%x,%y;EP;PA%x,%y;FP;",
};
// Pieces that leave the plotter otherwise, until a piece of them gives it back.
constexpr const char* KomadiKojiMijenjaju[] = {
    "PR;PU%x,%y;", "PA;", "SR;", "SI;", "BLx;PU1,1;\x03", "DT*;", "DT;",
    "PM0;PU%x,%y;PD%x,%y;PM2;", "PM0;PU%x,%y;CI4;PM2;", "IN;", "SC0,100,0,100;", "SC;",
    "PU%x,%y;PD%x,%y\r\n",  // a line end, after which the record rules see more
};

// A plot of `broj` pieces chosen at random from `seme`, most of them small lines, each
// at a place near the one before so that closed lines and overcuts come often; with
// `mijenja`, pieces that leave the plotter otherwise come too.
std::string NapraviCrtez(unsigned seme, int broj, bool mijenja) {
  std::mt19937 slucaj(seme);
  std::string t = "\x1b%-1BIN;SP1;";
  int x = 100;
  int y = 100;
  for (int i = 0; i < broj; ++i) {
    const std::uint32_t izbor = slucaj() % 8;
    const std::string komad = izbor < 4                ? Komadi[0]
                              : izbor < 7 || !mijenja ? Komadi[slucaj() % std::size(Komadi)]
                                                      : KomadiKojiMijenjaju[slucaj() % std::size(KomadiKojiMijenjaju)];
    for (std::size_t j = 0; j < komad.size(); ++j) {
      if (komad[j] == '%' && j + 1 < komad.size() && (komad[j + 1] == 'x' || komad[j + 1] == 'y')) {
        // Back to the piece's first place a third of the time, so that lines close.
        if (komad[j + 1] == 'x' && slucaj() % 3 != 0) x += static_cast<int>(slucaj() % 41) - 20;
        if (komad[j + 1] == 'y' && slucaj() % 3 != 0) y += static_cast<int>(slucaj() % 41) - 20;
        t += std::to_string(komad[j + 1] == 'x' ? x : y);
        ++j;
      } else {
        t += komad[j];
      }
    }
  }
  return t;
}

// The pieces one after the other.
std::string Spoji(std::initializer_list<std::string> dijelovi) {
  std::string t;
  for (const std::string& dio : dijelovi) t.append(dio);
  return t;
}

struct TNapravljeniCrtez {
  const char* ime;
  std::string sadrzaj;
};

class HpglUDijelovimaNapravljen : public TCitanjeFajla, public testing::WithParamInterface<TNapravljeniCrtez> {
 protected:
  HpglUDijelovimaNapravljen() : TCitanjeFajla("crtez.hpgl") {}
};

TEST_P(HpglUDijelovimaNapravljen, KaoCijeli) { OcekujIstoUDijelovima(Napisi(GetParam().sadrzaj)); }

INSTANTIATE_TEST_SUITE_P(
    , HpglUDijelovimaNapravljen,
    testing::Values(TNapravljeniCrtez{"komadi", NapraviCrtez(1, 800, false)},
                    TNapravljeniCrtez{"drugi_komadi", NapraviCrtez(2, 800, false)},
                    TNapravljeniCrtez{"komadi_koji_mijenjaju", NapraviCrtez(3, 800, true)},
                    TNapravljeniCrtez{"drugi_komadi_koji_mijenjaju", NapraviCrtez(4, 800, true)},
                    TNapravljeniCrtez{"ctrl_z_pa_kraj_reda",
                                      Spoji({NapraviCrtez(5, 200, false), "\x1a\r\n", NapraviCrtez(6, 200, true)})},
                    // A point outside 32 bits after many parts: the failure of the part that stands.
                    TNapravljeniCrtez{"greska_opsega_poslije_dijelova",
                                      Spoji({NapraviCrtez(7, 300, false), "PU1,1;PD99999999999,1;",
                                             NapraviCrtez(8, 100, false)})},
                    TNapravljeniCrtez{"greska_opsega_u_labeli",
                                      Spoji({NapraviCrtez(9, 300, false), "LB;PU1,1;PD99999999999,1;\x03",
                                             NapraviCrtez(10, 100, false)})},
                    TNapravljeniCrtez{"sve_relativno", Spoji({"IN;PR;", NapraviCrtez(11, 300, false)})},
                    // A part that stands reads on past the next part, which began otherwise, and
                    // begins a page before a line of its own on a page that holds none.
                    TNapravljeniCrtez{"strana_u_nastavku_dijela", "IN;PG;PU1,1;PU2,2;PR;PU3,3;PA;PG;PU5,5;PD6,6;"},
                    // The same part fills the polygon buffer it began without knowing.
                    TNapravljeniCrtez{"bafer_u_nastavku_dijela",
                                      "IN;PU0,0;PA1,1;PM0;PD;PA5,1,5,5;PU;PM2;EP;PU2,2;PU3,3;PR;PU4,4;PA;FP;PU9,9;PD9,10;"}),
    ImeReda());

// ---------------------------------------------------------------- the progress

// In parts the progress is asked on the calling thread only, never falls, ends at the
// file's size, and said stop, stops the read with the store empty.
TEST(HpglUDijelovima, NapredakNaPozivajucojNiti) {
  TPrivremeniDirektorij privremeni("plavora-dijelovi");
  const std::string sadrzaj = NapraviCrtez(12, 20'000, false);
  const auto ime = privremeni.Napisi("crtez.hpgl", sadrzaj);
  const TUlazniFajl fajl(ime);
  TSkladiste s;
  TSnimacPoruka poruke;
  TSnimacNapretka napredak;
  ProcitajHpglFajl(s, poruke, fajl, &napredak, TRedoviHpgl::BiloKoliko, nullptr, TDijeloviHpgl{4096, 4});
  ASSERT_FALSE(napredak.pozivi.empty());
  for (std::size_t i = 1; i < napredak.pozivi.size(); ++i)
    EXPECT_GE(napredak.pozivi[i].first, napredak.pozivi[i - 1].first) << i;
  EXPECT_EQ(napredak.pozivi.back(), std::make_pair(sadrzaj.size(), sadrzaj.size()));
  for (const auto nit : napredak.niti) EXPECT_EQ(nit, std::this_thread::get_id());

  TSnimacNapretka stani(2);
  EXPECT_THROW(ProcitajHpglFajl(s, poruke, fajl, &stani, TRedoviHpgl::BiloKoliko, nullptr, TDijeloviHpgl{4096, 4}),
               TPrekidUcitavanja);
  EXPECT_EQ(stani.pozivi.size(), 2u);
  EXPECT_EQ(s.BrojLinija, 0);
}

}  // namespace
