/*
 * Makes a uniquely named directory, writes test files into it and removes the tree on destruction.
 */
#include "tests/privremeni_direktorij.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <system_error>

TPrivremeniDirektorij::TPrivremeniDirektorij(const std::string& prefiks) {
  std::string uzorak = (std::filesystem::temp_directory_path() / (prefiks + "-XXXXXX")).string();
  // mkdtemp replaces the six X's in place, so uzorak then holds the real path.
  if (mkdtemp(uzorak.data()) == nullptr) throw std::runtime_error("no temporary directory " + uzorak);
  put_ = uzorak;
}

TPrivremeniDirektorij::~TPrivremeniDirektorij() {
  std::error_code greska;
  // The error_code overload reports a failed removal without throwing from the destructor.
  std::filesystem::remove_all(put_, greska);
}

std::filesystem::path TPrivremeniDirektorij::Napisi(const std::string& ime, const std::string& sadrzaj) const {
  const std::filesystem::path fajl = put_ / ime;
  std::ofstream(fajl, std::ios::binary) << sadrzaj;
  return fajl;
}
