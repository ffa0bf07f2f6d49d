#include "ui/glifovi.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace {

constexpr int StranaGlifa = 16;
constexpr int StranaIkone = 32;

// Colours of the 16-colour palette the pictures keep to.
const QColor Crna(0, 0, 0);
const QColor Siva(128, 128, 128);
const QColor Srebrna(192, 192, 192);
const QColor Bijela(255, 255, 255);
const QColor Crvena(255, 0, 0);
const QColor Plava(0, 0, 255);
const QColor Teget(0, 0, 128);
const QColor Maslinasta(128, 128, 0);

// The triangle, column by column: 6 columns growing from 2 to 12 pixels, centred
// on rows 7 and 8; `pomak` moves it right and down.
void NacrtajTrokut(QImage& slika, TSmjerStrelice smjer, const QColor& boja, int pomak) {
  for (int i = 0; i < 6; ++i) {
    const int kolona = (smjer == TSmjerStrelice::Lijevo ? 5 + i : 10 - i) + pomak;
    for (int red = 7 - i; red <= 8 + i; ++red) slika.setPixelColor(kolona, red + pomak, boja);
  }
}

QPixmap NapraviStrelicu(TSmjerStrelice smjer, bool omogucena) {
  QImage slika(StranaGlifa, StranaGlifa, QImage::Format_ARGB32);
  slika.fill(Qt::transparent);
  if (omogucena) {
    NacrtajTrokut(slika, smjer, Crna, 0);
  } else {
    // Engraved: a white shadow one pixel down and right, the shape in gray over it.
    NacrtajTrokut(slika, smjer, Bijela, 1);
    NacrtajTrokut(slika, smjer, Siva, 0);
  }
  return QPixmap::fromImage(slika);
}

}  // namespace

QIcon NapraviGlifStrelice(TSmjerStrelice smjer) {
  QIcon glif;
  glif.addPixmap(NapraviStrelicu(smjer, true), QIcon::Normal);
  glif.addPixmap(NapraviStrelicu(smjer, false), QIcon::Disabled);
  return glif;
}

QImage NacrtajIkonuPrograma() {
  QImage slika(StranaIkone, StranaIkone, QImage::Format_RGB32);
  // The ground in three bands, gray to white, as 16 colours allow.
  for (int red = 0; red < StranaIkone; ++red) {
    const QColor& boja = red < 11 ? Siva : red < 22 ? Srebrna : Bijela;
    for (int kolona = 0; kolona < StranaIkone; ++kolona) slika.setPixelColor(kolona, red, boja);
  }
  QPainter slikar(&slika);
  // The sea, with a navy rim, two meridians and the equator.
  slikar.setPen(Teget);
  slikar.setBrush(Plava);
  slikar.drawEllipse(4, 4, 23, 23);
  slikar.setBrush(Qt::NoBrush);
  slikar.drawEllipse(10, 4, 11, 23);
  slikar.drawLine(4, 16, 27, 16);
  // Land: two continents in olive.
  slikar.setPen(Qt::NoPen);
  slikar.setBrush(Maslinasta);
  slikar.drawPolygon(QPolygon({QPoint(8, 9), QPoint(14, 7), QPoint(15, 12), QPoint(11, 15), QPoint(7, 13)}));
  slikar.drawPolygon(QPolygon({QPoint(17, 18), QPoint(23, 17), QPoint(24, 22), QPoint(19, 25), QPoint(16, 22)}));
  // The frame.
  slikar.setPen(Crvena);
  slikar.setBrush(Qt::NoBrush);
  slikar.drawRect(0, 0, StranaIkone - 1, StranaIkone - 1);
  slikar.end();
  return slika;
}

QIcon NapraviIkonuPrograma() { return QIcon(QPixmap::fromImage(NacrtajIkonuPrograma())); }
