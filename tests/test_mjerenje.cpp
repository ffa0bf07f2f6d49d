// The line measurements: length, area, mean line and its length, and the pass over the store.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/mjerenje/mjerenje.h"
#include "core/osnova/greske.h"
#include "core/osnova/napredak.h"
#include "core/osnova/tekstovi.h"
#include "fuzz/pravila.h"
#include "tests/neuspjela_alokacija.h"
#include "tests/pomocne.h"

namespace {

// SrX and SrY are written only for closed lines: this marks what was not written.
constexpr std::int32_t Nepisano = -777;

// Marks in every field the measuring writes, so that a test sees what it wrote.
void OznaciNeizmjerenu(TLinija& linija) {
  linija.Duzina = linija.Povrsina = linija.DuzinaSrednje = SpremiReal48(-1.0L);
  for (int k = 1; k <= BrojTacakaSrednje; ++k) linija.SrX[k] = linija.SrY[k] = Nepisano;
}

// Fields not yet written hold marks, so that a test sees what the measurement wrote.
// The line lives in a store of its own, which holds its vertices as long as it lives.
std::shared_ptr<TLinija> NapraviLiniju(const TTjemena& tjemena) {
  auto s = std::make_shared<TSkladiste>();
  s->DodajLiniju(tjemena.at(0).first, tjemena.at(0).second);
  for (std::size_t i = 1; i < tjemena.size(); ++i) s->DodajTjeme(tjemena[i].first, tjemena[i].second);
  std::shared_ptr<TLinija> linija(s, &s->Linija(1));
  OznaciNeizmjerenu(*linija);
  return linija;
}

long double KrozReal48(long double v) { return UcitajReal48(SpremiReal48(v)); }

// A running sum as its Real48 field keeps it: rounded after every term.
long double SaberiPoClanu(const std::vector<long double>& clanovi) {
  long double zbir = 0.0L;
  for (long double c : clanovi) zbir = KrozReal48(zbir + c);
  return zbir;
}

std::vector<std::int32_t> Svih(std::int32_t v) { return std::vector<std::int32_t>(BrojTacakaSrednje, v); }

// v1 for the first `koliko1` points, v2 for the next `koliko2`, v3 for the rest.
std::vector<std::int32_t> Nizovi(std::int32_t v1, int koliko1, std::int32_t v2, int koliko2,
                                 std::int32_t v3) {
  std::vector<std::int32_t> r(BrojTacakaSrednje, v3);
  std::fill(r.begin(), r.begin() + koliko1, v1);
  std::fill(r.begin() + koliko1, r.begin() + koliko1 + koliko2, v2);
  return r;
}

std::vector<std::int32_t> Pomaknuto(std::vector<std::int32_t> v, std::int32_t pomak) {
  for (auto& e : v) e += pomak;
  return v;
}

std::vector<std::int32_t> SrX(const TLinija& l) {
  std::vector<std::int32_t> r;
  for (int k = 1; k <= BrojTacakaSrednje; ++k) r.push_back(l.SrX[k]);
  return r;
}

std::vector<std::int32_t> SrY(const TLinija& l) {
  std::vector<std::int32_t> r;
  for (int k = 1; k <= BrojTacakaSrednje; ++k) r.push_back(l.SrY[k]);
  return r;
}

// ---------------------------------------------------------------------------------------------
// Shapes with known measurements.

struct TSrednjaTacka {
  int k;
  std::int32_t x, y;
};

struct TOblik {
  const char* ime;
  TTjemena tjemena;
  long double duzina;
  long double povrsina;
  // Left out where only single points are known: then it is not checked.
  std::optional<long double> duzinaSrednje;
  // All 20 points, or empty when only `tacke` are checked (or the line is open).
  std::vector<std::int32_t> srX, srY;
  std::vector<TSrednjaTacka> tacke;
};

class MjerenjeOblika : public testing::TestWithParam<TOblik> {};

TEST_P(MjerenjeOblika, DajeOcekivaneMjere) {
  const TOblik& o = GetParam();
  auto linija = NapraviLiniju(o.tjemena);
  IzmjeriLiniju(*linija);

  EXPECT_EQ(linija->Duzina, SpremiReal48(o.duzina));
  EXPECT_EQ(linija->Povrsina, SpremiReal48(o.povrsina));
  if (o.duzinaSrednje) {
    EXPECT_EQ(linija->DuzinaSrednje, SpremiReal48(*o.duzinaSrednje));
  }
  if (!o.srX.empty()) {
    EXPECT_EQ(SrX(*linija), o.srX);
  }
  if (!o.srY.empty()) {
    EXPECT_EQ(SrY(*linija), o.srY);
  }
  for (const auto& t : o.tacke) {
    EXPECT_EQ(linija->SrX[t.k], t.x) << "k = " << t.k;
    EXPECT_EQ(linija->SrY[t.k], t.y) << "k = " << t.k;
  }
}

const long double Korijen101 = std::sqrt(101.0L);
const long double Korijen104 = std::sqrt(104.0L);
const long double Korijen200 = std::sqrt(200.0L);

INSTANTIATE_TEST_SUITE_P(, MjerenjeOblika,
    testing::Values(
        TOblik{"kvadrat", Kvadrat().tjemena, Kvadrat().duzina, Kvadrat().povrsina, Kvadrat().duzinaSrednje,
               Kvadrat().srX, Kvadrat().srY, {}},
        TOblik{"kvadrat_u_smjeru_kazaljke", {{0, 0}, {0, 100}, {100, 100}, {100, 0}, {0, 0}}, 400,
               10000, 98, Svih(50), Kvadrat().srY, {}},
        TOblik{"trougao",
               {{0, 0}, {30, 0}, {0, 40}, {0, 0}},
               120,
               600,
               SaberiPoClanu({std::sqrt(4.0L), std::sqrt(5.0L), std::sqrt(5.0L), std::sqrt(5.0L),
                              std::sqrt(4.0L), std::sqrt(5.0L), std::sqrt(5.0L), std::sqrt(5.0L),
                              std::sqrt(4.0L), std::sqrt(5.0L), std::sqrt(5.0L), std::sqrt(5.0L),
                              std::sqrt(4.0L), std::sqrt(5.0L), std::sqrt(5.0L), std::sqrt(5.0L),
                              std::sqrt(4.0L), std::sqrt(5.0L), std::sqrt(5.0L)}),
               {14, 14, 13, 12, 11, 11, 10, 9, 8, 8, 7, 6, 5, 5, 4, 3, 2, 2, 1, 0},
               {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39},
               {}},
        TOblik{"otvorena_linija", {{0, 0}, {3, 4}, {6, 0}}, 10, 0, 0, Svih(Nepisano),
               Svih(Nepisano), {}},
        TOblik{"jedno_tjeme_bez_ivica", {{7, 5}}, 0, 0, 2, Svih(7), Nizovi(6, 5, 5, 10, 4), {}},
        TOblik{"ravna_zatvorena_linija", {{0, 5}, {10, 5}, {0, 5}}, 20, 0, 2, Svih(5),
               Nizovi(6, 5, 5, 10, 4), {}},
        TOblik{"raspon_jedan_visine_padaju", {{0, 5}, {10, 6}, {0, 5}},
               SaberiPoClanu({Korijen101, Korijen101}), 0, KrozReal48(Korijen101),
               Nizovi(10, 10, 0, 10, 0), Nizovi(6, 10, 5, 10, 5), {}},
        TOblik{"raspon_dva_jedna_visina", {{0, 0}, {10, 2}, {20, 0}, {0, 0}},
               SaberiPoClanu({Korijen104, Korijen104, 20}), 20, 0, Svih(10), Svih(1), {}},
        TOblik{"vraca_se_polovine_ka_parnom",
               {{0, 0}, {10, 20}, {0, 0}},
               SaberiPoClanu({std::sqrt(500.0L), std::sqrt(500.0L)}),
               0,
               {},
               {0, 1, 2, 2, 2, 3, 4, 4, 4, 5, 5, 6, 6, 6, 7, 8, 8, 8, 9, 10},
               {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19},
               {{5, 2, 5}}},
        TOblik{"kolicnik_prije_mnozenja",
               {{0, 0}, {59, 14}, {0, 14}, {0, 0}},
               SaberiPoClanu({std::sqrt(59.0L * 59 + 14 * 14), 59, 14}),
               413,
               {},
               {},
               {},
               {{10, 14, 7}, {11, 14, 7}}},
        TOblik{"u_oblik_sredina_u_procjepu",
               {{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}, {0, 0}},
               160,
               700,
               {},
               Svih(15),
               {},
               {}},
        TOblik{"ukrstena_kontura_se_ponistava",
               {{0, 0}, {10, 10}, {10, 0}, {0, 10}, {0, 0}},
               SaberiPoClanu({Korijen200, 10, Korijen200, 10}),
               0,
               {},
               {},
               {},
               {}},
        TOblik{"zbir_krajeva_tetive_preko_16_bita",
               {{20000, 0}, {20100, 0}, {20100, 100}, {20000, 100}, {20000, 0}}, 400, 10000, 98,
               Svih(20050), Kvadrat().srY, {}},
        TOblik{"koordinate_preko_32767",
               {{65435, 65435}, {65535, 65435}, {65535, 65535}, {65435, 65535}, {65435, 65435}},
               400, 10000, 98, Svih(65485), Pomaknuto(Kvadrat().srY, 65435), {}}),
    ImeReda());

// ---------------------------------------------------------------------------------------------
// Rounding of the running sums.

// Every step of a sum is rounded to 40 bits: a sum rounded once at the end differs.
TEST(MjerenjeZaokruzivanja, DuzinaSeZaokruzujePoSvakojDuzi) {
  TTjemena tjemena;
  for (std::int32_t i = 0; i < 1000; ++i) tjemena.emplace_back(i, i % 2 == 0 ? 0 : 1);
  auto linija = NapraviLiniju(tjemena);
  IzmjeriLiniju(*linija);

  const std::vector<long double> clanovi(999, std::sqrt(2.0L));
  long double odjednom = 0.0L;
  for (long double c : clanovi) odjednom += c;
  ASSERT_NE(SpremiReal48(odjednom), SpremiReal48(SaberiPoClanu(clanovi)));
  EXPECT_EQ(linija->Duzina, SpremiReal48(SaberiPoClanu(clanovi)));
}

// A square run round many times: its shoelace sum passes 2^40, where the odd products
// no longer fit the 40 bits of every partial sum.
TEST(MjerenjeZaokruzivanja, PovrsinaSeZaokruzujePoSvakomClanu) {
  constexpr std::int32_t a = 65535;
  TTjemena tjemena{{0, 0}};
  for (int krug = 0; krug < 1000; ++krug) {
    tjemena.emplace_back(a, 0);
    tjemena.emplace_back(a, a);
    tjemena.emplace_back(0, a);
    tjemena.emplace_back(0, 0);
  }
  auto linija = NapraviLiniju(tjemena);
  IzmjeriLiniju(*linija);

  // Per edge: (0,0)->(a,0) adds 0, (a,0)->(a,a) adds a*a, (a,a)->(0,a) adds a*a, back adds 0.
  std::vector<long double> clanovi;
  for (int krug = 0; krug < 1000; ++krug)
    clanovi.insert(clanovi.end(), {0.0L, static_cast<long double>(a) * a,
                                   static_cast<long double>(a) * a, 0.0L});
  const long double tacno = 2000.0L * a * a;
  ASSERT_NE(SpremiReal48(tacno / 2), SpremiReal48(SaberiPoClanu(clanovi) / 2));
  EXPECT_EQ(linija->Povrsina, SpremiReal48(SaberiPoClanu(clanovi) / 2));
}

// The fast running sum against a write-back after every term, on terms that make the
// two roundings meet halfway: exactly halfway on the 40-bit grid, a quarter of the
// last 64-bit place off it (the addition's own rounding decides), below the last
// place, zero, exactly onto the next binade, a negative term, and jumps into new
// binades up to the overflow.
TEST(MjerenjeZaokruzivanja, BrziZbirJednakUpisuPoClanu) {
  std::mt19937_64 gen(40);
  for (int niz = 0; niz < 2000; ++niz) {
    TZbirReal48 brzi;
    long double spori = 0.0L;
    const int pocetniEksponent = static_cast<int>(gen() % 300) - 150;
    for (int i = 0; i < 200; ++i) {
      const int e = spori == 0.0L ? pocetniEksponent : std::ilogb(spori);
      const auto neparan = static_cast<long double>((gen() % 1000) * 2 + 1);
      long double clan = 0.0L;
      switch (gen() % 9) {
        case 0: clan = std::ldexp(neparan, e - 40); break;  // sum exactly halfway
        case 1: clan = std::ldexp(neparan, e - 40) + std::ldexp(1.0L, e - 64); break;
        case 2: clan = std::ldexp(neparan, e - 40) - std::ldexp(1.0L, e - 64); break;
        case 3: clan = std::ldexp(1.0L, e - 66); break;     // below the sum's last place
        case 4: clan = 0.0L; break;
        case 5: clan = std::ldexp(1.0L, e + 1) - spori; break;  // onto the next binade
        case 6: clan = -std::ldexp(neparan, e - 12); break;      // another sign
        case 7:
          clan = std::ldexp(static_cast<long double>(gen()), e - 63 - static_cast<int>(gen() % 8));
          break;
        default: clan = std::ldexp(static_cast<long double>(gen()), e - 60); break;  // new binade
      }
      bool prelijeva = false;
      try {
        spori = KrozReal48(spori + clan);
      } catch (const TGreska&) {
        prelijeva = true;
      }
      if (prelijeva) {
        EXPECT_THROW(brzi.Dodaj(clan), TGreska);
        break;
      }
      brzi.Dodaj(clan);
      ASSERT_EQ(SpremiReal48(brzi.Vrijednost()), SpremiReal48(spori)) << "sequence " << niz << ", term " << i;
      ASSERT_EQ(brzi.Vrijednost(), spori);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The pass over the store.

// A line added unmeasured, its fields holding marks.
void DodajLiniju(TSkladiste& s, const TTjemena& tjemena) {
  DodajTjemena(s, tjemena);
  OznaciNeizmjerenu(s.Linija(s.BrojLinija));
}

TEST(MjerenjeSkladista, MjeriSveLinije) {
  TSkladiste s;
  DodajLiniju(s, Kvadrat().tjemena);
  DodajLiniju(s, {{0, 0}, {3, 4}, {6, 0}});
  IzmjeriLinije(s);
  EXPECT_EQ(UcitajReal48(s.Linija(1).Povrsina), 10000.0L);
  EXPECT_EQ(UcitajReal48(s.Linija(2).Duzina), 10.0L);
}

TEST(MjerenjeSkladista, PraznoSkladisteNistaNeMijenja) {
  TSkladiste s;
  EXPECT_NO_THROW(IzmjeriLinije(s));
  EXPECT_EQ(s.BrojLinija, 0);
}

// Flat at the top of the range: the first height lies 1 above it and cannot be written.
// The lines before are measured, the failing one keeps what came before the height, the
// ones after it are not touched, however many threads measure the store: the squares
// after it are measured by other threads meanwhile and must get their fields back, and
// a later failing line (flat at the bottom) must not be the one reported.
class MjerenjeSkladistaNaNitima : public testing::TestWithParam<int> {};

TEST_P(MjerenjeSkladistaNaNitima, VisinaIzvanOpsegaZaustavljaProlaz) {
  constexpr std::int32_t vrh = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t dno = std::numeric_limits<std::int32_t>::min();
  constexpr int neuspjela = 11;
  TSkladiste s;
  for (int i = 1; i < neuspjela; ++i) DodajLiniju(s, Kvadrat().tjemena);
  DodajLiniju(s, {{0, vrh}, {10, vrh}, {0, vrh}});
  for (int i = neuspjela + 1; i <= 300; ++i)
    DodajLiniju(s, i == 40 ? TTjemena{{0, dno}, {10, dno}, {0, dno}} : Kvadrat().tjemena);
  OcekujGreskuOpsega([&] { IzmjeriLinije(s, GetParam()); });

  for (int i = 1; i < neuspjela; ++i) EXPECT_EQ(UcitajReal48(s.Linija(i).Povrsina), 10000.0L) << i;
  const TLinija& l = s.Linija(neuspjela);
  EXPECT_EQ(UcitajReal48(l.Duzina), 20.0L);
  EXPECT_EQ(UcitajReal48(l.Povrsina), 0.0L);
  EXPECT_EQ(UcitajReal48(l.DuzinaSrednje), 0.0L);
  EXPECT_EQ(SrY(l), Svih(Nepisano));
  for (int i = neuspjela + 1; i <= s.BrojLinija; ++i) {
    const TLinija& iza = s.Linija(i);
    EXPECT_EQ(UcitajReal48(iza.Duzina), -1.0L) << i;
    EXPECT_EQ(UcitajReal48(iza.Povrsina), -1.0L) << i;
    EXPECT_EQ(UcitajReal48(iza.DuzinaSrednje), -1.0L) << i;
    EXPECT_EQ(SrX(iza), Svih(Nepisano)) << i;
    EXPECT_EQ(SrY(iza), Svih(Nepisano)) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(, MjerenjeSkladistaNaNitima, testing::Values(1, 2, 7),
                         [](const auto& broj) { return std::to_string(broj.param) + "_niti"; });

// Flat at the bottom of the range: the heights run 1 above, on and 1 below it, and the
// first one below cannot be written; the 15 points before it are complete.
TEST(MjerenjeSkladista, TackePrijeNeuspjeleVisineSuZapisane) {
  constexpr std::int32_t dno = std::numeric_limits<std::int32_t>::min();
  auto linija = NapraviLiniju({{0, dno}, {10, dno}, {0, dno}});
  OcekujGreskuOpsega([&] { IzmjeriLiniju(*linija); });
  EXPECT_EQ(SrY(*linija), Nizovi(dno + 1, 5, dno, 10, Nepisano));
  EXPECT_EQ(SrX(*linija), Nizovi(5, 15, Nepisano, 0, Nepisano));
}

// ---------------------------------------------------------------------------------------------
// Against the measurement done step by step (fuzz/pravila.h): each height its own pass
// over all edges.

// Random outlines of the kinds that stress the crossings; the last vertex closes the line.
TTjemena NapraviKonturu(std::mt19937& gen, int vrsta) {
  auto u = [&](std::int32_t a, std::int32_t b) {
    return std::uniform_int_distribution<std::int32_t>(a, b)(gen);
  };
  const int n = u(1, vrsta == 0 ? 400 : 60);
  const std::int32_t raspon = std::vector<std::int32_t>{1, 2, 3, 25, 1000, 65535}[u(0, 5)];
  TTjemena t;
  std::int32_t x = u(0, 65535 - raspon), y = u(0, 65535 - raspon);
  const std::int32_t x0 = x, y0 = y;
  for (int i = 0; i < n; ++i) {
    switch (vrsta) {
      case 0:  // random walk
        x = std::clamp(x + u(-7, 7), x0 - raspon, x0 + raspon);
        y = std::clamp(y + u(-7, 7), y0, y0 + raspon);
        break;
      case 1:  // spikes anywhere in the box
        x = x0 + u(0, raspon);
        y = y0 + u(0, raspon);
        break;
      case 2:  // few distinct y, so that horizontal edges and vertices lie on heights
        x = x0 + u(0, raspon);
        y = y0 + raspon * u(0, 4) / 4;
        break;
      default:  // repeated vertices
        if (u(0, 2) != 0) {
          x = x0 + u(0, raspon);
          y = y0 + u(0, raspon);
        }
        break;
    }
    t.emplace_back(std::max(x, 0), y);
  }
  t.emplace_back(t.front());
  return t;
}

TEST(MjerenjePoPravilima, SlucajneKontureDajuIsteBajtove) {
  std::mt19937 gen(1303);
  for (int i = 0; i < 400; ++i) {
    TTjemena tjemena = NapraviKonturu(gen, i % 4);
    if (i % 10 == 9) tjemena.pop_back();  // now and then an open line
    auto spora = NapraviLiniju(tjemena);
    IzmjeriPoPravilu(*spora);
    for (const TVektori v : SviVektori()) {
      auto brza = NapraviLiniju(tjemena);
      IzmjeriLiniju(*brza, v);
      SCOPED_TRACE("contour " + std::to_string(i) + ", " + std::to_string(tjemena.size()) + " vertices, " +
                   ImeVektora(v));
      ASSERT_EQ(brza->Duzina, spora->Duzina);
      ASSERT_EQ(brza->Povrsina, spora->Povrsina);
      ASSERT_EQ(brza->DuzinaSrednje, spora->DuzinaSrednje);
      ASSERT_EQ(SrX(*brza), SrX(*spora));
      ASSERT_EQ(SrY(*brza), SrY(*spora));
    }
  }
}

// A square of side 2^30 run round 500 times, each corner a little off at random: the
// shoelace sum leaves 62 bits and goes on in the extended format, still with every
// partial sum rounded.
TEST(MjerenjePoPravilima, VelikeKoordinateDajuIsteBajtove) {
  constexpr std::int32_t a = 1 << 30;
  std::mt19937 gen(30);
  auto odmak = [&] { return std::uniform_int_distribution<std::int32_t>(0, 1 << 20)(gen); };
  TTjemena tjemena;
  for (int krug = 0; krug < 500; ++krug) {
    tjemena.emplace_back(odmak(), odmak());
    tjemena.emplace_back(a - odmak(), odmak());
    tjemena.emplace_back(a - odmak(), a - odmak());
    tjemena.emplace_back(odmak(), a - odmak());
  }
  tjemena.emplace_back(tjemena.front());
  auto brza = NapraviLiniju(tjemena);
  auto spora = NapraviLiniju(tjemena);
  IzmjeriLiniju(*brza);
  IzmjeriPoPravilu(*spora);
  EXPECT_EQ(brza->Duzina, spora->Duzina);
  EXPECT_EQ(brza->Povrsina, spora->Povrsina);
  EXPECT_EQ(brza->DuzinaSrednje, spora->DuzinaSrednje);
  EXPECT_EQ(SrX(*brza), SrX(*spora));
  EXPECT_EQ(SrY(*brza), SrY(*spora));
}

// Closed lines whose coordinates reach a random power of two up to 2^27, either sign,
// some of them to the very edge of it, some small outlines in a far corner of it: their
// shoelace sums pass 2^40 early, late or never, and where a coordinate reaches 2^26 a
// product no longer fits a double while the terms may still be small.
TEST(MjerenjePoPravilima, PovrsineVelikihKoordinataDajuIsteBajtove) {
  std::mt19937 gen(26);
  auto u = [&](std::int32_t od, std::int32_t doUkljucivo) {
    return std::uniform_int_distribution<std::int32_t>(od, doUkljucivo)(gen);
  };
  for (int i = 0; i < 600; ++i) {
    const std::int32_t doseg = (std::int32_t{1} << u(8, 27)) - u(0, 1);
    TTjemena tjemena;
    const int n = u(2, 120);
    const bool uKutu = i % 2 == 1;
    for (int j = 0; j < n; ++j) {
      auto koordinata = [&] {
        if (uKutu) return doseg - u(0, 100);
        return u(0, 5) == 0 ? (u(0, 1) ? doseg : -doseg) : u(-doseg, doseg);
      };
      tjemena.emplace_back(koordinata(), koordinata());
    }
    tjemena.emplace_back(tjemena.front());
    auto spora = NapraviLiniju(tjemena);
    IzmjeriPoPravilu(*spora);
    for (const TVektori v : SviVektori()) {
      auto brza = NapraviLiniju(tjemena);
      IzmjeriLiniju(*brza, v);
      SCOPED_TRACE("line " + std::to_string(i) + ", reach " + std::to_string(doseg) + ", " + ImeVektora(v));
      ASSERT_EQ(brza->Povrsina, spora->Povrsina);
      ASSERT_EQ(brza->Duzina, spora->Duzina);
    }
  }
}

// Short closed lines, whose sums, heights and crossings take the shortcuts a small
// line takes, at their edges: ranges of 0 to 40 units (heights that coincide, ranges
// below 0), edges that cross a height exactly halfway between two units, negative and
// extreme coordinates (areas past 2^40 and 2^62, heights that no longer fit 32 bits,
// which raise the range error as the rule does).
TTjemena NapraviKratkuLiniju(std::mt19937& gen, int vrsta) {
  auto u = [&](std::int64_t a, std::int64_t b) { return std::uniform_int_distribution<std::int64_t>(a, b)(gen); };
  constexpr std::int64_t Najveca = std::numeric_limits<std::int32_t>::max();
  const int n = static_cast<int>(u(1, 12));
  // Up to 2^31 + 4 high and 2^30 wide: the rule's squares of the sides stay within 63 bits.
  const std::int64_t raspon = vrsta == 0 ? u(0, 40) : vrsta == 1 ? 2 * u(1, 8) : (std::int64_t{1} << u(20, 31)) + u(0, 4);
  const std::int64_t x0 = u(-Najveca - 1, Najveca - std::min(raspon, Najveca));
  const std::int64_t y0 = u(-Najveca - 1, Najveca - std::min(raspon, Najveca));
  TTjemena t;
  for (int i = 0; i < n; ++i) {
    // vrsta 1: y on the even steps and odd x offsets, so that crossings land on halves
    // vrsta 2: its first two vertices span the whole range
    const std::int64_t dy = vrsta == 1 ? 2 * u(0, raspon / 2) : vrsta == 2 && i < 2 ? i * raspon : u(0, raspon);
    const std::int64_t dx = vrsta == 1 ? 2 * u(0, 20) + 1 : u(0, std::min(raspon, std::int64_t{1} << 30));
    t.emplace_back(static_cast<std::int32_t>(std::min(x0 + dx, Najveca)), static_cast<std::int32_t>(y0 + dy));
  }
  t.emplace_back(t.front());
  return t;
}

TEST(MjerenjePoPravilima, KratkeLinijeNaRubovimaDajuIsteBajtove) {
  std::mt19937 gen(2024);
  int greskama = 0;
  for (int i = 0; i < 6000; ++i) {
    const TTjemena tjemena = NapraviKratkuLiniju(gen, i % 3);
    auto spora = NapraviLiniju(tjemena);
    std::string greskaPravila;
    try {
      IzmjeriPoPravilu(*spora);
    } catch (const TGreska& g) {
      greskaPravila = g.what();
    }
    for (const TVektori v : SviVektori()) {
      auto brza = NapraviLiniju(tjemena);
      std::string greska;
      try {
        IzmjeriLiniju(*brza, v);
      } catch (const TGreska& g) {
        greska = g.what();
      }
      SCOPED_TRACE("line " + std::to_string(i) + ", " + std::to_string(tjemena.size()) + " vertices, " +
                   ImeVektora(v));
      ASSERT_EQ(greska, greskaPravila);
      ASSERT_EQ(brza->Duzina, spora->Duzina);
      if (!greska.empty()) continue;  // the rule fails at another step of the line
      ASSERT_EQ(brza->Povrsina, spora->Povrsina);
      ASSERT_EQ(brza->DuzinaSrednje, spora->DuzinaSrednje);
      ASSERT_EQ(SrX(*brza), SrX(*spora));
      ASSERT_EQ(SrY(*brza), SrY(*spora));
    }
    greskama += !greskaPravila.empty();
  }
  // The extreme lines raise the range error now and then, most of them do not.
  EXPECT_GT(greskama, 0);
  EXPECT_LT(greskama, 1000) << greskama;
}

// Contours of every kind, now and then an open line.
std::vector<TTjemena> RazneKonture() {
  std::mt19937 gen(12);
  std::vector<TTjemena> konture;
  for (int i = 0; i < 300; ++i) {
    konture.push_back(NapraviKonturu(gen, i % 4));
    if (i % 10 == 9) konture.back().pop_back();
  }
  return konture;
}

TSkladiste SkladisteKontura(const std::vector<TTjemena>& konture) {
  TSkladiste s;
  for (const TTjemena& k : konture) DodajLiniju(s, k);
  return s;
}

// The same bytes in every field of lines od .. doUkljucivo (all lines by default).
void OcekujIsteMjere(const TSkladiste& a, const TSkladiste& b, int od = 1, int doUkljucivo = -1) {
  ASSERT_EQ(a.BrojLinija, b.BrojLinija);
  for (int i = od; i <= (doUkljucivo < 0 ? a.BrojLinija : doUkljucivo); ++i) {
    SCOPED_TRACE("line " + std::to_string(i));
    ASSERT_EQ(b.Linija(i).Duzina, a.Linija(i).Duzina);
    ASSERT_EQ(b.Linija(i).Povrsina, a.Linija(i).Povrsina);
    ASSERT_EQ(b.Linija(i).DuzinaSrednje, a.Linija(i).DuzinaSrednje);
    ASSERT_EQ(SrX(b.Linija(i)), SrX(a.Linija(i)));
    ASSERT_EQ(SrY(b.Linija(i)), SrY(a.Linija(i)));
  }
}

// Measured on 1, 2 and 7 threads, and as the load measures it: the same bytes in every
// field.
TEST(MjerenjePoPravilima, IsteMjereNaSvakomBrojuNiti) {
  const std::vector<TTjemena> konture = RazneKonture();
  TSkladiste jedna = SkladisteKontura(konture);
  IzmjeriLinije(jedna, 1);
  for (const int brojNiti : {2, 7}) {
    SCOPED_TRACE(std::to_string(brojNiti) + " threads");
    TSkladiste s = SkladisteKontura(konture);
    IzmjeriLinije(s, brojNiti);
    OcekujIsteMjere(jedna, s);
  }
  TSkladiste kaoUcitavanje = SkladisteKontura(konture);
  IzmjeriLinije(kaoUcitavanje);
  OcekujIsteMjere(jedna, kaoUcitavanje);
}

// Without room to keep the fields of the lines the threads measure, the store is
// measured on one thread, with the same results and no error.
TEST(MjerenjePoPravilima, BezMjestaZaPoljaMjeriNaJednojNiti) {
  const std::vector<TTjemena> konture = RazneKonture();
  TSkladiste jedna = SkladisteKontura(konture);
  IzmjeriLinije(jedna, 1);
  TSkladiste s = SkladisteKontura(konture);
  {
    TNeuspjelaAlokacija bezMemorije(16 * 1024);
    EXPECT_NO_THROW(IzmjeriLinije(s, 7));
    EXPECT_GT(bezMemorije.Odbijene(), 0);
  }
  OcekujIsteMjere(jedna, s);
}

// Long lines among short ones: the progress is asked on the calling thread before the
// lines it counts, more than once for this store, with the results the same as without
// it; stopped, the lines after the stop are left unmeasured.
class NapredakMjerenja : public testing::TestWithParam<int> {};

// Lines as an HP-GL plot stores them, unmeasured, their lengths marked.
void DodajLinijuPlota(TSkladiste& s, const TTjemena& tjemena) {
  s.DodajLinijuBezGranica(tjemena.front().first, tjemena.front().second);
  for (std::size_t k = 1; k < tjemena.size(); ++k) s.DodajTjeme(tjemena[k].first, tjemena[k].second);
}

// The square as a line of its own.
void DodajKvadrat(TSkladiste& s) { DodajLinijuPlota(s, Kvadrat().tjemena); }

// A closed zig-zag from (0, 0) through (i, 37 i mod 1000) for i = 1 .. doI - 1, back to (0, 0).
void DodajDuguLiniju(TSkladiste& s, int doI) {
  s.DodajLinijuBezGranica(0, 0);
  for (int i = 1; i < doI; ++i) s.DodajTjeme(i, i * 37 % 1000);
  s.DodajTjeme(0, 0);
}

TSkladiste SkladisteDugihLinija() {
  constexpr int Tjemena = 300'000;  // more than TjemenaPoNapretku
  TSkladiste s;
  const auto Oznaci = [&] { s.Linija(s.BrojLinija).Duzina = SpremiReal48(-1.0L); };
  for (int linija = 0; linija < 3; ++linija) {
    for (int i = 0; i < 100; ++i) {
      DodajKvadrat(s);
      Oznaci();
    }
    DodajDuguLiniju(s, Tjemena);
    Oznaci();
  }
  return s;
}

TEST_P(NapredakMjerenja, PitaPrijeDugihLinija) {
  TSkladiste bez = SkladisteDugihLinija();
  IzmjeriLinije(bez, 1);
  TSkladiste s = SkladisteDugihLinija();
  std::vector<std::thread::id> niti;
  IzmjeriLinije(s, GetParam(), [&] { niti.push_back(std::this_thread::get_id()); });
  OcekujIsteMjere(bez, s);
  EXPECT_GE(niti.size(), 2u);
  for (const std::thread::id nit : niti) EXPECT_EQ(nit, std::this_thread::get_id());

  TSkladiste stani = SkladisteDugihLinija();
  int pitanja = 0;
  EXPECT_THROW(IzmjeriLinije(stani, GetParam(),
                             [&] {
                               if (++pitanja == 2) throw TPrekidUcitavanja{};
                             }),
               TPrekidUcitavanja);
  EXPECT_EQ(UcitajReal48(stani.Linija(1).Povrsina), 10000.0L);
  EXPECT_EQ(UcitajReal48(stani.Linija(stani.BrojLinija - 1).Duzina), -1.0L);
}

INSTANTIATE_TEST_SUITE_P(, NapredakMjerenja, testing::Values(1, 2));

// One closed line of a million vertices between squares: measured on the calling
// thread a piece at a time, each of its four passes (length, extent, area, crossings)
// asked for before each piece, whatever the number of threads; stopped within it, it is
// left untouched with the squares after it, the squares before it measured.
class NapredakDugeLinije : public testing::TestWithParam<int> {};

constexpr int TjemenaDugeLinije = 1'000'000;
constexpr int KvadrataOkoDuge = 50;

TSkladiste SkladisteJedneDugeLinije() {
  TSkladiste s;
  const auto Oznaci = [&] { OznaciNeizmjerenu(s.Linija(s.BrojLinija)); };
  const auto DodajKvadrate = [&] {
    for (int i = 0; i < KvadrataOkoDuge; ++i) {
      DodajKvadrat(s);
      Oznaci();
    }
  };
  DodajKvadrate();
  DodajDuguLiniju(s, TjemenaDugeLinije - 1);
  Oznaci();
  DodajKvadrate();
  return s;
}

TEST_P(NapredakDugeLinije, PitaPrijeSvakogDijelaSvakogProlaza) {
  TSkladiste bez = SkladisteJedneDugeLinije();
  IzmjeriLinije(bez, 1);
  TSkladiste s = SkladisteJedneDugeLinije();
  int pitanja = 0;
  IzmjeriLinije(s, GetParam(), [&] { ++pitanja; });
  OcekujIsteMjere(bez, s);
  EXPECT_GE(pitanja, 4 * (TjemenaDugeLinije / static_cast<int>(TjemenaPoNapretku)));
}

// Stopped, the store is as a pass in index order stopped before some line leaves it:
// the lines before it measured, it and those after it untouched. On one thread that
// line is the long one; on several, a helper measuring it leaves it at its next piece,
// or has finished it already.
TEST_P(NapredakDugeLinije, PrekidOstavljaLinijeKaoProlazRedom) {
  TSkladiste izmjereno = SkladisteJedneDugeLinije();
  IzmjeriLinije(izmjereno, 1);
  const TSkladiste netaknuto = SkladisteJedneDugeLinije();
  // Each pass takes four pieces: the first question comes before the line, the 3rd
  // within its length, the 7th its extent, the 11th its area, the 15th its crossings.
  for (const int zaustavi : {1, 3, 7, 11, 15}) {
    SCOPED_TRACE("stopped at question " + std::to_string(zaustavi));
    TSkladiste s = SkladisteJedneDugeLinije();
    int pitanja = 0;
    EXPECT_THROW(IzmjeriLinije(s, GetParam(),
                               [&] {
                                 if (++pitanja == zaustavi) throw TPrekidUcitavanja{};
                               }),
                 TPrekidUcitavanja);
    int stala = 1;
    while (stala <= s.BrojLinija && UcitajReal48(s.Linija(stala).Duzina) != -1.0L) ++stala;
    if (GetParam() == 1) {
      EXPECT_EQ(stala, KvadrataOkoDuge + 1);
    }
    EXPECT_GT(stala, KvadrataOkoDuge);
    ASSERT_NO_FATAL_FAILURE(OcekujIsteMjere(izmjereno, s, 1, stala - 1));
    ASSERT_NO_FATAL_FAILURE(OcekujIsteMjere(netaknuto, s, stala, s.BrojLinija));
  }
}

// A long line whose heights leave 32 bits fails as it fails alone, measured in pieces:
// its length and its unhalved area written, its mean line not; the squares before it
// measured, those after it untouched.
TEST_P(NapredakDugeLinije, NeuspjehDugeLinijeJeKaoSame) {
  TSkladiste s = SkladisteJedneDugeLinije();
  TLinija& duga = s.Linija(KvadrataOkoDuge + 1);
  for (int i = 1; i < duga.BrojTjemena - 1; ++i)
    duga.Y[i + 1] = i % 2 == 0 ? std::numeric_limits<std::int32_t>::min() : std::numeric_limits<std::int32_t>::max();
  TSkladiste sama = SkladisteJedneDugeLinije();
  TLinija& ista = sama.Linija(KvadrataOkoDuge + 1);
  for (int i = 1; i <= ista.BrojTjemena; ++i) ista.Y[i] = duga.Y[i];
  OcekujGreskuOpsega([&] { IzmjeriLiniju(ista); });

  OcekujGreskuOpsega([&] { IzmjeriLinije(s, GetParam()); });
  for (int i = 1; i <= KvadrataOkoDuge; ++i) ASSERT_EQ(UcitajReal48(s.Linija(i).Povrsina), 10000.0L) << i;
  EXPECT_EQ(duga.Duzina, ista.Duzina);
  EXPECT_EQ(duga.Povrsina, ista.Povrsina);
  EXPECT_EQ(UcitajReal48(duga.DuzinaSrednje), 0.0L);
  EXPECT_EQ(SrY(duga), Svih(Nepisano));
  for (int i = KvadrataOkoDuge + 2; i <= s.BrojLinija; ++i) ASSERT_EQ(UcitajReal48(s.Linija(i).Duzina), -1.0L) << i;
}

INSTANTIATE_TEST_SUITE_P(, NapredakDugeLinije, testing::Values(1, 2, 7),
                         [](const auto& broj) { return std::to_string(broj.param) + "_niti"; });

// Lines just read, as a load measures them: enough short ones for a run of jobs on
// every thread. Squares among contours of every kind; line `neuspjela` (when not 0) flat
// at the top of the range and a later one flat at the bottom, both failing.
TSkladiste SkladisteNovihLinija(int neuspjela = 0) {
  constexpr int Linija = 60'000;
  constexpr std::int32_t vrh = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t dno = std::numeric_limits<std::int32_t>::min();
  const std::vector<TTjemena> konture = RazneKonture();
  TSkladiste s;
  for (int i = 1; i <= Linija; ++i) {
    TTjemena tjemena = i % 2 == 1 ? Kvadrat().tjemena : konture[static_cast<std::size_t>(i) % konture.size()];
    if (i == neuspjela) tjemena = {{0, vrh}, {10, vrh}, {0, vrh}};
    if (neuspjela != 0 && i == neuspjela + 9000) tjemena = {{0, dno}, {10, dno}, {0, dno}};
    DodajLinijuPlota(s, tjemena);
    OznaciNeizmjerenu(s.Linija(i));
  }
  return s;
}

// The same bytes as one thread's pass in index order: of every line, and where a line
// fails, of the lines up to it, with its failure and not the later one's.
TEST(MjerenjeNovihLinija, KaoProlazRedom) {
  for (const int neuspjela : {0, 30'000}) {
    SCOPED_TRACE("failing line " + std::to_string(neuspjela));
    TSkladiste redom = SkladisteNovihLinija(neuspjela);
    TSkladiste nove = SkladisteNovihLinija(neuspjela);
    if (neuspjela == 0) {
      IzmjeriLinije(redom, 1);
      IzmjeriNoveLinije(nove);
      OcekujIsteMjere(redom, nove);
      continue;
    }
    OcekujGreskuOpsega([&] { IzmjeriLinije(redom, 1); });
    OcekujGreskuOpsega([&] { IzmjeriNoveLinije(nove); });
    OcekujIsteMjere(redom, nove, 1, neuspjela);
  }
}

// The progress is asked on the calling thread, once for each step of the store's work
// however the jobs fell; what it raises ends the pass, the lines of the first jobs
// measured.
TEST(MjerenjeNovihLinija, PitaNaPozivajucojNitiIStaje) {
  TSkladiste s = SkladisteNovihLinija();
  std::vector<std::thread::id> niti;
  IzmjeriNoveLinije(s, [&] { niti.push_back(std::this_thread::get_id()); });
  EXPECT_GE(niti.size(), 2u);
  for (const std::thread::id nit : niti) EXPECT_EQ(nit, std::this_thread::get_id());

  TSkladiste stani = SkladisteNovihLinija();
  int pitanja = 0;
  EXPECT_THROW(IzmjeriNoveLinije(stani,
                                 [&] {
                                   if (++pitanja == 2) throw TPrekidUcitavanja{};
                                 }),
               TPrekidUcitavanja);
  EXPECT_EQ(UcitajReal48(stani.Linija(1).Povrsina), 10000.0L);
}

}  // namespace
