// Points of the HP-GL reader in plotter units before rounding, the chords that stand
// for arcs, circles and wedges, and the overcut of a cutting plotter.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

struct TTacka {
  long double x = 0;
  long double y = 0;
};

// Whether a and b have the same bits, those of the value only: an 80-bit long double
// leaves the rest of its room unset. Bits tell -0 from 0, as the arithmetic that
// follows may.
bool IstiBitovi(const long double& a, const long double& b);

inline bool operator==(const TTacka& a, const TTacka& b) { return a.x == b.x && a.y == b.y; }

// A direction: the cosine and sine of its angle.
struct TSmjer {
  long double kosinus;
  long double sinus;
};

// A direction and the angle it lies at, in degrees, as TPosljednjiLukovi keeps the last
// end's.
struct TSmjerKraja {
  long double ugao;
  TSmjer smjer;
};

// The chord angle a plotter uses when a command gives none, in degrees.
inline constexpr long double PodrazumijevanaTetiva = 5;

// How finely an arc is cut into chords: each chord spans at most `vrijednost` degrees,
// or, with `odstupanje` (CT1), strays at most `vrijednost` from the arc, in the units
// of the arc. Either way a chord spans 0.5 to 180 degrees.
struct TTetiva {
  long double vrijednost = PodrazumijevanaTetiva;
  bool odstupanje = false;
};

// The arc around `centar` that starts at `pocetak` and turns `ugao` degrees
// (counter-clockwise when positive, one full turn at most), cut into `broj` chords as a
// TTetiva cuts it; no chord at all for a zero or not finite radius or angle.
struct TLuk {
  TTacka centar;
  TTacka pocetak;
  long double r = 0;
  long double pocetniUgao = 0;  // of `pocetak`, in degrees
  long double ugao = 0;
  long broj = 0;
};
TLuk NapraviLuk(const TTacka& centar, const TTacka& pocetak, long double ugao, const TTetiva& tetiva);
// The same without the angle its start lies at: its chords counted, not yet placed.
// PostaviPocetniUgao makes it what NapraviLuk gives.
TLuk PripremiLuk(const TTacka& centar, const TTacka& pocetak, long double ugao, const TTetiva& tetiva);
void PostaviPocetniUgao(TLuk& luk);
// Whether that arc has a chord at all, without working them out.
bool JeLuk(const TTacka& centar, const TTacka& pocetak, long double ugao);
// The end of chord k, 1..broj; a full turn ends exactly on `pocetak`.
TTacka TackaLuka(const TLuk& luk, long k);
// The last few arcs NapraviLuk made, each with its end TackaLuka(luk, luk.broj): a plot
// that turns the pen through the same arc from the same few places gets each back bit
// for bit without working out its angles again. An arc is the same only when every
// number it is made of has the same bits.
class TPosljednjiLukovi {
 public:
  struct TLukSKrajem {
    TLuk luk;
    TTacka kraj;  // nothing for an arc without a chord
  };
  // Kept until the next call.
  const TLukSKrajem& Luk(const TTacka& centar, const TTacka& pocetak, long double ugao, const TTetiva& tetiva);

 private:
  // Each arc is made in its place, not copied into it: every long double moved through
  // the x87 unit costs several cycles.
  struct TUnos {
    TUnos(const TTacka& centar, const TTacka& pocetak, long double u, const TTetiva& t,
          std::optional<TSmjerKraja>& smjerKraja);
    long double ugao;
    TTetiva tetiva;
    TLukSKrajem luk;  // with the arc's centre and start
  };
  std::array<std::optional<TUnos>, 8> unosi_{};
  // The last end's angle and direction: a pen that turns the same arc around a centre
  // given from it (AR), place after place, ends at the same angle each time.
  std::optional<TSmjerKraja> smjerKraja_;
  std::size_t popunjeno_ = 0;
  std::size_t sljedeci_ = 0;
};

// The point at `ugao` degrees on the circle of radius `r` around `centar`.
TTacka TackaKruga(TTacka centar, long double r, long double ugao);

// Appends the ends of the chords of the cubic Bezier curve from p0 through the control
// points p1 and p2 to p3, as many as keep every chord within half a plotter unit of
// the curve. p0 is not appended; the last point is p3 itself.
void DodajBezijer(std::vector<TTacka>& tacke, TTacka p0, TTacka p1, TTacka p2, TTacka p3);

// Where a cutting plotter's overcut ends a line of n vertices (x[0], y[0]) ..: the line
// comes back to a vertex of its start and then only retraces the start, every later
// vertex on the start's segments in order (the last within a unit, as it is rounded).
// The loop from that vertex of the start to its return, [od, do] with x[od] == x[do],
// is the line as drawn; the retrace is the overcut. The loop may begin after a few
// vertices, a knife's swivel before the cut, no longer than the overcut itself.
// Nothing for a line that ends on its first vertex, or retraces nothing.
std::optional<std::pair<std::size_t, std::size_t>> NadjiPreklop(const std::int32_t* x, const std::int32_t* y,
                                                                std::size_t n);
