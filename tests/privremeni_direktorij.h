// A temporary directory that goes with the test that made it. Free of any test framework.
#pragma once

#include <filesystem>
#include <string>

// A fresh directory under the system's temporary one, removed with everything in it.
// No directory to be had is a std::runtime_error.
class TPrivremeniDirektorij {
 public:
  explicit TPrivremeniDirektorij(const std::string& prefiks);
  ~TPrivremeniDirektorij();
  TPrivremeniDirektorij(const TPrivremeniDirektorij&) = delete;
  TPrivremeniDirektorij& operator=(const TPrivremeniDirektorij&) = delete;

  const std::filesystem::path& Put() const { return put_; }

  // Writes the file `ime` in the directory, byte for byte, and returns its path.
  std::filesystem::path Napisi(const std::string& ime, const std::string& sadrzaj) const;

 private:
  std::filesystem::path put_;
};
