// The segments of the store's lines in a grid of cells over the drawing: the lines near
// a point are then found among the few segments of the cells around it, not among all.
#pragma once

#include <cstdint>
#include <vector>

#include "core/skladiste/linije.h"

// The segments of line `linija` from its vertex `tjeme` to the next, `broj` of them one
// after the other (vertices 0-based); tjeme -1 stands for the line's first vertex on
// its own.
struct TDuz {
  std::int32_t linija;
  std::int32_t tjeme;
  std::int32_t broj;
};

class TIndeksDuzi {
 public:
  // The segments of every line of `s` as they are now; a later load needs a new index.
  // No memory for it is std::bad_alloc.
  explicit TIndeksDuzi(const TSkladiste& s);

  // Appends to `duzi` every segment whose box may come within r of (x, y), in plotter
  // units, with others of its line beside it; one may come more than once.
  void NadjiBlizu(double x, double y, double r, std::vector<TDuz>& duzi) const;

 private:
  std::int64_t KolonaOd(double x) const;
  std::int64_t RedOd(double y) const;

  std::int64_t minX_ = 0;
  std::int64_t minY_ = 0;
  int pomak_ = 0;  // a cell's side is 2^pomak_ plotter units
  std::int64_t celija_ = 1;
  std::int64_t kolona_ = 0;
  std::int64_t redova_ = 0;
  std::vector<std::uint32_t> pocetci_;  // of each cell's segments in duzi_, and the end
  std::vector<TDuz> duzi_;
  std::vector<TDuz> dugacke_;  // segments over more cells than pay to list them in

  // Calls posjeti(celija, duzi) for the runs of segments of lines od..doLinije that lie in one
  // cell, and for every other segment once for each cell it may reach; a cell of
  // NijednaCelija for the segments kept apart.
  template <typename TPosjeti>
  void ProdjiNizove(const TSkladiste& s, int od, int doLinije, TPosjeti&& posjeti) const;
  static constexpr std::size_t NijednaCelija = static_cast<std::size_t>(-1);
};
