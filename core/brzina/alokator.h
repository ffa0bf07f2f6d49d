// How the program takes memory from the system and gives it back.
#pragma once

// Large blocks come from the heap rather than each from a mapping of its own, and freed
// memory is kept for the next allocation rather than given back to the system at once.
// Giving a mapping back interrupts every processor that ran one of the reading threads,
// to clear its address cache: a load of the largest drawing gave back some forty at
// its end, about 3 ms of 30, which the allocator by itself stops doing only after the
// first of them. All threads share one heap, so that the memory a load needs does not
// depend on how many helpers allocated first. Called once, at the start of the program,
// before any thread.
void ZadrziOslobodjenuMemoriju();
