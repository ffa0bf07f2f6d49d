// The program's operator new and delete replaced by ones over malloc and free that
// refuse, while armed, every request from a set size on.
#include "tests/neuspjela_alokacija.h"

#include <atomic>
#include <cstdlib>
#include <limits>
#include <new>

namespace {

// Shared by all threads; the maximum value means disarmed.
std::atomic<std::size_t> prag{std::numeric_limits<std::size_t>::max()};
// Runs on for the whole process and is never reset, so each object subtracts the count it started
// from.
std::atomic<int> odbijene{0};

void* Zauzmi(std::size_t velicina) noexcept {
  // The threshold itself is refused: armed with 4096, a request for 4096 fails and one for 4095
  // reaches malloc.
  if (velicina >= prag.load(std::memory_order_relaxed)) {
    odbijene.fetch_add(1, std::memory_order_relaxed);
    return nullptr;
  }
  // malloc(0) may return null, which ZauzmiIliBaci would take for a failure, so one byte is asked
  // for.
  return std::malloc(velicina == 0 ? 1 : velicina);
}

void* ZauzmiIliBaci(std::size_t velicina) {
  void* p = Zauzmi(velicina);
  if (!p) throw std::bad_alloc();
  return p;
}

}  // namespace

// The count is taken before the threshold is set.
TNeuspjelaAlokacija::TNeuspjelaAlokacija(std::size_t odBajta) : prijeOdbijenih_(odbijene) {
  prag = odBajta;
}
// Disarms outright instead of restoring an earlier threshold, so objects must not overlap.
TNeuspjelaAlokacija::~TNeuspjelaAlokacija() { prag = std::numeric_limits<std::size_t>::max(); }
int TNeuspjelaAlokacija::Odbijene() const { return odbijene - prijeOdbijenih_; }

void* operator new(std::size_t velicina) { return ZauzmiIliBaci(velicina); }
void* operator new[](std::size_t velicina) { return ZauzmiIliBaci(velicina); }
void* operator new(std::size_t velicina, const std::nothrow_t&) noexcept { return Zauzmi(velicina); }
void* operator new[](std::size_t velicina, const std::nothrow_t&) noexcept { return Zauzmi(velicina); }
// Every form of new takes its memory from malloc, so each delete must free it.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
