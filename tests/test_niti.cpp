// Work spread over threads: every job once, the lowest failure, parts handed over in
// order, and calls that run at the same time or inside one another.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "core/brzina/niti.h"

namespace {

class BrojNiti : public testing::TestWithParam<int> {};

TEST_P(BrojNiti, SvakiPosaoJednom) {
  constexpr int Broj = 5000;
  std::vector<std::atomic<int>> puta(Broj);
  const auto neuspjeh = IzvrsiPoslove(GetParam(), Broj, [&](int i) { ++puta[static_cast<std::size_t>(i)]; });
  EXPECT_FALSE(neuspjeh);
  for (int i = 0; i < Broj; ++i) ASSERT_EQ(puta[static_cast<std::size_t>(i)], 1) << i;
}

// Jobs 300 and 700 fail: 300 is told, and every job below it ran to its end.
TEST_P(BrojNiti, NajnizaGreskaIPosloviPrijeNje) {
  constexpr int Broj = 1000;
  std::vector<std::atomic<int>> zavrseni(Broj);
  const auto neuspjeh = IzvrsiPoslove(GetParam(), Broj, [&](int i) {
    if (i == 300 || i == 700) throw std::runtime_error(std::to_string(i));
    ++zavrseni[static_cast<std::size_t>(i)];
  });
  ASSERT_TRUE(neuspjeh);
  EXPECT_EQ(neuspjeh->indeks, 300);
  for (int i = 0; i < 300; ++i) ASSERT_EQ(zavrseni[static_cast<std::size_t>(i)], 1) << i;
}

// Parts come in order, each slot is finished before it is filled again and all are
// finished by the end; the helpers' numbers stay below the count asked for.
TEST_P(BrojNiti, DijeloviRedom) {
  constexpr int Broj = 400;
  const int brojNiti = GetParam();
  const int brojMjesta = brojNiti > 1 ? 3 * brojNiti : 1;
  std::vector<int> uMjestu(static_cast<std::size_t>(brojMjesta), -1);
  std::vector<char> dovrseno(static_cast<std::size_t>(brojMjesta), 1);
  std::vector<int> preuzeti;
  std::atomic<bool> losaNit{false};
  std::atomic<bool> nedovrseno{false};
  IzvrsiRedom(
      brojNiti, Broj, brojMjesta,
      [&](int dio, int mjesto, int nit) {
        if (nit < 0 || nit >= std::max(brojNiti, 1)) losaNit = true;
        if (!dovrseno[static_cast<std::size_t>(mjesto)]) nedovrseno = true;
        uMjestu[static_cast<std::size_t>(mjesto)] = dio;
      },
      [&](int dio, int mjesto) {
        EXPECT_EQ(uMjestu[static_cast<std::size_t>(mjesto)], dio);
        dovrseno[static_cast<std::size_t>(mjesto)] = 0;
        preuzeti.push_back(dio);
        return true;
      },
      [&](int mjesto) { dovrseno[static_cast<std::size_t>(mjesto)] = 1; });
  EXPECT_FALSE(losaNit);
  EXPECT_FALSE(nedovrseno);
  ASSERT_EQ(preuzeti.size(), static_cast<std::size_t>(Broj));
  for (int i = 0; i < Broj; ++i) ASSERT_EQ(preuzeti[static_cast<std::size_t>(i)], i);
  for (const char d : dovrseno) EXPECT_TRUE(d);
}

// A failing part is raised when its turn comes, after the parts before it; a part that
// says stop ends the work there.
TEST_P(BrojNiti, GreskaIStajanjeDijelova) {
  for (const bool greska : {true, false}) {
    std::vector<int> preuzeti;
    auto izvrsi = [&] {
      IzvrsiRedom(
          GetParam(), 200, GetParam() > 1 ? 2 * GetParam() : 1,
          [&](int dio, int, int) {
            if (greska && dio == 57) throw std::runtime_error("57");
          },
          [&](int dio, int) {
            preuzeti.push_back(dio);
            return dio != 57;
          },
          [](int) {});
    };
    if (greska) {
      EXPECT_THROW(izvrsi(), std::runtime_error);
      EXPECT_EQ(preuzeti.size(), 57u);
    } else {
      izvrsi();
      EXPECT_EQ(preuzeti.size(), 58u);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, BrojNiti, testing::Values(1, 2, 7, 40),
                         [](const testing::TestParamInfo<int>& p) { return "niti_" + std::to_string(p.param); });

// Threads are kept from call to call: calls from several threads at once, and calls
// made inside a job, all finish.
TEST(Niti, IstovremeniIUgnijezdeniPozivi) {
  std::atomic<long> zbir{0};
  std::vector<std::thread> pozivaoci;
  for (int t = 0; t < 4; ++t) {
    pozivaoci.emplace_back([&] {
      for (int krug = 0; krug < 20; ++krug) {
        IzvrsiPoslove(6, 10, [&](int) {
          IzvrsiPoslove(3, 10, [&](int j) { zbir += j; });
        });
        IzvrsiRedom(5, 30, 10, [](int, int, int) {}, [](int, int) { return true; }, [](int) {});
      }
    });
  }
  for (auto& p : pozivaoci) p.join();
  EXPECT_EQ(zbir, 4L * 20 * 10 * 45);
}

}  // namespace
