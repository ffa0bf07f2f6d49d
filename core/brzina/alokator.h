// How the program takes memory from the system and gives it back.
#pragma once

#include <cstddef>

// Large blocks come from the heap rather than each from a mapping of its own, and freed
// memory is kept for the next allocation rather than given back to the system at once.
// Giving a mapping back interrupts every processor that ran one of the reading threads,
// to clear its address cache: a load of the largest drawing gave back some forty at
// its end, about 3 ms of 30, which the allocator by itself stops doing only after the
// first of them. All threads share one heap, so that the memory a load needs does not
// depend on how many helpers allocated first. Called once, at the start of the program,
// before any thread.
void ZadrziOslobodjenuMemoriju();

// Frees a block from malloc of `bajtova` bytes on a helper thread, or here when no
// thread can be started. Giving a large mapping back takes the system a while for its
// pages (0.4 s for 6.4 GB), which a load stopped with Cancel should not keep the window
// waiting for; the helper gives the pages back a few at a time, as one unmapping of them
// all would hold every other thread's unmapping and growth of memory until it ended.
void OslobodiUPozadini(void* blok, std::size_t bajtova);
