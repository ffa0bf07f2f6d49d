// The read-ahead of large HP-GL files: every block comes once, in file order, with its
// bytes and runs; the copies left with a block are made before its slot is filled
// again; a reader that stops early lets the helpers go.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/citaci/hpgl_priprema.h"
#include "core/ulaz/ulazni_fajl.h"
#include "tests/pomocne.h"

namespace {

constexpr int ParovaUNizu = 6000;  // longer than one piece of the bytes read after a block

// Pen-down runs of whole pairs, each pair's x its index, so that a run's pairs can be
// told from the text alone, and terminators to make up the size.
std::string Crtez(std::size_t velicina) {
  std::string t = "IN;";
  for (int i = 0; t.size() + 60000 < velicina; ++i) {
    t += "PU0,0;PD";
    for (int j = 0; j < ParovaUNizu; ++j) t += std::to_string(j) + "," + std::to_string(i % 9) + ",";
    t += "0,0;";
  }
  t.resize(velicina, ';');
  return t;
}

struct TPrimjerPripreme {
  const char* ime;
  std::size_t velicina;
  int pomocnih;
  int uzeti;  // blocks the reader takes before it stops; -1 for all
};

class PripremaHpgl : public TCitanjeFajla, public testing::WithParamInterface<TPrimjerPripreme> {
 protected:
  PripremaHpgl() : TCitanjeFajla("crtez.hpgl") {}
};

TEST_P(PripremaHpgl, BlokoviRedomSaNizovimaIPrepisima) {
  const TPrimjerPripreme& primjer = GetParam();
  const std::string sadrzaj = Crtez(primjer.velicina);
  TUlazniFajl fajl(Napisi(sadrzaj));
  // Each block's first run copied into a vector of its own, left to the helpers.
  std::vector<std::unique_ptr<std::vector<std::int32_t>[]>> kopije;
  std::vector<std::vector<std::int32_t>> ocekivano;
  {
    TPripremaHpgl priprema(fajl, primjer.pomocnih);
    ASSERT_GE(priprema.BrojPomocnih(), 1);
    std::uint64_t od = 0;
    for (int k = 0; primjer.uzeti < 0 || k < primjer.uzeti; ++k) {
      TBlokHpgl* blok = priprema.Sljedeci();
      if (blok == nullptr) break;
      SCOPED_TRACE(k);
      ASSERT_EQ(blok->od, od);
      ASSERT_EQ(blok->duzina, std::min<std::size_t>(TBlokHpgl::Velicina, sadrzaj.size() - od));
      ASSERT_EQ(std::string(blok->Pocetak(), blok->duzina), sadrzaj.substr(od, blok->duzina));
      std::uint64_t poslije = od;
      for (const TNizParova& niz : blok->nizovi) {
        ASSERT_GE(niz.od, poslije);
        ASSERT_LT(niz.od, od + blok->duzina);
        ASSERT_GT(niz.doBajta, niz.od);
        poslije = niz.doBajta;
        // A run begins right after its mnemonic and is read whole, also past the block's end.
        ASSERT_EQ(sadrzaj.substr(niz.od - 2, 2), "PD");
        ASSERT_EQ(niz.brojParova, ParovaUNizu + 1u);
        ASSERT_EQ(niz.doBajta, sadrzaj.find(';', niz.od));
        const std::int32_t* x = blok->x.get() + niz.prvi;
        for (int j = 0; j < ParovaUNizu; ++j) ASSERT_EQ(x[j], j);
        ASSERT_EQ(x[ParovaUNizu], 0);
      }
      if (!blok->nizovi.empty()) {
        const TNizParova& niz = blok->nizovi.front();
        ocekivano.emplace_back(blok->x.get() + niz.prvi, blok->x.get() + niz.prvi + niz.brojParova);
        ocekivano.emplace_back(blok->y.get() + niz.prvi, blok->y.get() + niz.prvi + niz.brojParova);
        auto& par = kopije.emplace_back(new std::vector<std::int32_t>[2]);
        par[0].resize(niz.brojParova);
        par[1].resize(niz.brojParova);
        blok->prepisi.push_back({par[0].data(), par[1].data(), blok->x.get() + niz.prvi, blok->y.get() + niz.prvi,
                                 nullptr, niz.brojParova});
      }
      od += blok->duzina;
    }
    if (primjer.uzeti < 0) {
      EXPECT_EQ(od, sadrzaj.size());
      EXPECT_EQ(priprema.Sljedeci(), nullptr);  // and after the end, again nothing
    }
    priprema.Dovrsi();
  }
  ASSERT_EQ(kopije.size() * 2, ocekivano.size());
  for (std::size_t i = 0; i < kopije.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(kopije[i][0], ocekivano[2 * i]);
    EXPECT_EQ(kopije[i][1], ocekivano[2 * i + 1]);
  }
}

// ---------------------------------------------------------------- runs in a block

// n whole pairs, the i-th "i,-i", and the ";" after them.
std::string Parovi(int n) {
  std::string t;
  for (int i = 0; i < n; ++i) {
    if (i > 0) t += ',';
    t += std::to_string(i);
    t += ',';
    t += std::to_string(-i);
  }
  t += ';';
  return t;
}

// The pieces one after the other.
std::string Spoji(std::initializer_list<std::string> dijelovi) {
  std::string t;
  for (const std::string& d : dijelovi) t += d;
  return t;
}

struct TPrimjerNizova {
  const char* ime;
  std::string prije;  // the bytes before the block
  std::string blok;
  std::string poslije;  // the bytes read after it
  std::vector<std::pair<std::size_t, std::size_t>> nizovi;  // where each run begins, and its pairs
};

class NizoviUBloku : public testing::TestWithParam<TPrimjerNizova> {};

// A run begins right after two letters, upper or lower case, anywhere in the block, also
// in its last byte or with its letters still in the bytes before the block, and goes on
// past the block's end; a short run is left to the lexer.
TEST_P(NizoviUBloku, NadjiNizove) {
  const TPrimjerNizova& primjer = GetParam();
  const std::string bajtovi = primjer.prije + primjer.blok + primjer.poslije + ";" + std::string(64, ' ');
  TBlokHpgl blok;
  blok.od = 1000;
  blok.x.reset(new std::int32_t[bajtovi.size()]);
  blok.y.reset(new std::int32_t[bajtovi.size()]);
  NadjiNizove(blok, bajtovi.data(), primjer.blok.size(), primjer.prije.size(),
              bajtovi.size() - primjer.prije.size() - primjer.blok.size());
  std::vector<std::pair<std::size_t, std::size_t>> nadjeni;
  std::size_t parova = 0;
  for (const TNizParova& niz : blok.nizovi) {
    nadjeni.emplace_back(niz.od - blok.od, niz.brojParova);
    EXPECT_EQ(niz.prvi, parova);
    for (std::size_t i = 0; i < niz.brojParova; ++i) {
      EXPECT_EQ(blok.x[niz.prvi + i], static_cast<std::int32_t>(i));
      EXPECT_EQ(blok.y[niz.prvi + i], -static_cast<std::int32_t>(i));
    }
    EXPECT_EQ(niz.okvir.maxX, static_cast<std::int32_t>(niz.brojParova - 1));
    EXPECT_EQ(niz.okvir.minY, -static_cast<std::int32_t>(niz.brojParova - 1));
    parova += niz.brojParova;
  }
  EXPECT_EQ(blok.brojParova, parova);
  EXPECT_EQ(nadjeni, primjer.nizovi);
}

INSTANTIATE_TEST_SUITE_P(
    , NizoviUBloku,
    testing::Values(
        TPrimjerNizova{"NaPocetku", "", Spoji({"PD", Parovi(20)}), "", {{2, 20}}},
        TPrimjerNizova{"SlovaPrijeBloka", "PD", Parovi(20), "", {{0, 20}}},
        TPrimjerNizova{"JednoSlovoPrijeBloka", "xP", Spoji({"D", Parovi(20)}), "", {{1, 20}}},
        TPrimjerNizova{"MalaSlova", ";", Spoji({"pd", Parovi(20)}), "", {{2, 20}}},
        TPrimjerNizova{"ZnakoviUzSlova", "", Spoji({"@[", Parovi(20), "`{", Parovi(20), "Z{", Parovi(20)}), "", {}},
        // The letters on either side of a sixteen-byte edge, and far into the block.
        TPrimjerNizova{"SlovaNaGraniciSesnaest", "", Spoji({"1,2,3,4,5,6,7,PD", Parovi(20)}), "", {{16, 20}}},
        TPrimjerNizova{"SlovaPrekoGraniceSesnaest", "", Spoji({"1,2,3,4,5,6,7,,PD", Parovi(20)}), "", {{17, 20}}},
        TPrimjerNizova{"DugoBezSlova", "", Spoji({std::string(300, ','), "Pd", Parovi(20)}), "", {{302, 20}}},
        TPrimjerNizova{"KratakPaDug", "", Spoji({"PD", Parovi(15), "PA", Parovi(16)}), "", {{Parovi(15).size() + 4, 16}}},
        TPrimjerNizova{"UPosljednjemBajtu", "", "1,2;PD0", Parovi(20).substr(1), {{6, 20}}},
        TPrimjerNizova{"SlovaNaKraju", "", "1,2;PD", Parovi(20), {}}),
    ImeReda());

// A reader that stops early, with helpers waiting for their slots, ends without waiting
// for them to read the rest.
TEST_F(PripremaHpgl, ZaustavljenaBezDovrsavanja) {
  TUlazniFajl fajl(Napisi(Crtez(40 * TBlokHpgl::Velicina)));
  TPripremaHpgl priprema(fajl, 4);
  for (int k = 0; k < 3; ++k) ASSERT_NE(priprema.Sljedeci(), nullptr);
}

constexpr std::size_t Blok = TBlokHpgl::Velicina;

INSTANTIATE_TEST_SUITE_P(, PripremaHpgl,
                         testing::Values(TPrimjerPripreme{"PrazanFajl", 0, 2, -1},
                                         TPrimjerPripreme{"JedanPuniBlok", Blok, 2, -1},
                                         TPrimjerPripreme{"BajtPrekoBloka", Blok + 1, 3, -1},
                                         // More blocks than slots, so that every slot is filled again.
                                         TPrimjerPripreme{"JednaPomocnaMnogoBlokova", 13 * Blok + 777, 1, -1},
                                         TPrimjerPripreme{"CetiriPomocneMnogoBlokova", 29 * Blok + 5, 4, -1},
                                         TPrimjerPripreme{"StajeOdmah", 20 * Blok, 4, 0},
                                         TPrimjerPripreme{"StajeNakonDva", 20 * Blok, 2, 2}),
                         ImeReda());

}  // namespace
