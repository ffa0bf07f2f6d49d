// Pictures out and the help: the picture saved as PNG pixel for pixel, as SVG and PDF
// drawings that read back; a failed write said in the box; F1 opens the help.
#include <QApplication>
#include <QDir>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QToolButton>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "tests/pomocne_prozora.h"
#include "ui/glavni.h"
#include "ui/izvoz_slike.h"
#include "ui/pomoc.h"
#include "ui/slika.h"

namespace {

constexpr QSize VelicinaProzora(621, 265);

}  // namespace

class TestIzvoz : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void SlikaSeSprema_data();
  void SlikaSeSprema();
  void NeuspjeloSpremanjeUOkviru();
  void F1OtvaraPomoc();
  void NatpisiSeVideINeMjere();
  void KomandaCrtaPrilagodjenuSliku_data();
  void KomandaCrtaPrilagodjenuSliku();
  void KomandaPodGranicomVelicineCuvaSliku();

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<TSkladiste> skladiste_;
  TSnimacProzora poruke_;
  TZadaniBirac birac_;
  TZadaniBiracSpremanja biracSlike_;
  std::unique_ptr<TGlavniForm> forma_;
};

void TestIzvoz::init() {
  dir_ = std::make_unique<QTemporaryDir>();
  skladiste_ = std::make_unique<TSkladiste>();
  poruke_.Zapis.clear();
  forma_ = std::make_unique<TGlavniForm>('.', *skladiste_, poruke_, birac_);
  forma_->PostaviBiracSlike(biracSlike_);
  forma_->resize(VelicinaProzora);
  forma_->show();
  QVERIFY(QTest::qWaitForWindowExposed(forma_.get()));
  forma_->FormActivate();
  // The square (selected and reference: lime) and a line beside it.
  birac_.Ime = NapisiZapise(*dir_, QStringLiteral("crtez.plt"),
                            ZapisiKvadrata() + QStringList{"PU200 0;", "PD200 100;"});
  QTest::mouseClick(forma_->Button1, Qt::LeftButton);
  forma_->CheckBox1->setChecked(true);
  QCOMPARE(skladiste_->BrojLinija, 2);
}

void TestIzvoz::cleanup() {
  forma_.reset();
  skladiste_.reset();
  dir_.reset();
}

void TestIzvoz::SlikaSeSprema_data() {
  QTest::addColumn<QString>("ime");
  QTest::newRow("png") << "slika.png";
  QTest::newRow("svg") << "slika.SVG";
  QTest::newRow("pdf") << "slika.pdf";
}

// The PNG is the canvas itself; the SVG draws the same colours at the same places.
void TestIzvoz::SlikaSeSprema() {
  QFETCH(QString, ime);
  biracSlike_.Ime = dir_->filePath(ime);
  QTest::keyClick(forma_.get(), Qt::Key_S, Qt::ControlModifier);
  QCOMPARE(biracSlike_.Postavke.PodrazumijevaniNastavak, QStringLiteral("png"));
  QCOMPARE(biracSlike_.Postavke.PocetniFolder, dir_->path());
  QVERIFY(poruke_.Zapis.empty());
  QFile fajl(*biracSlike_.Ime);
  QVERIFY(fajl.open(QIODevice::ReadOnly));
  const QByteArray sadrzaj = fajl.readAll();
  const TPlatno& platno = forma_->Image1->Platno();
  const QSize velicina(platno.Width(), platno.Height());
  switch (VrstaSlike(ime)) {
    case TVrstaSlike::Png: {
      const QImage slika = QImage::fromData(sadrzaj, "PNG").convertToFormat(QImage::Format_RGB32);
      QCOMPARE(slika.size(), velicina);
      for (int y = 0; y < slika.height(); ++y)
        for (int x = 0; x < slika.width(); ++x)
          if (UBoju(slika.pixel(x, y)) != platno.Piksel(x, y)) QFAIL(qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
      break;
    }
    case TVrstaSlike::Svg: {
      QSvgRenderer svg(sadrzaj);
      QVERIFY(svg.isValid());
      QCOMPARE(svg.viewBox(), QRect(QPoint(0, 0), velicina));
      QImage slika(velicina, QImage::Format_RGB32);
      slika.fill(Qt::magenta);
      QPainter slikar(&slika);
      svg.render(&slikar);
      slikar.end();
      // Where the canvas has a line's colour, or the ground, the drawing has it too.
      int istih = 0;
      int linija = 0;
      for (int y = 0; y < slika.height(); ++y)
        for (int x = 0; x < slika.width(); ++x) {
          const TColor boja = platno.Piksel(x, y);
          if (boja == clBlack) continue;
          ++linija;
          if (UBoju(slika.pixel(x, y)) == boja) ++istih;
        }
      QVERIFY2(istih * 10 > linija * 9, qPrintable(QStringLiteral("%1 of %2").arg(istih).arg(linija)));
      QCOMPARE(UBoju(slika.pixel(velicina.width() / 2, 5)), clBlack);
      break;
    }
    case TVrstaSlike::Pdf:
      QVERIFY(sadrzaj.startsWith("%PDF-"));
      QVERIFY(sadrzaj.trimmed().endsWith("%%EOF"));
      break;
  }
}

void TestIzvoz::NeuspjeloSpremanjeUOkviru() {
  biracSlike_.Ime = dir_->path();  // a folder is never replaced
  forma_->SpremiSliku();
  QCOMPARE(poruke_.Zapis.size(), std::size_t{1});
  QVERIFY(QFileInfo(dir_->path()).isDir());
}

void TestIzvoz::F1OtvaraPomoc() {
  QTest::keyClick(forma_.get(), Qt::Key_F1);
  auto* pomoc = forma_->findChild<TProzorPomoci*>();
  QVERIFY(pomoc);
  QVERIFY(pomoc->isVisible());
  QCOMPARE(pomoc->Kartice->count(), 3);
  QCOMPARE(pomoc->Kartice->tabText(0), QStringLiteral("Tipke i klikovi"));
  pomoc->close();
  QTest::mouseClick(forma_->Button5, Qt::LeftButton);
  QVERIFY(pomoc->isVisible());
}

// An HP-GL plot's label is drawn where the plotter writes it, in a colour of its own,
// and is no line; hidden, the picture is that of the plot without it, pixel for pixel.
void TestIzvoz::NatpisiSeVideINeMjere() {
  const auto ucitaj = [&](const QString& ime, const QByteArray& plot) {
    QFile fajl(dir_->filePath(ime));
    QVERIFY(fajl.open(QIODevice::WriteOnly));
    fajl.write(plot);
    fajl.close();
    birac_.Ime = fajl.fileName();
    QTest::mouseClick(forma_->Button1, Qt::LeftButton);
  };
  const QByteArray crtez = "IN;SP1;PU0,0;PD6000,0,6000,1000,0,1000,0,0;";
  ucitaj(QStringLiteral("bez.hpgl"), crtez);
  QVERIFY(!forma_->CheckBox2->isEnabled());
  const std::vector<std::uint32_t> bezNatpisa(forma_->Image1->Platno().Pikseli().begin(),
                                               forma_->Image1->Platno().Pikseli().end());
  ucitaj(QStringLiteral("sa.hpgl"), crtez + "PU1000,300;SI1,1;LBNatpis\x03;");
  QCOMPARE(skladiste_->BrojLinija, 1);
  QCOMPARE(forma_->Oznake().size(), std::size_t{1});
  QVERIFY(forma_->CheckBox2->isEnabled() && forma_->CheckBox2->isChecked());
  const TPlatno& platno = forma_->Image1->Platno();
  int natpisa = 0;
  for (const std::uint32_t piksel : platno.Pikseli())
    if (const TColor boja = UBoju(piksel); boja != clBlack && boja != clWhite && boja != clGray && boja != clLime)
      ++natpisa;
  QVERIFY2(natpisa > 50, qPrintable(QString::number(natpisa)));
  forma_->CheckBox2->setChecked(false);
  QVERIFY(std::equal(bezNatpisa.begin(), bezNatpisa.end(), platno.Pikseli().begin(), platno.Pikseli().end()));
  // A record file has no labels.
  ucitaj(QStringLiteral("zapisi.plt"), "PU0 0;\r\nPD100 0;\r\n");
  QVERIFY(forma_->Oznake().empty());
  QVERIFY(!forma_->CheckBox2->isEnabled());
}

void TestIzvoz::KomandaCrtaPrilagodjenuSliku_data() {
  QTest::addColumn<QString>("ime");
  QTest::newRow("png") << "slika.png";
  QTest::newRow("svg") << "slika.svg";
  QTest::newRow("pdf") << "slika.pdf";
}

// plavora-mjere --slika hands its run to the picture's command: the table as always,
// and the picture the window shows fitted into the size given, the lines in their
// colours; the PNG pixel for pixel the window's fitted canvas of that size.
void TestIzvoz::KomandaCrtaPrilagodjenuSliku() {
  QFETCH(QString, ime);
  const QString slika = dir_->filePath(ime);
  QProcess komanda;
  komanda.start(QStringLiteral(PLAVORA_MJERE_PROGRAM),
                {QStringLiteral("--slika"), slika, QStringLiteral("--velicina"), QStringLiteral("621x188"),
                 QStringLiteral("--linija"), QStringLiteral("2"), *birac_.Ime});
  QVERIFY(komanda.waitForFinished(30000));
  QCOMPARE(komanda.exitCode(), 0);
  QVERIFY(komanda.readAllStandardOutput().startsWith("linija\t"));
  QFile fajl(slika);
  QVERIFY(fajl.open(QIODevice::ReadOnly));
  const QByteArray sadrzaj = fajl.readAll();
  if (VrstaSlike(ime) == TVrstaSlike::Pdf) {
    QVERIFY(sadrzaj.startsWith("%PDF-"));
    return;
  }
  QImage nacrtana(QSize(621, 188), QImage::Format_RGB32);
  if (VrstaSlike(ime) == TVrstaSlike::Svg) {
    QSvgRenderer svg(sadrzaj);
    QVERIFY(svg.isValid());
    QPainter slikar(&nacrtana);
    svg.render(&slikar);
  } else {
    nacrtana = QImage::fromData(sadrzaj, "PNG").convertToFormat(QImage::Format_RGB32);
  }
  // The window at the designed size draws the same picture: line 2 yellow, line 1 aqua.
  forma_->SpeedButton2->click();
  const TPlatno& platno = forma_->Image1->Platno();
  QCOMPARE(QSize(platno.Width(), platno.Height()), nacrtana.size());
  int razlika = 0;
  for (int y = 0; y < nacrtana.height(); ++y)
    for (int x = 0; x < nacrtana.width(); ++x)
      if (UBoju(nacrtana.pixel(x, y)) != platno.Piksel(x, y)) ++razlika;
  if (VrstaSlike(ime) == TVrstaSlike::Png) QCOMPARE(razlika, 0);
  else QVERIFY2(razlika < nacrtana.width() * nacrtana.height() / 50, qPrintable(QString::number(razlika)));
}

// Under a limit on the size of files (ulimit -f) the picture's write fails and says why,
// and the picture saved before stays: no signal ends the command half way.
void TestIzvoz::KomandaPodGranicomVelicineCuvaSliku() {
  const QString slika = dir_->filePath(QStringLiteral("slika.png"));
  const QByteArray stara = "stara slika";
  {
    QFile fajl(slika);
    QVERIFY(fajl.open(QIODevice::WriteOnly));
    fajl.write(stara);
  }
  QProcess komanda;
  komanda.setChildProcessModifier([] {
    rlimit granica{};
    getrlimit(RLIMIT_FSIZE, &granica);
    granica.rlim_cur = 256;  // bytes: less than any picture of this size
    setrlimit(RLIMIT_FSIZE, &granica);
  });
  komanda.start(QStringLiteral(PLAVORA_MJERE_PROGRAM),
                {QStringLiteral("--slika"), slika, QStringLiteral("--velicina"), QStringLiteral("621x188"), *birac_.Ime});
  QVERIFY(komanda.waitForFinished(30000));
  QCOMPARE(komanda.exitStatus(), QProcess::NormalExit);
  QCOMPARE(komanda.exitCode(), 2);
  QCOMPARE(QString::fromUtf8(komanda.readAllStandardError()),
           QStringLiteral("plavora-mjere: %1: --slika %2: slika nije spremljena: File too large\n").arg(*birac_.Ime, slika));
  QFile fajl(slika);
  QVERIFY(fajl.open(QIODevice::ReadOnly));
  QCOMPARE(fajl.readAll(), stara);
  QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden),
           (QStringList{QStringLiteral("crtez.plt"), QStringLiteral("slika.png")}));
}

QTEST_MAIN(TestIzvoz)
#include "test_izvoz.moc"
