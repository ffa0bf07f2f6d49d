// Text-line input from a file, read in large blocks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "core/napredak.h"
#include "core/ulazni_fajl.h"

// A text file opened for reading, taken line by line as the plotter files were written:
// a CR (13) ends a text line and an LF (10) right after it belongs to that line end; an
// LF alone is an ordinary character; the first Ctrl-Z (26) ends the file, even in the
// middle of a line. The file is closed when the object goes, on every path.
//
// Failures are TGreska: "File not found", "Path not found", "File access denied",
// "Too many open files", "Disk read error" (UlazIzlaz) and "Out of memory" (Memorija).
// `napredak`, when given, is asked after every block; when it says stop, the read raises
// TPrekidUcitavanja.
class TTekstFajl {
 public:
  static constexpr std::size_t MaksDuzinaReda = 255;
  static constexpr std::size_t VelicinaBloka = 256 * 1024;
  // Bytes after a handed-out line that may be read, of any value: a parser can load
  // whole words without testing for the end first.
  static constexpr std::size_t ZalihaIzaReda = 16;

  explicit TTekstFajl(const std::filesystem::path& ime, TNapredak* napredak = nullptr);
  ~TTekstFajl() = default;
  TTekstFajl(const TTekstFajl&) = delete;
  TTekstFajl& operator=(const TTekstFajl&) = delete;

  // The next text line without its line end: its first 255 characters, the rest of it
  // skipped. At the end of the file it is empty. The text stays valid until the next
  // call of ProcitajRed or Kraj, and ZalihaIzaReda bytes after it may be read.
  std::string_view ProcitajRed();

  // True at the physical end of the file or when the next character is Ctrl-Z.
  bool Kraj() { return pozicija_ == granica_ && KrajIzaBloka(); }

 private:
  // A line that crosses into the next block or is longer than 255 characters.
  std::string_view ProcitajRedPrekoBloka();
  // The end test once the block is used up.
  bool KrajIzaBloka();
  // Makes the next character available in the block; false at the end of the file.
  bool ImaZnak();
  // Reads the next block; false at the physical end.
  bool DopuniBlok();
  // Moves past the CR that ends a line and the LF after it.
  void ZavrsiRed(const char* cr);
  // Consumes the LF that may open the block after a line's CR.
  void PreskociLF();

  std::unique_ptr<char[]> blok_;
  TUlazniFajl fajl_;
  const char* pozicija_ = nullptr;  // next character
  const char* granica_ = nullptr;   // end of the block's data, or the Ctrl-Z that ends the file
  bool ctrlZ_ = false;              // granica_ is a Ctrl-Z: nothing after it is read
  bool fizickiKraj_ = false;
  bool cekaLF_ = false;             // the line read last ended with the block's last CR;
                                    // then pozicija_ == granica_
  char red_[MaksDuzinaReda + ZalihaIzaReda]{};
};
