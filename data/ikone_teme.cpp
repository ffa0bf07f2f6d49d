/*
 * Enlarges a small picture in whole pixel blocks and writes it out as SVG rectangles; the two
 * functions share no state and only read the picture given.
 */
#include "data/ikone_teme.h"

#include <numeric>

#include <QColor>
#include <QString>

QImage PovecajIkonu(const QImage& ikona, int strana) {
  // Whole blocks first, at the smallest size that both the picture and `strana` divide.
  const int cijeli = std::lcm(ikona.width(), strana);
  // From 32 pixels to 48, cijeli is 96: each pixel becomes a 3 x 3 block, then smoothing halves
  // the result. For 64 it is already 64, so the hard edges stay.
  const QImage blokovi = ikona.scaled(cijeli, cijeli, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  if (cijeli == strana) return blokovi;
  return blokovi.scaled(strana, strana, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QByteArray NapisiSvgIkone(const QImage& ikona) {
  const int sirina = ikona.width();
  const int visina = ikona.height();
  QByteArray svg = QStringLiteral(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\""
      " shape-rendering=\"crispEdges\">\n").arg(sirina).arg(visina).toUtf8();
  for (int red = 0; red < visina; ++red) {
    int pocetak = 0;
    while (pocetak < sirina) {
      const QRgb boja = ikona.pixel(pocetak, red);
      // kraj is one past the run, so pixels A A B B B give widths 2 and 3; starting past pocetak
      // keeps each run non-empty and the loop moving.
      int kraj = pocetak + 1;
      while (kraj < sirina && ikona.pixel(kraj, red) == boja) ++kraj;
      svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"1\" fill=\"%4\"/>\n")
                 .arg(pocetak).arg(red).arg(kraj - pocetak)
                 .arg(QColor(boja).name()).toUtf8();
      pocetak = kraj;
    }
  }
  svg += "</svg>\n";
  return svg;
}
