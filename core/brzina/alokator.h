// How the program takes memory from the system and gives it back.
#pragma once

#include <cstddef>
#include <functional>

// Large blocks come from the heap rather than each from a mapping of its own, and freed
// memory is kept for the next allocation rather than given back to the system at once.
// Giving a mapping back interrupts every processor that ran one of the reading threads,
// to clear its address cache: a load of the largest drawing gave back some forty at
// its end, about 3 ms of 30, which the allocator by itself stops doing only after the
// first of them. All threads share one heap, so that the memory a load needs does not
// depend on how many helpers allocated first. Called once, at the start of the program,
// before any thread.
void ZadrziOslobodjenuMemoriju();

// Gives the whole pages inside a block from malloc of `bajtova` bytes back to the
// system, 64 MB at a time, and calls `izmedju` (which may raise) after each piece; the
// block stays the caller's to free. Given back at once, as free gives a large mapping
// back, 6.4 GB take the system 0.4 s, and hold every other thread's unmapping and growth
// of memory meanwhile; a piece at a time they leave the others' page faults free.
void VratiStranice(void* blok, std::size_t bajtova, const std::function<void()>& izmedju = {});

// Frees a block from malloc of `bajtova` bytes on a helper thread, its pages a piece at
// a time (VratiStranice), or here when no thread can be started: a load stopped with
// Cancel does not keep the window waiting for its memory.
void OslobodiUPozadini(void* blok, std::size_t bajtova);
