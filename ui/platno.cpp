#include "ui/platno.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

// Steps of a walk, first and last included; empty when od > doKoraka.
struct TKoraci {
  std::int64_t od;
  std::int64_t doKoraka;
};

TKoraci Presjek(TKoraci a, TKoraci b) { return {std::max(a.od, b.od), std::min(a.doKoraka, b.doKoraka)}; }

// a / b rounded up, for b > 0.
std::int64_t PodijeliNagore(std::int64_t a, std::int64_t b) { return a >= 0 ? (a + b - 1) / b : -(-a / b); }

// The steps k for which pocetak + k * korak lies in od .. doIskljucivo - 1.
TKoraci KoraciUnutra(int pocetak, int korak, int od, int doIskljucivo) {
  if (korak > 0) return {od - pocetak, doIskljucivo - 1 - pocetak};
  return {pocetak - doIskljucivo + 1, pocetak - od};
}

// After n steps along the longer axis the walk has taken
// floor((2 n krace + duze) / (2 duze)) along the shorter one; the steps n for which
// that count lies in `kraci`.
TKoraci KoraciDuzeOse(TKoraci kraci, int duze, int krace) {
  if (krace == 0) {
    if (kraci.od <= 0 && kraci.doKoraka >= 0)
      return {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()};
    return {1, 0};
  }
  return {PodijeliNagore(duze * (2 * kraci.od - 1), 2 * krace),
          PodijeliNagore(duze * (2 * kraci.doKoraka + 1), 2 * krace) - 1};
}

// Where a walk may write: columns 0 .. sirina - 1 of the rows odReda .. doReda - 1 of
// a bitmap sirina pixels wide.
struct TPodrucje {
  std::uint32_t* pikseli;
  int sirina;
  int odReda;
  int doReda;
  bool Unutra(int x, int y) const { return x >= 0 && x < sirina && y >= odReda && y < doReda; }
  std::uint32_t* Red(int y) const { return pikseli + static_cast<std::size_t>(y) * static_cast<std::size_t>(sirina); }
};

// Bresenham from (x1, y1) towards (x2, y2), stopping before (x2, y2): one step along
// the longer axis a pixel, and along the shorter one as KoraciDuzeOse counts. A line
// that leaves the area it may draw in is clipped first: the walk starts at the first
// step inside, in the state it would have reached there, and ends after the last, so
// it draws the same pixels inside as the whole walk and walks none outside (both
// coordinates only grow or only fall, so the steps inside are one run).
void NacrtajDuz(const TPodrucje& p, std::uint32_t boja, int x1, int y1, int x2, int y2) {
  if (y1 == y2) {
    // Along a row the walk takes a step along it for every pixel: one run, filled at
    // once (a drawing squeezed into one row of the picture is millions of them).
    const int od = std::max(x1 < x2 ? x1 : x2 + 1, 0);
    const int doIskljucivo = std::min(x1 < x2 ? x2 : x1 + 1, p.sirina);
    if (od < doIskljucivo) std::fill(p.Red(y1) + od, p.Red(y1) + doIskljucivo, boja);
    return;
  }
  const int dx = std::abs(x2 - x1);
  const int dy = -std::abs(y2 - y1);
  const int korakX = x1 < x2 ? 1 : -1;
  const int korakY = y1 < y2 ? 1 : -1;
  const bool poX = dx >= -dy;
  const int duze = poX ? dx : -dy;
  const int krace = poX ? -dy : dx;
  int x = x1;
  int y = y1;
  int greska = dx + dy;
  int piksela = duze;
  if (!p.Unutra(x1, y1) || !p.Unutra(x2, y2)) {
    const TKoraci poXOsi = KoraciUnutra(x1, korakX, 0, p.sirina);
    const TKoraci poYOsi = KoraciUnutra(y1, korakY, p.odReda, p.doReda);
    TKoraci koraci = Presjek({0, duze - 1}, poX ? poXOsi : poYOsi);
    koraci = Presjek(koraci, KoraciDuzeOse(poX ? poYOsi : poXOsi, duze, krace));
    if (koraci.od > koraci.doKoraka) return;
    const std::int64_t duzih = koraci.od;
    const std::int64_t kracih = (2 * krace * duzih + duze) / (2 * static_cast<std::int64_t>(duze));
    const std::int64_t poXKoraka = poX ? duzih : kracih;
    const std::int64_t poYKoraka = poX ? kracih : duzih;
    x = static_cast<int>(x1 + poXKoraka * korakX);
    y = static_cast<int>(y1 + poYKoraka * korakY);
    greska = static_cast<int>(dx + dy + poXKoraka * dy + poYKoraka * dx);
    piksela = static_cast<int>(koraci.doKoraka - koraci.od + 1);
  }
  for (int n = 0; n < piksela; ++n) {
    p.Red(y)[x] = boja;
    const int dvostruka = 2 * greska;
    if (dvostruka >= dy) {
      greska += dy;
      x += korakX;
    }
    if (dvostruka <= dx) {
      greska += dx;
      y += korakY;
    }
  }
}

// From (x1, y1) to (x2, y2), without (x2, y2).
void PovuciDuz(const TPodrucje& p, std::uint32_t boja, int x1, int y1, int x2, int y2) {
  // Every pixel of the line lies in the box of its two ends.
  if ((x1 < 0 && x2 < 0) || (y1 < p.odReda && y2 < p.odReda) || (x1 >= p.sirina && x2 >= p.sirina) ||
      (y1 >= p.doReda && y2 >= p.doReda))
    return;
  NacrtajDuz(p, boja, x1, y1, x2, y2);
}

}  // namespace

std::uint32_t UPiksel(TColor boja) {
  const std::uint32_t r = boja & 0xFFu;
  const std::uint32_t g = (boja >> 8) & 0xFFu;
  const std::uint32_t b = (boja >> 16) & 0xFFu;
  return 0xFF000000u | (r << 16) | (g << 8) | b;
}

TColor UBoju(std::uint32_t piksel) {
  const std::uint32_t r = (piksel >> 16) & 0xFFu;
  const std::uint32_t g = (piksel >> 8) & 0xFFu;
  const std::uint32_t b = piksel & 0xFFu;
  return (b << 16) | (g << 8) | r;
}

// The new pixels are made before the size changes, so that a failed allocation leaves
// the bitmap as it was; a buffer of exactly the new size holds no memory of a larger one.
void TPlatno::SetSize(std::int16_t sirina, std::int16_t visina) {
  const std::int16_t novaSirina = std::max<std::int16_t>(sirina, 0);
  const std::int16_t novaVisina = std::max<std::int16_t>(visina, 0);
  const std::size_t broj = static_cast<std::size_t>(novaSirina) * static_cast<std::size_t>(novaVisina);
  if (broj == pikseli_.size())
    std::fill(pikseli_.begin(), pikseli_.end(), cetka_);
  else
    std::vector<std::uint32_t>(broj, cetka_).swap(pikseli_);
  sirina_ = novaSirina;
  visina_ = novaVisina;
}

void TPlatno::PostaviBojuOlovke(TColor boja) { olovka_ = UPiksel(boja); }

void TPlatno::PostaviBojuCetke(TColor boja) { cetka_ = UPiksel(boja); }

TColor TPlatno::BojaCetke() const { return UBoju(cetka_); }

TColor TPlatno::Piksel(int x, int y) const {
  return UBoju(pikseli_[Indeks(x, y)]);
}

// Columns x1..x2 - 1 of row y, already clipped.
void TPlatno::PopuniRed(int y, int x1, int x2, std::uint32_t piksel) {
  std::fill(pikseli_.begin() + static_cast<std::ptrdiff_t>(Indeks(x1, y)),
            pikseli_.begin() + static_cast<std::ptrdiff_t>(Indeks(x2, y)), piksel);
}

void TPlatno::Rectangle(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
  const int lijevo = std::min(x1, x2);
  const int desno = std::max(x1, x2);  // the last column covered is desno - 1
  const int gore = std::min(y1, y2);
  const int dolje = std::max(y1, y2);
  if (lijevo == desno || gore == dolje) return;
  const int odX = std::max(lijevo, 0);
  const int doX = std::min<int>(desno, sirina_);
  if (odX >= doX) return;
  for (int y = std::max(gore, 0); y < std::min<int>(dolje, visina_); ++y) {
    if (y == gore || y == dolje - 1) {
      PopuniRed(y, odX, doX, olovka_);
      continue;
    }
    PopuniRed(y, odX, doX, cetka_);
    if (lijevo >= 0) PopuniRed(y, lijevo, lijevo + 1, olovka_);
    if (desno - 1 < sirina_) PopuniRed(y, desno - 1, desno, olovka_);
  }
}

void TPlatno::MoveTo(std::int16_t x, std::int16_t y) {
  tekuciX_ = x;
  tekuciY_ = y;
}

void TPlatno::LineTo(std::int16_t x, std::int16_t y) {
  PovuciDuz({pikseli_.data(), sirina_, 0, visina_}, olovka_, tekuciX_, tekuciY_, x, y);
  tekuciX_ = x;
  tekuciY_ = y;
}

TPojasPlatna::TPojasPlatna(TPlatno& platno, int odReda, int doReda)
    : pikseli_(platno.pikseli_.data()),
      sirina_(platno.sirina_),
      odReda_(std::max(odReda, 0)),
      doReda_(std::min<int>(doReda, platno.visina_)) {}

void TPojasPlatna::PostaviBojuOlovke(TColor boja) { olovka_ = UPiksel(boja); }

void TPojasPlatna::MoveTo(std::int16_t x, std::int16_t y) {
  tekuciX_ = x;
  tekuciY_ = y;
}

void TPojasPlatna::LineTo(std::int16_t x, std::int16_t y) {
  PovuciDuz({pikseli_, sirina_, odReda_, doReda_}, olovka_, tekuciX_, tekuciY_, x, y);
  tekuciX_ = x;
  tekuciY_ = y;
}

