// Memory about to be written, made present before the writes come.
#pragma once

#include <cstddef>

// Makes the whole pages within [pocetak, pocetak + duzina) present and writable in one
// call to the system, as a write to each would, and leaves their contents alone. On a
// virtual machine each page's own fault costs half as much again as the system's
// filling of it: the largest drawing's store takes 8,000 of them. Where the system
// cannot, nothing happens, and the writes fault the pages in as before.
void PripremiStranice(void* pocetak, std::size_t duzina);
