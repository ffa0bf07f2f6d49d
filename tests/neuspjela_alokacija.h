// An allocator that fails on demand, for the tests of what a failed allocation leaves
// behind: while a TNeuspjelaAlokacija lives, every allocation of at least its size fails
// as an exhausted memory does (std::bad_alloc, or a null pointer from the nothrow
// forms). Smaller allocations, the test framework's own among them, go on as usual.
#pragma once

#include <cstddef>

class TNeuspjelaAlokacija {
 public:
  explicit TNeuspjelaAlokacija(std::size_t odBajta);
  ~TNeuspjelaAlokacija();
  TNeuspjelaAlokacija(const TNeuspjelaAlokacija&) = delete;
  TNeuspjelaAlokacija& operator=(const TNeuspjelaAlokacija&) = delete;

  // How many allocations it has refused.
  int Odbijene() const;

 private:
  int prijeOdbijenih_;
};
