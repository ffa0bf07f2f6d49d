// The window's handlers one at a time: what arrives while a box is open waits for the
// handler that opened it; and a long load's progress dialog with Cancel.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/osnova/tekstovi.h"
#include "tests/neuspjela_alokacija.h"
#include "tests/pomocne_prozora.h"
#include "ui/glavni.h"
#include "ui/slika.h"

namespace {

using namespace std::chrono_literals;

// The window's messages recorded, each box "open" while the test's hook runs in it,
// as a modal box runs the window's events: the hook stands for what the user does then.
class TOkviriSaZbivanjem final : public TSnimacZa<TPorukeProzora> {
 public:
  void PrikaziPoruku(const std::string& tekst) override {
    TSnimacZa::PrikaziPoruku(tekst);
    Otvori();
  }
  void PrikaziOkvir(const std::string& tekst, const std::string& naslov, unsigned zastavice) override {
    TSnimacZa::PrikaziOkvir(tekst, naslov, zastavice);
    Otvori();
  }
  void PrikaziGresku(const std::string& tekst) override {
    Zapis.push_back(ZapisGreske(tekst));
    Otvori();
  }

  int NajviseOtvorenih = 0;
  // Runs once, in the first box opened after it is set.
  std::function<void()> Zbivanje;

 private:
  void Otvori() {
    ++otvorenih_;
    NajviseOtvorenih = std::max(NajviseOtvorenih, otvorenih_);
    if (const std::function<void()> zbivanje = std::exchange(Zbivanje, nullptr)) zbivanje();
    --otvorenih_;
  }
  int otvorenih_ = 0;
};

// The picture starts at row 77; a window 92 high leaves it 15 rows, fewer than the
// margin of the fit.
constexpr int VisinaBezMjesta = 92;

}  // namespace

class TestRukovaoci : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void CuvarDrziRedoslijed();
  void PromjeneVelicineDokJeGreskaOtvorena_data();
  void PromjeneVelicineDokJeGreskaOtvorena();
  void PromjenaVelicineTokomUpozorenjaCekaUcitavanje();
  void NeuspjelaVelicinaSlikeCuvaSliku();
  void NapredakSePrikazujePoslijeKasnjenja();
  void OtkazivanjeBezPomakaTrake();
  void OtkazanoUcitavanje_data();
  void OtkazanoUcitavanje();

 private:
  QString NapisiFajl(const QString& ime, const QByteArray& sadrzaj);
  void Ucitaj(const QString& putanja);
  void PromijeniVelicinu(int visina);
  TColor Piksel(int x, int y) const { return forma_->Image1->Platno().Piksel(x, y); }

  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<TSkladiste> skladiste_;
  TOkviriSaZbivanjem okviri_;
  TZadaniBirac birac_;
  std::unique_ptr<TGlavniForm> forma_;
};

void TestRukovaoci::init() {
  dir_ = std::make_unique<QTemporaryDir>();
  skladiste_ = std::make_unique<TSkladiste>();
  okviri_ = TOkviriSaZbivanjem();
  birac_ = TZadaniBirac();
  forma_ = std::make_unique<TGlavniForm>('.', *skladiste_, okviri_, birac_);
  forma_->resize(621, 265);
  forma_->show();
  if (!QTest::qWaitForWindowExposed(forma_.get())) qWarning("window not exposed");
  forma_->FormActivate();
}

void TestRukovaoci::cleanup() {
  forma_.reset();
  skladiste_.reset();
  dir_.reset();
}

QString TestRukovaoci::NapisiFajl(const QString& ime, const QByteArray& sadrzaj) {
  const QString putanja = dir_->filePath(ime);
  QFile fajl(putanja);
  if (!fajl.open(QIODevice::WriteOnly) || fajl.write(sadrzaj) != sadrzaj.size())
    qFatal("cannot write %s", qPrintable(putanja));
  return putanja;
}

void TestRukovaoci::Ucitaj(const QString& putanja) {
  birac_.Ime = putanja;
  QTest::mouseClick(forma_->Button1, Qt::LeftButton);
}

// As the window manager does it: the event comes in the event loop that runs then.
void TestRukovaoci::PromijeniVelicinu(int visina) {
  forma_->resize(621, visina);
  QCoreApplication::processEvents();
}

// What arrives while a handler runs waits in its order; re-fits asked for meanwhile
// are one, and one asked for after it ran is another.
void TestRukovaoci::CuvarDrziRedoslijed() {
  TCuvarRukovalaca cuvar;
  QStringList redom;
  cuvar.Pokreni([&] {
    redom << "prvi";
    cuvar.PokreniPrilagodjavanje([&] { redom << "prilagodi"; });
    cuvar.Pokreni([&] {
      redom << "drugi";
      cuvar.PokreniPrilagodjavanje([&] { redom << "prilagodi opet"; });
    });
    cuvar.PokreniPrilagodjavanje([&] { redom << "ne"; });
    redom << "kraj prvog";
  });
  cuvar.Pokreni([&] { redom << "sam"; });
  QCOMPARE(redom, (QStringList{"prvi", "kraj prvog", "prilagodi", "drugi", "prilagodi opet", "sam"}));
}

// A flat line 65534 wide and 1 high: in a picture lower than the margin the scale is
// negative and a whole number, and its ends fall outside 16 bits, "Range check error".
// Six resizes while that box is open are one re-fit after it closes, at the last size.
void TestRukovaoci::PromjeneVelicineDokJeGreskaOtvorena_data() {
  QTest::addColumn<int>("zadnjaVisina");
  QTest::addColumn<int>("okvira");
  QTest::newRow("zadnja opet visoka: jedan okvir, slika na novoj velicini") << 300 << 1;
  QTest::newRow("zadnja i dalje niska: drugi okvir tek poslije prvog") << VisinaBezMjesta + 1 << 2;
}

void TestRukovaoci::PromjeneVelicineDokJeGreskaOtvorena() {
  QFETCH(int, zadnjaVisina);
  QFETCH(int, okvira);
  Ucitaj(NapisiFajl("ravna.plt", "PU-32767 0;\r\nPD32767 1;\r\n"));
  QVERIFY(okviri_.Zapis.empty());
  okviri_.Zbivanje = [&] {
    for (int visina : {VisinaBezMjesta - 2, 200, VisinaBezMjesta + 3, 150, VisinaBezMjesta, zadnjaVisina})
      PromijeniVelicinu(visina);
  };
  PromijeniVelicinu(VisinaBezMjesta);
  QTRY_COMPARE(okviri_.Zapis.size(), std::size_t(okvira));
  QCOMPARE(okviri_.NajviseOtvorenih, 1);
  QCOMPARE(okviri_.Zapis, std::vector<std::string>(std::size_t(okvira), ZapisGreske("Range check error")));
  QCOMPARE(forma_->Image1->Platno().Height(), zadnjaVisina - 77);
  if (zadnjaVisina == 300) QCOMPARE(Piksel(300, 112), clLime);  // the line at the scale 0.0092
}

// More than 1000 lines: the warning comes in the middle of the read. The resize made
// while it is open waits until the load is done, then fits what was loaded.
void TestRukovaoci::PromjenaVelicineTokomUpozorenjaCekaUcitavanje() {
  QByteArray sadrzaj;
  for (int i = 0; i <= MaksLinija; ++i) sadrzaj += QStringLiteral("PU-500 %1;\r\nPD500 %1;\r\n").arg(i).toLatin1();
  const std::vector<std::uint32_t> prije(forma_->Image1->Platno().Pikseli().begin(),
                                         forma_->Image1->Platno().Pikseli().end());
  bool slikaNetaknuta = false;
  okviri_.Zbivanje = [&] {
    PromijeniVelicinu(377);
    slikaNetaknuta = std::ranges::equal(forma_->Image1->Platno().Pikseli(), prije);
  };
  Ucitaj(NapisiFajl("mnogo.plt", sadrzaj));
  QCOMPARE(okviri_.Zapis, (std::vector<std::string>{ZvukUpozorenja, UpozorenjeLinija}));
  QVERIFY(slikaNetaknuta);
  QCOMPARE(skladiste_->BrojLinija, 1000);
  QCOMPARE(forma_->Image1->Platno().Height(), 300);
  // 1000 rows of the drawing in (300 - 21) pixels: line 1 at the bottom, 10 pixels up.
  QCOMPARE(Piksel(310, 290), clLime);
}

// No memory for the picture of a larger window: "Out of memory", and the picture keeps
// its size, so that the next selection step draws inside it.
void TestRukovaoci::NeuspjelaVelicinaSlikeCuvaSliku() {
  Ucitaj(NapisiFajl("tri.plt", "PU0 0;\r\nPD600 0;\r\nPU0 50;\r\nPD600 50;\r\nPU0 100;\r\nPD600 100;\r\n"));
  {
    TNeuspjelaAlokacija bezMemorije(4 << 20);
    forma_->resize(3000, 2000);
    QTRY_VERIFY(!okviri_.Zapis.empty());
  }
  QCOMPARE(forma_->Image1->Platno().Width(), 621);
  QCOMPARE(forma_->Image1->Platno().Height(), 188);
  QCOMPARE(forma_->Image1->size(), QSize(621, 188));
  QTest::mouseClick(forma_->SpeedButton2, Qt::LeftButton);
  QCOMPARE(Piksel(300, 94), clYellow);
  QCOMPARE(Piksel(300, 144), clAqua);
  QCOMPARE(okviri_.Zapis, std::vector<std::string>{ZapisGreske("Out of memory")});
}

// The dialog waits about half a second, then shows the share read; Cancel stops.
void TestRukovaoci::NapredakSePrikazujePoslijeKasnjenja() {
  std::chrono::steady_clock::time_point sada{};
  TNapredakUcitavanja napredak(forma_.get(), [&] { return sada; });
  sada += 400ms;
  QVERIFY(napredak.Nastavi(1 << 18, 10 << 20));
  QVERIFY(!napredak.Dijalog());
  sada += 200ms;
  QVERIFY(napredak.Nastavi(2 << 18, 10 << 20));
  QProgressDialog* dijalog = napredak.Dijalog();
  QVERIFY(dijalog);
  QVERIFY(dijalog->isVisible());
  QVERIFY(dijalog->isModal());
  QCOMPARE(dijalog->value(), 8);  // in 64 KiB
  QCOMPARE(dijalog->maximum(), 161);
  QCOMPARE(dijalog->labelText(), QStringLiteral("Ucitavanje..."));
  QVERIFY(napredak.Nastavi(3 << 18, 10 << 20));
  QCOMPARE(dijalog->value(), 12);
  dijalog->cancel();
  QVERIFY(!napredak.Nastavi(4 << 18, 10 << 20));
}

// A slow load that stays within one 64 KiB step of the bar, as a small file of costly
// commands does, still runs the dialog's events: a click on Cancel is seen at the next
// question after a twentieth of a second, and no sooner.
void TestRukovaoci::OtkazivanjeBezPomakaTrake() {
  std::chrono::steady_clock::time_point sada{};
  TNapredakUcitavanja napredak(forma_.get(), [&] { return sada; });
  sada += 600ms;
  QVERIFY(napredak.Nastavi(1000, 100'000));
  QProgressDialog* dijalog = napredak.Dijalog();
  QVERIFY(dijalog);
  QMetaObject::invokeMethod(dijalog, &QProgressDialog::cancel, Qt::QueuedConnection);
  sada += 10ms;
  QVERIFY(napredak.Nastavi(2000, 100'000));
  sada += 50ms;
  QVERIFY(!napredak.Nastavi(3000, 100'000));
}

// 200 lines of 400 vertices, about 2 MB: the reader asks between its 256 KiB blocks.
// The clock steps a second at every question, so the dialog shows at the first block.
void TestRukovaoci::OtkazanoUcitavanje_data() {
  QTest::addColumn<bool>("otkazi");
  QTest::addColumn<bool>("satIde");
  QTest::addColumn<int>("linija");
  QTest::newRow("otkazano: prethodni crtez ostaje, bez okvira") << true << true << 3;
  QTest::newRow("dijalog do kraja ucitavanja") << false << true << 200;
  QTest::newRow("brzo ucitavanje bez dijaloga") << true << false << 200;
}

void TestRukovaoci::OtkazanoUcitavanje() {
  QFETCH(bool, otkazi);
  QFETCH(bool, satIde);
  QFETCH(int, linija);
  Ucitaj(NapisiFajl("tri.plt", "PU0 0;\r\nPD600 0;\r\nPU0 50;\r\nPD600 50;\r\nPU0 100;\r\nPD600 100;\r\n"));
  QTest::keyClicks(forma_->Edit3, QStringLiteral("10"));
  QByteArray sadrzaj;
  for (int i = 0; i < 200; ++i) {
    sadrzaj += QStringLiteral("PU0 %1;\r\n").arg(i * 10).toLatin1();
    for (int j = 1; j < 400; ++j) sadrzaj += QStringLiteral("PD%1 %2;\r\n").arg(j * 50).arg(i * 10).toLatin1();
  }
  std::chrono::steady_clock::time_point sada{};
  forma_->SatNapretka = [&] { return sada += (satIde ? 1s : 0s); };
  int dijaloga = 0;
  QTimer korisnik;
  connect(&korisnik, &QTimer::timeout, [&] {
    if (auto* dijalog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget())) {
      ++dijaloga;
      if (otkazi) dijalog->cancel();
    }
  });
  korisnik.start(0);
  Ucitaj(NapisiFajl("veliki.plt", sadrzaj));
  korisnik.stop();
  QCOMPARE(dijaloga > 0, satIde);
  QCOMPARE(skladiste_->BrojLinija, linija);
  QVERIFY(okviri_.Zapis.empty());
  QVERIFY(!QApplication::activeModalWidget());
  QCOMPARE(skladiste_->IzabranaLinija, 1);
  QCOMPARE(forma_->Edit1->text(), QStringLiteral("1 / %1").arg(linija));
  QCOMPARE(forma_->Edit4->text(), QStringLiteral("10.00000"));
  QVERIFY(forma_->SpeedButton2->isEnabled());
  if (linija == 3) {
    QCOMPARE(Piksel(300, 144), clLime);  // the three lines stay, line 1 selected
    return;
  }
  QCOMPARE(Piksel(300, 144), clBlack);  // the three lines are gone
  QCOMPARE(Piksel(300, 124), clLime);   // line 1 of the new drawing, at the scale 0.03
}

QTEST_MAIN(TestRukovaoci)
#include "test_rukovaoci.moc"
