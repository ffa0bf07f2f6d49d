// The icon theme's files: every size and the SVG show the pixels of the window's icon.
#include <algorithm>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include "data/ikone_teme.h"
#include "ui/glifovi.h"

namespace {

QImage NacrtajSvg(const QByteArray& svg, int strana) {
  QSvgRenderer crtac(svg);
  QImage slika(strana, strana, QImage::Format_RGB32);
  slika.fill(Qt::black);
  QPainter slikar(&slika);
  crtac.render(&slikar);
  return slika;
}

// Whether every channel of `boja` lies between the smallest and largest of the icon's
// pixels in columns x0..x1 and rows y0..y1.
bool MedjuPikselima(QRgb boja, const QImage& ikona, int x0, int x1, int y0, int y1) {
  using TKanal = int (*)(QRgb);
  for (const TKanal kanal : {TKanal{&qRed}, TKanal{&qGreen}, TKanal{&qBlue}}) {
    int najmanji = 255;
    int najveci = 0;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        najmanji = std::min(najmanji, kanal(ikona.pixel(x, y)));
        najveci = std::max(najveci, kanal(ikona.pixel(x, y)));
      }
    if (kanal(boja) < najmanji || kanal(boja) > najveci) return false;
  }
  return true;
}

}  // namespace

class TestIkone : public QObject {
  Q_OBJECT

 private slots:
  void VelicinaPokazujePikseleIkone_data();
  void VelicinaPokazujePikseleIkone();
  void SvgCrtaPikseleIkone_data();
  void SvgCrtaPikseleIkone();
};

void TestIkone::VelicinaPokazujePikseleIkone_data() {
  QTest::addColumn<int>("strana");
  for (const int strana : {16, 22, 24, 32, 48, 64, 128, 256})
    QTest::newRow(qPrintable(QStringLiteral("%1x%1").arg(strana))) << strana;
}

// A size that the icon's 32 pixels divide shows each pixel as a whole block; any other
// size mixes only the pixels it covers, so the frame, the sea and the land stay in place.
void TestIkone::VelicinaPokazujePikseleIkone() {
  QFETCH(int, strana);
  const QImage ikona = NacrtajIkonuPrograma();
  const int n = ikona.width();
  const QImage slika = PovecajIkonu(ikona, strana);
  QCOMPARE(slika.size(), QSize(strana, strana));
  for (int y = 0; y < strana; ++y)
    for (int x = 0; x < strana; ++x) {
      const QRgb boja = slika.pixel(x, y);
      if (strana % n == 0) {
        QCOMPARE(qRgb(qRed(boja), qGreen(boja), qBlue(boja)), ikona.pixel(x * n / strana, y * n / strana));
      } else {
        const int x1 = ((x + 1) * n - 1) / strana;
        const int y1 = ((y + 1) * n - 1) / strana;
        QVERIFY2(MedjuPikselima(boja, ikona, x * n / strana, x1, y * n / strana, y1),
                 qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
      }
    }
}

void TestIkone::SvgCrtaPikseleIkone_data() {
  QTest::addColumn<int>("strana");
  QTest::newRow("32x32 as the window") << 32;
  QTest::newRow("256x256 whole blocks") << 256;
}

// Drawn by an SVG renderer, the SVG gives the same pixels as the PNG of that size.
void TestIkone::SvgCrtaPikseleIkone() {
  QFETCH(int, strana);
  const QImage ikona = NacrtajIkonuPrograma();
  QCOMPARE(NacrtajSvg(NapisiSvgIkone(ikona), strana), PovecajIkonu(ikona, strana).convertToFormat(QImage::Format_RGB32));
}

QTEST_MAIN(TestIkone)
#include "test_ikone.moc"
