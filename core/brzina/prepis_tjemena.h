// Vertices written into a line's room after the store has counted them
// (TSkladiste::UzmiMjesta): later and on any thread, so that the readers' rules, which
// run on one thread, touch no vertex memory. The one way both readers copy vertices
// they deferred.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

struct TPrepisTjemena {
  std::int32_t* x;  // the room UzmiMjesta gave
  std::int32_t* y;
  // From x and y apart in 32 bits (a run of HP-GL pairs), or, with odX and odY null,
  // from x and y in turn in 16 bits (a record file's records).
  const std::int32_t* odX;
  const std::int32_t* odY;
  const std::int16_t* odXY;
  std::size_t broj;
};

inline void PrepisiTjemena(const TPrepisTjemena& p) {
  if (p.odX != nullptr) {
    std::copy_n(p.odX, p.broj, p.x);
    std::copy_n(p.odY, p.broj, p.y);
    return;
  }
  for (std::size_t j = 0; j < p.broj; ++j) {
    p.x[j] = p.odXY[2 * j];
    p.y[j] = p.odXY[2 * j + 1];
  }
}
