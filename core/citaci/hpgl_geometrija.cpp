#include "core/citaci/hpgl_geometrija.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <optional>
#include <utility>

namespace {

constexpr long double PunKrug = 360;
constexpr long double NajmanjaTetiva = 0.5L;
constexpr long double NajvecaTetiva = 180;

using TTackaI = std::pair<std::int32_t, std::int32_t>;

// A line's vertex i.
struct TTjemena {
  const std::int32_t* x;
  const std::int32_t* y;
  TTackaI operator[](std::size_t i) const { return {x[i], y[i]}; }
};

long double Razmak(TTackaI a, TTackaI b) {
  return std::hypot(static_cast<long double>(a.first) - b.first, static_cast<long double>(a.second) - b.second);
}

// The length of the run of vertices od..do.
long double DuzinaOd(TTjemena v, std::size_t od, std::size_t doTjemena) {
  long double duzina = 0;
  for (std::size_t i = od; i < doTjemena; ++i) duzina += Razmak(v[i], v[i + 1]);
  return duzina;
}

// Whether t lies on the segment a..b within a unit across it and a unit past its ends.
bool NaDuzi(TTackaI t, TTackaI a, TTackaI b) {
  const long double dx = static_cast<long double>(b.first) - a.first;
  const long double dy = static_cast<long double>(b.second) - a.second;
  const long double tx = static_cast<long double>(t.first) - a.first;
  const long double ty = static_cast<long double>(t.second) - a.second;
  const long double duzina = std::hypot(dx, dy);
  if (!(duzina > 0)) return false;
  const long double uzduz = (tx * dx + ty * dy) / duzina;
  const long double poprijeko = std::fabs(tx * dy - ty * dx) / duzina;
  return uzduz >= -1 && uzduz <= duzina + 1 && poprijeko <= 1;
}

long double URadijane(long double stepeni) { return stepeni * (std::numbers::pi_v<long double> / 180); }

long double UStepene(long double radijani) { return radijani * (180 / std::numbers::pi_v<long double>); }

// The widest chord `tetiva` allows on a circle of radius r: a chord of angle a strays
// r (1 - cos(a / 2)) from its arc.
long double UgaoTetive(const TTetiva& tetiva, long double r) {
  long double ugao = std::isnan(tetiva.vrijednost) ? PodrazumijevanaTetiva : std::fabs(tetiva.vrijednost);
  if (tetiva.odstupanje) {
    const long double kosinus = 1 - ugao / r;
    ugao = kosinus > -1 ? 2 * UStepene(std::acos(kosinus)) : NajvecaTetiva;
  }
  return std::clamp(ugao, NajmanjaTetiva, NajvecaTetiva);
}

// The least whole number not below v, |v| far inside a long's range: a long double's
// own conversion switches the rounding mode of the x87 unit twice, which costs more than
// all of this.
long CijeliNaGore(long double v) {
  long n = static_cast<long>(static_cast<double>(v));  // within one or two of it
  while (static_cast<long double>(n) < v) ++n;
  while (static_cast<long double>(n - 1) >= v) --n;
  return n;
}

// An arc of radius r and `ugao` degrees has chords.
bool ImaTetiva(long double r, long double ugao) { return r > 0 && std::isfinite(r) && std::isfinite(ugao); }

// The direction `ugao` degrees counter-clockwise from x.
TSmjer Smjer(long double ugao) {
  const long double u = URadijane(ugao);
  return {std::cos(u), std::sin(u)};
}

// The point of the circle of radius r around `centar` in direction `smjer`.
TTacka TackaUSmjeru(const TTacka& centar, long double r, const TSmjer& smjer) {
  return {centar.x + r * smjer.kosinus, centar.y + r * smjer.sinus};
}

// Chord k of the arc ends exactly on its start: the last of a full turn.
bool ZatvaraKrug(const TLuk& luk, long k) { return k == luk.broj && std::fabs(luk.ugao) == PunKrug; }

// The angle, in degrees, at which chord k of the arc ends.
long double UgaoTacke(const TLuk& luk, long k) {
  return luk.pocetniUgao + luk.ugao * static_cast<long double>(k) / static_cast<long double>(luk.broj);
}

// The end TackaLuka(luk, luk.broj), its direction that of `posljednji` when its angle
// has the same bits, else worked out and kept there.
TTacka KrajLuka(const TLuk& luk, std::optional<TSmjerKraja>& posljednji) {
  if (ZatvaraKrug(luk, luk.broj)) return luk.pocetak;
  const long double ugao = UgaoTacke(luk, luk.broj);
  if (!posljednji || !IstiBitovi(posljednji->ugao, ugao)) posljednji = {ugao, Smjer(ugao)};
  return TackaUSmjeru(luk.centar, luk.r, posljednji->smjer);
}

}  // namespace

// Compared where they are kept, not loaded into the x87 unit, whose status a sign's test
// would have to wait for. The 80 bits of the value fill 10 bytes of its room.
bool IstiBitovi(const long double& a, const long double& b) { return std::memcmp(&a, &b, 10) == 0; }

TTacka TackaKruga(TTacka centar, long double r, long double ugao) {
  return TackaUSmjeru(centar, r, Smjer(ugao));
}

bool JeLuk(const TTacka& centar, const TTacka& pocetak, long double ugao) {
  return ImaTetiva(std::hypot(pocetak.x - centar.x, pocetak.y - centar.y), ugao);
}

TLuk PripremiLuk(const TTacka& centar, const TTacka& pocetak, long double ugao, const TTetiva& tetiva) {
  TLuk luk{centar, pocetak};
  luk.r = std::hypot(pocetak.x - centar.x, pocetak.y - centar.y);
  if (!ImaTetiva(luk.r, ugao)) return luk;
  luk.ugao = std::clamp(ugao, -PunKrug, PunKrug);
  // As few chords as keep each within the chord angle; the tiny margin keeps 360 / 5
  // at 72 chords whatever the last bit of the quotient.
  luk.broj = std::max(1L, CijeliNaGore(std::fabs(luk.ugao) / UgaoTetive(tetiva, luk.r) - 1e-9L));
  return luk;
}

void PostaviPocetniUgao(TLuk& luk) {
  luk.pocetniUgao = UStepene(std::atan2(luk.pocetak.y - luk.centar.y, luk.pocetak.x - luk.centar.x));
}

TLuk NapraviLuk(const TTacka& centar, const TTacka& pocetak, long double ugao, const TTetiva& tetiva) {
  TLuk luk = PripremiLuk(centar, pocetak, ugao, tetiva);
  if (luk.broj > 0) PostaviPocetniUgao(luk);
  return luk;
}

TTacka TackaLuka(const TLuk& luk, long k) {
  if (ZatvaraKrug(luk, k)) return luk.pocetak;
  return TackaKruga(luk.centar, luk.r, UgaoTacke(luk, k));
}

TPosljednjiLukovi::TUnos::TUnos(const TTacka& centar, const TTacka& pocetak, long double u, const TTetiva& t,
                                std::optional<TSmjerKraja>& smjerKraja)
    : ugao(u), tetiva(t), luk{NapraviLuk(centar, pocetak, u, t), {}} {
  if (luk.luk.broj > 0) luk.kraj = KrajLuka(luk.luk, smjerKraja);
}

const TPosljednjiLukovi::TLukSKrajem& TPosljednjiLukovi::Luk(const TTacka& centar, const TTacka& pocetak,
                                                             long double ugao, const TTetiva& tetiva) {
  // The start's x tells most arcs apart before the rest is compared.
  for (std::size_t i = 0; i < popunjeno_; ++i) {
    const TUnos& u = *unosi_[i];
    const TLuk& luk = u.luk.luk;
    if (IstiBitovi(luk.pocetak.x, pocetak.x) && IstiBitovi(luk.pocetak.y, pocetak.y) &&
        IstiBitovi(luk.centar.x, centar.x) && IstiBitovi(luk.centar.y, centar.y) && IstiBitovi(u.ugao, ugao) &&
        IstiBitovi(u.tetiva.vrijednost, tetiva.vrijednost) && u.tetiva.odstupanje == tetiva.odstupanje)
      return u.luk;
  }
  const TUnos& u = unosi_[sljedeci_].emplace(centar, pocetak, ugao, tetiva, smjerKraja_);
  sljedeci_ = (sljedeci_ + 1) % unosi_.size();
  popunjeno_ = std::max(popunjeno_, sljedeci_ == 0 ? unosi_.size() : sljedeci_);
  return u.luk;
}

void DodajBezijer(std::vector<TTacka>& tacke, TTacka p0, TTacka p1, TTacka p2, TTacka p3) {
  // n chords stray at most 6 d / (8 n^2) from the curve, where d is the larger second
  // difference of the control points.
  constexpr long double Odstupanje = 0.5L;
  constexpr long double NajviseTetiva = 256;
  const long double d = std::max(std::hypot(p0.x - 2 * p1.x + p2.x, p0.y - 2 * p1.y + p2.y),
                                 std::hypot(p1.x - 2 * p2.x + p3.x, p1.y - 2 * p2.y + p3.y));
  const long double potrebno = std::ceil(std::sqrt(6 * d / (8 * Odstupanje)));
  const long broj = std::isfinite(potrebno) ? static_cast<long>(std::clamp(potrebno, 1.0L, NajviseTetiva)) : 1;
  for (long k = 1; k < broj; ++k) {
    const long double t = static_cast<long double>(k) / static_cast<long double>(broj);
    const long double u = 1 - t;
    const long double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, e = t * t * t;
    tacke.push_back({a * p0.x + b * p1.x + c * p2.x + e * p3.x, a * p0.y + b * p1.y + c * p2.y + e * p3.y});
  }
  tacke.push_back(p3);
}

std::optional<std::pair<std::size_t, std::size_t>> NadjiPreklop(const std::int32_t* x, const std::int32_t* y,
                                                                std::size_t n) {
  const TTjemena v{x, y};
  if (n < 5 || v[n - 1] == v[0]) return std::nullopt;
  // The vertex before the last is the retrace's last copy of the start, or the return
  // itself; the last lies on the segment after it.
  const std::size_t predzadnje = n - 2;
  for (std::size_t kopija = 0; kopija + 3 <= predzadnje; ++kopija) {
    if (v[kopija] != v[predzadnje]) continue;
    // Back along the retrace to where the loop returned to its start.
    std::size_t nazad = 0;
    while (nazad < kopija && v[kopija - nazad - 1] == v[predzadnje - nazad - 1]) ++nazad;
    const std::size_t od = kopija - nazad;
    const std::size_t povratak = predzadnje - nazad;
    if (povratak < od + 3 || kopija + 1 > povratak) continue;
    std::size_t duz = kopija;
    while (duz + 1 < povratak && v[duz + 1] == v[duz]) ++duz;
    if (!NaDuzi(v[n - 1], v[duz], v[duz + 1])) continue;
    if (od > 0 && DuzinaOd(v, 0, od) > DuzinaOd(v, povratak, n - 1)) continue;
    return std::pair{od, povratak};
  }
  return std::nullopt;
}
