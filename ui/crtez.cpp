#include "ui/crtez.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <limits>
#include <new>
#include <vector>

#include "core/brzina/niti.h"
#include "core/skladiste/okvir.h"

namespace {

// The margin of the fit: about 10 pixels on either side of the limiting axis.
constexpr int Margina = 21;
// A position that is no 16-bit pixel, held as a value no pixel can have.
constexpr std::int32_t IzvanOpsega = std::numeric_limits<std::int32_t>::max();
// Beyond the coordinates a load can leave.
constexpr std::int32_t NajvecaTablica = 65536;
// The gray lines are drawn in bands on several threads once there are this many
// vertices for each, in bands of at least this many rows.
constexpr long TjemenaPoPojasu = 256 * 1024;
constexpr int RedovaPoPojasu = 32;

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
  if (NacrtajSivePojaseve(platno, s)) return;
  for (int i = 1; i <= s.BrojLinija; ++i) {
    platno.PostaviBojuOlovke(clGray);
    NacrtajPoliliniju(platno, s.Linija(i));
  }
}

// The gray lines of a large drawing on several threads, each drawing every line that
// reaches its band of rows into that band: the lines are all one colour, so the
// picture is the same whatever the order. False, with nothing drawn, for a small
// drawing or picture, and when a vertex has no 16-bit pixel: the range error it
// raises belongs to the plain draw, after the lines before it.
bool TCrtez::NacrtajSivePojaseve(TPlatno& platno, const TSkladiste& s) const {
  long tjemena = 0;
  for (int i = 1; i <= s.BrojLinija; ++i) tjemena += s.Linija(i).BrojTjemena;
  const int pojasa = std::min(BrojNitiZa(tjemena, TjemenaPoPojasu), platno.Height() / RedovaPoPojasu);
  if (pojasa <= 1) return false;
  // Without room for the extents the lines are drawn on one thread.
  std::vector<TOkvir> okviri;
  try {
    okviri.resize(static_cast<std::size_t>(s.BrojLinija));
  } catch (const std::bad_alloc&) {
    return false;
  }
  const auto neuspjeh = IzvrsiPoslove(pojasa, s.BrojLinija, [&](int i) {
    const TLinija& linija = s.Linija(i + 1);
    okviri[static_cast<std::size_t>(i)].Prosiri(linija.X.Podaci(), linija.Y.Podaci(),
                                                static_cast<std::size_t>(linija.BrojTjemena));
  });
  if (neuspjeh) std::rethrow_exception(neuspjeh->greska);
  // The positions are monotonic in the coordinate, so a line whose extreme coordinates
  // have pixels has a pixel for every vertex, and its rows lie between theirs.
  const auto imaPiksel = [](const std::vector<std::int32_t>& tablica, std::int32_t od, std::int32_t doV) {
    return od >= 0 && static_cast<std::size_t>(doV) < tablica.size() &&
           tablica[static_cast<std::size_t>(od)] != IzvanOpsega && tablica[static_cast<std::size_t>(doV)] != IzvanOpsega;
  };
  for (int i = 0; i < s.BrojLinija; ++i) {
    const TOkvir& o = okviri[static_cast<std::size_t>(i)];
    if (!imaPiksel(kolone_, o.minX, o.maxX) || !imaPiksel(redovi_, o.minY, o.maxY)) return false;
  }
  const int visina = platno.Height();
  const auto nacrtano = IzvrsiPoslove(pojasa, pojasa, [&](int k) {
    const int odReda = k * visina / pojasa;
    const int doReda = (k + 1) * visina / pojasa;
    TPojasPlatna pojas(platno, odReda, doReda);
    pojas.PostaviBojuOlovke(clGray);
    for (int i = 0; i < s.BrojLinija; ++i) {
      const TOkvir& o = okviri[static_cast<std::size_t>(i)];
      const std::int32_t a = redovi_[static_cast<std::size_t>(o.minY)];
      const std::int32_t b = redovi_[static_cast<std::size_t>(o.maxY)];
      if (std::max(a, b) < odReda || std::min(a, b) >= doReda) continue;
      NacrtajUPojasu(pojas, odReda, doReda, s.Linija(i + 1));
    }
  });
  if (nacrtano) std::rethrow_exception(nacrtano->greska);
  return true;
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

// The line's segments that reach rows odReda .. doReda - 1, each from its first vertex:
// what the whole polyline leaves in those rows. A segment above or below them costs
// only the rows of its ends.
void TCrtez::NacrtajUPojasu(TPojasPlatna& pojas, int odReda, int doReda, const TLinija& linija) const {
  std::int16_t prethodni = PikselY(linija.Y[1]);
  for (int j = 2; j <= linija.BrojTjemena; ++j) {
    const std::int16_t y = PikselY(linija.Y[j]);
    if ((prethodni >= odReda || y >= odReda) && (prethodni < doReda || y < doReda)) {
      pojas.MoveTo(PikselX(linija.X[j - 1]), prethodni);
      pojas.LineTo(PikselX(linija.X[j]), y);
    }
    prethodni = y;
  }
}

void TCrtez::NacrtajPoliliniju(TPlatno& platno, const TLinija& linija) const {
  platno.MoveTo(PikselX(linija.X[1]), PikselY(linija.Y[1]));
  for (int j = 2; j <= linija.BrojTjemena; ++j) platno.LineTo(PikselX(linija.X[j]), PikselY(linija.Y[j]));
}

void TCrtez::NacrtajSrednjuLiniju(TPlatno& platno, const TLinija& linija) const {
  platno.MoveTo(PikselX(linija.SrX[1]), PikselY(linija.SrY[1]));
  for (int k = 2; k <= BrojTacakaSrednje; ++k) platno.LineTo(PikselX(linija.SrX[k]), PikselY(linija.SrY[k]));
}
