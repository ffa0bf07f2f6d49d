#include "ui/pogled.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "core/osnova/aritmetika.h"
#include "ui/crtez.h"

namespace {

// The fit's margin, as the fitted picture keeps it.
constexpr long double Margina = 21.0L;
constexpr long double NajmanjeUvecanje = 0.25L;
constexpr long double NajveceUvecanje = 65536.0L;

// A zoomed picture need not reproduce any pixel: its positions are doubles, rounded
// by the processor's own conversion, which costs a fraction of Round.
struct TTacka {
  double X, Y;
};

bool OdsijeciDuz(TTacka& a, TTacka& b, double sirina, double visina);
void NacrtajPoliliniju(TPlatno& platno, const TPreslikavanje& p, const std::int32_t* x,
                       const std::int32_t* y, int broj);

// The part of the segment within -1..sirina x -1..visina, one pixel beyond the bitmap
// on every side, so that a clipped end is never drawn; false when nothing is left.
bool OdsijeciDuz(TTacka& a, TTacka& b, double sirina, double visina) {
  const double dx = b.X - a.X;
  const double dy = b.Y - a.Y;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.X + 1.0, sirina - a.X, a.Y + 1.0, visina - a.Y};
  double t0 = 0.0;
  double t1 = 1.0;
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0.0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  const TTacka pocetak = a;
  a = {pocetak.X + t0 * dx, pocetak.Y + t0 * dy};
  b = {pocetak.X + t1 * dx, pocetak.Y + t1 * dy};
  return true;
}

std::int16_t UPiksel(double v) { return static_cast<std::int16_t>(std::lrint(v)); }

// The first `broj` vertices of x and y. A segment inside the picture continues from
// the current point as LineTo does; one that leaves it is clipped and drawn apart;
// one wholly beyond one edge is skipped.
void NacrtajPoliliniju(TPlatno& platno, const TPreslikavanje& p, const std::int32_t* x,
                       const std::int32_t* y, int broj) {
  const double a = static_cast<double>(p.A);
  const double b = static_cast<double>(p.B);
  const double s = static_cast<double>(p.S);
  const double sirina = platno.Width();
  const double visina = platno.Height();
  const auto unutra = [&](TTacka t) { return t.X >= 0.0 && t.X < sirina && t.Y >= 0.0 && t.Y < visina; };
  TTacka prethodna{a + s * x[0], b - s * y[0]};
  bool naTekucoj = false;  // the canvas's current point is the previous vertex
  for (int j = 1; j < broj; ++j) {
    const TTacka tacka{a + s * x[j], b - s * y[j]};
    TTacka od = prethodna;
    TTacka ka = tacka;
    prethodna = tacka;
    if (unutra(od) && unutra(ka)) {
      if (!naTekucoj) platno.MoveTo(UPiksel(od.X), UPiksel(od.Y));
      platno.LineTo(UPiksel(ka.X), UPiksel(ka.Y));
      naTekucoj = true;
      continue;
    }
    naTekucoj = false;
    if ((od.X < 0.0 && ka.X < 0.0) || (od.Y < 0.0 && ka.Y < 0.0) || (od.X >= sirina && ka.X >= sirina) ||
        (od.Y >= visina && ka.Y >= visina) || !OdsijeciDuz(od, ka, sirina, visina))
      continue;
    platno.MoveTo(UPiksel(od.X), UPiksel(od.Y));
    platno.LineTo(UPiksel(ka.X), UPiksel(ka.Y));
  }
}

}  // namespace

void TPogled::Prilagodi() {
  prilagodjen_ = true;
  podlogaVazi_ = false;
  std::vector<std::uint32_t>().swap(podloga_);
}

TPreslikavanje TPogled::Preslikavanje(const TPreslikavanje& prilagodjeno) const {
  return prilagodjen_ ? prilagodjeno : p_;
}

void TPogled::Uvecaj(const TPreslikavanje& prilagodjeno, QPointF tacka, long double faktor) {
  // A picture narrower than its margin has no sensible scale to zoom.
  if (!(prilagodjeno.S > 0.0L)) return;
  const TPreslikavanje sada = Preslikavanje(prilagodjeno);
  const long double razmjera = std::clamp(sada.S * faktor, prilagodjeno.S * NajmanjeUvecanje,
                                          prilagodjeno.S * NajveceUvecanje);
  const long double f = razmjera / sada.S;
  const long double tx = tacka.x();
  const long double ty = tacka.y();
  p_ = {tx - (tx - sada.A) * f, ty - (ty - sada.B) * f, razmjera};
  prilagodjen_ = false;
}

void TPogled::Pomjeri(const TPreslikavanje& prilagodjeno, QPointF pomak) {
  const TPreslikavanje sada = Preslikavanje(prilagodjeno);
  p_ = {sada.A + pomak.x(), sada.B + pomak.y(), sada.S};
  prilagodjen_ = false;
}

void TPogled::PrikaziLiniju(const TPreslikavanje& prilagodjeno, const TLinija& linija, QSize platno) {
  if (!(prilagodjeno.S > 0.0L) || linija.BrojTjemena < 1) return;
  const auto [minX, maxX] = std::minmax_element(linija.X.Podaci(), linija.X.Podaci() + linija.BrojTjemena);
  const auto [minY, maxY] = std::minmax_element(linija.Y.Podaci(), linija.Y.Podaci() + linija.BrojTjemena);
  long double razmjera = prilagodjeno.S * NajveceUvecanje;
  if (*maxX > *minX) razmjera = std::min(razmjera, (platno.width() - Margina) / (*maxX - *minX));
  if (*maxY > *minY) razmjera = std::min(razmjera, (platno.height() - Margina) / (*maxY - *minY));
  razmjera = std::max(razmjera, prilagodjeno.S * NajmanjeUvecanje);
  p_ = {(platno.width() - razmjera * (static_cast<long double>(*minX) + *maxX)) / 2,
        (platno.height() + razmjera * (static_cast<long double>(*minY) + *maxY)) / 2, razmjera};
  prilagodjen_ = false;
}

void TPogled::PromijeniVelicinu(QSize stara, QSize nova) {
  p_.A += (nova.width() - stara.width()) / 2.0L;
  p_.B += (nova.height() - stara.height()) / 2.0L;
}

void TPogled::Nacrtaj(TPlatno& platno, const TSkladiste& s, bool srednjaLinija) {
  const TKljuc kljuc{p_, platno.Width(), platno.Height(), s.MaxX, s.MaxY, s.BrojLinija, platno.BojaCetke()};
  if (podlogaVazi_ && kljuc == kljuc_) {
    std::copy(podloga_.begin(), podloga_.end(), platno.Pikseli().begin());
  } else {
    podlogaVazi_ = false;
    NacrtajSivuPodlogu(platno, s);
    try {
      podloga_.assign(platno.Pikseli().begin(), platno.Pikseli().end());
      kljuc_ = kljuc;
      podlogaVazi_ = true;
    } catch (const std::bad_alloc&) {
      // Without memory to keep it, the gray layer is drawn again next time.
    }
  }
  const auto poliliniju = [&](const TLinija& l) {
    NacrtajPoliliniju(platno, p_, l.X.Podaci(), l.Y.Podaci(), l.BrojTjemena);
  };
  const auto jeLinija = [&](int i) { return i >= 1 && i <= s.BrojLinija; };
  if (jeLinija(s.ReferentnaLinija)) {
    platno.PostaviBojuOlovke(clAqua);
    poliliniju(s.Linija(s.ReferentnaLinija));
  }
  if (jeLinija(s.IzabranaLinija)) {
    const TLinija& izabrana = s.Linija(s.IzabranaLinija);
    platno.PostaviBojuOlovke(s.IzabranaLinija == s.ReferentnaLinija ? clLime : clYellow);
    poliliniju(izabrana);
    if (srednjaLinija && UcitajReal48(izabrana.Povrsina) > 0.0L) {
      platno.PostaviBojuOlovke(clRed);
      NacrtajPoliliniju(platno, p_, izabrana.SrX.Podaci(), izabrana.SrY.Podaci(), BrojTacakaSrednje);
    }
  }
  // Zoomed lines run to the edges: the frame is drawn again over them.
  const auto desno = static_cast<std::int16_t>(platno.Width() - 1);
  const auto dolje = static_cast<std::int16_t>(platno.Height() - 1);
  platno.PostaviBojuOlovke(clWhite);
  platno.MoveTo(0, 0);
  platno.LineTo(desno, 0);
  platno.LineTo(desno, dolje);
  platno.LineTo(0, dolje);
  platno.LineTo(0, 0);
}

// Ground, frame and every line in gray.
void TPogled::NacrtajSivuPodlogu(TPlatno& platno, const TSkladiste& s) {
  OcistiSliku(platno);
  platno.PostaviBojuOlovke(clGray);
  for (int i = 1; i <= s.BrojLinija; ++i) {
    const TLinija& l = s.Linija(i);
    NacrtajPoliliniju(platno, p_, l.X.Podaci(), l.Y.Podaci(), l.BrojTjemena);
  }
}

void OznaciTacku(TPlatno& platno, const TSkladiste& s, const TPreslikavanje& p) {
  if (s.BrojLinija == 0 || s.MaxX != 0 || s.MaxY != 0) return;
  const long double x = p.X(0);
  const long double y = p.Y(0);
  if (std::fabs(x) > 30000.0L || std::fabs(y) > 30000.0L) return;
  const bool izabrana = s.IzabranaLinija >= 1 && s.IzabranaLinija <= s.BrojLinija;
  platno.PostaviBojuOlovke(!izabrana ? clGray : s.IzabranaLinija == s.ReferentnaLinija ? clLime : clYellow);
  const auto px = SuziNa16(Zaokruzi(x));
  const auto py = SuziNa16(Zaokruzi(y));
  platno.MoveTo(static_cast<std::int16_t>(px - 2), py);
  platno.LineTo(static_cast<std::int16_t>(px + 3), py);
  platno.MoveTo(px, static_cast<std::int16_t>(py - 2));
  platno.LineTo(px, static_cast<std::int16_t>(py + 3));
}
