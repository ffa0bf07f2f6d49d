// The numbers the table and the JSON document write, formatted into small buffers on the
// stack and written straight into the stream: writing allocates nothing.
#pragma once

#include <cstdint>
#include <iosfwd>

// A stored measurement, read exactly from its Real48, as the shortest text that reads
// back to the same double; every Real48 value is exactly a double.
void IspisiMjeru(std::ostream& izlaz, long double mjera);

// An integer in decimal, whatever locale the stream has.
void IspisiCijeli(std::ostream& izlaz, std::int64_t broj);
