#include "core/brzina/alokator.h"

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
