// Helpers shared by the core's tests: an error expected by its kind and exact text,
// and a temporary directory that goes with the test.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "core/greske.h"
#include "core/tekstovi.h"
#include "tests/pomocne.h"

void OcekujGresku(TVrstaGreske vrsta, std::string_view tekst, auto&& radnja) {
  try {
    radnja();
    FAIL() << "no error, expected: " << tekst;
  } catch (const TGreska& g) {
    EXPECT_EQ(g.Vrsta(), vrsta);
    EXPECT_EQ(g.what(), std::string(tekst));
  }
}

void OcekujGreskuOpsega(auto&& radnja) { OcekujGresku(TVrstaGreske::Opseg, tekst::GreskaOpsega, radnja); }

// A fresh directory under the system's temporary one, removed with everything in it.
class TPrivremeniDirektorij {
 public:
  explicit TPrivremeniDirektorij(const std::string& prefiks) {
    std::string uzorak = (std::filesystem::temp_directory_path() / (prefiks + "-XXXXXX")).string();
    if (mkdtemp(uzorak.data()) == nullptr) ADD_FAILURE() << "no temporary directory";
    put_ = uzorak;
  }
  ~TPrivremeniDirektorij() {
    std::error_code greska;
    std::filesystem::remove_all(put_, greska);
  }
  TPrivremeniDirektorij(const TPrivremeniDirektorij&) = delete;
  TPrivremeniDirektorij& operator=(const TPrivremeniDirektorij&) = delete;

  const std::filesystem::path& Put() const { return put_; }

  // Writes the file `ime` in the directory, byte for byte, and returns its path.
  std::filesystem::path Napisi(const std::string& ime, const std::string& sadrzaj) const {
    const std::filesystem::path fajl = put_ / ime;
    std::ofstream(fajl, std::ios::binary) << sadrzaj;
    return fajl;
  }

 private:
  std::filesystem::path put_;
};
