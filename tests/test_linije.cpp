// The line store: its operations, its limits and its checked indices.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <stdexcept>
#include <vector>

#include <unistd.h>

#include "core/brzina/niti.h"
#include "core/brzina/stranice.h"
#include "core/osnova/greske.h"
#include "core/osnova/tekstovi.h"
#include "core/skladiste/linije.h"
#include "tests/neuspjela_alokacija.h"
#include "tests/pomocne.h"

namespace {

TEST(Skladiste, PocinjePrazno) {
  TSkladiste s;
  EXPECT_EQ(s.BrojLinija, 0);
  EXPECT_EQ(s.MaxX, 0);
  EXPECT_EQ(s.MaxY, 0);
  EXPECT_EQ(s.IzabranaLinija, 0);
  EXPECT_EQ(s.ReferentnaLinija, 0);
  EXPECT_EQ(UcitajReal48(s.Razmjera), 0.0L);
  EXPECT_EQ(UcitajReal48(s.RefDuzina), 0.0L);
}

TEST(Skladiste, DodajeLinijeITjemena) {
  TSkladiste s;
  s.DodajLiniju(3, 4);
  s.DodajTjeme(5, 6);
  s.DodajLiniju(-7, 8);
  ASSERT_EQ(s.BrojLinija, 2);
  EXPECT_EQ(s.Linija(1).BrojTjemena, 2);
  EXPECT_EQ(s.Linija(1).X[2], 5);
  EXPECT_EQ(s.Linija(1).Y[2], 6);
  EXPECT_EQ(s.Linija(2).BrojTjemena, 1);
  EXPECT_EQ(s.Linija(2).X[1], -7);
  s.UkloniZadnjuLiniju();
  EXPECT_EQ(s.BrojLinija, 1);
  OcekujGreskuOpsega([&] { s.Linija(2); });
}

TEST(Skladiste, PunaLinijaDrziTacno4096Tjemena) {
  TSkladiste s;
  s.DodajLiniju(0, 0);
  for (int j = 2; j <= MaksTjemena; ++j) s.DodajTjeme(j, -j);
  EXPECT_EQ(s.Linija(1).BrojTjemena, 4096);
  EXPECT_EQ(s.Linija(1).X[4096], 4096);
  EXPECT_EQ(s.Linija(1).Y[4096], -4096);
  OcekujGreskuOpsega([&] { s.DodajTjeme(1, 1); });
  EXPECT_EQ(s.Linija(1).BrojTjemena, 4096);
}

// A run appended at once lands after the vertices the line has, up to 4096 and no
// further; a run that does not fit appends nothing.
struct TRunTjemena {
  const char* ime;
  int prije;  // vertices the line holds before the run
  int broj;
  bool stane;
};

class DodavanjeNiza : public testing::TestWithParam<TRunTjemena> {};

TEST_P(DodavanjeNiza, DodajeCijeliNizIliNista) {
  const TRunTjemena& red = GetParam();
  TSkladiste s;
  s.DodajLiniju(-1, -2);
  s.DodajLiniju(7, 8);
  for (int j = 2; j <= red.prije; ++j) s.DodajTjeme(j, -j);
  std::vector<std::int32_t> x(MaksTjemena + 1), y(MaksTjemena + 1);
  for (std::size_t j = 0; j < x.size(); ++j) {
    x[j] = 100000 + static_cast<std::int32_t>(j);
    y[j] = -200000 - static_cast<std::int32_t>(j);
  }
  const auto dodaj = [&] { s.DodajTjemena(x.data(), y.data(), red.broj); };
  if (!red.stane) {
    OcekujGreskuOpsega(dodaj);
    EXPECT_EQ(s.Linija(2).BrojTjemena, red.prije);
    return;
  }
  dodaj();
  const TLinija& linija = s.Linija(2);
  ASSERT_EQ(linija.BrojTjemena, red.prije + red.broj);
  EXPECT_EQ(linija.X[red.prije], red.prije == 1 ? 7 : red.prije);
  for (int j = 1; j <= red.broj; ++j) {
    EXPECT_EQ(linija.X[red.prije + j], x[static_cast<std::size_t>(j - 1)]);
    EXPECT_EQ(linija.Y[red.prije + j], y[static_cast<std::size_t>(j - 1)]);
  }
  EXPECT_EQ(s.Linija(1).BrojTjemena, 1);  // only the last line grows
}

INSTANTIATE_TEST_SUITE_P(
    Skladiste, DodavanjeNiza,
    testing::Values(TRunTjemena{"nista", 1, 0, true}, TRunTjemena{"jedno", 1, 1, true},
                    TRunTjemena{"iza_postojecih", 3, 500, true},
                    TRunTjemena{"do_pune_linije", 1, MaksTjemena - 1, true},
                    TRunTjemena{"posljednje_mjesto", MaksTjemena - 1, 1, true},
                    TRunTjemena{"jedno_previse", 1, MaksTjemena, false},
                    TRunTjemena{"u_punu_liniju", MaksTjemena, 1, false},
                    TRunTjemena{"prazno_u_punu_liniju", MaksTjemena, 0, true},
                    TRunTjemena{"negativan_broj", 2, -1, false}),
    ImeReda());

// No memory for a new line: "Out of memory", and the store is as it was. The memory of
// the first block's records is taken with the first line, that of the next block's with
// the first line past it, and both are kept while the store lives, so that a store
// emptied and filled again asks for none.
TEST(Skladiste, DodajLinijuBezMemorijeNistaNeMijenja) {
  TSkladiste s;
  constexpr int Pune = TSkladiste::LinijaUBloku;
  const auto bezMemorije = [&](int ocekivanoOdbijenih) {
    TNeuspjelaAlokacija odbija(sizeof(TLinija));
    OcekujGresku(TVrstaGreske::Memorija, tekst::NemaMemorije, [&] { s.DodajLiniju(5, 6); });
    EXPECT_EQ(odbija.Odbijene(), ocekivanoOdbijenih);
  };
  bezMemorije(1);
  EXPECT_EQ(s.BrojLinija, 0);
  for (int i = 1; i <= Pune; ++i) s.DodajLiniju(i, 2);
  s.DodajTjeme(3, 4);
  bezMemorije(1);
  EXPECT_EQ(s.BrojLinija, Pune);
  EXPECT_EQ(s.Linija(Pune).BrojTjemena, 2);
  EXPECT_EQ(s.Linija(Pune).X[2], 3);
  OcekujGreskuOpsega([&] { s.Linija(Pune + 1); });
  s.DodajLiniju(5, 6);
  EXPECT_EQ(s.Linija(Pune + 1).X[1], 5);
  s.Isprazni();
  {
    TNeuspjelaAlokacija odbija(sizeof(TLinija));
    for (int i = 1; i <= Pune + 1; ++i) s.DodajLiniju(i, 3);
    EXPECT_EQ(odbija.Odbijene(), 0);
  }
  EXPECT_EQ(s.Linija(Pune + 1).Y[1], 3);
}

// An HP-GL line has no limit: it grows past its piece of memory into the next, its
// vertices with it. Without memory for that it is "Out of memory", and the line stays
// as it was.
TEST(Skladiste, LinijaBezGranicaRasteIzaKomada) {
  TSkladiste s;
  s.DodajLiniju(1, 2);
  s.DodajLinijuBezGranica(-3, -4);
  constexpr int Serija = 50000;
  std::vector<std::int32_t> x(Serija), y(Serija);
  int broj = 1;
  const auto dodaj = [&] {
    for (int j = 0; j < Serija; ++j) {
      x[static_cast<std::size_t>(j)] = broj + j;
      y[static_cast<std::size_t>(j)] = -(broj + j);
    }
    s.DodajTjemena(x.data(), y.data(), Serija);
    broj += Serija;
  };
  const int uPrvomKomadu = TSkladiste::LinijaUBloku * MaksTjemena / Serija;
  for (int k = 0; k < uPrvomKomadu; ++k) dodaj();
  {
    TNeuspjelaAlokacija odbija(1 << 20);
    OcekujGresku(TVrstaGreske::Memorija, tekst::NemaMemorije, dodaj);
  }
  ASSERT_EQ(s.Linija(2).BrojTjemena, broj);
  dodaj();
  s.DodajTjeme(7, 8);
  const TLinija& l = s.Linija(2);
  ASSERT_EQ(l.BrojTjemena, broj + 1);
  EXPECT_EQ(l.X[1], -3);
  for (int j = 2; j <= broj; ++j) {
    ASSERT_EQ(l.X[j], j - 1);
    ASSERT_EQ(l.Y[j], 1 - j);
  }
  EXPECT_EQ(l.X[broj + 1], 7);
  EXPECT_EQ(s.Linija(1).X[1], 1);
  OcekujGreskuOpsega([&] { s.Linija(3); });
}

// Room taken for vertices written later (as the HP-GL reader's helpers write them):
// the line moves on out of its pieces meanwhile, and the vertices written into its old
// places come along when the writes are done, a part at a time with a question between
// the parts; a question that stops it leaves a store that empties as any other.
TEST(Skladiste, PremjestenaLinijaNosiKasnijaTjemenaPoDijelovima) {
  for (const bool prekini : {false, true}) {
    TSkladiste s;
    s.DodajLinijuBezGranica(0, 0);
    constexpr int Tjemena = 1 << 20;  // of each part taken
    constexpr int Dijelova = 12;  // past three pieces: more than TjemenaPoPitanju moved
    std::vector<std::pair<std::int32_t*, std::int32_t*>> mjesta;
    for (int k = 0; k < Dijelova; ++k) mjesta.push_back(s.UzmiMjesta(Tjemena));
    for (int k = 0; k < Dijelova; ++k)
      for (int j = 0; j < Tjemena; ++j) {
        mjesta[static_cast<std::size_t>(k)].first[j] = k * Tjemena + j + 1;
        mjesta[static_cast<std::size_t>(k)].second[j] = -(k * Tjemena + j + 1);
      }
    int pitanja = 0;
    const auto pitaj = [&] {
      ++pitanja;
      if (prekini) throw std::runtime_error("prekid");
    };
    if (prekini) {
      EXPECT_THROW(s.DovrsiPremjestanja(pitaj), std::runtime_error);
      s.Isprazni();
      EXPECT_EQ(s.BrojLinija, 0);
      continue;
    }
    s.DovrsiPremjestanja(pitaj);
    EXPECT_GE(pitanja, 2);
    const TLinija& l = s.Linija(1);
    ASSERT_EQ(l.BrojTjemena, Dijelova * Tjemena + 1);
    for (int j = 1; j <= l.BrojTjemena; ++j) {
      ASSERT_EQ(l.X[j], j - 1) << j;
      ASSERT_EQ(l.Y[j], 1 - j) << j;
    }
  }
}

// A store takes the lines of other stores after its own, across its blocks of records,
// each line with its vertices where they lie; the others are left empty, and its own
// lines stay as they were.
struct TPreuzimanje {
  const char* ime;
  int vlastitih;
  std::vector<int> izvora;  // lines of each store taken over
};

class PreuzimanjeLinija : public testing::TestWithParam<TPreuzimanje> {};

TEST_P(PreuzimanjeLinija, LinijeIzaSvojihSaTjemenima) {
  // Line i of store k: (i % 5) + 1 vertices, each telling its store, line and place.
  const auto Napuni = [](TSkladiste& s, int k, int linija, TLinije& ocekivano) {
    const int broj = linija % 5 + 1;
    TTjemena tjemena;
    for (int j = 0; j < broj; ++j) {
      const auto x = static_cast<std::int32_t>(k * 100000 + linija * 10 + j);
      const auto y = static_cast<std::int32_t>(-j);
      if (j == 0)
        s.DodajLinijuBezGranica(x, y);
      else
        s.DodajTjeme(x, y);
      tjemena.push_back({x, y});
    }
    ocekivano.push_back(tjemena);
  };
  const TPreuzimanje& red = GetParam();
  TSkladiste s;
  TLinije ocekivano;
  for (int i = 1; i <= red.vlastitih; ++i) Napuni(s, 0, i, ocekivano);
  std::vector<TSkladiste> izvori(red.izvora.size());
  std::vector<TSkladiste*> pokazivaci;
  for (std::size_t k = 0; k < izvori.size(); ++k) {
    for (int i = 1; i <= red.izvora[k]; ++i) Napuni(izvori[k], static_cast<int>(k) + 1, i, ocekivano);
    pokazivaci.push_back(&izvori[k]);
  }
  s.PreuzmiLinije(pokazivaci);
  EXPECT_TRUE(TjemenaSkladista(s) == ocekivano);
  for (const TSkladiste& izvor : izvori) EXPECT_EQ(izvor.BrojLinija, 0);
  s.Isprazni();
  s.DodajLinijuBezGranica(1, 2);  // emptied, the store takes lines of its own again
  s.DodajTjeme(3, 4);
  EXPECT_TRUE(TjemenaSkladista(s) == (TLinije{{{1, 2}, {3, 4}}}));
}

INSTANTIATE_TEST_SUITE_P(
    , PreuzimanjeLinija,
    testing::Values(TPreuzimanje{"iza_svojih_u_sljedeci_blok", 60, {6}},
                    TPreuzimanje{"preko_vise_blokova", 0, {100, 1, 300}},
                    TPreuzimanje{"prazni_izvori", 5, {0, 0}},
                    TPreuzimanje{"mnogo_izvora", 70, std::vector<int>(40, 33)}),
    ImeReda());

// Records in blocks that grow from a first block of a given size: lines removed back
// across a block's start and made again, and the store emptied and filled anew, keep
// every line as it was made.
class BlokoviZapisa : public testing::TestWithParam<int> {};

TEST_P(BlokoviZapisa, LinijeOstajuPrekoGranicaBlokova) {
  TSkladiste s(GetParam());
  TLinije ocekivano;
  const auto Dodaj = [&](std::int32_t x) {
    s.DodajLinijuBezGranica(x, -x);
    s.DodajTjeme(x + 1, 0);
    ocekivano.push_back({{x, -x}, {x + 1, 0}});
  };
  for (int i = 1; i <= 10; ++i) Dodaj(i);
  for (int i = 0; i < 4; ++i) {
    s.UkloniZadnjuLiniju();
    ocekivano.pop_back();
  }
  for (int i = 1; i <= 5; ++i) Dodaj(100 * i);
  EXPECT_TRUE(TjemenaSkladista(s) == ocekivano);
  s.Isprazni();
  ocekivano.clear();
  for (int i = 1; i <= 12; ++i) Dodaj(1000 + i);
  EXPECT_TRUE(TjemenaSkladista(s) == ocekivano);
}

INSTANTIATE_TEST_SUITE_P(, BlokoviZapisa, testing::Values(1, 3, TSkladiste::LinijaUBloku));

// The work a pass is planned by follows every change of the lines: made, grown, an
// overcut taken off, the last one removed, lines taken over, the store emptied. Its
// count is the lines' vertices exactly; no line has more than its longest, which is
// the longest line's until a line is shortened or removed.
TEST(Skladiste, ObimPoslaPratiLinije) {
  const auto Ocekuj = [](const TSkladiste& s, bool najduzaTacna) {
    std::int64_t tjemena = 0;
    std::int32_t najduza = 0;
    for (int i = 1; i <= s.BrojLinija; ++i) {
      tjemena += s.Linija(i).BrojTjemena;
      najduza = std::max(najduza, s.Linija(i).BrojTjemena);
    }
    const TSkladiste::TObimPosla obim = s.Posao(3);
    EXPECT_EQ(obim.tjemena, tjemena + 3 * s.BrojLinija);
    EXPECT_GE(obim.najduza, najduza);
    if (najduzaTacna) {
      EXPECT_EQ(obim.najduza, najduza);
    }
  };
  const auto Dodaj = [](TSkladiste& s, int tjemena) {
    s.DodajLinijuBezGranica(0, 0);
    for (int j = 1; j < tjemena; ++j) s.DodajTjeme(j, j);
  };
  TSkladiste s;
  Ocekuj(s, true);
  for (const int tjemena : {3, 50, 7}) Dodaj(s, tjemena);
  const std::int32_t x[] = {1, 2, 3, 4}, y[] = {5, 6, 7, 8};
  s.DodajTjemena(x, y, 4);
  Ocekuj(s, true);
  s.ZadrziTjemena(2, 10, 19);  // 40 of line 2's vertices go
  Ocekuj(s, false);
  s.UkloniZadnjuLiniju();
  s.UkloniZadnjuLiniju();
  Ocekuj(s, false);
  TSkladiste izvor;
  for (const int tjemena : {9, 2}) Dodaj(izvor, tjemena);
  TSkladiste* izvori[] = {&izvor};
  s.PreuzmiLinije(izvori);
  Ocekuj(s, false);
  EXPECT_EQ(izvor.Posao(1).tjemena, 0);
  s.Isprazni();
  Ocekuj(s, true);
}

// The pages of a group of full lines' vertices are made present when the first line
// that may reach them is made, before they are written: the x and y of the group's
// last full line, never written, become resident once line 1 is made. On one processor
// that happens at once, on two on a helper within ten seconds at most. Emptying the
// store meanwhile waits for the helper.
class StraniceGrupe : public testing::TestWithParam<int> {};

TEST_P(StraniceGrupe, PrisutneIPrijePisanja) {
  if (BrojProcesora() < GetParam()) GTEST_SKIP() << "fewer processors than " << GetParam();
  TSkladiste s;
  {
    const TNaProcesorima procesori(GetParam());
    s.DodajLiniju(1, 2);
  }
  const auto stranica = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  for (const std::int32_t* prva : {s.Linija(1).X.Podaci(), s.Linija(1).Y.Podaci()}) {
    // A page that lies wholly in the room of the group's last full line.
    const auto zadnja = reinterpret_cast<std::uintptr_t>(prva + (TSkladiste::LinijaPoPripremi - 1) * MaksTjemena);
    const void* zadnjaUGrupi = reinterpret_cast<const void*>((zadnja + stranica - 1) / stranica * stranica);
    EXPECT_TRUE(GetParam() == 1 ? StranicaPrisutna(zadnjaUGrupi) : CekajPrisutnuStranicu(zadnjaUGrupi));
  }
  {
    const TNaProcesorima procesori(GetParam());
    for (int i = 1; i <= 3 * TSkladiste::LinijaUBloku; ++i) s.DodajLiniju(i, i);
  }
  s.Isprazni();
  s.DodajLiniju(7, 8);
  EXPECT_EQ(s.Linija(1).X[1], 7);
}

INSTANTIATE_TEST_SUITE_P(Skladiste, StraniceGrupe, testing::Values(1, 2),
                         [](const auto& red) { return red.param == 1 ? std::string("jedan_procesor") : std::string("pomocnik"); });

// Pages of the room of the store's first piece (where a small drawing lies) that are
// resident: its x, then its y.
std::size_t PrisutnihUPrvomKomadu(const TSkladiste& s) {
  const auto stranica = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  const auto bajtova = std::size_t{TSkladiste::LinijaUBloku} * MaksTjemena * sizeof(std::int32_t);
  std::size_t prisutnih = 0;
  for (const std::int32_t* p : {s.Linija(1).X.Podaci(), s.Linija(1).Y.Podaci()})
    for (std::size_t o = 0; o < bajtova; o += stranica) prisutnih += StranicaPrisutna(reinterpret_cast<const char*>(p) + o);
  return prisutnih * stranica;
}

// A small drawing keeps little memory resident, also on one processor, where the
// pieces after the first get huge pages (bench_stranice shows where they are asked):
// its lines' rooms are reserved, not touched, and the pages made present ahead are one
// group of full lines, an eighth of the first piece.
TEST(Skladiste, MaliCrtezDrziMaloMemorije) {
  if (std::ifstream("/sys/kernel/mm/transparent_hugepage/enabled").get() == '[')
    GTEST_SKIP() << "the system gives huge pages to all memory";
  TSkladiste s;
  {
    const TNaProcesorima procesori(1);
    s.DodajLiniju(1, 2);
    const std::vector<std::int32_t> tjemena(100, 5);
    s.DodajTjemena(tjemena.data(), tjemena.data(), 100);
    s.DodajLiniju(3, 4);
  }
  const auto komad = std::size_t{TSkladiste::LinijaUBloku} * MaksTjemena * 2 * sizeof(std::int32_t);
  EXPECT_LE(PrisutnihUPrvomKomadu(s), komad / 4);
}

TEST(Skladiste, OslobadjaPunoSkladiste) {
  TSkladiste s;
  s.OslobodiLinije();  // empty: nothing changes
  EXPECT_EQ(s.BrojLinija, 0);
  for (int i = 1; i <= MaksLinija; ++i) s.DodajLiniju(i, i);
  EXPECT_EQ(s.BrojLinija, 1000);
  OcekujGreskuOpsega([&] { s.DodajLiniju(0, 0); });  // no slot 1001
  EXPECT_EQ(s.BrojLinija, 1000);
  s.OslobodiLinije();
  EXPECT_EQ(s.BrojLinija, 0);
  OcekujGreskuOpsega([&] { s.Linija(1); });
}

struct TPristup {
  const char* ime;
  void (*radnja)(TLinija&);
};

class ProvjeraIndeksa : public testing::TestWithParam<TPristup> {};

TEST_P(ProvjeraIndeksa, IzvanGranicaJeGreskaOpsega) {
  auto linija = std::make_unique<TLinija>();
  OcekujGreskuOpsega([&] { GetParam().radnja(*linija); });
}

INSTANTIATE_TEST_SUITE_P(
    Nizovi, ProvjeraIndeksa,
    testing::Values(TPristup{"X_0", [](TLinija& l) { l.X[0] = 1; }},
                    TPristup{"Y_4097", [](TLinija& l) { l.Y[4097] = 1; }},
                    TPristup{"SrX_21", [](TLinija& l) { l.SrX[21] = 1; }},
                    TPristup{"SrY_minus1", [](TLinija& l) { l.SrY[-1] = 1; }}),
    ImeReda());

TEST(Skladiste, IndeksLinijeIzvanTabeleJeGreskaOpsega) {
  TSkladiste s;
  OcekujGreskuOpsega([&] { s.Linija(0); });
  OcekujGreskuOpsega([&] { s.Linija(1001); });
  OcekujGreskuOpsega([&] { s.DodajTjeme(1, 1); });  // no line yet
  const std::int32_t jedno = 1;
  OcekujGreskuOpsega([&] { s.DodajTjemena(&jedno, &jedno, 1); });
}

TEST(Opseg, SesnaestBitnoSpremanje) {
  EXPECT_EQ(SuziNa16(-32768), -32768);
  EXPECT_EQ(SuziNa16(32767), 32767);
  OcekujGreskuOpsega([] { SuziNa16(32768); });
  OcekujGreskuOpsega([] { SuziNa16(-32769); });
}

TEST(Zaokruzivanje, PolovinaIdeParnom) {
  EXPECT_EQ(Zaokruzi(2.5L), 2);
  EXPECT_EQ(Zaokruzi(3.5L), 4);
  EXPECT_EQ(Zaokruzi(-7.5L), -8);
  EXPECT_EQ(Zaokruzi(-0.75L), -1);
  EXPECT_EQ(Zaokruzi(10.5L), 10);
  OcekujGreskuOpsega([] { Zaokruzi(3e9L); });
}

// The ends of the 32-bit range, the value just below a half, and values far outside.
TEST(Zaokruzivanje, RubnaMjesta) {
  EXPECT_EQ(Zaokruzi(std::nextafter(0.5L, 0.0L)), 0);
  EXPECT_EQ(Zaokruzi(-std::nextafter(0.5L, 0.0L)), 0);
  EXPECT_EQ(Zaokruzi(std::nextafter(1.5L, 0.0L)), 1);
  EXPECT_EQ(Zaokruzi(2147483647.4L), 2147483647);
  EXPECT_EQ(Zaokruzi(-2147483648.5L), -2147483647 - 1);
  for (const long double v : {2147483647.5L, -2147483648.6L, 0x1p62L, -0x1p62L, 1e300L,
                              std::numeric_limits<long double>::infinity()})
    OcekujGreskuOpsega([v] { Zaokruzi(v); });
}

}  // namespace
