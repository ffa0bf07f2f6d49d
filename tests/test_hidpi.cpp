// The window on a screen of scaled pixels (QT_SCALE_FACTOR, 1.25, 1.5 or 2): the
// canvas has the screen's pixels, so a line is one of them wide, the frame lies on
// the canvas's outermost pixels, and a click lands where the line is shown.
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "tests/pomocne_prozora.h"
#include "ui/glavni.h"
#include "ui/slika.h"

class TestHidpi : public QObject {
  Q_OBJECT

 private slots:
  void PlatnoUPikselimaEkrana();
};

// Two lines 600 long, 100 apart, in a picture of 621 x 188 logical pixels.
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
  const qreal omjer = forma.devicePixelRatioF();
  QCOMPARE(omjer, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
  QTest::mouseClick(forma.Button1, Qt::LeftButton);
  const TPlatno& platno = forma.Image1->Platno();
  QCOMPARE(forma.Image1->size(), QSize(621, 188));
  QCOMPARE(QSize(platno.Width(), platno.Height()), QSize(qRound(621 * omjer), qRound(188 * omjer)));
  const int sirina = platno.Width();
  const int visina = platno.Height();
  QCOMPARE(platno.Piksel(sirina / 2, visina - 1), clWhite);
  QCOMPARE(platno.Piksel(sirina - 1, visina / 2), clWhite);
  // Each line is one device pixel high, in its colour: lime the selected one, gray
  // the other, about 100 x the scale higher.
  QList<int> lime, sivi;
  for (int y = 1; y < visina - 1; ++y) {
    if (platno.Piksel(sirina / 2, y) == clLime) lime.append(y);
    if (platno.Piksel(sirina / 2, y) == clGray) sivi.append(y);
  }
  QCOMPARE(lime.size(), 1);
  QCOMPARE(sivi.size(), 1);
  const long double razmjera = UcitajReal48(skladiste.Razmjera);
  QVERIFY(std::abs(lime[0] - sivi[0] - 100 * razmjera) <= 1);
  // A click on the logical pixel where the gray line is shown picks it.
  QTest::mouseClick(forma.Image1, Qt::LeftButton, {}, QPoint(300, qRound(sivi[0] / omjer)));
  QCOMPARE(forma.Edit1->text(), QStringLiteral("2 / 2"));
}

QTEST_MAIN(TestHidpi)
#include "test_hidpi.moc"
