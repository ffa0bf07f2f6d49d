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
  // The heap grows 64 MB at a time. Each growth holds every thread's page faults until
  // it is done: grown by what each allocation lacked, a plot read in parts on 15
  // processors grew it some 240 times and read 13 ms slower in a fresh process. What
  // is reserved so is address space only; its pages are taken as they are written.
  mallopt(M_TOP_PAD, 64 * 1024 * 1024);
#endif
#if defined(M_ARENA_MAX)
  // One heap for every thread: each helper's heap of its own reserved 64 MB of address
  // space at its first allocation, as many as the helpers that came first, so that under
  // a limit of the address space a load could fail where a smaller limit let it through.
  mallopt(M_ARENA_MAX, 1);
#endif
}

void VratiStranice(void* blok, std::size_t bajtova, const std::function<void()>& izmedju) {
  constexpr std::uintptr_t Stranica = 4096;
  constexpr std::uintptr_t Komad = std::uintptr_t{64} << 20;
  const auto pocetak = reinterpret_cast<std::uintptr_t>(blok);
  const std::uintptr_t kraj = (pocetak + bajtova) & ~(Stranica - 1);
  for (std::uintptr_t od = (pocetak + Stranica - 1) & ~(Stranica - 1); od + Komad <= kraj; od += Komad) {
    (void)madvise(reinterpret_cast<void*>(od), Komad, MADV_DONTNEED);
    if (izmedju) izmedju();
  }
}

void OslobodiUPozadini(void* blok, std::size_t bajtova) {
  try {
    std::thread([blok, bajtova] {
      VratiStranice(blok, bajtova);
      std::free(blok);
    }).detach();
  } catch (const std::system_error&) {
    std::free(blok);
  }
}
