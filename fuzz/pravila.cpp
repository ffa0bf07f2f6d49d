/*
 * Reads plotter bytes into lines of vertices and measures a stored line, giving expected results
 * to compare against. The read splits the bytes into records and passes PU and PD records to
 * handlers that share one state: the current point, the lines so far, the extent and an error
 * flag. Coordinates stay as typed until the loop ends, because the minimum to subtract is known
 * only then. Number conversion and decimal screening keep no state between calls, and measuring
 * works on one line at a time, independent of the read.
 */
#include "fuzz/pravila.h"

#include <cmath>
#include <cstdint>

#include "core/osnova/aritmetika.h"
#include "core/osnova/real48.h"

namespace {

constexpr std::size_t NajduziRed = 255;
constexpr std::size_t NajviseLinija = 1000;
constexpr std::size_t NajviseTjemena = 4096;
// Stands in for a coordinate text that does not convert. A correctly typed -32768 cannot be told
// apart from it, so that value raises the error flag too.
constexpr std::int32_t NeuspjelaKoordinata = -32768;

bool JeCifra(char c) { return c >= '0' && c <= '9'; }

int HeksaCifra(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

struct TStanje {
  TCitanjePoPravilu r;
  std::int32_t x = 0, y = 0, minX = 0, minY = 0;
  bool greska = false;
};

// One coordinate text: false when its valid value lies outside 16 bits.
bool UzmiKoordinatu(std::string_view tekst, std::int32_t& k, bool& greska) {
  bool dvoznacan = false;
  const std::int32_t v = CijeliPoPravilu(tekst, dvoznacan).value_or(NeuspjelaKoordinata);
  if (v < -32768 || v > 32767) return false;
  k = v;
  if (v == NeuspjelaKoordinata) greska = true;
  return true;
}

// In "PU10 20;" X is "10" and Y is "20". Without a blank or semicolon the point keeps its old
// value and only the error flag is set; a semicolon before the blank gives an empty Y, which
// becomes -32768. False means a value outside 16 bits. Callers pass records starting with PU or
// PD, so the blank is at index 2 or later and the subtraction cannot wrap.
bool ProcitajKoordinate(std::string_view S, TStanje& c) {
  const auto razmak = S.find(' ');
  const auto tackaZarez = S.find(';');
  if (razmak == std::string_view::npos || tackaZarez == std::string_view::npos) {
    c.greska = true;
    return true;
  }
  const std::string_view y = tackaZarez > razmak ? S.substr(razmak + 1, tackaZarez - razmak - 1) : "";
  return UzmiKoordinatu(S.substr(2, razmak - 2), c.x, c.greska) && UzmiKoordinatu(y, c.y, c.greska);
}

void Prosiri(TStanje& c) {
  c.minX = std::min(c.minX, c.x);
  c.minY = std::min(c.minY, c.y);
  c.r.MaxX = std::max(c.r.MaxX, c.x);
  c.r.MaxY = std::max(c.r.MaxY, c.y);
}

// Stani ends the read but keeps the lines made so far, while Prekini makes the caller discard them
// all.
enum class TNastavak { Dalje, Stani, Prekini };

TNastavak PodigniPero(std::string_view S, TStanje& c) {
  if (!ProcitajKoordinate(S, c)) return TNastavak::Prekini;
  auto& linije = c.r.linije;
  // A line of one vertex was never drawn, so the next pen-up replaces it and flags an error. This
  // comes before the limit check, so a dropped 1000th line frees its place.
  if (!linije.empty() && linije.back().size() < 2) {
    linije.pop_back();
    c.greska = true;
  }
  if (linije.size() >= NajviseLinija) {
    c.r.upozorenjeLinija = true;
    return TNastavak::Stani;
  }
  linije.push_back({{c.x, c.y}});
  // The first line sets the extent from its own point. Starting from 0 would leave a drawing that
  // begins at x = 100 unshifted.
  if (linije.size() == 1) {
    c.minX = c.r.MaxX = c.x;
    c.minY = c.r.MaxY = c.y;
  } else {
    Prosiri(c);
  }
  return TNastavak::Dalje;
}

TNastavak SpustiPero(std::string_view S, TStanje& c) {
  if (c.r.linije.empty()) return TNastavak::Prekini;
  auto& linija = c.r.linije.back();
  // Once the line is full, the record's coordinates are not even parsed, so they can neither move
  // the current point nor raise an error.
  if (linija.size() < NajviseTjemena) {
    if (!ProcitajKoordinate(S, c)) return TNastavak::Prekini;
    linija.push_back({c.x, c.y});
    Prosiri(c);
  } else {
    c.r.upozorenjeTjemena = true;
  }
  return TNastavak::Dalje;
}

}  // namespace

std::optional<std::int32_t> CijeliPoPravilu(std::string_view t, bool& dvoznacan) {
  dvoznacan = false;
  std::size_t i = t.find_first_not_of(' ');
  if (i == std::string_view::npos) return std::nullopt;
  const bool minus = t[i] == '-';
  if (t[i] == '+' || t[i] == '-') ++i;
  const bool heksa = i < t.size() && t[i] == '$';
  if (heksa) ++i;
  if (i == t.size()) return std::nullopt;
  const std::uint64_t baza = heksa ? 16 : 10;
  // Checked after every digit, so v cannot overflow 64 bits. The decimal limit is 2^31 to let
  // "-2147483648" through; the same digits without a minus are rejected below.
  const std::uint64_t granica = heksa ? 0xFFFFFFFFu : 2147483648u;
  std::uint64_t v = 0;
  for (; i < t.size(); ++i) {
    const int cifra = heksa ? HeksaCifra(t[i]) : (JeCifra(t[i]) ? t[i] - '0' : -1);
    if (cifra < 0) return std::nullopt;
    v = v * baza + static_cast<std::uint64_t>(cifra);
    if (v > granica) return std::nullopt;
  }
  if (heksa) {
    dvoznacan = minus && v > 0x7FFFFFFFu;
    const auto uzorak = static_cast<std::uint32_t>(v);
    return static_cast<std::int32_t>(minus ? 0u - uzorak : uzorak);
  }
  const std::int64_t s = minus ? -static_cast<std::int64_t>(v) : static_cast<std::int64_t>(v);
  if (s > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(s);
}

// " 12,5 " gives "12.5", while "1,2.3" and "1 2" give an empty text, the same result as for blanks
// alone. A lone separator passes as ".".
std::string OcistiPoPravilu(std::string_view t) {
  const auto pocetak = t.find_first_not_of(' ');
  if (pocetak == std::string_view::npos) return {};
  std::string s(t.substr(pocetak, t.find_last_not_of(' ') - pocetak + 1));
  int separatora = 0;
  for (char& c : s) {
    if (c == ',' || c == '.') {
      ++separatora;
      c = '.';
    } else if (!JeCifra(c)) {
      return {};
    }
  }
  return separatora <= 1 ? s : std::string{};
}

TCitanjePoPravilu CitajPoPravilu(std::string_view bajtovi) {
  bajtovi = bajtovi.substr(0, bajtovi.find('\x1a'));
  TStanje c;
  std::size_t pocetak = 0;
  TNastavak nastavak = TNastavak::Dalje;
  do {
    const auto cr = std::min(bajtovi.find('\r', pocetak), bajtovi.size());
    // Characters past the 255th are dropped up to the next CR, not carried into another record. An
    // LF is skipped only directly after a CR.
    const std::string_view S = bajtovi.substr(pocetak, std::min(cr - pocetak, NajduziRed));
    pocetak = cr + 1;
    if (pocetak < bajtovi.size() && bajtovi[pocetak] == '\n') ++pocetak;
    if (S.starts_with("PU")) nastavak = PodigniPero(S, c);
    if (S.starts_with("PD")) nastavak = SpustiPero(S, c);
  } while (nastavak == TNastavak::Dalje && pocetak < bajtovi.size() && !c.greska);
  if (nastavak == TNastavak::Prekini) {
    // A failed read keeps no line.
    TCitanjePoPravilu prazno;
    prazno.greskaOpsega = true;
    return prazno;
  }
  // Also runs when the error flag or the line limit stopped the loop. With x from -5 to 10, minX
  // is -5, so x becomes 0..15 and MaxX 15.
  for (auto& linija : c.r.linije)
    for (auto& [x, y] : linija) {
      x -= c.minX;
      y -= c.minY;
    }
  c.r.MaxX -= c.minX;
  c.r.MaxY -= c.minY;
  c.r.okvirGreske = c.greska;
  return c.r;
}

namespace {

// The crossings of one height with the outline: the leftmost and the rightmost.
struct TTetivaPoPravilu {
  std::int64_t lo, hi;
  // Both tests must run, since lo starts at xmax and hi at xmin: with bounds 0..10, a first
  // crossing at 4 has to set both to 4.
  void DodajPresjek(std::int64_t x) {
    if (x > hi) hi = x;
    if (x < lo) lo = x;
  }
};

}  // namespace

// Needs at least one vertex, since indices start at 1. A single vertex counts as closed.
void IzmjeriPoPravilu(TLinija& l) {
  const int n = l.BrojTjemena;
  l.Duzina = SpremiReal48(0.0L);
  for (int j = 2; j <= n; ++j) {
    const std::int64_t dx = std::int64_t{l.X[j]} - l.X[j - 1];
    const std::int64_t dy = std::int64_t{l.Y[j]} - l.Y[j - 1];
    const long double d = std::sqrt(static_cast<long double>(dx * dx + dy * dy));
    l.Duzina = SpremiReal48(UcitajReal48(l.Duzina) + d);
  }
  l.Povrsina = SpremiReal48(0.0L);
  l.DuzinaSrednje = SpremiReal48(0.0L);
  if (l.X[n] == l.X[1] && l.Y[n] == l.Y[1]) {
    for (int j = 2; j <= n; ++j) {
      const long double naprijed = static_cast<long double>(std::int64_t{l.X[j - 1]} * l.Y[j]);
      const long double nazad = static_cast<long double>(std::int64_t{l.X[j]} * l.Y[j - 1]);
      // Adding before subtracting matters, because each step rounds and the comparison is exact.
      // The sum is twice the signed area: a 10 by 10 square gives 200 or -200 by direction, and
      // the last line of the function makes it 100.
      l.Povrsina = SpremiReal48((UcitajReal48(l.Povrsina) + naprijed) - nazad);
    }
    std::int32_t xmin = l.X[1], xmax = l.X[1], ymin = l.Y[1], ymax = l.Y[1];
    for (int j = 2; j <= n; ++j) {
      if (l.X[j] < xmin) xmin = l.X[j];
      if (l.X[j] > xmax) xmax = l.X[j];
      if (l.Y[j] < ymin) ymin = l.Y[j];
      if (l.Y[j] > ymax) ymax = l.Y[j];
    }
    for (int k = 1; k <= BrojTacakaSrednje; ++k) {
      const long double q = static_cast<long double>(k - 1) / 19.0L;
      // Heights run from ymin + 1 to ymax - 1: bounds 0 and 40 give 1, 3, ... 39. On a flat line
      // the span is -2, so they run downwards from one above it to one below.
      const std::int64_t h =
          ymin + 1 + std::int64_t{Zaokruzi(q * static_cast<long double>(std::int64_t{ymax} - ymin - 2))};
      l.SrY[k] = SuziNa32(h);
      TTetivaPoPravilu t{xmax, xmin};
      for (int j = 2; j <= n; ++j) {
        const std::int64_t y1 = l.Y[j - 1], y2 = l.Y[j];
        if ((h > y1 && h > y2) || (h < y1 && h < y2)) continue;
        if (y1 == h && y2 == h) {
          t.DodajPresjek(l.X[j - 1]);
          t.DodajPresjek(l.X[j]);
        } else if (y1 == h) {
          t.DodajPresjek(l.X[j - 1]);
        } else if (y2 == h) {
          t.DodajPresjek(l.X[j]);
        } else {
          // The ends lie strictly on opposite sides of h here, so y2 - y1 is not zero. An edge
          // from (0, 0) to (10, 20) crosses h = 6 at x = 3.
          const long double nagib = static_cast<long double>(std::int64_t{l.X[j]} - l.X[j - 1]) /
                                    static_cast<long double>(y2 - y1);
          t.DodajPresjek(SuziNa32(l.X[j - 1] + std::int64_t{Zaokruzi(nagib * static_cast<long double>(h - y1))}));
        }
      }
      // With no crossing, lo and hi still hold the swapped bounds, so the midpoint is the centre
      // of the line's width.
      l.SrX[k] = SuziNa32((t.lo + t.hi) / 2);
    }
    for (int k = 2; k <= BrojTacakaSrednje; ++k) {
      const std::int64_t dx = std::int64_t{l.SrX[k]} - l.SrX[k - 1];
      const std::int64_t dy = std::int64_t{l.SrY[k]} - l.SrY[k - 1];
      const long double d = std::sqrt(static_cast<long double>(dx * dx + dy * dy));
      l.DuzinaSrednje = SpremiReal48(UcitajReal48(l.DuzinaSrednje) + d);
    }
  }
  l.Povrsina = SpremiReal48(std::fabs(UcitajReal48(l.Povrsina)) / 2);
}
