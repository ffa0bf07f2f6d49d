#include "ui/platno.h"

#include <algorithm>
#include <cstdlib>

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

void TPlatno::SetSize(std::int16_t sirina, std::int16_t visina) {
  sirina_ = std::max<std::int16_t>(sirina, 0);
  visina_ = std::max<std::int16_t>(visina, 0);
  pikseli_.assign(static_cast<std::size_t>(sirina_) * static_cast<std::size_t>(visina_), cetka_);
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
  const int x1 = tekuciX_;
  const int y1 = tekuciY_;
  tekuciX_ = x;
  tekuciY_ = y;
  // Every pixel of the line lies in the box of its two ends.
  if ((x1 < 0 && x < 0) || (y1 < 0 && y < 0) || (x1 >= sirina_ && x >= sirina_) ||
      (y1 >= visina_ && y >= visina_))
    return;
  if (Unutra(x1, y1) && Unutra(x, y))
    NacrtajDuz<false>(x1, y1, x, y);
  else
    NacrtajDuz<true>(x1, y1, x, y);
}

// Bresenham from (x1, y1) towards (x2, y2), stopping before (x2, y2). With
// Provjeravaj each pixel is tested against the bitmap; a line leaves the bitmap at
// most once, so the walk ends there. Without it both ends are inside, and so is
// every pixel between them.
template <bool Provjeravaj>
void TPlatno::NacrtajDuz(int x1, int y1, int x2, int y2) {
  const int dx = std::abs(x2 - x1);
  const int dy = -std::abs(y2 - y1);
  const int korakX = x1 < x2 ? 1 : -1;
  const int korakY = y1 < y2 ? 1 : -1;
  int greska = dx + dy;
  int x = x1;
  int y = y1;
  [[maybe_unused]] bool biloUnutra = false;
  while (x != x2 || y != y2) {
    if constexpr (Provjeravaj) {
      if (!Unutra(x, y)) {
        if (biloUnutra) return;
      } else {
        biloUnutra = true;
        pikseli_[Indeks(x, y)] = olovka_;
      }
    } else {
      pikseli_[Indeks(x, y)] = olovka_;
    }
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
