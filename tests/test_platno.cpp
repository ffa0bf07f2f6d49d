// The canvas: lines without their last pixel, clipping, rectangles, the bitmap layout,
// what a failed or a smaller size leaves.
#include <QImage>
#include <QList>
#include <QPoint>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <vector>

#include "tests/neuspjela_alokacija.h"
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

void NacrtajDuz(TPlatno& platno, QPoint od, QPoint doTacke, TColor boja = clWhite) {
  platno.PostaviBojuOlovke(boja);
  platno.MoveTo(static_cast<std::int16_t>(od.x()), static_cast<std::int16_t>(od.y()));
  platno.LineTo(static_cast<std::int16_t>(doTacke.x()), static_cast<std::int16_t>(doTacke.y()));
}

// The walk without clipping, pixel by pixel from end to end: the pixels of the line
// from `od` to `doTacke` that lie in a bitmap of the given size.
QList<QPoint> PikseliCijelogHoda(QPoint od, QPoint doTacke, int sirina, int visina) {
  const int dx = std::abs(doTacke.x() - od.x());
  const int dy = -std::abs(doTacke.y() - od.y());
  const int korakX = od.x() < doTacke.x() ? 1 : -1;
  const int korakY = od.y() < doTacke.y() ? 1 : -1;
  int greska = dx + dy;
  QPoint p = od;
  QList<QPoint> pikseli;
  while (p != doTacke) {
    if (p.x() >= 0 && p.x() < sirina && p.y() >= 0 && p.y() < visina) pikseli.append(p);
    const int dvostruka = 2 * greska;
    if (dvostruka >= dy) {
      greska += dy;
      p.rx() += korakX;
    }
    if (dvostruka <= dx) {
      greska += dx;
      p.ry() += korakY;
    }
  }
  std::sort(pikseli.begin(), pikseli.end(), [](QPoint a, QPoint b) {
    return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
  });
  return pikseli;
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
  void OdsijecanjeSvihDuziOkoMaleBitmape();
  void OdsijecanjeDugackihDuzi_data();
  void OdsijecanjeDugackihDuzi();
  void PojasDajeSvojeRedoveCijeleDuzi();
  void NeuspjelaVelicinaCuvaBitmapu();
  void ManjaVelicinaVracaMemoriju_data();
  void ManjaVelicinaVracaMemoriju();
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

// Every segment between two points of a square reaching 12 pixels beyond a 7 x 5
// bitmap on every side, against the same segment in a bitmap that holds all of it,
// where the walk needs no clipping.
void TestPlatno::OdsijecanjeSvihDuziOkoMaleBitmape() {
  constexpr int Sirina = 7;
  constexpr int Visina = 5;
  constexpr int Izvan = 12;
  constexpr int Pomak = Izvan + 1;
  TPlatno malo = CrnoPlatno(Sirina, Visina);
  TPlatno veliko = CrnoPlatno(Sirina + 2 * Pomak, Visina + 2 * Pomak);
  QList<QPoint> tacke;
  for (int y = -Izvan; y < Visina + Izvan; ++y)
    for (int x = -Izvan; x < Sirina + Izvan; ++x) tacke.append(QPoint(x, y));
  const QPoint pomak(Pomak, Pomak);
  int razlicitih = 0;
  for (const QPoint& od : tacke) {
    for (const QPoint& doTacke : tacke) {
      NacrtajDuz(malo, od, doTacke);
      NacrtajDuz(veliko, od + pomak, doTacke + pomak);
      bool jednako = true;
      for (int y = 0; y < Visina; ++y)
        for (int x = 0; x < Sirina; ++x)
          jednako = jednako && malo.Piksel(x, y) == veliko.Piksel(x + Pomak, y + Pomak);
      if (!jednako && ++razlicitih <= 5)
        qWarning("(%d, %d) - (%d, %d) differs", od.x(), od.y(), doTacke.x(), doTacke.y());
      NacrtajDuz(malo, od, doTacke, clBlack);
      NacrtajDuz(veliko, od + pomak, doTacke + pomak, clBlack);
    }
  }
  QCOMPARE(razlicitih, 0);
}

// Segments from far outside to far outside, up to the ends of the 16-bit range.
void TestPlatno::OdsijecanjeDugackihDuzi_data() {
  QTest::addColumn<QPoint>("od");
  QTest::addColumn<QPoint>("doTacke");
  QTest::newRow("vodoravna preko cijelog opsega") << QPoint(-32768, 2) << QPoint(32767, 3);
  QTest::newRow("okomita preko cijelog opsega") << QPoint(3, 32767) << QPoint(4, -32768);
  QTest::newRow("dijagonala preko cijelog opsega") << QPoint(-32768, -32768) << QPoint(32767, 32767);
  QTest::newRow("blaga kroz bitmapu") << QPoint(-32768, -130) << QPoint(32767, 140);
  QTest::newRow("strma kroz bitmapu") << QPoint(-20, 32767) << QPoint(25, -32768);
  QTest::newRow("blaga koja ulazi i ostaje") << QPoint(-30001, -1201) << QPoint(5, 3);
  QTest::newRow("strma koja izlazi") << QPoint(2, 1) << QPoint(-7, -32768);
  QTest::newRow("blaga koja promasuje ugao") << QPoint(-32768, -4000) << QPoint(32767, 4000);
}

void TestPlatno::OdsijecanjeDugackihDuzi() {
  QFETCH(QPoint, od);
  QFETCH(QPoint, doTacke);
  TPlatno platno = CrnoPlatno(7, 5);
  NacrtajDuz(platno, od, doTacke);
  QCOMPARE(PikseliBoje(platno, clWhite), PikseliCijelogHoda(od, doTacke, 7, 5));
}

// Every segment between two points around a 7 x 5 bitmap, drawn into each band of one,
// two and three rows: the band holds exactly the whole line's pixels in its rows, and
// nothing in any other row.
void TestPlatno::PojasDajeSvojeRedoveCijeleDuzi() {
  constexpr int Sirina = 7;
  constexpr int Visina = 5;
  constexpr int Izvan = 6;
  TPlatno cijelo = CrnoPlatno(Sirina, Visina);
  TPlatno pojasi = CrnoPlatno(Sirina, Visina);
  QList<QPoint> tacke;
  for (int y = -Izvan; y < Visina + Izvan; ++y)
    for (int x = -Izvan; x < Sirina + Izvan; ++x) tacke.append(QPoint(x, y));
  int razlicitih = 0;
  for (const QPoint& od : tacke) {
    for (const QPoint& doTacke : tacke) {
      NacrtajDuz(cijelo, od, doTacke);
      for (int redova = 1; redova <= 3; ++redova) {
        for (int prvi = 0; prvi < Visina; prvi += redova) {
          TPojasPlatna pojas(pojasi, prvi, prvi + redova);
          pojas.PostaviBojuOlovke(clWhite);
          pojas.MoveTo(static_cast<std::int16_t>(od.x()), static_cast<std::int16_t>(od.y()));
          pojas.LineTo(static_cast<std::int16_t>(doTacke.x()), static_cast<std::int16_t>(doTacke.y()));
          bool jednako = true;
          for (int y = 0; y < Visina; ++y) {
            for (int x = 0; x < Sirina; ++x) {
              const TColor ocekivana = y >= prvi && y < prvi + redova ? cijelo.Piksel(x, y) : clBlack;
              jednako = jednako && pojasi.Piksel(x, y) == ocekivana;
            }
          }
          if (!jednako && ++razlicitih <= 5)
            qWarning("(%d, %d) - (%d, %d) in rows %d..%d differs", od.x(), od.y(), doTacke.x(), doTacke.y(), prvi,
                     prvi + redova - 1);
          pojasi.Rectangle(0, 0, Sirina, Visina);
        }
      }
      NacrtajDuz(cijelo, od, doTacke, clBlack);
    }
  }
  QCOMPARE(razlicitih, 0);
}

// With no memory for a larger bitmap the canvas keeps its size and pixels, and what
// is drawn next stays inside them (the sanitizer build reports any write outside).
void TestPlatno::NeuspjelaVelicinaCuvaBitmapu() {
  TPlatno platno = CrnoPlatno(20, 10);
  NacrtajDuz(platno, QPoint(0, 0), QPoint(20, 10));
  const std::vector<std::uint32_t> prije(platno.Pikseli().begin(), platno.Pikseli().end());
  {
    TNeuspjelaAlokacija bezMemorije(1 << 20);
    QVERIFY_THROWS_EXCEPTION(std::bad_alloc, platno.SetSize(4000, 3000));
    QCOMPARE(bezMemorije.Odbijene(), 1);
  }
  QCOMPARE(platno.Width(), 20);
  QCOMPARE(platno.Height(), 10);
  QVERIFY(std::ranges::equal(platno.Pikseli(), prije));
  platno.PostaviBojuOlovke(clWhite);
  platno.PostaviBojuCetke(clGray);
  platno.Rectangle(-32768, -32768, 32767, 32767);
  NacrtajDuz(platno, QPoint(-32768, 32767), QPoint(32767, -32768));
  QCOMPARE(PikseliBoje(platno, clGray).size() + PikseliBoje(platno, clWhite).size(), 200);
  platno.SetSize(4000, 3000);
  QCOMPARE(platno.Pikseli().size(), std::size_t{12'000'000});
}

// What a picture shrunk from 2000 x 1000 holds.
void TestPlatno::ManjaVelicinaVracaMemoriju_data() {
  QTest::addColumn<int>("sirina");
  QTest::addColumn<int>("visina");
  QTest::addColumn<qsizetype>("bajtova");
  QTest::newRow("manja") << 20 << 10 << qsizetype{800};
  QTest::newRow("prazna") << 0 << 10 << qsizetype{0};
  QTest::newRow("negativna") << -5 << -5 << qsizetype{0};
  QTest::newRow("ista") << 2000 << 1000 << qsizetype{8'000'000};
}

void TestPlatno::ManjaVelicinaVracaMemoriju() {
  QFETCH(int, sirina);
  QFETCH(int, visina);
  QFETCH(qsizetype, bajtova);
  TPlatno platno = CrnoPlatno(2000, 1000);
  platno.SetSize(static_cast<std::int16_t>(sirina), static_cast<std::int16_t>(visina));
  QCOMPARE(static_cast<qsizetype>(platno.ZauzetaMemorija()), bajtova);
  QCOMPARE(platno.BojaCetke(), clBlack);
  if (bajtova > 0) QCOMPARE(platno.Piksel(sirina - 1, visina - 1), clBlack);  // filled with the brush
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
