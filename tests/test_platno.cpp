// The canvas: lines without their last pixel, clipping, rectangles, the bitmap layout.
#include <QImage>
#include <QList>
#include <QPoint>
#include <QTest>

#include "ui/platno.h"

namespace {

// The pixels of one colour, row after row.
QList<QPoint> PikseliBoje(const TPlatno& platno, TColor boja) {
  QList<QPoint> pikseli;
  for (int y = 0; y < platno.Height(); ++y)
    for (int x = 0; x < platno.Width(); ++x)
      if (platno.Piksel(x, y) == boja) pikseli.append(QPoint(x, y));
  return pikseli;
}

TPlatno CrnoPlatno(std::int16_t sirina, std::int16_t visina) {
  TPlatno platno;
  platno.PostaviBojuCetke(clBlack);
  platno.SetSize(sirina, visina);
  platno.PostaviBojuOlovke(clBlack);
  platno.Rectangle(0, 0, sirina, visina);
  return platno;
}

void NacrtajDuz(TPlatno& platno, QPoint od, QPoint doTacke) {
  platno.PostaviBojuOlovke(clWhite);
  platno.MoveTo(static_cast<std::int16_t>(od.x()), static_cast<std::int16_t>(od.y()));
  platno.LineTo(static_cast<std::int16_t>(doTacke.x()), static_cast<std::int16_t>(doTacke.y()));
}

}  // namespace

class TestPlatno : public QObject {
  Q_OBJECT

 private slots:
  void LineToBezZadnjegPiksela_data();
  void LineToBezZadnjegPiksela();
  void LineToNastavljaOdKrajnjeTacke();
  void OdsijecanjeCuvaPikseleUnutra_data();
  void OdsijecanjeCuvaPikseleUnutra();
  void RectangleOkvirOlovkomUnutraCetkom();
  void RectangleOdsijecaIzvanBitmape();
  void PikseliSuURasporeduRgb32();
};

void TestPlatno::LineToBezZadnjegPiksela_data() {
  QTest::addColumn<QPoint>("od");
  QTest::addColumn<QPoint>("doTacke");
  QTest::addColumn<QList<QPoint>>("pikseli");
  QTest::newRow("vodoravna udesno") << QPoint(1, 1) << QPoint(4, 1)
                                    << QList<QPoint>{{1, 1}, {2, 1}, {3, 1}};
  QTest::newRow("vodoravna ulijevo") << QPoint(4, 1) << QPoint(1, 1)
                                     << QList<QPoint>{{2, 1}, {3, 1}, {4, 1}};
  QTest::newRow("okomita nadolje") << QPoint(2, 0) << QPoint(2, 3)
                                   << QList<QPoint>{{2, 0}, {2, 1}, {2, 2}};
  QTest::newRow("dijagonala") << QPoint(0, 0) << QPoint(3, 3) << QList<QPoint>{{0, 0}, {1, 1}, {2, 2}};
  QTest::newRow("blaga, najblizi pikseli") << QPoint(0, 0) << QPoint(5, 2)
                                           << QList<QPoint>{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}};
  QTest::newRow("strma unazad, najblizi pikseli") << QPoint(4, 5) << QPoint(2, 0)
                                                  << QList<QPoint>{{2, 1}, {3, 2}, {3, 3}, {4, 4}, {4, 5}};
  QTest::newRow("u istu tacku ne crta nista") << QPoint(2, 2) << QPoint(2, 2) << QList<QPoint>{};
}

void TestPlatno::LineToBezZadnjegPiksela() {
  QFETCH(QPoint, od);
  QFETCH(QPoint, doTacke);
  QFETCH(QList<QPoint>, pikseli);
  TPlatno platno = CrnoPlatno(6, 6);
  NacrtajDuz(platno, od, doTacke);
  QCOMPARE(PikseliBoje(platno, clWhite), pikseli);
}

void TestPlatno::LineToNastavljaOdKrajnjeTacke() {
  TPlatno platno = CrnoPlatno(6, 6);
  NacrtajDuz(platno, QPoint(0, 0), QPoint(3, 0));
  platno.LineTo(3, 2);  // starts where the last one ended, so its first pixel is (3, 0)
  QCOMPARE(PikseliBoje(platno, clWhite), (QList<QPoint>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}}));
}

// A line drawn into a small bitmap leaves exactly the pixels that the same line
// leaves in the matching window of a bitmap large enough to hold all of it.
void TestPlatno::OdsijecanjeCuvaPikseleUnutra_data() {
  QTest::addColumn<QPoint>("od");
  QTest::addColumn<QPoint>("doTacke");
  QTest::addColumn<int>("ocekivanoUnutra");
  QTest::newRow("ulazi slijeva") << QPoint(-7, 2) << QPoint(4, 5) << 4;
  QTest::newRow("izlazi desno") << QPoint(3, 1) << QPoint(17, 8) << 7;
  QTest::newRow("preko ugla") << QPoint(-2, 9) << QPoint(9, -2) << 8;
  QTest::newRow("prolazi kroz cijelu") << QPoint(-5, -3) << QPoint(14, 12) << 10;
  QTest::newRow("sasvim iznad") << QPoint(-3, -4) << QPoint(12, -1) << 0;
  QTest::newRow("sasvim lijevo, dugacka") << QPoint(-9, -20) << QPoint(-1, 30) << 0;
}

void TestPlatno::OdsijecanjeCuvaPikseleUnutra() {
  QFETCH(QPoint, od);
  QFETCH(QPoint, doTacke);
  QFETCH(int, ocekivanoUnutra);
  constexpr int Pomak = 30;
  TPlatno malo = CrnoPlatno(10, 10);
  TPlatno veliko = CrnoPlatno(70, 70);
  NacrtajDuz(malo, od, doTacke);
  NacrtajDuz(veliko, od + QPoint(Pomak, Pomak), doTacke + QPoint(Pomak, Pomak));
  QList<QPoint> uProzoru;
  for (const QPoint& p : PikseliBoje(veliko, clWhite)) {
    const QPoint u = p - QPoint(Pomak, Pomak);
    if (u.x() >= 0 && u.x() < 10 && u.y() >= 0 && u.y() < 10) uProzoru.append(u);
  }
  QCOMPARE(PikseliBoje(malo, clWhite), uProzoru);
  QCOMPARE(uProzoru.size(), ocekivanoUnutra);
}

void TestPlatno::RectangleOkvirOlovkomUnutraCetkom() {
  TPlatno platno = CrnoPlatno(7, 6);
  platno.PostaviBojuOlovke(clWhite);
  platno.PostaviBojuCetke(clGray);
  platno.Rectangle(1, 1, 5, 5);
  QCOMPARE(PikseliBoje(platno, clGray), (QList<QPoint>{{2, 2}, {3, 2}, {2, 3}, {3, 3}}));
  QCOMPARE(PikseliBoje(platno, clWhite).size(), 12);
  QCOMPARE(platno.Piksel(4, 4), clWhite);  // the last row and column covered
  QCOMPARE(platno.Piksel(5, 4), clBlack);  // x2 and y2 themselves are not
  QCOMPARE(platno.Piksel(4, 5), clBlack);
}

void TestPlatno::RectangleOdsijecaIzvanBitmape() {
  TPlatno platno = CrnoPlatno(5, 5);
  platno.PostaviBojuOlovke(clWhite);
  platno.PostaviBojuCetke(clGray);
  platno.Rectangle(-2, -2, 3, 3);
  QCOMPARE(PikseliBoje(platno, clGray), (QList<QPoint>{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
  QCOMPARE(PikseliBoje(platno, clWhite), (QList<QPoint>{{2, 0}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}));
  platno.Rectangle(-32768, -32768, 32767, 32767);
  QCOMPARE(PikseliBoje(platno, clGray).size(), 25);
}

// The picture control shows the buffer as a QImage without converting it.
void TestPlatno::PikseliSuURasporeduRgb32() {
  TPlatno platno = CrnoPlatno(3, 1);
  platno.PostaviBojuOlovke(clRed);
  platno.MoveTo(0, 0);
  platno.LineTo(1, 0);
  platno.PostaviBojuOlovke(clAqua);
  platno.LineTo(2, 0);
  const QImage slika(reinterpret_cast<const uchar*>(platno.Pikseli().data()), 3, 1, 12,
                     QImage::Format_RGB32);
  QCOMPARE(slika.pixelColor(0, 0), QColor(255, 0, 0));
  QCOMPARE(slika.pixelColor(1, 0), QColor(0, 255, 255));
  QCOMPARE(slika.pixelColor(2, 0), QColor(0, 0, 0));
}

QTEST_APPLESS_MAIN(TestPlatno)
#include "test_platno.moc"
