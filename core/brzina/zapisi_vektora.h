// The ordinary PD records of a 64-byte vector, taken at once where the processor has
// AVX-512's byte permutes (TVektori::Avx512).
#pragma once

#include <cstddef>
#include <cstdint>

// The records that open the 64 bytes at p while each is exactly "PD", x, one blank, y
// and ";" with CR LF or a CR alone after it, x and y of one to five digits with an
// optional "-" in front and each within -32767..32767: the records whose values the
// rules keep as they are, as nearly every record of a plot is written. Their x and y go
// to xy in turn (room for 8 records); returns how many, with the bytes they take, line
// ends included, in `duzina`; 0 where the first line is not such a record.
std::size_t ObicniZapisiUVektoru(const char* p, std::int16_t* xy, unsigned& duzina);
