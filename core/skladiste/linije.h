// The line store: the lines of the plotter file read last and the few global values
// the window works with.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "core/brzina/rastuci_niz.h"
#include "core/osnova/aritmetika.h"
#include "core/osnova/real48.h"

class TPripremaStranica;

// The record files' own rules: so many lines in a file, so many vertices in a line.
// An HP-GL plot keeps every line and vertex that memory holds.
inline constexpr int MaksLinija = 1000;
inline constexpr int MaksTjemena = 4096;
inline constexpr int BrojTacakaSrednje = 20;

// One coordinate of a line's vertices, 1-based, in the store's memory. An index outside
// the line's room is "Range check error": a record file's line has room for 4096
// vertices, an HP-GL line for those it holds and the room it may still grow into.
class TKoordinate {
 public:
  std::int32_t& operator[](int i) {
    if (i < 1 || i > mjesta_) BaciGreskuOpsega();
    return p_[i - 1];
  }
  const std::int32_t& operator[](int i) const {
    if (i < 1 || i > mjesta_) BaciGreskuOpsega();
    return p_[i - 1];
  }

  // Unchecked 0-based view for loops whose bounds are already proven to lie in the room.
  std::int32_t* Podaci() { return p_; }
  const std::int32_t* Podaci() const { return p_; }
  int Mjesta() const { return mjesta_; }

 private:
  friend struct TSkladiste;
  std::int32_t* p_ = nullptr;
  std::int32_t mjesta_ = 0;
};

// One polyline. Coordinates are held in 32 bits so that a drawing wider or taller
// than 32767 units keeps its exact coordinates after the shift to 0.
struct TLinija {
  std::int32_t BrojTjemena = 0;
  TKoordinate X;
  TKoordinate Y;
  TNiz<std::int32_t, BrojTacakaSrednje> SrX;  // mean-line points, closed lines only
  TNiz<std::int32_t, BrojTacakaSrednje> SrY;
  Real48 Duzina;
  Real48 Povrsina;
  Real48 DuzinaSrednje;
};

// The memory of a line's record, not yet one.
struct alignas(TLinija) TMjestoLinije {
  unsigned char bajtovi[sizeof(TLinija)];
};

// The program's state. The window uses the one instance `Skladiste`; the batch
// command and the tests make their own.
struct TSkladiste {
  // The vertices lie one line after the other in pieces of memory kept with the store:
  // the first holds LinijaUBloku full lines, the second the rest of a full record file,
  // each after them twice the one before. Taken a line at a time, the heap grew while
  // the readers' threads were faulting pages in, and the reading thread waited for
  // them. A line starts where MaksTjemena vertices still fit; an HP-GL line that grows
  // past its piece moves into the next. A small drawing takes only the first piece.
  // Only the pages of the vertices loaded become resident, those of the pieces after
  // the first huge on one processor where the system has them free; where the
  // processors are few, those of LinijaPoPripremi full lines are made present at once,
  // when the first line that may reach them is made.
  static constexpr int LinijaUBloku = 64;
  static constexpr int LinijaPoPripremi = 8;

  std::int32_t BrojLinija = 0;
  std::int32_t MaxX = 0;
  std::int32_t MaxY = 0;
  std::int32_t IzabranaLinija = 0;
  std::int32_t ReferentnaLinija = 0;
  Real48 Razmjera;
  Real48 RefDuzina;
  long double Mjerilo = 0.0L;  // the plot's scale 1:Mjerilo; 0 when none is set

  TSkladiste();
  // A store whose first block of records holds `zapisaPrvogBloka` (at least 1), for a
  // reader that knows about how many lines are coming: a block is one allocation, and
  // the threads reading a plot in parts share one heap.
  explicit TSkladiste(std::int32_t zapisaPrvogBloka);
  ~TSkladiste();
  TSkladiste(TSkladiste&&) noexcept;
  TSkladiste& operator=(TSkladiste&&) noexcept;

  // Line i of the store; an index outside 1..BrojLinija is "Range check error".
  TLinija& Linija(int i) {
    if (i < 1 || i > BrojLinija) BaciGreskuOpsega();
    return *MjestoZapisa(i);
  }
  const TLinija& Linija(int i) const {
    if (i < 1 || i > BrojLinija) BaciGreskuOpsega();
    return *MjestoZapisa(i);
  }

  // Releases every line; BrojLinija becomes 0.
  void OslobodiLinije();
  // Releases every line and forgets the extent (MaxX = MaxY = 0): where every reader
  // starts, and what a failed read leaves.
  void Isprazni();
  // Creates line BrojLinija + 1 of a record file, with its first vertex and room for
  // MaksTjemena: line 1001 is "Range check error". No memory for it is "Out of memory",
  // and the store is as it was.
  void DodajLiniju(std::int32_t x, std::int32_t y);
  // Creates line BrojLinija + 1 of an HP-GL plot, with its first vertex: it takes every
  // vertex appended to it while memory holds them, and the store as many lines.
  void DodajLinijuBezGranica(std::int32_t x, std::int32_t y);
  // Appends a vertex to the last line: one of a record file that holds 4096 already,
  // or no line, is "Range check error"; no memory for more is "Out of memory", and the
  // line is as it was. Inline: the readers call it for nearly every record.
  void DodajTjeme(std::int32_t x, std::int32_t y) {
    if (zadnja_ == nullptr) BaciGreskuOpsega();
    TLinija& linija = *zadnja_;
    const int n = linija.BrojTjemena;
    if (n >= linija.X.mjesta_) [[unlikely]]
      ProsiriZadnju(1);
    linija.X.p_[n] = x;
    linija.Y.p_[n] = y;
    linija.BrojTjemena = n + 1;
  }
  // Appends `broj` vertices x[0], y[0] .. to the last line at once, as the HP-GL reader's
  // long runs of pairs come. A run that would take a record file's line past 4096, a
  // negative count or no line is "Range check error", and then nothing is appended.
  void DodajTjemena(const std::int32_t* x, const std::int32_t* y, int broj);
  // Room for `broj` more vertices of the last line, not counted yet: a long line whose
  // length is known before it is stored then moves into its piece once, not again and
  // again as it grows. Its rules are those of DodajTjemena.
  void PripremiMjesta(std::int64_t broj);
  // The room of `broj` more vertices of the last line, which counts them at once: the
  // caller, or a helper for it, writes them there later, and then calls
  // DovrsiPremjestanja. Its rules are those of DodajTjemena.
  std::pair<std::int32_t*, std::int32_t*> UzmiMjesta(int broj);
  // After the last write into room taken with UzmiMjesta: a line that grew out of its
  // piece meanwhile takes the vertices written into its old place along, a part of
  // TjemenaPoPitanju at a time with `pitaj` called before each part after the first (a
  // line of 188 million vertices copies 123 million at its last move, 0.4 to 0.9 s).
  // When `pitaj` raises, the store is to be emptied, as a stopped load leaves it.
  static constexpr std::size_t TjemenaPoPitanju = std::size_t{1} << 22;
  void DovrsiPremjestanja(const std::function<void()>& pitaj = {});
  // What a pass over the lines has to do: the vertices of every line, each line counted
  // as `zaLiniju` more, and a count no line's vertices exceed (the longest line's, or
  // more once a line was shortened or removed). Kept as the lines are made: one thread walking
  // the 200,000 records of a large plot took 2 ms, as long as the pass itself.
  struct TObimPosla {
    std::int64_t tjemena = 0;
    std::int32_t najduza = 0;
  };
  TObimPosla Posao(std::int64_t zaLiniju) const;
  // A shift of the lines from prvaLinija on, up to the next shift's first line.
  struct TPomak {
    int prvaLinija;
    std::int64_t dx, dy;
  };
  // Adds the shift of its lines to every vertex of every line; the shifts come in
  // order of their first lines, the first from line 1, and the sums must fit in 32
  // bits. The lines are independent: a large drawing is moved on several threads.
  void PomjeriLinije(std::span<const TPomak> pomaci);
  // Keeps vertices od .. doUkljucivo (0-based) of line i, moved to its start, and drops
  // the others, as a cutter's overcut is taken off a closed line.
  void ZadrziTjemena(int i, int od, int doUkljucivo);
  // Releases the last line. Precondition: BrojLinija >= 1.
  void UkloniZadnjuLiniju();
  // Appends the lines of `izvori`, store after store, and takes over the memory of their
  // records and vertices, which stay where they are; each of `izvori` is left empty. No
  // line or vertex can be added after them until the store is emptied: its last line
  // takes no vertices. No memory to note them is "Out of memory", and the store and
  // `izvori` are as they were.
  void PreuzmiLinije(std::span<TSkladiste* const> izvori);

 private:
  // A piece of the vertices' memory: its x, then its y, `mjesta` of each.
  struct TKomad {
    std::unique_ptr<std::int32_t[]> tjemena;
    std::size_t mjesta = 0;
    std::int32_t* X() const { return tjemena.get(); }
    std::int32_t* Y() const { return tjemena.get() + mjesta; }
  };
  // The store's own lines' records lie in blocks that are never moved, each after the
  // first twice the one before. Each line is found through its record's place, so that
  // the records of lines taken over stay in the blocks they were made in.
  static constexpr int BrojBlokova = 27;
  static constexpr int NajviseKomada = 48;
  // A line moved out of its piece while vertices were still to be written into it.
  struct TPremjestanje {
    const std::int32_t* odX;
    const std::int32_t* odY;
    std::int32_t* x;
    std::int32_t* y;
    std::size_t broj;
  };

  TLinija* MjestoZapisa(int i) const { return zapisi_[static_cast<std::size_t>(i - 1)]; }
  void NapraviLiniju(std::int32_t x, std::int32_t y, bool ograniceno);
  TKomad& UzmiKomad(int indeks, std::size_t najmanje);
  // Room for `jos` more vertices of the last line, or the error its rules give.
  [[gnu::noinline]] void ProsiriZadnju(std::int64_t jos);
  // Counts `broj` more vertices of the last line and gives their room.
  std::pair<std::int32_t*, std::int32_t*> ZauzmiMjesta(int broj);
  // Makes the pages of the current piece's vertices up to `kraj` present, a group of
  // LinijaPoPripremi full lines at a time: on a helper, on the calling thread where
  // there is no other processor.
  void PripremiDo(std::size_t kraj);

  // A new group's pages are made present on a helper while the lines fill it. Before
  // the memory, so that a move waits for it before it gives the old memory back.
  std::unique_ptr<TPripremaStranica> priprema_;
  std::array<std::unique_ptr<TMjestoLinije[]>, BrojBlokova> blokovi_;
  std::int64_t tjemenaPrije_ = 0;   // the vertices of the lines before the last
  std::int32_t najduzaPrije_ = 0;   // no line before the last has more
  std::int32_t zapisaPrvogBloka_ = LinijaUBloku;
  int blokZapisa_ = 0;              // the block the last line's record lies in
  std::size_t zapisaUBloku_ = 0;    // the records of that block in use
  TRastuciNiz<TLinija*> zapisi_;  // of each line, its record
  std::vector<std::unique_ptr<TMjestoLinije[]>> preuzetiZapisi_;  // the blocks of lines taken over
  std::array<TKomad, NajviseKomada> komadi_;
  std::vector<TPremjestanje> premjestanja_;
  std::vector<std::unique_ptr<std::int32_t[]>> preuzeto_;  // the vertices of lines taken over
  TLinija* zadnja_ = nullptr;   // Linija(BrojLinija), nullptr when there is none
  bool ogranicena_ = false;     // the last line keeps the record files' rules
  bool odlozeno_ = false;       // vertices are still to be written into room taken
  int komad_ = 0;               // the piece the last line lies in
  std::size_t pripremljeno_ = 0;  // vertices of that piece whose pages were made present
};

extern TSkladiste Skladiste;
