#include "core/mjerenje/mjerenje.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/brzina/jezgre.h"
#include "core/brzina/podesavanja.h"
#include "core/mjerenje/duzina.h"
#include "core/skladiste/okvir.h"

namespace {

// 19 equal steps lead from the first height to the last.
constexpr int KoraciVisine = BrojTacakaSrednje - 1;

// The chord interval at one height: the least and greatest crossing so far.
struct TTetiva {
  std::int32_t lo, hi;
};

// The distinct heights of the mean line in ascending order, framed by sentinels:
// h[1..broj] are the heights, h[0] lies below and h[broj + 1] above every coordinate.
struct TVisine {
  std::int64_t h[BrojTacakaSrednje + 2];
  int broj;
};

// The shoelace sum of a closed line so far: in integers, then in the extended format.
struct TZbirPovrsine {
  // Adds the terms of vertices j .. kraj - 1, each with the one before it.
  void Dodaj(const std::int32_t* x, const std::int32_t* y, int j, int kraj, bool maleKoordinate, TVektori vektori);
  double Vrijednost() const;

  std::int64_t cijeli = 0;
  bool prosireni = false;
  long double povrsina = 0.0L;
};

// The mean line of a closed line: its 20 heights and their chords, and the walk over
// the edges that crosses them.
struct TSrednjaLinija {
  // From the line's extent, the walk standing on its first vertex.
  void Pocni(const TOkvir& okvir, std::int32_t y0);
  // The edges that end in the vertices j .. kraj - 1.
  void Presijeci(const std::int32_t* x, const std::int32_t* y, int j, int kraj);
  // The 20 points into the line; returns the length of the mean line.
  double Zapisi(TLinija& linija, TVektori vektori) const;
  void PostaviProcjep();

  std::int64_t visinaTacke[BrojTacakaSrednje];
  std::int8_t tetivaTacke[BrojTacakaSrednje];  // of each point, its height in visine
  TVisine visine;
  TTetiva tetive[BrojTacakaSrednje];
  int ispod = 0;  // of the heights, how many lie below the previous vertex
  bool naVisini = false;
  std::int32_t od = 0, doUkljucivo = 0;
};

// One line measured a pass at a time, each pass able to stop after any vertex and go
// on there: the sums, the extent and the walk carry on from piece to piece, so that the
// results are those of one pass bit for bit.
class TMjeracLinije {
 public:
  TMjeracLinije(TLinija& linija, TVektori vektori);
  // Measures on by at most `tjemena` vertices of a pass (the length, the extent, the
  // area and the crossings each walk the vertices once); true once the line is
  // measured. A failure leaves the line as IzmjeriLiniju leaves it.
  bool Nastavi(std::int64_t tjemena);

 private:
  enum class TKorak { Duzina, Okvir, Povrsina, Presjeci };
  void ZapisiDuzinu(double duzina);

  TLinija& linija_;
  TVektori vektori_;
  const std::int32_t* x_;
  const std::int32_t* y_;
  int n_;
  bool zatvorena_;
  TKorak korak_ = TKorak::Duzina;
  int j_ = 0;  // where the pass goes on
  TZbirReal48 duzina_;
  TOkvir okvir_;  // of the line's own vertices
  TZbirPovrsine povrsina_;
  TSrednjaLinija srednja_;
};

std::int64_t ZaokruziCijeliNaReal48(std::int64_t v);
bool DodajClanPovrsine(std::int64_t& cijeli, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                       std::int32_t y2);
bool SaberiTacanBlok(const std::int32_t* x, const std::int32_t* y, int m, std::int64_t cijeli, TVektori vektori,
                     std::int64_t& blok);
void IzracunajVisine(const TOkvir& okvir, std::int64_t* visine);
void DodajPresjek(TTetiva& tetiva, std::int32_t x);
std::int64_t Presjek(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                     std::int64_t h);
int BrojIspod(const TVisine& visine, std::int32_t y, int pocetak);
std::int32_t UnutarRaspona32(std::int64_t v);
int PrviIzvan(const std::int32_t* y, int j, int n, std::int32_t od, std::int32_t doUkljucivo);
void PresijeciIvicu(const TVisine& visine, int od, int doIskljucivo, std::int32_t x1, std::int32_t y1,
                    std::int32_t x2, std::int32_t y2, TTetiva* tetive);

// An integer of magnitude below 2^62 rounded to 40 significant bits, halfway away
// from zero, as the store conversion rounds it.
std::int64_t ZaokruziCijeliNaReal48(std::int64_t v) {
  const std::uint64_t velicina = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  if (velicina < (std::uint64_t{1} << 40)) return v;
  const int visak = 63 - std::countl_zero(velicina) - 39;  // bits below the 40 kept
  const std::uint64_t korak = std::uint64_t{1} << visak;
  const std::uint64_t zaokruzeno = (velicina + korak / 2) & ~(korak - 1);
  return v < 0 ? -static_cast<std::int64_t>(zaokruzeno) : static_cast<std::int64_t>(zaokruzeno);
}

// One term of the shoelace sum, (cijeli + X[j-1]*Y[j]) - X[j]*Y[j-1] rounded to 40 bits,
// in integers; false, with cijeli as it was, once the sum reaches 2^62 and must go on
// in the extended format.
bool DodajClanPovrsine(std::int64_t& cijeli, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                       std::int32_t y2) {
  constexpr std::int64_t Granica = std::int64_t{1} << 62;  // rounded up, still in 63 bits
  std::int64_t zbir;
  if (__builtin_add_overflow(cijeli, std::int64_t{x1} * y2, &zbir) ||
      __builtin_sub_overflow(zbir, std::int64_t{x2} * y1, &zbir) || zbir >= Granica || zbir <= -Granica)
    return false;
  cijeli = ZaokruziCijeliNaReal48(zbir);
  return true;
}

// The terms of the vertices 1..m added at once when the magnitudes of cijeli and of
// every term together stay below 2^40: then no partial sum reaches the bits that
// rounding to 40 would change, and the block's sum is the sum term by term, in any
// order. Every coordinate lies within 2^26, so that each product is exact in double,
// each term too, and every sum below 2^53.
bool SaberiTacanBlok(const std::int32_t* x, const std::int32_t* y, int m, std::int64_t cijeli, TVektori vektori,
                     std::int64_t& blok) {
  constexpr double Granica = 0x1p40;
  const TClanoviPovrsine c = Jezgre(vektori).clanoviPovrsine(x, y, m);
  // The magnitudes are not negative: their sum, rounded or not and in whatever order,
  // reaches the limit whenever the exact one does.
  if (!(c.velicine + std::fabs(static_cast<double>(cijeli)) < Granica)) return false;
  blok = static_cast<std::int64_t>(c.zbir);
  return true;
}

// The shoelace sum of a closed line (twice its signed area) as its field keeps it:
// (sum + X[j-1]*Y[j]) - X[j]*Y[j-1], rounded to 40 bits after every term. Every value
// on the way is an integer, which the extended format holds exactly below 2^64, so
// integer arithmetic gives the same sums while they stay below 2^62; only coordinates
// in the tens of millions go past that, and the rest of their sum is formed in the
// extended format. While the sum stays far below 2^40 and the coordinates within 2^26,
// it is taken a block at a time: any blocks, as each gives the sum of its terms one by
// one, so that the sum goes on from piece to piece of the line as in one pass.
void TZbirPovrsine::Dodaj(const std::int32_t* x, const std::int32_t* y, int j, int kraj, bool maleKoordinate,
                          TVektori vektori) {
  while (!prosireni && j < kraj) {
    const int m = std::min(ClanovaPovrsineUBloku, kraj - j);
    std::int64_t blok;
    if (maleKoordinate && m >= NajmanjeZaJezgru &&
        SaberiTacanBlok(x + j - 1, y + j - 1, m, cijeli, vektori, blok)) {
      cijeli += blok;
      j += m;
      continue;
    }
    const int krajBloka = j + m;
    while (j < krajBloka && DodajClanPovrsine(cijeli, x[j - 1], y[j - 1], x[j], y[j])) ++j;
    if (j < krajBloka) {  // on in the extended format
      prosireni = true;
      povrsina = static_cast<long double>(cijeli);
    }
  }
  for (; j < kraj; ++j) {
    // Products of 32-bit coordinates are exact in the 64-bit significand.
    const long double naprijed = static_cast<long double>(x[j - 1]) * y[j];
    const long double nazad = static_cast<long double>(x[j]) * y[j - 1];
    povrsina = ZaokruziNaReal48((povrsina + naprijed) - nazad);
  }
}

// A double holds the sum exactly, as every Real48 value.
double TZbirPovrsine::Vrijednost() const {
  return prosireni ? static_cast<double>(povrsina) : static_cast<double>(cijeli);
}

// The 20 heights of the mean line, 1 above minY for k = 1, 1 below maxY for k = 20:
// minY + 1 + Zaokruzi((k - 1) / 19 * (maxY - minY - 2)), the quotient and the product in
// the extended format, worked out in integers. The product lies within 2^-30 of the
// exact (k - 1) * raspon / 19 (|raspon| < 2^32, two roundings of 2^-64), and that
// quotient is never a half (2 (k - 1) raspon is even, 19 is odd) nor nearer one than
// 1/38: its nearest integer is the rounding's. A height past 32 bits from minY + 1 is
// the range error Zaokruzi raises, before any height is used.
void IzracunajVisine(const TOkvir& okvir, std::int64_t* visine) {
  const std::int64_t raspon = std::int64_t{okvir.maxY} - okvir.minY - 2;  // -2 .. 2^32 - 3
  if (raspon > std::numeric_limits<std::int32_t>::max()) BaciGreskuOpsega();
  for (int k = 0; k < BrojTacakaSrednje; ++k) {
    // The nearest integer to k * raspon / 19 as a quotient rounded down, made
    // non-negative by 2 * 38 (raspon >= -2) so that the division rounds down.
    const std::int64_t brojnik = 2 * k * raspon + KoraciVisine + 2 * (2 * KoraciVisine);
    visine[k] = std::int64_t{okvir.minY} + 1 + brojnik / (2 * KoraciVisine) - 2;
  }
}

// Widens the chord interval by one crossing.
void DodajPresjek(TTetiva& tetiva, std::int32_t x) {
  if (x > tetiva.hi) tetiva.hi = x;
  if (x < tetiva.lo) tetiva.lo = x;
}

// Where the edge crosses height h strictly between its ends. The slope is rounded
// before it is multiplied: that order decides the crossings near exact halves.
std::int64_t Presjek(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                     std::int64_t h) {
  const long double nagib = (static_cast<long double>(x2) - static_cast<long double>(x1)) /
                            (static_cast<long double>(y2) - static_cast<long double>(y1));
  const long double pomak = nagib * static_cast<long double>(h - y1);
  return std::int64_t{x1} + Zaokruzi(pomak);
}

// Presjek worked out in double, once for the edge's slope. The exact offset
// r = dx (h - y1) / dy lies below |dx| in magnitude; the double p within |dx| 2^-52 of
// it, the extended one within |dx| 2^-62. Where p lies farther than |dx| 2^-50 from
// every half, r lies on its side of each half by more than the extended error, and
// both round to p's nearest integer; nearer, Presjek decides.
struct TNagibIvice {
  TNagibIvice(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
      : nagib((static_cast<double>(x2) - x1) / (static_cast<double>(y2) - y1)),
        sumnja(std::fabs(static_cast<double>(x2) - x1) * 0x1p-50) {}

  std::int64_t Nadji(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int64_t h) const {
    constexpr double Zaokruzivac = 0x1.8p52;  // |p| < 2^33: adding it rounds to an integer
    const double p = nagib * static_cast<double>(h - y1);
    const double cijeli = (p + Zaokruzivac) - Zaokruzivac;
    if (!(std::fabs(std::fabs(p - cijeli) - 0.5) > sumnja)) return Presjek(x1, y1, x2, y2, h);
    const auto pomak = static_cast<std::int64_t>(cijeli);
    // As Zaokruzi, an offset beyond 32 bits is the range error.
    if (pomak < std::numeric_limits<std::int32_t>::min() || pomak > std::numeric_limits<std::int32_t>::max())
      BaciGreskuOpsega();
    return std::int64_t{x1} + pomak;
  }

  double nagib, sumnja;
};

// How many heights lie below y, walking from the count of the previous vertex: an
// outline moves little between vertices, so this is usually no step at all.
int BrojIspod(const TVisine& visine, std::int32_t y, int pocetak) {
  int c = pocetak;
  while (visine.h[c + 1] < y) ++c;
  while (visine.h[c] >= y) --c;
  return c;
}

// A bound of a gap between two heights as the 32-bit coordinates meet it: beside a
// sentinel, the end of their range. The gap holds the previous vertex, so it holds a
// coordinate and the bound moves only across values no coordinate takes.
std::int32_t UnutarRaspona32(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

// The first vertex from j on whose y lies outside od..doUkljucivo, or n: eight at a
// time, as an outline runs long stretches between two heights.
int PrviIzvan(const std::int32_t* y, int j, int n, std::int32_t od, std::int32_t doUkljucivo) {
#if defined(__SSE2__)
  const __m128i dolje = _mm_set1_epi32(od);
  const __m128i gore = _mm_set1_epi32(doUkljucivo);
  auto izvan = [&](int i) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(y + i));
    const __m128i van = _mm_or_si128(_mm_cmplt_epi32(v, dolje), _mm_cmpgt_epi32(v, gore));
    return static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(van)));
  };
  for (; j + 8 <= n; j += 8) {
    const unsigned maska = izvan(j) | (izvan(j + 4) << 4);
    if (maska != 0) return j + std::countr_zero(maska);
  }
#endif
  while (j < n && y[j] >= od && y[j] <= doUkljucivo) ++j;
  return j;
}

// Applies the edge to the heights with index od..doIskljucivo-1 (0-based), which are the
// heights it spans: an end on the height counts as itself, both ends of a horizontal
// edge on it count, any other height is crossed in between.
void PresijeciIvicu(const TVisine& visine, int od, int doIskljucivo, std::int32_t x1, std::int32_t y1,
                    std::int32_t x2, std::int32_t y2, TTetiva* tetive) {
  const TNagibIvice nagib(x1, y1, x2, y2);
  for (int i = od; i < doIskljucivo; ++i) {
    const std::int64_t h = visine.h[i + 1];
    TTetiva& tetiva = tetive[i];
    if (y1 == h && y2 == h) {
      DodajPresjek(tetiva, x1);
      DodajPresjek(tetiva, x2);
    } else if (y1 == h) {
      DodajPresjek(tetiva, x1);
    } else if (y2 == h) {
      DodajPresjek(tetiva, x2);
    } else {
      DodajPresjek(tetiva, SuziNa32(nagib.Nadji(x1, y1, x2, y2, h)));
    }
  }
}

// The mean line of a closed line as its walk over the edges goes: the heights, the
// chord intervals, and where the walk stands. Each edge is tested only against the
// heights it spans. A chord interval keeps only its extremes, so the order in which
// crossings arrive does not matter and every height is served in the same walk, which
// may stop after any edge and go on there.
void TSrednjaLinija::Pocni(const TOkvir& okvir, std::int32_t y0) {
  IzracunajVisine(okvir, visinaTacke);
  // Only the points before the first height that cannot be written are computed.
  auto stajeU32 = [](std::int64_t v) {
    return v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
  };
  // The heights follow k in one direction (below), so that all of them fit when the
  // first and the last do.
  int ispravnih = BrojTacakaSrednje;
  if (!stajeU32(visinaTacke[0]) || !stajeU32(visinaTacke[BrojTacakaSrednje - 1])) {
    ispravnih = 0;
    while (ispravnih < BrojTacakaSrednje && stajeU32(visinaTacke[ispravnih])) ++ispravnih;
  }

  // The heights follow k in one direction, as the rounding keeps the order of q times
  // the range: rising, or falling where the range is below 0. Each point's chord is
  // the distinct height it lies on; without a branch, as small lines' heights coincide
  // as often as not.
  const bool padaju = ispravnih > 1 && visinaTacke[0] > visinaTacke[ispravnih - 1];
  visine.broj = 0;
  visine.h[0] = std::numeric_limits<std::int64_t>::min();
  for (int i = 0; i < ispravnih; ++i) {
    const int k = padaju ? ispravnih - 1 - i : i;
    visine.broj += visine.h[visine.broj] != visinaTacke[k];
    visine.h[visine.broj] = visinaTacke[k];
    tetivaTacke[k] = static_cast<std::int8_t>(visine.broj - 1);
  }
  visine.h[visine.broj + 1] = std::numeric_limits<std::int64_t>::max();

  // Empty intervals that the first crossing replaces at both ends.
  std::fill(tetive, tetive + visine.broj, TTetiva{okvir.maxX, okvir.minX});
  ispod = BrojIspod(visine, y0, 0);
  naVisini = visine.h[ispod + 1] == y0;
  PostaviProcjep();
}

// The previous vertex lies strictly between two heights, in the gap of coordinates
// od..doUkljucivo (an empty gap when it lies on one): an edge ending in the gap spans
// no height, the common case.
void TSrednjaLinija::PostaviProcjep() {
  od = naVisini ? 1 : UnutarRaspona32(visine.h[ispod] + 1);
  doUkljucivo = naVisini ? 0 : UnutarRaspona32(visine.h[ispod + 1] - 1);
}

void TSrednjaLinija::Presijeci(const std::int32_t* x, const std::int32_t* y, int j, int kraj) {
  for (; (j = PrviIzvan(y, j, kraj, od, doUkljucivo)) < kraj; ++j) {
    const int ispodSljedeceg = BrojIspod(visine, y[j], ispod);
    const bool sljedeceNaVisini = visine.h[ispodSljedeceg + 1] == y[j];
    const int odVisine = std::min(ispod, ispodSljedeceg);
    const int doVisine = std::max(ispod + naVisini, ispodSljedeceg + sljedeceNaVisini);
    PresijeciIvicu(visine, odVisine, doVisine, x[j - 1], y[j - 1], x[j], y[j], tetive);
    ispod = ispodSljedeceg;
    naVisini = sljedeceNaVisini;
    PostaviProcjep();
  }
}

// A height outside the 32-bit range raises the range error as it is written; the
// points before it are complete by then.
double TSrednjaLinija::Zapisi(TLinija& linija, TVektori vektori) const {
  // The points in turn without those equal to the one before them (the same height,
  // so the same chord): a segment of length 0 leaves a Real48 sum as it was.
  std::int32_t x[BrojTacakaSrednje], y[BrojTacakaSrednje];
  int razlicitih = 0;
  for (int k = 0; k < BrojTacakaSrednje; ++k) {
    linija.SrY.Podaci()[k] = SuziNa32(visinaTacke[k]);
    const TTetiva& tetiva = tetive[tetivaTacke[k]];
    linija.SrX.Podaci()[k] = SuziNa32((std::int64_t{tetiva.lo} + tetiva.hi) / 2);
    if (k == 0 || tetivaTacke[k] != tetivaTacke[k - 1]) {
      x[razlicitih] = linija.SrX.Podaci()[k];
      y[razlicitih++] = linija.SrY.Podaci()[k];
    }
  }
  // Length of the mean line's 19 segments, rounded to 40 bits after each.
  return SaberiDuzinu(x, y, razlicitih, vektori);
}

TMjeracLinije::TMjeracLinije(TLinija& linija, TVektori vektori)
    : linija_(linija),
      vektori_(vektori),
      x_(linija.X.Podaci()),
      y_(linija.Y.Podaci()),
      n_(linija.BrojTjemena),
      // Its checked reads of the last vertex prove that n lies in the line's room.
      zatvorena_(JeZatvorena(linija)) {}

bool TMjeracLinije::Nastavi(std::int64_t tjemena) {
  // A piece ends at a pass's end too; the whole line goes on through every pass.
  const bool cijela = korak_ == TKorak::Duzina && j_ == 0 && tjemena >= n_;
  // The end of this piece of the pass: `tjemena` vertices on from where it stands.
  const auto Kraj = [&](int od) { return static_cast<int>(std::min<std::int64_t>(n_, od + tjemena)); };
  for (;;) {
    switch (korak_) {
      case TKorak::Duzina:
        if (cijela) {  // a short line's sum among them
          ZapisiDuzinu(SaberiDuzinu(x_, y_, n_, vektori_));
        } else {
          // Segments j_ .. kraj - 1 join the vertices j_ .. kraj.
          const int kraj = std::max(j_, std::min(n_ - 1, Kraj(j_)));
          DodajDuzine(duzina_, x_ + j_, y_ + j_, kraj - j_ + 1, vektori_);
          j_ = kraj;
          if (j_ < n_ - 1) return false;
          ZapisiDuzinu(static_cast<double>(duzina_.Vrijednost()));
        }
        if (!zatvorena_) return true;  // no area, no mean line
        korak_ = TKorak::Okvir;
        j_ = 0;
        break;
      case TKorak::Okvir: {
        const int kraj = Kraj(j_);
        okvir_.Prosiri(x_ + j_, y_ + j_, static_cast<std::size_t>(kraj - j_), vektori_);
        j_ = kraj;
        if (j_ < n_) return false;
        korak_ = TKorak::Povrsina;
        j_ = 1;
        break;
      }
      case TKorak::Povrsina: {
        constexpr std::int32_t Mala = 1 << 26;
        const bool maleKoordinate =
            okvir_.minX > -Mala && okvir_.maxX < Mala && okvir_.minY > -Mala && okvir_.maxY < Mala;
        const int kraj = Kraj(j_);
        povrsina_.Dodaj(x_, y_, j_, kraj, maleKoordinate, vektori_);
        j_ = kraj;
        if (j_ < n_) return false;
        // Unhalved until the mean line is done: a failing height leaves it so.
        linija_.Povrsina = SpremiReal48IzDouble(povrsina_.Vrijednost());
        srednja_.Pocni(okvir_, y_[0]);
        korak_ = TKorak::Presjeci;
        j_ = 1;
        break;
      }
      case TKorak::Presjeci: {
        const int kraj = Kraj(j_);
        srednja_.Presijeci(x_, y_, j_, kraj);
        j_ = kraj;
        if (j_ < n_) return false;
        linija_.DuzinaSrednje = SpremiReal48IzDouble(srednja_.Zapisi(linija_, vektori_));
        linija_.Povrsina = SpremiReal48IzDouble(std::fabs(povrsina_.Vrijednost()) / 2.0);
        return true;
      }
    }
    if (!cijela) return false;  // the next pass in the next piece
  }
}

void TMjeracLinije::ZapisiDuzinu(double duzina) {
  linija_.Duzina = SpremiReal48IzDouble(duzina);
  linija_.Povrsina = Real48{};
  linija_.DuzinaSrednje = Real48{};
}

}  // namespace

bool JeZatvorena(const TLinija& linija) {
  const int n = linija.BrojTjemena;
  return linija.X[n] == linija.X[1] && linija.Y[n] == linija.Y[1];
}

void IzmjeriLiniju(TLinija& linija, TVektori vektori) {
  TMjeracLinije(linija, vektori).Nastavi(linija.BrojTjemena);
}

void IzmjeriLinijuPoDijelovima(TLinija& linija, int tjemenaDijela, const std::function<void(int)>& prijeDijela,
                               TVektori vektori) {
  TMjeracLinije mjerac(linija, vektori);
  do prijeDijela(tjemenaDijela);
  while (!mjerac.Nastavi(tjemenaDijela));
}
