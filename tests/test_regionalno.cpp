// The regional decimal separator, as the environment's locale gives it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "core/izlaz/regionalno.h"
#include "tests/pomocne.h"

namespace {

// Each case puts the three locale variables into a known state and asks RegionalniDecimalniZnak
// for the separator. The fixture saves the process environment before a case and puts it back
// after, so cases do not depend on their order or on the machine's own settings. An empty optional
// means that the variable is unset, which is kept apart from one set to an empty string.
struct TOkruzenje {
  const char* ime;
  std::optional<std::string> lcAll;
  std::optional<std::string> lcNumeric;
  std::optional<std::string> lang;
  char znak;
};

class RegionalniZnak : public testing::TestWithParam<TOkruzenje> {
 protected:
  void SetUp() override {
    for (const char* varijabla : Varijable) {
      const char* v = std::getenv(varijabla);
      // The text is copied at once, because a later setenv or unsetenv may invalidate the pointer
      // from getenv.
      stare_.push_back(v ? std::optional<std::string>(v) : std::nullopt);
    }
  }
  void TearDown() override {
    for (std::size_t i = 0; i < std::size(Varijable); ++i) Postavi(Varijable[i], stare_[i]);
  }
  static void Postavi(const char* varijabla, const std::optional<std::string>& vrijednost) {
    if (vrijednost)
      setenv(varijabla, vrijednost->c_str(), 1);
    else
      unsetenv(varijabla);
  }

  static constexpr const char* Varijable[] = {"LC_ALL", "LC_NUMERIC", "LANG"};
  // Entry i belongs to Varijable[i]; TearDown relies on this order.
  std::vector<std::optional<std::string>> stare_;
};

TEST_P(RegionalniZnak, SlijediOkruzenje) {
  const auto& o = GetParam();
  Postavi("LC_ALL", o.lcAll);
  Postavi("LC_NUMERIC", o.lcNumeric);
  Postavi("LANG", o.lang);
  EXPECT_EQ(RegionalniDecimalniZnak(), o.znak);
}

// "C" in LC_ALL beats a comma locale in LC_NUMERIC, and a locale name that does not exist falls
// back to the point.
INSTANTIATE_TEST_SUITE_P(
    Lokali, RegionalniZnak,
    testing::Values(
        TOkruzenje{"nista_postavljeno", {}, {}, {}, '.'},
        TOkruzenje{"lc_all_sa_zarezom", PLAVORA_LOKAL_ZAREZ, {}, {}, ','},
        TOkruzenje{"lc_numeric_sa_zarezom", {}, PLAVORA_LOKAL_ZAREZ, {}, ','},
        TOkruzenje{"lang_sa_zarezom", {}, {}, PLAVORA_LOKAL_ZAREZ, ','},
        TOkruzenje{"lc_all_nadjacava_lc_numeric", "C", PLAVORA_LOKAL_ZAREZ, {}, '.'},
        TOkruzenje{"nepostojeci_lokal", "xx_YY.UTF-8", {}, {}, '.'}),
    ImeReda());

}  // namespace
