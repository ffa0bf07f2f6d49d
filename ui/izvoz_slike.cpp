/*
 * Makes the plot's picture as PNG, SVG or PDF bytes in memory. The vector formats go through
 * NacrtajVektorski, which paints on whatever painter it is given, while PNG takes the canvas's
 * pixels as they are. NapraviPrilagodjenuSliku draws a canvas first even for vector output,
 * because its mapping is read from the origin and scale after that drawing. TSadrzajSlike holds
 * the store by reference and the labels by pointer, so both must outlive the drawing.
 */
#include "ui/izvoz_slike.h"

#include <functional>

#include <cmath>
#include <numbers>

#include <QBuffer>
#include <QFont>
#include <QStringList>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "ui/crtez.h"

namespace {

QColor UBojuQt(TColor boja) { return QColor::fromRgb(UPiksel(boja)); }

// The middle of the pixel a plotter point lands in.
QPointF Tacka(const TPreslikavanje& p, std::int32_t x, std::int32_t y) {
  // The half centres a pen one unit wide on the pixel: for a mapped x of 10 the stroke runs from
  // 10 to 11 and fills just that column.
  return {static_cast<double>(p.X(x)) + 0.5, static_cast<double>(p.Y(y)) + 0.5};
}

void NacrtajPoliliniju(QPainter& slikar, const TPreslikavanje& p, const std::int32_t* x, const std::int32_t* y,
                       int broj, TColor boja) {
  // Guards the read of the first point below as well: an empty line has none, and a single point
  // makes no segment.
  if (broj < 2) return;
  QPainterPath putanja(Tacka(p, x[0], y[0]));
  for (int j = 1; j < broj; ++j) putanja.lineTo(Tacka(p, x[j], y[j]));
  QPen olovka(UBojuQt(boja), 1.0);
  // A square cap reaches half a pen past each end, so a level line from 10.5 to 20.5 covers 10 to
  // 21, its end pixels whole.
  olovka.setCapStyle(Qt::SquareCap);
  olovka.setJoinStyle(Qt::MiterJoin);
  slikar.strokePath(putanja, olovka);
}

void NacrtajLiniju(QPainter& slikar, const TPreslikavanje& p, const TLinija& l, TColor boja) {
  NacrtajPoliliniju(slikar, p, l.X.Podaci(), l.Y.Podaci(), l.BrojTjemena, boja);
}

void NacrtajSrednju(QPainter& slikar, const TPreslikavanje& p, const TLinija& l) {
  NacrtajPoliliniju(slikar, p, l.SrX.Podaci(), l.SrY.Podaci(), BrojTacakaSrednje, clRed);
}

// A label's bytes as text: printable characters, lines apart at a line feed.
QStringList RedoviOznake(const std::string& tekst) {
  QString redovi;
  for (const char c : tekst) {
    const auto u = static_cast<unsigned char>(c);
    if (u == '\n') redovi.append(u'\n');
    else if (u >= ' ' && u != 0x7F) redovi.append(QChar(u));  // Latin-1, as the plotters' own sets
  }
  // Empty rows are kept, so a blank line still takes its height: "A\n\nB" gives three rows with B
  // in the third.
  return redovi.split(u'\n');
}

// A writer passed in must create its device and painter as locals: they are destroyed when it
// returns, which finishes the output before the bytes are handed back.
QByteArray UBajtove(const std::function<void(QBuffer&)>& pisi) {
  QByteArray bajtovi;
  QBuffer bafer(&bajtovi);
  bafer.open(QIODevice::WriteOnly);
  pisi(bafer);
  return bajtovi;
}

}  // namespace

TVrstaSlike VrstaSlike(const QString& ime) {
  if (ime.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) return TVrstaSlike::Svg;
  if (ime.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) return TVrstaSlike::Pdf;
  return TVrstaSlike::Png;
}

QByteArray NapraviPng(const TPlatno& platno) {
  // The image borrows the canvas's memory without copying it, at four bytes a pixel with no
  // padding between rows, so the canvas must stay unchanged until the save is done.
  const QImage slika(reinterpret_cast<const uchar*>(platno.Pikseli().data()), platno.Width(), platno.Height(),
                     static_cast<qsizetype>(platno.Width()) * 4, QImage::Format_RGB32);
  return UBajtove([&](QBuffer& bafer) { slika.save(&bafer, "PNG"); });
}

void NacrtajOznake(QPainter& slikar, const TOznake& oznake, const TPreslikavanje& p) {
  // A quiet blue-gray that no line colour is.
  static const QColor BojaOznaka(0x60, 0x78, 0x90);
  // A capital letter is about seven tenths of the font's pixel size.
  constexpr double VisinaVelikogSlova = 0.7;
  constexpr double NajmanjaVelicina = 2.0;     // smaller cannot be read
  constexpr double NajvecaVelicina = 4000.0;   // far zoomed in, a label fills the picture
  slikar.save();
  slikar.setPen(BojaOznaka);
  slikar.setRenderHint(QPainter::TextAntialiasing);
  for (const TOznaka& o : oznake) {
    // A height of 100 plotter units at a scale of 0.07 is 7 pixels on the picture, which needs a
    // font of 10 pixels.
    const double velicina = static_cast<double>(std::fabs(o.Visina) * p.S) / VisinaVelikogSlova;
    // Written as a negation so that a size that is not a number is skipped too; what passes rounds
    // to a positive int.
    if (!(velicina >= NajmanjaVelicina) || velicina > NajvecaVelicina) continue;
    QFont pismo = slikar.font();
    pismo.setBold(false);
    pismo.setPixelSize(static_cast<int>(std::lround(velicina)));
    slikar.setFont(pismo);
    slikar.save();
    // With the origin moved to the label's point, the turn pivots there and further rows follow
    // the turned axis.
    slikar.translate(static_cast<double>(p.X(o.X)), static_cast<double>(p.Y(o.Y)));
    // Ugao is in radians and Qt turns clockwise for positive degrees, hence the minus: pi / 2
    // becomes -90 and the text runs upwards.
    slikar.rotate(-static_cast<double>(o.Ugao) * 180.0 / std::numbers::pi);
    const QStringList redovi = RedoviOznake(o.Tekst);
    const double razmak = static_cast<double>(std::fabs(o.Visina) * p.S) * 2.0;  // a plotter's line feed
    for (qsizetype r = 0; r < redovi.size(); ++r) slikar.drawText(QPointF(0, static_cast<double>(r) * razmak), redovi[r]);
    slikar.restore();
  }
  slikar.restore();
}

void NacrtajOznake(TPlatno& platno, const TOznake& oznake, const TPreslikavanje& p) {
  // QPainter cannot paint on an image without pixels.
  if (oznake.empty() || platno.Width() <= 0 || platno.Height() <= 0) return;
  // Wraps the canvas's own pixels, so the labels land in the canvas with no copying back.
  QImage slika(reinterpret_cast<uchar*>(platno.Pikseli().data()), platno.Width(), platno.Height(),
               static_cast<qsizetype>(platno.Width()) * 4, QImage::Format_RGB32);
  QPainter slikar(&slika);
  NacrtajOznake(slikar, oznake, p);
}

void NacrtajVektorski(QPainter& slikar, const TSadrzajSlike& sadrzaj) {
  const TSkladiste& s = sadrzaj.Skladiste;
  const TPreslikavanje& p = sadrzaj.Preslikavanje;
  const QRectF okvir(0, 0, sadrzaj.Velicina.width(), sadrzaj.Velicina.height());
  slikar.save();
  slikar.fillRect(okvir, Qt::black);
  slikar.setClipRect(okvir);
  const auto ucitana = [&](int i) { return i >= 1 && i <= s.BrojLinija; };
  // The order of the tests matters: the line is read for its area only once its number is known to
  // be in range.
  const bool srednja = sadrzaj.SrednjaLinija && ucitana(s.IzabranaLinija) &&
                       UcitajReal48(s.Linija(s.IzabranaLinija).Povrsina) > 0.0L;
  // Later strokes cover earlier ones, so the reference line and then the selected line are drawn
  // again over the gray.
  for (int i = 1; i <= s.BrojLinija; ++i) NacrtajLiniju(slikar, p, s.Linija(i), clGray);
  if (ucitana(s.ReferentnaLinija)) NacrtajLiniju(slikar, p, s.Linija(s.ReferentnaLinija), clAqua);
  if (ucitana(s.IzabranaLinija)) {
    const TLinija& l = s.Linija(s.IzabranaLinija);
    NacrtajLiniju(slikar, p, l, s.IzabranaLinija == s.ReferentnaLinija ? clLime : clYellow);
    if (srednja) NacrtajSrednju(slikar, p, l);
  }
  if (sadrzaj.Oznake) NacrtajOznake(slikar, *sadrzaj.Oznake, p);
  slikar.setClipping(false);
  slikar.setPen(QPen(Qt::white, 1.0));
  slikar.setBrush(Qt::NoBrush);
  // Half a pixel inwards keeps the whole frame inside: at a width of 640 its sides are centred on
  // 0.5 and 639.5, filling columns 0 and 639.
  slikar.drawRect(okvir.adjusted(0.5, 0.5, -0.5, -0.5));
  slikar.restore();
}

QByteArray NapraviPrilagodjenuSliku(TSkladiste& s, const TOznake& oznake, QSize velicina, TVrstaSlike vrsta) {
  TPlatno platno;
  // Each side is narrowed to 16 bits, so neither may exceed 32767.
  platno.SetSize(static_cast<std::int16_t>(velicina.width()), static_cast<std::int16_t>(velicina.height()));
  platno.PostaviBojuCetke(clBlack);
  TCrtez crtez;
  crtez.NacrtajSliku(platno, s, false);
  // Must follow NacrtajSliku, which fits the scale; read earlier, the mapping would not match the
  // picture just drawn.
  const TPreslikavanje p{static_cast<long double>(crtez.PocetakX()), static_cast<long double>(crtez.PocetakY()),
                         UcitajReal48(s.Razmjera)};
  OznaciTacku(platno, s, p);
  // These labels go to the canvas, for the PNG; SVG and PDF draw theirs anew through sadrzaj.
  NacrtajOznake(platno, oznake, p);
  const TSadrzajSlike sadrzaj{s, p, velicina, false, &oznake};
  switch (vrsta) {
    case TVrstaSlike::Svg:
      return NapraviSvg(sadrzaj);
    case TVrstaSlike::Pdf:
      return NapraviPdf(sadrzaj);
    case TVrstaSlike::Png:
      break;
  }
  return NapraviPng(platno);
}

QByteArray NapraviSvg(const TSadrzajSlike& sadrzaj) {
  return UBajtove([&](QBuffer& bafer) {
    QSvgGenerator svg;
    svg.setOutputDevice(&bafer);
    // Its width and height are written in mm: at the 96 pixels an inch of CSS, a
    // viewer shows it as large as the picture.
    constexpr int PikselaPoInchu = 96;
    svg.setResolution(PikselaPoInchu);
    svg.setSize(sadrzaj.Velicina);
    // Makes one unit of the drawing one picture pixel, whatever size in mm is written. Size and
    // view box are set before the painter opens the device.
    svg.setViewBox(QRect(QPoint(0, 0), sadrzaj.Velicina));
    svg.setTitle(QStringLiteral("Plavora"));
    QPainter slikar(&svg);
    NacrtajVektorski(slikar, sadrzaj);
  });
}

QByteArray NapraviPdf(const TSadrzajSlike& sadrzaj) {
  return UBajtove([&](QBuffer& bafer) {
    QPdfWriter pdf(&bafer);
    pdf.setTitle(QStringLiteral("Plavora"));
    pdf.setCreator(QStringLiteral("Plavora"));
    // A page of the picture's size, a pixel a point.
    constexpr int TackaPoInchu = 72;
    pdf.setResolution(TackaPoInchu);
    pdf.setPageSize(QPageSize(QSizeF(sadrzaj.Velicina), QPageSize::Point));
    // Without margins the drawing's origin is the corner of the page, so ground and frame reach
    // its edge.
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter slikar(&pdf);
    NacrtajVektorski(slikar, sadrzaj);
  });
}
