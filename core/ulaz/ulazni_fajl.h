// A file opened for reading: the load opens it once, and its readers, the check of what
// it holds among them, read from it at the offsets they want.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>


// Only a regular file is opened: a pipe or a device could keep the read waiting forever.
// Failures are TGreska: "File not found", "Path not found", "File access denied",
// "Too many open files", "Disk read error" (UlazIzlaz) and "Out of memory" (Memorija).
// The file is closed when the object goes, on every path.
class TUlazniFajl {
 public:
  explicit TUlazniFajl(const std::filesystem::path& ime);
  ~TUlazniFajl();
  TUlazniFajl(const TUlazniFajl&) = delete;
  TUlazniFajl& operator=(const TUlazniFajl&) = delete;

  // The size when the file was opened.
  std::uint64_t Velicina() const { return ukupno_; }

  // Up to `velicina` bytes from offset `od` on into `blok`: how many were read, 0 at the
  // end. It moves nothing and asks no progress, so several threads may read at once.
  std::size_t ProcitajNa(char* blok, std::size_t velicina, std::uint64_t od) const;

 private:
  std::uint64_t ukupno_ = 0;  // the file's size when it was opened
  int opisnik_ = -1;
};
