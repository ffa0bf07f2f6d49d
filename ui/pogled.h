// The view of the picture: the fitted picture that TCrtez draws, or a zoomed and
// moved one drawn here, and where a plotter point lands in either.
#pragma once

#include <cstdint>
#include <vector>

#include <QPointF>
#include <QSize>

#include "core/skladiste/linije.h"
#include "ui/platno.h"

// Plotter (x, y) lands at canvas pixel (A + S x, B - S y); y grows upwards.
struct TPreslikavanje {
  long double A = 0.0L;
  long double B = 0.0L;
  long double S = 0.0L;
  long double X(long double x) const { return A + S * x; }
  long double Y(long double y) const { return B - S * y; }
  friend bool operator==(const TPreslikavanje&, const TPreslikavanje&) = default;
};

class TPogled {
 public:
  // The fitted view is the picture as it is after a load; a zoomed one leaves it.
  bool Prilagodjen() const { return prilagodjen_; }
  // Back to the fitted view; the kept gray layer goes with the zoomed one.
  void Prilagodi();

  // The mapping on screen, given the fitted one.
  TPreslikavanje Preslikavanje(const TPreslikavanje& prilagodjeno) const;
  // Zooms by `faktor` about a canvas point: the plotter point under it stays there.
  // The scale stays between a quarter of the fitted one and 65536 times it.
  void Uvecaj(const TPreslikavanje& prilagodjeno, QPointF tacka, long double faktor);
  void Pomjeri(const TPreslikavanje& prilagodjeno, QPointF pomak);
  // The line fills the picture with the fit's margin; a line without extent is
  // centred at the largest scale.
  void PrikaziLiniju(const TPreslikavanje& prilagodjeno, const TLinija& linija, QSize platno);
  // The picture got a new size: a zoomed view keeps its centre.
  void PromijeniVelicinu(QSize stara, QSize nova);

  // Clears and draws the store at this view's mapping: every line in gray, the
  // reference line, the selected line and its mean line, as the fitted picture
  // does, and the frame over them. Segments are clipped to the picture, so no zoom is
  // a range error. The gray part is kept, as the fitted picture keeps it, so that a
  // step of the selection in a zoomed view draws only the highlighted lines.
  void Nacrtaj(TPlatno& platno, const TSkladiste& s, bool srednjaLinija);

 private:
  // What the gray layer was drawn for.
  struct TKljuc {
    TPreslikavanje Preslikavanje;
    std::int16_t Sirina = 0;
    std::int16_t Visina = 0;
    std::int32_t MaxX = 0;
    std::int32_t MaxY = 0;
    std::int32_t BrojLinija = 0;
    TColor Cetka = 0;
    friend bool operator==(const TKljuc&, const TKljuc&) = default;
  };

  void NacrtajSivuPodlogu(TPlatno& platno, const TSkladiste& s);

  bool prilagodjen_ = true;
  TPreslikavanje p_;
  bool podlogaVazi_ = false;
  TKljuc kljuc_;
  std::vector<std::uint32_t> podloga_;
};

// A drawing that is one point (every vertex at the same place) draws no segment:
// its point is marked by a small cross in the selected line's colour.
void OznaciTacku(TPlatno& platno, const TSkladiste& s, const TPreslikavanje& p);
