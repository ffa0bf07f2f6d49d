// How far a load has come, so that a long one can be shown and stopped.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

// The readers ask it between blocks of the file. A read stopped by it ends like a
// failed one (the store empty) and raises TPrekidUcitavanja.
class TNapredak {
 public:
  virtual ~TNapredak() = default;
  // `procitano` of the file's `ukupno` bytes are read; false stops the read.
  virtual bool Nastavi(std::uint64_t procitano, std::uint64_t ukupno) = 0;
};

// The user stopped the load. Not an error: nothing is reported.
struct TPrekidUcitavanja {};

// A question of the load's progress by the work done, for work that may run long
// between the readers' own questions: `pitaj`, which may raise TPrekidUcitavanja, is
// called once every `korak` units counted. A count, not a clock, so that it costs next
// to nothing per unit; without `pitaj` nothing is asked.
class TBrojacNapretka {
 public:
  TBrojacNapretka(std::function<void()> pitaj, std::uint64_t korak) : pitaj_(std::move(pitaj)), korak_(korak) {}
  void Broji(std::uint64_t broj = 1) {
    uradjeno_ += broj;
    if (uradjeno_ < korak_) [[likely]]
      return;
    uradjeno_ = 0;
    if (pitaj_) pitaj_();
  }

 private:
  std::function<void()> pitaj_;
  std::uint64_t korak_;
  std::uint64_t uradjeno_ = 0;
};
