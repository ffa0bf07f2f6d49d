// Standard input as a file the load reads like any other: "-" among the files.
#pragma once

#include <filesystem>

// What is left of the descriptor `izvor` (standard input: a pipe, a terminal, a file),
// read to its end and copied into a file in memory. That file is regular, so the load
// measures it exactly as the same bytes on disk; it goes with the object. A failure is
// TGreska: "Disk read error" or "File access denied" for the input, "Out of memory" or
// "Too many open files" for the copy.
class TStandardniUlaz {
 public:
  explicit TStandardniUlaz(int izvor);
  ~TStandardniUlaz();
  TStandardniUlaz(const TStandardniUlaz&) = delete;
  TStandardniUlaz& operator=(const TStandardniUlaz&) = delete;

  // The copy's name for opening it again, under /proc/self/fd.
  std::filesystem::path Put() const;

 private:
  int kopija_ = -1;
};
