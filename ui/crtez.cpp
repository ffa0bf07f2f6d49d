#include "ui/crtez.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The margin of the fit: about 10 pixels on either side of the limiting axis.
constexpr int Margina = 21;
// A position that is no 16-bit pixel, held as a value no pixel can have.
constexpr std::int32_t IzvanOpsega = std::numeric_limits<std::int32_t>::max();
// Beyond the coordinates a load can leave.
constexpr std::int32_t NajvecaTablica = 65536;

void PrilagodiRazmjeru(TSkladiste& s, std::int16_t sirina, std::int16_t visina);
std::int32_t PolozajPiksela(std::int16_t pocetak, int smjer, long double proizvod);
std::vector<std::int32_t> NapraviTablicu(std::int16_t pocetak, int smjer, long double razmjera,
                                         std::int32_t najveca);

// The smaller of the two ratios, stored as Real48; the x ratio stays when they are
// equal. An axis without extent has no ratio and leaves the fit to the other; a
// drawing without extent on either axis is a point and gets the scale 1.
void PrilagodiRazmjeru(TSkladiste& s, std::int16_t sirina, std::int16_t visina) {
  const auto prostorX = static_cast<std::int16_t>(sirina - Margina);
  const auto prostorY = static_cast<std::int16_t>(visina - Margina);
  if (s.MaxX == 0 && s.MaxY == 0) {
    s.Razmjera = SpremiReal48(1.0L);
    return;
  }
  if (s.MaxX != 0) s.Razmjera = SpremiReal48(static_cast<long double>(prostorX) / s.MaxX);
  if (s.MaxY != 0) {
    const long double q = static_cast<long double>(prostorY) / s.MaxY;
    if (s.MaxX == 0 || q < UcitajReal48(s.Razmjera)) s.Razmjera = SpremiReal48(q);
  }
}

// pocetak + smjer * Round(proizvod), or IzvanOpsega when that is no 16-bit pixel.
std::int32_t PolozajPiksela(std::int16_t pocetak, int smjer, long double proizvod) {
  if (std::fabs(proizvod) >= 2147483647.0L) return IzvanOpsega;
  const std::int64_t polozaj = pocetak + smjer * static_cast<std::int64_t>(Zaokruzi(proizvod));
  if (polozaj < std::numeric_limits<std::int16_t>::min() ||
      polozaj > std::numeric_limits<std::int16_t>::max())
    return IzvanOpsega;
  return static_cast<std::int32_t>(polozaj);
}

// Positions of the coordinates 0..najveca.
std::vector<std::int32_t> NapraviTablicu(std::int16_t pocetak, int smjer, long double razmjera,
                                         std::int32_t najveca) {
  std::vector<std::int32_t> tablica;
  if (najveca < 0) return tablica;
  tablica.resize(static_cast<std::size_t>(std::min(najveca, NajvecaTablica - 1)) + 1);
  for (std::size_t v = 0; v < tablica.size(); ++v)
    tablica[v] = PolozajPiksela(pocetak, smjer, razmjera * static_cast<long double>(v));
  return tablica;
}

}  // namespace

void OcistiSliku(TPlatno& platno) {
  platno.PostaviBojuOlovke(clWhite);
  platno.Rectangle(0, 0, platno.Width(), platno.Height());
}

void TCrtez::NacrtajSliku(TPlatno& platno, TSkladiste& s, bool srednjaLinija) {
  podlogaVazi_ = false;
  OcistiSliku(platno);
  if (s.BrojLinija == 0) return;
  PrilagodiRazmjeru(s, platno.Width(), platno.Height());
  NacrtajLinije(platno, s, srednjaLinija);
}

void TCrtez::NacrtajLinije(TPlatno& platno, const TSkladiste& s, bool srednjaLinija) {
  // With no line the scale may belong to an older picture: nothing is placed.
  if (s.BrojLinija == 0) {
    OcistiSliku(platno);
    return;
  }
  const std::int16_t sirina = platno.Width();
  const std::int16_t visina = platno.Height();
  razmjera_ = UcitajReal48(s.Razmjera);
  x0_ = SuziNa16(Zaokruzi((sirina - razmjera_ * s.MaxX) / 2));
  y0_ = SuziNa16(visina - SuziNa16(Zaokruzi((visina - razmjera_ * s.MaxY) / 2)));

  const TKljuc kljuc{sirina, visina, s.Razmjera, s.MaxX, s.MaxY, s.BrojLinija, platno.BojaCetke()};
  if (podlogaVazi_ && kljuc == kljuc_) {
    std::copy(podloga_.begin(), podloga_.end(), platno.Pikseli().begin());
  } else {
    podlogaVazi_ = false;
    NacrtajSivuPodlogu(platno, s);
    ZadrziPodlogu(platno.Pikseli());
    kljuc_ = kljuc;
    podlogaVazi_ = true;
  }

  const auto jeLinija = [&](int i) { return i >= 1 && i <= s.BrojLinija; };
  if (jeLinija(s.ReferentnaLinija)) {
    platno.PostaviBojuOlovke(clAqua);
    NacrtajPoliliniju(platno, s.Linija(s.ReferentnaLinija));
  }
  if (jeLinija(s.IzabranaLinija)) {
    const TLinija& izabrana = s.Linija(s.IzabranaLinija);
    platno.PostaviBojuOlovke(s.IzabranaLinija == s.ReferentnaLinija ? clLime : clYellow);
    NacrtajPoliliniju(platno, izabrana);
    // Only a measured closed line has an area, and only it has mean-line points.
    if (srednjaLinija && UcitajReal48(izabrana.Povrsina) > 0.0L) {
      platno.PostaviBojuOlovke(clRed);
      NacrtajSrednjuLiniju(platno, izabrana);
    }
  }
}

// Ground, frame and every line in gray, at the scale just read.
void TCrtez::NacrtajSivuPodlogu(TPlatno& platno, const TSkladiste& s) {
  NapraviTablice(s);
  OcistiSliku(platno);
  for (int i = 1; i <= s.BrojLinija; ++i) {
    platno.PostaviBojuOlovke(clGray);
    NacrtajPoliliniju(platno, s.Linija(i));
  }
}

// A copy of exactly the picture's size, so that a smaller picture gives back what a
// larger one held. When there is no memory for it, the layer is left unkept and the
// next draw makes it again.
void TCrtez::ZadrziPodlogu(std::span<const std::uint32_t> pikseli) {
  if (pikseli.size() == podloga_.size())
    std::copy(pikseli.begin(), pikseli.end(), podloga_.begin());
  else
    std::vector<std::uint32_t>(pikseli.begin(), pikseli.end()).swap(podloga_);
}

// After a completed load every coordinate lies in 0..MaxX and 0..MaxY, so four
// million vertices cost two look-ups each instead of two roundings.
void TCrtez::NapraviTablice(const TSkladiste& s) {
  kolone_ = NapraviTablicu(x0_, 1, razmjera_, s.MaxX);
  redovi_ = NapraviTablicu(y0_, -1, razmjera_, s.MaxY);
}

// P(x, y) = (x0 + Round(Razmjera * x), y0 - Round(Razmjera * y)); a position that is
// no 16-bit pixel is the range error.
std::int16_t TCrtez::PikselX(std::int32_t x) const {
  const auto i = static_cast<std::uint32_t>(x);
  return SuziNa16(i < kolone_.size() ? kolone_[i] : PolozajPiksela(x0_, 1, razmjera_ * x));
}

std::int16_t TCrtez::PikselY(std::int32_t y) const {
  const auto i = static_cast<std::uint32_t>(y);
  return SuziNa16(i < redovi_.size() ? redovi_[i] : PolozajPiksela(y0_, -1, razmjera_ * y));
}

void TCrtez::NacrtajPoliliniju(TPlatno& platno, const TLinija& linija) const {
  platno.MoveTo(PikselX(linija.X[1]), PikselY(linija.Y[1]));
  for (int j = 2; j <= linija.BrojTjemena; ++j) platno.LineTo(PikselX(linija.X[j]), PikselY(linija.Y[j]));
}

void TCrtez::NacrtajSrednjuLiniju(TPlatno& platno, const TLinija& linija) const {
  platno.MoveTo(PikselX(linija.SrX[1]), PikselY(linija.SrY[1]));
  for (int k = 2; k <= BrojTacakaSrednje; ++k) platno.LineTo(PikselX(linija.SrX[k]), PikselY(linija.SrY[k]));
}
