// The line store: the lines of the plotter file read last and the few global values
// the window works with.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "core/aritmetika.h"
#include "core/real48.h"

class TPripremaStranica;

inline constexpr int MaksLinija = 1000;
inline constexpr int MaksTjemena = 4096;
inline constexpr int BrojTacakaSrednje = 20;

// One polyline. Coordinates are held in 32 bits so that a drawing wider or taller
// than 32767 units keeps its exact coordinates after the shift to 0.
struct TLinija {
  std::int16_t BrojTjemena = 0;
  TNiz<std::int32_t, MaksTjemena> X;
  TNiz<std::int32_t, MaksTjemena> Y;
  TNiz<std::int32_t, BrojTacakaSrednje> SrX;  // mean-line points, closed lines only
  TNiz<std::int32_t, BrojTacakaSrednje> SrY;
  Real48 Duzina;
  Real48 Povrsina;
  Real48 DuzinaSrednje;
};

// The memory of a line, not yet one.
struct alignas(TLinija) TMjestoLinije {
  unsigned char bajtovi[sizeof(TLinija)];
};

// The program's state. The window uses the one instance `Skladiste`; the batch
// command and the tests make their own.
struct TSkladiste {
  // The memory of the first LinijaUBloku lines is taken with the first, that of all the
  // others with the next, and both are kept with the store: taken a block at a time,
  // the heap grew while the readers' threads were faulting pages in, and the reading
  // thread waited for them, a third of a large HP-GL load on 15 processors. A small
  // drawing takes only the first block, as a fresh store for each fuzzed input does.
  // Only the pages of the lines loaded become resident, those of the others' room huge
  // on one processor where the system has them free; where the processors are few,
  // those of a group of LinijaPoPripremi lines are made present at once, when its first
  // line is made.
  static constexpr int LinijaUBloku = 64;
  static constexpr int LinijaPoPripremi = 8;

  std::int16_t BrojLinija = 0;
  std::int32_t MaxX = 0;
  std::int32_t MaxY = 0;
  std::int16_t IzabranaLinija = 0;
  std::int16_t ReferentnaLinija = 0;
  TNiz<TLinija*, MaksLinija> Linije;  // nullptr where no line is loaded
  Real48 Razmjera;
  Real48 RefDuzina;
  long double Mjerilo = 0.0L;  // the plot's scale 1:Mjerilo; 0 when none is set

  TSkladiste();
  ~TSkladiste();
  TSkladiste(TSkladiste&&) noexcept;
  TSkladiste& operator=(TSkladiste&&) noexcept;

  // Line i of the store; an index outside 1..1000, or a line not loaded, is
  // "Range check error".
  TLinija& Linija(int i) {
    auto& linija = Linije[i];
    if (!linija || i > BrojLinija) BaciGreskuOpsega();
    return *linija;
  }
  const TLinija& Linija(int i) const {
    const auto& linija = Linije[i];
    if (!linija || i > BrojLinija) BaciGreskuOpsega();
    return *linija;
  }

  // Releases every line; BrojLinija becomes 0.
  void OslobodiLinije();
  // Releases every line and forgets the extent (MaxX = MaxY = 0): where every reader
  // starts, and what a failed read leaves.
  void Isprazni();
  // Creates line BrojLinija + 1 with its first vertex. Precondition: BrojLinija < 1000.
  // No memory for it is "Out of memory".
  void DodajLiniju(std::int32_t x, std::int32_t y);
  // Appends a vertex to the last line. Precondition: it has fewer than 4096 vertices.
  // Inline: the reader calls it for nearly every record.
  void DodajTjeme(std::int32_t x, std::int32_t y) {
    TLinija& linija = Linija(BrojLinija);
    const int j = linija.BrojTjemena + 1;
    linija.X[j] = x;
    linija.Y[j] = y;
    linija.BrojTjemena = SuziNa16(j);
  }
  // Appends `broj` vertices x[0], y[0] .. to the last line at once, as the HP-GL reader's
  // long runs of pairs come. Precondition: the line keeps at most 4096 vertices; a run
  // that would pass them, a negative count or no line is "Range check error", and then
  // nothing is appended.
  void DodajTjemena(const std::int32_t* x, const std::int32_t* y, int broj);
  // Adds pomak(i) = (dx, dy) to every vertex of line i, for every line; the sums must
  // fit in 32 bits. The lines are independent: a large drawing is moved on several
  // threads.
  void PomjeriLinije(const std::function<std::pair<std::int64_t, std::int64_t>(int)>& pomak);
  // Releases the last line. Precondition: BrojLinija >= 1.
  void UkloniZadnjuLiniju();

 private:
  TMjestoLinije* MjestoLinije(int indeks);
  // Makes the pages of lines grupa * LinijaPoPripremi + 1 .. on present: on a helper, on
  // the calling thread where there is no other processor.
  void PripremiGrupu(int grupa);

  // A new group's pages are made present on a helper while the lines fill it. Before
  // the memory, so that a move waits for it before it gives the old memory back.
  std::unique_ptr<TPripremaStranica> priprema_;
  // Line i at MjestoLinije(i - 1), always in the same place.
  std::unique_ptr<TMjestoLinije[]> prviBlok_;
  std::unique_ptr<TMjestoLinije[]> ostaliBlokovi_;
  int pripremljeneGrupe_ = 0;  // groups of LinijaPoPripremi lines with a line made
};

extern TSkladiste Skladiste;
