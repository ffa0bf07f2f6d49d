#include "core/brzina/alokator.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <system_error>
#include <thread>

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

void ZadrziOslobodjenuMemoriju() {
#if defined(M_MMAP_THRESHOLD)
  // The largest mapping threshold there is: half a thread's heap. A free top of the
  // heap is kept up to more than the largest drawing's load takes.
  mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
  mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
#endif
#if defined(M_ARENA_MAX)
  // One heap for every thread: each helper's heap of its own reserved 64 MB of address
  // space at its first allocation, as many as the helpers that came first, so that under
  // a limit of the address space a load could fail where a smaller limit let it through.
  mallopt(M_ARENA_MAX, 1);
#endif
}

void OslobodiUPozadini(void* blok, std::size_t bajtova) {
  const auto oslobodi = [blok, bajtova] {
    // Whole pages inside the block, a piece at a time: the system takes their pages
    // away under a lock that leaves the other threads' page faults free.
    constexpr std::uintptr_t Stranica = 4096;
    constexpr std::uintptr_t Komad = std::uintptr_t{64} << 20;
    const auto pocetak = reinterpret_cast<std::uintptr_t>(blok);
    std::uintptr_t od = (pocetak + Stranica - 1) & ~(Stranica - 1);
    const std::uintptr_t kraj = (pocetak + bajtova) & ~(Stranica - 1);
    for (; od + Komad <= kraj; od += Komad) (void)madvise(reinterpret_cast<void*>(od), Komad, MADV_DONTNEED);
    std::free(blok);
  };
  try {
    std::thread(oslobodi).detach();
  } catch (const std::system_error&) {
    std::free(blok);
  }
}
