// How far a load has come, so that a long one can be shown and stopped.
#pragma once

#include <cstdint>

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
