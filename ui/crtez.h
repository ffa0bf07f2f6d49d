// The drawing of the line store into the picture: the fit of the scale and the picture
// with the lines in their colours.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/skladiste/linije.h"
#include "ui/platno.h"

// The picture is: ground and frame, every line in gray, the reference line in aqua,
// the selected line in yellow (lime when it is the reference line too) and, on
// request, its mean line in red. The gray part depends only on the store, the scale
// and the picture's size, so it is kept after a draw and a selection step or a toggle
// of the mean line redraws only the two highlighted lines over a copy of it. The
// gray pass's red mean line needs no place in that copy: it is painted over again,
// pixel for pixel, at the end.
class TCrtez {
 public:
  // Clears the picture, fits Razmjera to the drawing and the picture, then draws.
  // Drops the kept gray layer: a fit follows every load and every resize.
  void NacrtajSliku(TPlatno& platno, TSkladiste& s, bool srednjaLinija);
  // Clears and draws at the current Razmjera. A pixel outside -32768..32767 is
  // "Range check error"; what was drawn before it stays.
  void NacrtajLinije(TPlatno& platno, const TSkladiste& s, bool srednjaLinija);
  // The pixel of plotter x = 0 and of y = 0 in the last draw: with Razmjera, the
  // mapping that picking and zooming start from.
  std::int16_t PocetakX() const { return x0_; }
  std::int16_t PocetakY() const { return y0_; }
  // The bytes the kept gray layer holds.
  std::size_t ZauzetaMemorija() const { return podloga_.capacity() * sizeof(std::uint32_t); }

 private:
  // What the gray layer was drawn for.
  struct TKljuc {
    std::int16_t Sirina = 0;
    std::int16_t Visina = 0;
    Real48 Razmjera;
    std::int32_t MaxX = 0;
    std::int32_t MaxY = 0;
    std::int32_t BrojLinija = 0;
    TColor Cetka = 0;
    friend bool operator==(const TKljuc&, const TKljuc&) = default;
  };

  void NacrtajSivuPodlogu(TPlatno& platno, const TSkladiste& s);
  bool NacrtajSivePojaseve(TPlatno& platno, const TSkladiste& s) const;
  void ZadrziPodlogu(std::span<const std::uint32_t> pikseli);
  void NapraviTablice(const TSkladiste& s);
  std::int16_t PikselX(std::int32_t x) const;
  std::int16_t PikselY(std::int32_t y) const;
  void NacrtajPoliliniju(TPlatno& platno, const TLinija& linija) const;
  void NacrtajUPojasu(TPojasPlatna& pojas, int odReda, int doReda, const TLinija& linija) const;
  void NacrtajSrednjuLiniju(TPlatno& platno, const TLinija& linija) const;

  // Where plotter x = 0 and y = 0 land, and the scale as read from the store.
  std::int16_t x0_ = 0;
  std::int16_t y0_ = 0;
  long double razmjera_ = 0.0L;
  // Pixel column of plotter x = 0..MaxX and row of y = 0..MaxY; a position outside
  // 16 bits is held as a value no pixel can have.
  std::vector<std::int32_t> kolone_;
  std::vector<std::int32_t> redovi_;

  bool podlogaVazi_ = false;
  TKljuc kljuc_;
  std::vector<std::uint32_t> podloga_;
};

// The clear of both operations: pen white, rectangle over the whole picture with the
// current brush.
void OcistiSliku(TPlatno& platno);
