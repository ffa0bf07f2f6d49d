// Checks of a completed load shared by the fuzz targets of the readers: the input as a
// file, the messages as they may come, the store's promises, the measurements against
// the plain model and the result texts.
#pragma once

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "core/osnova/poruke.h"
#include "core/osnova/tekstovi.h"
#include "core/skladiste/linije.h"
#include "fuzz/provjere.h"

// The input as a file that lives in memory only, opened by name like any other.
class TMemorijskiFajl {
 public:
  TMemorijskiFajl() : fd_(memfd_create("plt", MFD_CLOEXEC)) {
    PROVJERI(fd_ >= 0);
    ime_ = "/proc/self/fd/" + std::to_string(fd_);
  }
  void Upisi(const std::uint8_t* podaci, std::size_t velicina) const {
    PROVJERI(ftruncate(fd_, 0) == 0);
    PROVJERI(pwrite(fd_, podaci, velicina, 0) == static_cast<ssize_t>(velicina));
  }
  const std::string& Ime() const { return ime_; }
  // How many descriptors are open on the file, its own one included: one the reader
  // left open would be one more. Descriptors on anything else are not counted, as the
  // sanitizers' runtime opens and closes its own on other threads at any time.
  int BrojOtvorenih() const {
    struct stat fajl {};
    PROVJERI(fstat(fd_, &fajl) == 0);
    int broj = 0;
    for (const auto& opis : std::filesystem::directory_iterator("/proc/self/fd")) {
      struct stat s {};
      if (fstat(std::stoi(opis.path().filename().string()), &s) == 0 && s.st_dev == fajl.st_dev &&
          s.st_ino == fajl.st_ino)
        ++broj;
    }
    return broj;
  }

 private:
  int fd_;
  std::string ime_;
};

inline const std::string UpozorenjeLinija = std::string(tekst::MaksLinijaPocetak) +
                                     std::to_string(MaksLinija) + std::string(tekst::MaksLinijaKraj);
inline const std::string UpozorenjeTjemena = std::string(tekst::MaksTjemenaPocetak) +
                                      std::to_string(MaksTjemena) + std::string(tekst::MaksTjemenaKraj);

// The reader's messages as they may come: each right after the exclamation sound, each
// limit warning at most once, nothing after the line-limit warning but the error box,
// and the error box once and last.
class TProvjeraPoruka : public TPoruke {
 public:
  void MessageBeep(unsigned vrsta) override {
    PROVJERI(vrsta == MB_ICONEXCLAMATION);
    PROVJERI(!zvukBezPoruke_ && !okvir_);
    zvukBezPoruke_ = true;
  }
  void PrikaziPoruku(const std::string& t) override {
    PROVJERI(zvukBezPoruke_ && !okvir_ && !upozorenjeLinija_);
    zvukBezPoruke_ = false;
    if (t == UpozorenjeLinija) {
      upozorenjeLinija_ = true;
    } else {
      PROVJERI(t == UpozorenjeTjemena);
      PROVJERI(!upozorenjeTjemena_);
      upozorenjeTjemena_ = true;
    }
  }
  void PrikaziOkvir(const std::string& t, const std::string& naslov, unsigned zastavice) override {
    PROVJERI(zvukBezPoruke_ && !okvir_);
    PROVJERI(t == tekst::GreskaPltFajla && naslov == tekst::NaslovUcitavanja && zastavice == MB_OK);
    zvukBezPoruke_ = false;
    okvir_ = true;
  }

  bool ZvukBezPoruke() const { return zvukBezPoruke_; }
  bool UpozorenjeLinijaPrikazano() const { return upozorenjeLinija_; }
  bool UpozorenjeTjemenaPrikazano() const { return upozorenjeTjemena_; }
  bool OkvirPrikazan() const { return okvir_; }

 private:
  bool zvukBezPoruke_ = false;
  bool upozorenjeLinija_ = false;
  bool upozorenjeTjemena_ = false;
  bool okvir_ = false;
};

// Holds after every read, also one ended by an error: lines of at least one vertex
// each, within their room, at most 1000 lines of at most 4096 vertices by the record
// files' rules, and only the last line may have a single vertex.
void ProvjeriBrojeve(const TSkladiste& s, bool pravilaZapisa);

// The bytes written to the one file in memory and read by `citaj(ime)` into the store;
// returns the error that ended the read. Any read leaves no descriptor of the file open,
// no sound without its message, and the counts ProvjeriBrojeve checks.
template <typename TCitanje>
std::optional<TGreska> ProcitajBajtove(const std::uint8_t* podaci, std::size_t velicina, const TSkladiste& s,
                                       const TProvjeraPoruka& poruke, bool pravilaZapisa, TCitanje&& citaj) {
  static const TMemorijskiFajl fajl;
  fajl.Upisi(podaci, velicina);
  const auto greska = ProbajKorak([&] { citaj(fajl.Ime()); });
  PROVJERI(fajl.BrojOtvorenih() == 1);
  PROVJERI(!poruke.ZvukBezPoruke());
  ProvjeriBrojeve(s, pravilaZapisa);
  return greska;
}

// Holds after a completed read: the drawing is shifted into 0..MaxX × 0..MaxY, exact
// in 32 bits, spanning at most `najveciPomak`, and a warning shown means its limit was
// reached.
void ProvjeriPomak(const TSkladiste& s, const TProvjeraPoruka& poruke, std::int32_t najveciPomak);

// Lengths between the straight distance and the sum of |dx| + |dy|; areas and mean
// lines only for closed lines, within the line's bounds.
void ProvjeriMjere(const TSkladiste& s);

// Marks the mean lines before the measurement, so that UporediMjereSPravilom sees
// that an open line's was left unwritten.
void OznaciSrednjeLinije(TLinija& l);

// Every line measured exactly as the plain model measures it, to the last bit.
void UporediMjereSPravilom(const TSkladiste& s);

// The window's five texts for first, last and middle lines against each other, with no
// reference length, an ordinary one and extreme ones.
void ProvjeriSveTekstove(TSkladiste& s);
