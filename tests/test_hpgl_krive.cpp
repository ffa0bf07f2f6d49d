// HP-GL arcs and circles as the reader stores them: every chord's end rounded to the
// plotter unit, whatever the reader skips of their computing. The expected vertices come
// from the chords themselves (DodajLuk), rounded to the nearest unit, a half to the even
// one, and shifted as the store shifts them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/citaci/hpgl.h"
#include "core/citaci/hpgl_geometrija.h"
#include "core/citaci/hpgl_lekser.h"
#include "core/skladiste/linije.h"
#include "core/skladiste/oznake.h"
#include "tests/privremeni_direktorij.h"
#include "tests/snimac_poruka.h"

namespace {

// The ends of every chord of the arc, `pocetak` itself not: each worked out, none skipped.
void DodajLuk(std::vector<TTacka>& tacke, TTacka centar, TTacka pocetak, long double ugao, TTetiva tetiva) {
  const TLuk luk = NapraviLuk(centar, pocetak, ugao, tetiva);
  for (long k = 1; k <= luk.broj; ++k) tacke.push_back(TackaLuka(luk, k));
}

using TJedinica = std::pair<std::int64_t, std::int64_t>;

// One curve: the pen at (x, y) in user units, scaled so that a user unit is kx, ky
// plotter units (SC0,10000/kx,0,7200/ky); a pen-down arc AA, or a circle CI.
struct TKriva {
  long double x, y;
  long double kx, ky;
  bool krug;
  long double cx, cy, ugao;  // the arc's centre and angle
  long double r;             // the circle's radius
  long double tetiva;
};

std::string Broj(long double v) {
  std::ostringstream tekst;
  tekst.precision(12);
  tekst << v;
  return tekst.str();
}

// A number as the reader takes it from the text Broj writes.
long double KaoProcitan(long double v) {
  const std::string tekst = "PA" + Broj(v) + ";";
  TLekserHpgl lekser(tekst);
  lekser.SljedecaKomanda();
  long double procitan = 0;
  EXPECT_EQ(lekser.Parametar(procitan), TParametar::Broj) << tekst;
  return procitan;
}

// The curve's numbers as the plot's text gives them to the reader.
TKriva KaoProcitana(TKriva k) {
  for (long double* v : {&k.x, &k.y, &k.cx, &k.cy, &k.ugao, &k.r, &k.tetiva}) *v = KaoProcitan(*v);
  // The scale as SC's window gives it.
  k.kx = 10000 / KaoProcitan(10000 / k.kx);
  k.ky = 7200 / KaoProcitan(7200 / k.ky);
  return k;
}

std::string Plot(const TKriva& k) {
  std::string plot = "IN;SC0," + Broj(10000 / k.kx) + ",0," + Broj(7200 / k.ky) + ";PA" + Broj(k.x) + "," + Broj(k.y) + ";";
  if (k.krug) return plot + "CI" + Broj(k.r) + "," + Broj(k.tetiva) + ";";
  return plot + "PD;AA" + Broj(k.cx) + "," + Broj(k.cy) + "," + Broj(k.ugao) + "," + Broj(k.tetiva) + ";";
}

// A point in user units in plotter units, and the unit it rounds to.
TTacka UPlotera(const TKriva& k, TTacka t) { return {t.x * k.kx, t.y * k.ky}; }
TJedinica Jedinica(const TKriva& k, TTacka t) {
  const TTacka u = UPlotera(k, t);
  return {std::llrint(std::nearbyint(u.x)), std::llrint(std::nearbyint(u.y))};
}

// The line the curve is, its first vertex at (0, 0). The pen's place in user units is
// its place in plotter units taken back.
std::vector<TJedinica> Ocekivano(const TKriva& k) {
  const TTacka pero = UPlotera(k, {k.x, k.y});
  const TTacka mjesto{pero.x / k.kx, pero.y / k.ky};
  std::vector<TTacka> tacke;
  TTacka pocetak = mjesto;
  if (k.krug) {
    pocetak = TackaKruga(mjesto, std::fabs(k.r), k.r < 0 ? 180 : 0);
    DodajLuk(tacke, mjesto, pocetak, 360, {k.tetiva, false});
  } else {
    DodajLuk(tacke, {k.cx, k.cy}, pocetak, k.ugao, {k.tetiva, false});
    // A full turn ends where the pen began.
    if (!tacke.empty() && std::fabs(k.ugao) >= 360) tacke.back() = mjesto;
  }
  std::vector<TJedinica> linija{Jedinica(k, pocetak)};
  for (const TTacka& t : tacke) {
    const TJedinica j = Jedinica(k, t);
    // A shape leaves out an end that stays on the unit before it; a pen-down move is a
    // vertex wherever it ends.
    if (!k.krug || j != linija.back()) linija.push_back(j);
  }
  if (k.krug && linija.back() != linija.front()) linija.push_back(linija.front());
  if (k.krug && linija.size() < 3) return {};  // a circle shrunk to a point is no line
  const TJedinica prvo = linija.front();
  for (TJedinica& j : linija) j = {j.first - prvo.first, j.second - prvo.second};
  return linija;
}

std::vector<TJedinica> Procitano(const TKriva& k) {
  TPrivremeniDirektorij dir("plavora-krive");
  TSkladiste s;
  TSnimacPoruka poruke;
  ProcitajHpglFajl(s, poruke, dir.Napisi("kriva.hpgl", Plot(k)));
  if (s.BrojLinija == 0) return {};
  EXPECT_EQ(s.BrojLinija, 1) << Plot(k);
  const TLinija& l = s.Linija(1);
  std::vector<TJedinica> linija;
  for (int i = 1; i <= l.BrojTjemena; ++i) linija.emplace_back(l.X[i] - l.X[1], l.Y[i] - l.Y[1]);
  return linija;
}

struct TRedKrive {
  const char* ime;
  TKriva kriva;
};

void PrintTo(const TRedKrive& red, std::ostream* os) { *os << red.ime; }

class KrivaHpgl : public testing::TestWithParam<TRedKrive> {};

TEST_P(KrivaHpgl, SvakiKrajTetiveZaokruzen) {
  const TKriva k = KaoProcitana(GetParam().kriva);
  EXPECT_EQ(Procitano(k), Ocekivano(k)) << Plot(k);
}

INSTANTIATE_TEST_SUITE_P(
    , KrivaHpgl,
    testing::Values(
        // Many ends in few units: most of them round to the unit of the end before.
        TRedKrive{"luk_poluprecnika_jedinice", {0, 0, 1, 1, false, 1, 0, 360, 0, 0.5L}},
        TRedKrive{"luk_preko_polovina_jedinica", {0.5L, 0.5L, 1, 1, false, 0.5L, 1.5L, -270, 0, 0.5L}},
        TRedKrive{"luk_anizotropno", {3, 2, 40, 0.25L, false, 4, 2.5L, 200, 0, 1}},
        TRedKrive{"mali_krug", {10, 10, 1, 1, true, 0, 0, 0, 1, 0.5L}},
        TRedKrive{"krug_u_tacki", {10, 10, 1, 1, true, 0, 0, 0, 0.2L, 0.5L}},
        TRedKrive{"krug_anizotropno", {-7, 3, 0.3L, 25, true, 0, 0, 0, -3.5L, 2}},
        TRedKrive{"veliki_krug", {0, 0, 1, 1, true, 0, 0, 0, 5000, 5}}),
    [](const testing::TestParamInfo<TRedKrive>& red) { return std::string(red.param.ime); });

// The same arc again and again from the pen's place, pen up (U), then pen down (D) at
// most once round, lest the line retrace its start as an overcut: the pen comes back to
// the same few places, and each arc must end, bit for bit, where the arc from the place
// before it ends, however often it was worked out before.
struct TRedLukova {
  const char* ime;
  long double kx, ky;  // as TKriva's, their SC window a whole number
  long double cx, cy, ugao;
  const char* pero;
};

void PrintTo(const TRedLukova& red, std::ostream* os) { *os << red.ime; }

class LukoviHpgl : public testing::TestWithParam<TRedLukova> {};

TEST_P(LukoviHpgl, SvakiLukIzMjestaPrije) {
  const TRedLukova& red = GetParam();
  std::string plot = "IN;SC0," + Broj(10000 / red.kx) + ",0," + Broj(7200 / red.ky) + ";PA0,0;";
  TKriva k{0, 0, red.kx, red.ky, false, red.cx, red.cy, red.ugao, 0, PodrazumijevanaTetiva};
  std::vector<TJedinica> linija;
  TTacka mjesto{0, 0};
  for (const char* p = red.pero; *p != 0; ++p) {
    plot += std::string(*p == 'D' ? "PD" : "PU") + ";AA" + Broj(red.cx) + "," + Broj(red.cy) + "," +
            Broj(red.ugao) + ";";
    if (*p == 'D' && linija.empty()) linija.push_back(Jedinica(k, mjesto));
    std::vector<TTacka> tacke;
    DodajLuk(tacke, {red.cx, red.cy}, mjesto, red.ugao, {});
    for (const TTacka& t : tacke)
      if (*p == 'D') linija.push_back(Jedinica(k, t));
    // The pen's place in plotter units taken back to user units.
    const TTacka pero = UPlotera(k, tacke.back());
    mjesto = {pero.x / k.kx, pero.y / k.ky};
  }
  const TJedinica prvo = linija.front();
  for (TJedinica& j : linija) j = {j.first - prvo.first, j.second - prvo.second};

  TPrivremeniDirektorij dir("plavora-lukovi");
  TSkladiste s;
  TSnimacPoruka poruke;
  ProcitajHpglFajl(s, poruke, dir.Napisi("lukovi.hpgl", plot));
  ASSERT_EQ(s.BrojLinija, 1) << plot;
  const TLinija& l = s.Linija(1);
  std::vector<TJedinica> procitano;
  for (int i = 1; i <= l.BrojTjemena; ++i) procitano.emplace_back(l.X[i] - l.X[1], l.Y[i] - l.Y[1]);
  EXPECT_EQ(procitano, linija) << plot;
}

INSTANTIATE_TEST_SUITE_P(
    , LukoviHpgl,
    testing::Values(TRedLukova{"cetvrtine_podignute_pa_spustene", 1, 1, 10, 0, 90, "UUUUUDDDD"},
                    TRedLukova{"cetvrtine_zrcaljene_anizotropno", -4, 0.5L, 10.5L, -3, 90, "UUUUUUDDD"},
                    TRedLukova{"treci_dijelovi_kruga", 4, 2, -7, 2.5L, -120, "UUUUDDD"}),
    [](const testing::TestParamInfo<TRedLukova>& red) { return std::string(red.param.ime); });

// Where the pen stays after a curve whose points are thrown away (pen up, or into a
// polygon buffer that is never drawn), where the reader works out its end alone, and
// after the same curve drawn pen down, chord by chord: the same bits. A label there keeps
// the place unrounded; a dot at the origin keeps the drawing's shift at 0 in both, every
// curve lying above and right of it.
constexpr const char* Natpis = "LB.\x03";

struct TRedKraja {
  const char* ime;
  const char* priprema;  // scaling and chord mode, then the pen's place
  const char* kriva;
  const char* bacena;  // how the first plot throws the curve's points away
};

void PrintTo(const TRedKraja& red, std::ostream* os) { *os << red.ime; }

class KrajKriveHpgl : public testing::TestWithParam<TRedKraja> {
 protected:
  // The pen's places where the plot writes its labels.
  static std::vector<std::pair<long double, long double>> Pera(const std::string& plot) {
    TPrivremeniDirektorij dir("plavora-kraj-krive");
    TSkladiste s;
    TSnimacPoruka poruke;
    TOznake oznake;
    ProcitajHpglFajl(s, poruke, dir.Napisi("kraj.hpgl", plot), nullptr, TRedoviHpgl::BiloKoliko, &oznake);
    std::vector<std::pair<long double, long double>> pera;
    for (const TOznaka& o : oznake) pera.emplace_back(o.X, o.Y);
    return pera;
  }
};

TEST_P(KrajKriveHpgl, BacenaKrivaZavrsavaGdjeNacrtana) {
  const TRedKraja& red = GetParam();
  const std::string pocetak = std::string("IN;PA0,0;PD0,0;PU;") + red.priprema;
  const bool poligon = std::string_view(red.bacena).starts_with("PM0");
  const std::string bacena = pocetak + red.bacena + red.kriva + (poligon ? ";PM2;" : ";") + Natpis;
  const std::string nacrtana = pocetak + "PD;" + red.kriva + ";PU;" + Natpis;
  const auto naBacenoj = Pera(bacena);
  ASSERT_FALSE(naBacenoj.empty()) << bacena;
  EXPECT_EQ(naBacenoj, Pera(nacrtana)) << bacena;
}

INSTANTIATE_TEST_SUITE_P(
    , KrajKriveHpgl,
    testing::Values(
        TRedKraja{"cetvrtina_kruga", "PA6000,4000;", "AA5000,4000,90", "PU;"},
        TRedKraja{"neparan_ugao", "PA6000,4000;", "AA5000,4000,91.37", "PU;"},
        // The angle of 60 chords, -299.99 * 60 / 60, is not -299.99: the pen stays where
        // the last chord ends, some bits off where the angle alone would take it.
        TRedKraja{"ugao_po_tetivama", "PA6000,4000;", "AA5000,4000,-299.99", "PU;"},
        TRedKraja{"negativan_ugao", "PA6000,4100;", "AA5000,4000,-123.45", "PU;"},
        TRedKraja{"ugao_tetive", "PA6000,4000;", "AA5000,4000,77,3.3", "PU;"},
        TRedKraja{"negativan_ugao_tetive", "PA5300,4700;", "AA5000,4000,200,-7", "PU;"},
        TRedKraja{"odstupanje_tetive", "CT1;PA6000,4000;", "AA5000,4000,77,2", "PU;"},
        TRedKraja{"pun_krug", "PA6000,4000;", "AA5000,4000,360,.5", "PU;"},
        TRedKraja{"vise_od_kruga", "PA6000,4000;", "AA5000,4000,-400", "PU;"},
        TRedKraja{"relativan_centar", "PA6000,4000;", "AR-1500,700,200.5", "PU;"},
        // Each arc around a centre given from the pen ends at the angle the one before
        // ended at, its direction kept; a last one at another angle.
        TRedKraja{"relativni_lukovi_iznova", "PA6000,4000;",
                  "AR-1000,0,91;LB.\x03;AR-1000,0,91;LB.\x03;AR-700,-300,91;LB.\x03;AR-700,-300,91;LB.\x03;"
                  "AR-700,-300,-91",
                  "PU;"},
        TRedKraja{"kroz_tacke", "PA6000,4000;", "AT6500,5500,4000,3000", "PU;"},
        TRedKraja{"kroz_relativne_tacke", "PA6000,4000;", "RT1000,1000,0,2000,3", "PU;"},
        TRedKraja{"krug_ne_pomjera_pero", "PA6000,4000;", "CI1000", "PU;"},
        TRedKraja{"niz_lukova", "PA6000,4000;", "AA5000,4000,91;AA5000,4000,91;AA4000,4000,-37.5;AR100,100,123",
                  "PU;"},
        // From the same place, an arc that differs in one number only.
        TRedKraja{"isti_pocetak_drugi_luk", "PA6000,4000;",
                  "AA5000,4000,-299.99;LB.\x03;PA6000,4000;AA5000,4000,-299.99,7;LB.\x03;PA6000,4000;"
                  "AA5000,4000,-299.98;LB.\x03;PA6000,4000;AA5000,4100,-299.99;LB.\x03;PA6000,4000;"
                  "AA5100,4000,-299.99;LB.\x03;PA6000,4000;CT1;AA5000,4000,-299.99,5",
                  "PU;"},
        TRedKraja{"isti_lukovi_iznova", "PA6000,4000;", "AA5000,4000,90;AA5000,4000,90;AA5000,4000,90;AA5000,4000,90",
                  "PU;"},
        TRedKraja{"anizotropno", "SC0,1000,0,2000;PA600,1100;", "AA500,1111,91.3", "PU;"},
        TRedKraja{"zrcaljeno", "SC1000,0,0,720;PA400,400;", "AA500,400,91.3;AR-50,30,-71", "PU;"},
        TRedKraja{"u_bafer_podignuto", "PA6000,4000;", "AA5000,4000,-299.99", "PM0;PU;"},
        TRedKraja{"u_bafer_spusteno", "PA6000,4000;", "AA5000,4000,-299.99;AR-100,0,45", "PM0;PD;"},
        TRedKraja{"kroz_tacke_u_bafer", "PA6000,4000;", "AT6500,5500,4000,3000", "PM0;PD;"}),
    [](const testing::TestParamInfo<TRedKraja>& red) { return std::string(red.param.ime); });

// Arcs into the polygon buffer, their ends worked out only when EP or FP draws it: the
// same closed line as the arcs drawn pen down and closed.
struct TRedBafera {
  const char* ime;
  const char* uBaferu;
  const char* nacrtano;
};

void PrintTo(const TRedBafera& red, std::ostream* os) { *os << red.ime; }

class LukoviUBaferuHpgl : public testing::TestWithParam<TRedBafera> {
 protected:
  static std::vector<std::vector<TJedinica>> Linije(const std::string& plot) {
    TPrivremeniDirektorij dir("plavora-bafer");
    TSkladiste s;
    TSnimacPoruka poruke;
    ProcitajHpglFajl(s, poruke, dir.Napisi("bafer.hpgl", plot));
    std::vector<std::vector<TJedinica>> linije;
    for (int i = 1; i <= s.BrojLinija; ++i) {
      const TLinija& l = s.Linija(i);
      linije.emplace_back();
      for (int j = 1; j <= l.BrojTjemena; ++j) linije.back().emplace_back(l.X[j], l.Y[j]);
    }
    return linije;
  }
};

TEST_P(LukoviUBaferuHpgl, KaoNacrtani) {
  const std::string uBaferu = std::string("IN;") + GetParam().uBaferu;
  const auto linije = Linije(uBaferu);
  ASSERT_EQ(linije.size(), 1U) << uBaferu;
  EXPECT_EQ(linije, Linije(std::string("IN;") + GetParam().nacrtano)) << uBaferu;
}

INSTANTIATE_TEST_SUITE_P(
    , LukoviUBaferuHpgl,
    testing::Values(
        TRedBafera{"obrub", "PA6000,4000;PM0;PD;AA5000,4000,-299.99;AR-100,0,45;PM2;EP;",
                   "PA6000,4000;PD;AA5000,4000,-299.99;AR-100,0,45;PA6000,4000;"},
        TRedBafera{"ispuna", "PA6000,4000;PM0;PD;AA5000,4000,-299.99;AR-100,0,45;PM2;FP;",
                   "PA6000,4000;PD;AA5000,4000,-299.99;AR-100,0,45;PA6000,4000;"},
        TRedBafera{"luk_posle_poteza", "PA6000,4000;PM0;PD6500,4000;AA5000,4000,-100.03,3;PM2;EP;",
                   "PA6000,4000;PD6500,4000;AA5000,4000,-100.03,3;PA6000,4000;"}),
    [](const testing::TestParamInfo<TRedBafera>& red) { return std::string(red.param.ime); });

// Curves of every size and place, a fixed sequence of them.
TEST(KrivaHpglNasumicno, SvakiKrajTetiveZaokruzen) {
  std::mt19937 slucajni(23);
  const auto Izmedju = [&](long double od, long double doBroja) {
    return od + (doBroja - od) * std::uniform_real_distribution<long double>(0, 1)(slucajni);
  };
  for (int i = 0; i < 300; ++i) {
    const long double mjera = std::pow(10.0L, Izmedju(-1, 3));
    TKriva k{Izmedju(-50, 50), Izmedju(-50, 50), std::pow(10.0L, Izmedju(-1, 1.5L)), std::pow(10.0L, Izmedju(-1, 1.5L)),
             i % 2 == 0, 0, 0, Izmedju(-360, 360), mjera, std::pow(10.0L, Izmedju(-0.3L, 1.5L))};
    k.cx = k.x + Izmedju(-1, 1) * mjera;
    k.cy = k.y + Izmedju(-1, 1) * mjera;
    k = KaoProcitana(k);
    ASSERT_EQ(Procitano(k), Ocekivano(k)) << Plot(k);
  }
}

}  // namespace
