// Standard input as a file the load reads like any other: "-" among the files.
#pragma once

#include <filesystem>

// What is left of the descriptor `izvor` (standard input: a pipe, a terminal, a file),
// read to its end and copied into a file in memory, or into a file in TMPDIR (/tmp) where
// /proc is not there to name one in memory. The copy is regular, so the load measures it
// exactly as the same bytes on disk; it goes with the object. A failure is TGreska: "Disk
// read error" or "File access denied" for the input, and for the copy "Out of memory",
// "Too many open files", "Disk write error", "Path not found" (no TMPDIR) or "File access
// denied".
class TStandardniUlaz {
 public:
  explicit TStandardniUlaz(int izvor);
  ~TStandardniUlaz();
  TStandardniUlaz(const TStandardniUlaz&) = delete;
  TStandardniUlaz& operator=(const TStandardniUlaz&) = delete;

  // The copy's name for opening it again.
  const std::filesystem::path& Put() const { return put_; }

 private:
  void Oslobodi();

  int kopija_ = -1;
  std::filesystem::path put_;
  bool privremeni_ = false;  // a file in TMPDIR, removed with the object
};
