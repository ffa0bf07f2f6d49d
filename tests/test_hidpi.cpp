// The window on a screen of twice the pixels (QT_SCALE_FACTOR=2): the canvas has the
// screen's pixels, so a line is one of them wide, and a click lands where it is shown.
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "tests/pomocne_prozora.h"
#include "ui/glavni.h"
#include "ui/slika.h"

class TestHidpi : public QObject {
  Q_OBJECT

 private slots:
  void PlatnoUPikselimaEkrana();
};

// 621 x 265 logical: the picture 621 x 188 has a canvas of 1242 x 376, and the
// drawing 600 x 100 is fitted to it at the scale 2.
void TestHidpi::PlatnoUPikselimaEkrana() {
  QTemporaryDir dir;
  const QString putanja = dir.filePath(QStringLiteral("dvije.plt"));
  QFile fajl(putanja);
  QVERIFY(fajl.open(QIODevice::WriteOnly));
  fajl.write("PU0 0;\r\nPD600 0;\r\nPU0 100;\r\nPD600 100;\r\n");
  fajl.close();
  TSkladiste skladiste;
  TSnimacProzora poruke;
  TZadaniBirac birac;
  birac.Ime = putanja;
  TGlavniForm forma('.', skladiste, poruke, birac);
  forma.resize(621, 265);
  forma.show();
  QVERIFY(QTest::qWaitForWindowExposed(&forma));
  forma.FormActivate();
  QCOMPARE(forma.devicePixelRatioF(), 2.0);
  QTest::mouseClick(forma.Button1, Qt::LeftButton);
  const TPlatno& platno = forma.Image1->Platno();
  QCOMPARE(forma.Image1->size(), QSize(621, 188));
  QCOMPARE(QSize(platno.Width(), platno.Height()), QSize(1242, 376));
  // The frame is the canvas's outermost rows and columns: its bottom row is there.
  QCOMPARE(platno.Piksel(600, 375), clWhite);
  QCOMPARE(platno.Piksel(1241, 200), clWhite);
  // The scale 1221 / 600 = 2.035 (the y ratio 355 / 100 is larger): line 1 at row
  // 376 - Round((376 - 203.5) / 2) = 290, one device pixel high.
  int lime = 0;
  for (int y = 1; y < platno.Height() - 1; ++y)
    if (platno.Piksel(600, y) == clLime) ++lime;
  QCOMPARE(lime, 1);
  QCOMPARE(platno.Piksel(600, 290), clLime);
  // Line 2 about 2.035 x 100 rows higher, one device pixel high too: a click on the
  // logical half of its row picks it.
  QList<int> sivi;
  for (int y = 1; y < platno.Height() - 1; ++y)
    if (platno.Piksel(600, y) == clGray) sivi.append(y);
  QCOMPARE(sivi.size(), 1);
  QVERIFY(std::abs(sivi[0] - 86) <= 1);
  QTest::mouseClick(forma.Image1, Qt::LeftButton, {}, QPoint(300, sivi[0] / 2));
  QCOMPARE(forma.Edit1->text(), QStringLiteral("2 / 2"));
}

QTEST_MAIN(TestHidpi)
#include "test_hidpi.moc"
