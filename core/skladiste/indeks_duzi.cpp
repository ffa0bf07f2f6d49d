/*
 * Sorts the segments of a drawing into a grid of square cells laid over the box of its vertices.
 * The constructor sizes the grid, lets several threads collect pairs of cell and run through
 * ProdjiNizove, and packs them cell by cell into duzi_, with pocetci_ marking where each cell
 * begins. NadjiBlizu only reads these arrays: it turns the square around a point into rows and
 * columns and copies what their cells hold. Segments spread over too many cells wait in dugacke_,
 * which goes into each answer.
 */
#include "core/skladiste/indeks_duzi.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>
#include <limits>
#include <new>

#include "core/brzina/niti.h"
#include "core/brzina/podesavanja.h"
#include "core/skladiste/okvir.h"

namespace {

}  // namespace

TIndeksDuzi::TIndeksDuzi(const TSkladiste& s) {
  // The extent of every vertex, and how many segments there are.
  TOkvir okvir;
  double duzi = 0;
  for (int i = 1; i <= s.BrojLinija; ++i) {
    const TLinija& l = s.Linija(i);
    okvir.Prosiri(l.X.Podaci(), l.Y.Podaci(), static_cast<std::size_t>(l.BrojTjemena));
    duzi += l.BrojTjemena;
  }
  // Without vertices kolona_ stays 0, which NadjiBlizu checks before it reads the empty pocetci_.
  if (duzi == 0) return;
  minX_ = okvir.minX;
  minY_ = okvir.minY;
  const double sirina = static_cast<double>(std::int64_t{okvir.maxX} - minX_) + 1;
  const double visina = static_cast<double>(std::int64_t{okvir.maxY} - minY_) + 1;
  // The side a power of two, so that a vertex finds its cell by a shift.
  const double strana = std::sqrt(sirina * visina / std::min(duzi / DuziPoCeliji + 1, NajviseCelija));
  while (static_cast<double>(std::int64_t{1} << pomak_) < strana) ++pomak_;
  // A wanted side of 100 ends at pomak_ 7, a cell of 128 units.
  celija_ = std::int64_t{1} << pomak_;
  kolona_ = ((std::int64_t{okvir.maxX} - minX_) >> pomak_) + 1;
  redova_ = ((std::int64_t{okvir.maxY} - minY_) >> pomak_) + 1;
  // The runs found on several threads, each over lines of its own, then each cell's
  // runs one after the other, in the order of the lines.
  const int poslova = std::max(1, std::min(s.BrojLinija, BrojNitiZa(static_cast<long>(duzi), DuziPoNiti) * 4));
  std::vector<std::vector<std::pair<std::size_t, TDuz>>> nadjeno(static_cast<std::size_t>(poslova));
  const auto neuspjeh = IzvrsiPoslove(BrojNitiZa(static_cast<long>(duzi), DuziPoNiti), poslova, [&](int posao) {
    // Ten lines in four jobs split as 1..2, 3..5, 6..7 and 8..10; the product needs 64 bits.
    const int od = static_cast<int>(std::int64_t{s.BrojLinija} * posao / poslova) + 1;
    const int doLinije = static_cast<int>(std::int64_t{s.BrojLinija} * (posao + 1) / poslova);
    auto& svoje = nadjeno[static_cast<std::size_t>(posao)];
    ProdjiNizove(s, od, doLinije, [&](std::size_t celija, TDuz d) { svoje.emplace_back(celija, d); });
  });
  if (neuspjeh) std::rethrow_exception(neuspjeh->greska);
  pocetci_.assign(static_cast<std::size_t>(kolona_ * redova_ + 1), 0);
  std::size_t ukupno = 0;
  for (const auto& svoje : nadjeno)
    for (const auto& [celija, d] : svoje) {
      if (celija == NijednaCelija) {
        dugacke_.push_back(d);
      } else {
        ++pocetci_[celija + 1];
        ++ukupno;
      }
    }
  if (ukupno > std::numeric_limits<std::uint32_t>::max()) throw std::bad_alloc();
  // Counts were stored one place ahead, so summing yields starts: cells holding 2, 0 and 3 runs
  // give 0, 2, 2, 5.
  for (std::size_t c = 1; c < pocetci_.size(); ++c) pocetci_[c] += pocetci_[c - 1];
  duzi_.resize(ukupno);
  // A copy moves on as cells fill, since NadjiBlizu needs pocetci_ intact.
  std::vector<std::uint32_t> mjesta(pocetci_.begin(), pocetci_.end() - 1);
  for (const auto& svoje : nadjeno)
    for (const auto& [celija, d] : svoje)
      if (celija != NijednaCelija) duzi_[mjesta[celija]++] = d;
}

template <typename TPosjeti>
void TIndeksDuzi::ProdjiNizove(const TSkladiste& s, int od, int doLinije, TPosjeti&& posjeti) const {
  for (int i = od; i <= doLinije; ++i) {
    const TLinija& l = s.Linija(i);
    const std::int32_t* x = l.X.Podaci();
    const std::int32_t* y = l.Y.Podaci();
    // The run begins with the first vertex on its own, in its cell.
    std::size_t celija = static_cast<std::size_t>(((y[0] - minY_) >> pomak_) * kolona_ + ((x[0] - minX_) >> pomak_));
    // A line needs at least one vertex here. Three vertices in one cell become {i, -1, 3}: the
    // first vertex, then segments 0 and 1.
    TDuz niz{i, -1, 1};
    for (std::int32_t j = 0; j + 1 < l.BrojTjemena; ++j) {
      const std::int64_t k1 = (std::min(x[j], x[j + 1]) - minX_) >> pomak_;
      const std::int64_t k2 = (std::max(x[j], x[j + 1]) - minX_) >> pomak_;
      const std::int64_t r1 = (std::min(y[j], y[j + 1]) - minY_) >> pomak_;
      const std::int64_t r2 = (std::max(y[j], y[j + 1]) - minY_) >> pomak_;
      if (k1 == k2 && r1 == r2) {
        const auto c = static_cast<std::size_t>(r1 * kolona_ + k1);
        if (niz.broj > 0 && c == celija) {
          ++niz.broj;
          continue;
        }
        if (niz.broj > 0) posjeti(celija, niz);
        celija = c;
        niz = TDuz{i, j, 1};
        continue;
      }
      // Across cells: the segment on its own in each, or apart when they are many.
      if (niz.broj > 0) posjeti(celija, niz);
      // Counts the cells of the segment's box, not those it passes: a diagonal over 3 columns and
      // 3 rows counts 9.
      if ((k2 - k1 + 1) * (r2 - r1 + 1) > NajviseCelijaDuzi) {
        posjeti(NijednaCelija, TDuz{i, j, 1});
      } else {
        for (std::int64_t r = r1; r <= r2; ++r)
          for (std::int64_t k = k1; k <= k2; ++k) posjeti(static_cast<std::size_t>(r * kolona_ + k), TDuz{i, j, 1});
      }
      // A count of 0 means no open run, so the next segment cannot join across this one.
      niz.broj = 0;
    }
    if (niz.broj > 0) posjeti(celija, niz);
  }
}

// Clamping comes before the conversion, as a double beyond the integer's range has no defined
// result; -1 and kolona_ mean off the grid.
std::int64_t TIndeksDuzi::KolonaOd(double x) const {
  const double k = std::floor((x - static_cast<double>(minX_)) / static_cast<double>(celija_));
  return static_cast<std::int64_t>(std::clamp(k, -1.0, static_cast<double>(kolona_)));
}

std::int64_t TIndeksDuzi::RedOd(double y) const {
  const double r = std::floor((y - static_cast<double>(minY_)) / static_cast<double>(celija_));
  return static_cast<std::int64_t>(std::clamp(r, -1.0, static_cast<double>(redova_)));
}

void TIndeksDuzi::NadjiBlizu(double x, double y, double r, std::vector<TDuz>& duzi) const {
  duzi.insert(duzi.end(), dugacke_.begin(), dugacke_.end());
  if (kolona_ == 0 || !(r >= 0)) return;
  const std::int64_t k1 = std::max<std::int64_t>(0, KolonaOd(x - r));
  const std::int64_t k2 = std::min(kolona_ - 1, KolonaOd(x + r));
  const std::int64_t r1 = std::max<std::int64_t>(0, RedOd(y - r));
  const std::int64_t r2 = std::min(redova_ - 1, RedOd(y + r));
  for (std::int64_t red = r1; red <= r2; ++red) {
    const auto od = static_cast<std::size_t>(red * kolona_);
    // Cells of a row lie side by side in duzi_, so one copy takes them all. Left of the grid k1 is
    // 0 and k2 is -1, which makes the range empty.
    duzi.insert(duzi.end(), duzi_.begin() + pocetci_[od + static_cast<std::size_t>(k1)],
                duzi_.begin() + pocetci_[od + static_cast<std::size_t>(std::max(k1, k2 + 1))]);
  }
}
