// Text-line input from a file, read in large blocks, whole or one part at a time.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "core/ulaz/ulazni_fajl.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// A text file taken line by line as the plotter files were written: a CR (13) ends a
// text line and an LF (10) right after it belongs to that line end; an LF alone is an
// ordinary character; the first Ctrl-Z (26) ends the file, even in the middle of a line.
//
// It reads the whole file, or the lines that begin in one part of it (CitajDio), so
// that several readers can take the parts of one file side by side: a line that begins
// in the part is read to its end, wherever that lies. The failures are TUlazniFajl's.
class TTekstFajl {
 public:
  static constexpr char CR = 13;
  static constexpr char LF = 10;
  static constexpr char CtrlZ = 26;
  static constexpr std::size_t MaksDuzinaReda = 255;
  // Small enough that the copy out of the page cache stays in the processor's cache:
  // 256 KiB blocks made the largest drawing's load a third slower, pinned to one
  // processor or spread over several.
  static constexpr std::size_t VelicinaBloka = 64 * 1024;
  // Bytes after a handed-out line that may be read, of any value: a parser can load
  // whole words without testing for the end first.
  static constexpr std::size_t ZalihaIzaReda = 16;

  // The whole file, opened here and closed with the object.
  explicit TTekstFajl(const std::filesystem::path& ime);
  // A reader of parts of a file opened by the caller, which outlives it; it reads no
  // line before CitajDio.
  explicit TTekstFajl(const TUlazniFajl& fajl);
  TTekstFajl(const TTekstFajl&) = delete;
  TTekstFajl& operator=(const TTekstFajl&) = delete;

  // From here on the lines that begin at offsets od..do-1 of the file: Kraj is true at
  // the first line that begins at `do` or later.
  void CitajDio(std::uint64_t od, std::uint64_t do_);

  // The next text line without its line end: its first 255 characters, the rest of it
  // skipped. At the end of the file it is empty. The text stays valid until the next
  // call of ProcitajRed or Kraj, and ZalihaIzaReda bytes after it may be read.
  std::string_view ProcitajRed();

  // Every line from here to the end of the part, as ProcitajRed gives them, handed to
  // `uzmi` in turn. The lines that lie whole in the block are split where they stand,
  // without a call per line; the text handed out stays valid only during the call of
  // `uzmi`, and ZalihaIzaReda bytes after it may be read.
  template <class F>
  void ZaSvakiRed(F&& uzmi);
  // The same, where `uzmiNiz(p, kraj)` first takes at once what it can of the whole
  // lines [p, kraj) of the block (p at a line's start, `kraj` after a line end, the bytes
  // up to `kraj` readable) and returns where it stopped, at a line's start: the line
  // from there goes to `uzmi`, and `uzmiNiz` is asked again after it.
  template <class FNiz, class F>
  void ZaSvakiRed(FNiz&& uzmiNiz, F&& uzmi);

  // True at the physical end of the file, when the next character is Ctrl-Z, or when
  // the next line begins beyond the part.
  bool Kraj() {
    if (izaDijela_) return true;
    if (pozicija_ == granica_ && KrajIzaBloka()) return true;
    return static_cast<std::uint64_t>(pozicija_ - blok_.get()) >= krajDijelaUBloku_;
  }

  // After Kraj: the text of the file ends here, not only the part.
  bool KrajTeksta() const { return !izaDijela_ && pozicija_ == granica_; }

 private:
  // The lines from the next one on that lie whole in the block, their line ends
  // included, and begin within the part, taken as read; empty when the next line is
  // not such. Only a line whose CR is followed by a byte of the block counts: its LF,
  // or the byte that is none, is known.
  std::string_view CijeliRedovi();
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

  std::unique_ptr<char[]> blok_;  // taken first: without memory no file is touched
  std::optional<TUlazniFajl> vlastiti_;  // the file, when this reader opened it
  const TUlazniFajl* fajl_;
  std::uint64_t pomakBloka_ = 0;      // the file offset of the block's first byte
  std::uint64_t sljedeciPomak_ = 0;   // where the next block is read from
  std::uint64_t granicaDijela_ = UINT64_MAX;
  std::uint64_t krajDijelaUBloku_ = UINT64_MAX;  // granicaDijela_ as a position in the block
  const char* pozicija_ = nullptr;  // next character
  const char* granica_ = nullptr;   // end of the block's data, or the Ctrl-Z that ends the file
  bool ctrlZ_ = false;              // granica_ is a Ctrl-Z: nothing after it is read
  bool fizickiKraj_ = false;
  bool cekaLF_ = false;             // the line read last ended with the block's last CR;
                                    // then pozicija_ == granica_
  bool izaDijela_ = false;          // the line read last runs on past the part's end
  char red_[MaksDuzinaReda + ZalihaIzaReda]{};
};

// The first CR in [od, granica), or granica.
inline const char* NadjiCR(const char* od, const char* granica) {
  const void* cr = std::memchr(od, TTekstFajl::CR, static_cast<std::size_t>(granica - od));
  return cr != nullptr ? static_cast<const char*>(cr) : granica;
}

// NadjiCR where 16 bytes from od < granica can be loaded, as in the reader's block,
// which keeps ZalihaIzaReda bytes after its data. Nearly every line of a plot is
// shorter than that: its CR is found in one load, without the library call.
[[gnu::always_inline]] inline const char* NadjiCRUBloku(const char* od, const char* granica) {
#if defined(__SSE2__)
  static_assert(TTekstFajl::ZalihaIzaReda >= 16);
  const auto ostalo = granica - od;
  const __m128i bajtovi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(od));
  auto crovi = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bajtovi, _mm_set1_epi8(TTekstFajl::CR))));
  if (ostalo < 16) crovi &= (1u << ostalo) - 1;
  if (crovi != 0) return od + std::countr_zero(crovi);
  if (ostalo <= 16) return granica;
  od += 16;
#endif
  return NadjiCR(od, granica);
}

template <class F>
[[gnu::always_inline]] inline void TTekstFajl::ZaSvakiRed(F&& uzmi) {
  ZaSvakiRed([](const char* p, const char*) __attribute__((always_inline)) { return p; }, uzmi);
}

template <class FNiz, class F>
[[gnu::always_inline]] inline void TTekstFajl::ZaSvakiRed(FNiz&& uzmiNiz, F&& uzmi) {
  while (!Kraj()) {
    const std::string_view redovi = CijeliRedovi();
    if (redovi.empty()) {
      uzmi(ProcitajRed());
      continue;
    }
    const char* p = redovi.data();
    const char* const kraj = p + redovi.size();
    while (p != kraj && (p = uzmiNiz(p, kraj)) != kraj) {
      const char* cr = NadjiCRUBloku(p, kraj);
      uzmi(std::string_view(p, std::min(static_cast<std::size_t>(cr - p), MaksDuzinaReda)));
      p = cr + 1;
      if (p != kraj && *p == LF) ++p;
    }
  }
}

// The first CR or Ctrl-Z in the bytes, or 0 when neither is there. In a text that has
// not ended before them, a CR first means that another text line may follow.
char PrviKrajReda(const char* bajtovi, std::size_t duzina);
