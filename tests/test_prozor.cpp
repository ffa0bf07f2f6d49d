// The window for long sessions: whole box texts, the band's layout, the title, opening
// by drop, picking and stepping lines with the mouse and the keys, the typed line
// number, the marked reference text, zoom and pan. A fresh store, a recorder for the
// messages and a chooser that answers what the test says.
#include <QApplication>
#include <QCheckBox>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include <fcntl.h>
#include <unistd.h>

#include <memory>
#include <string_view>

#include "tests/pomocne_prozora.h"
#include "ui/glavni.h"
#include "ui/naslov.h"
#include "ui/raspored.h"
#include "ui/slika.h"
#include "ui/statusna_traka.h"
#include "ui/tabela_rezultata.h"

namespace {

// Client 621 x 265: the picture below the result row is 621 x 188, and a drawing
// 600 x 100 is at the scale 1 with plotter (0, 0) at pixel (10, 144).
constexpr QSize VelicinaProzora(621, 265);

// Horizontal lines 600 long, line k at plotter y = 4 (k - 1): at the scale 1 they are
// the picture's rows 144 - 4 (k - 1).
QStringList Vodoravne(int broj) {
  QStringList redovi;
  for (int k = 0; k < broj; ++k) {
    redovi << QStringLiteral("PU0 %1;").arg(4 * k) << QStringLiteral("PD600 %1;").arg(4 * k);
  }
  return redovi;
}


// The dark pixels of a box's text inside its frame.
int TamniPikseli(QWidget* kontrola) {
  const QImage slika = kontrola->grab().toImage();
  int broj = 0;
  for (int y = 3; y < slika.height() - 3; ++y)
    for (int x = 3; x < slika.width() - 3; ++x)
      if (qGray(slika.pixel(x, y)) < 96) ++broj;
  return broj;
}

}  // namespace

class TestProzor : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void PoljaPokazujuCijeliTekst();
  void NajmanjaVelicinaCuvaKontrole_data();
  void NajmanjaVelicinaCuvaKontrole();
  void NaslovProzora_data();
  void NaslovProzora();
  void NaslovPratiUcitavanje();
  void HpglUNaslovu_data();
  void HpglUNaslovu();
  void PrenesenFajlSeOtvara_data();
  void PrenesenFajlSeOtvara();
  void DijalogPocinjeUFolderuZadnjegFajla();
  void JednaTackaSeVidi();
  void KlikBiraLiniju_data();
  void KlikBiraLiniju();
  void KlikKruziKrozLinijeIspod_data();
  void KlikKruziKrozLinijeIspod();
  void StatusnaTraka();
  void TipkeKoracajuLinije_data();
  void TipkeKoracajuLinije();
  void StreliceNaDugmetuNeMijenjajuFokus();
  void DrzanoDugmePonavlja();
  void UpisanBrojLinije_data();
  void UpisanBrojLinije();
  void OdbijenaDuzinaJeOznacena_data();
  void OdbijenaDuzinaJeOznacena();
  void UvecanjeNeMijenjaMjere();
  void TockicUvecavaOkoPokazivaca();
  void PovlacenjePomjeraPogled();
  void UvecanjeNaIzabranuLiniju();

 private:
  void Ucitaj(const QStringList& redovi);
  void Klik(Qt::MouseButton dugme, Qt::KeyboardModifiers tipke, QPoint tacka);
  TColor Piksel(int x, int y) const { return forma_->Image1->Platno().Piksel(x, y); }
  std::vector<std::uint32_t> Slika() const {
    const auto p = forma_->Image1->Platno().Pikseli();
    return {p.begin(), p.end()};
  }

  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<TSkladiste> skladiste_;
  TSnimacProzora poruke_;
  TZadaniBirac birac_;
  std::unique_ptr<TGlavniForm> forma_;
  int fajlova_ = 0;
};

void TestProzor::init() {
  dir_ = std::make_unique<QTemporaryDir>();
  skladiste_ = std::make_unique<TSkladiste>();
  poruke_.Zapis.clear();
  birac_ = TZadaniBirac();
  fajlova_ = 0;
  forma_ = std::make_unique<TGlavniForm>('.', *skladiste_, poruke_, birac_);
  forma_->resize(VelicinaProzora);
  forma_->show();
  if (!QTest::qWaitForWindowExposed(forma_.get())) qWarning("window not shown");
  forma_->FormActivate();
}

void TestProzor::cleanup() {
  forma_.reset();
  skladiste_.reset();
  dir_.reset();
}

void TestProzor::Ucitaj(const QStringList& redovi) {
  birac_.Ime = NapisiZapise(*dir_, QStringLiteral("crtez%1.plt").arg(fajlova_++), redovi);
  QTest::mouseClick(forma_->Button1, Qt::LeftButton);
}

void TestProzor::Klik(Qt::MouseButton dugme, Qt::KeyboardModifiers tipke, QPoint tacka) {
  QTest::mouseClick(forma_->Image1, dugme, tipke, tacka);
}

// Every box shows the longest text it can be given, unscrolled and uncut: its text
// leaves as many dark pixels as in a box wide enough for anything.
void TestProzor::PoljaPokazujuCijeliTekst() {
  for (const char znak : {'.', ','}) {
    forma_ = std::make_unique<TGlavniForm>(znak, *skladiste_, poruke_, birac_);
    forma_->resize(forma_->NajmanjaVelicina());
    forma_->show();
    QList<std::pair<QLineEdit*, QString>> slucajevi;
    for (QLineEdit* polje : {forma_->Edit1, forma_->Edit2}) slucajevi.append({polje, NajduziBrojLinije()});
    for (QLineEdit* polje : {forma_->Edit4, forma_->Edit5, forma_->Edit6})
      for (const QString& tekst : NajduziRezultati(znak)) slucajevi.append({polje, tekst});
    QCOMPARE(NajduziRezultati('.').first(), QStringLiteral("111111111111.00000"));
    QCOMPARE(NajduziRezultati(',').last(), QStringLiteral("9,99999999999E4931"));
    for (const auto& [polje, tekst] : slucajevi) {
      polje->setText(tekst);
      polje->setCursorPosition(static_cast<int>(tekst.size()));
      const int uPolju = TamniPikseli(polje);
      const QRect granice = polje->geometry();
      polje->resize(1000, granice.height());
      const int uSirokom = TamniPikseli(polje);
      polje->setGeometry(granice);
      QVERIFY2(uPolju > 0 && uPolju == uSirokom, qPrintable(polje->objectName() + u' ' + tekst));
    }
  }
}

void TestProzor::NajmanjaVelicinaCuvaKontrole_data() {
  QTest::addColumn<int>("sirina");
  QTest::newRow("najmanja") << 0;
  QTest::newRow("sirok prozor") << 1600;
}

// Every control of the band lies whole inside the window, none over another of its
// row beyond the one-pixel joins the arrows are meant to have; wide, "Kraj" and the
// mean-line box end at the right edge.
void TestProzor::NajmanjaVelicinaCuvaKontrole() {
  QFETCH(int, sirina);
  TGlavniForm programa('.');
  QCOMPARE(programa.minimumSize(), programa.NajmanjaVelicina());
  const QSize najmanja = forma_->NajmanjaVelicina();
  forma_->resize(std::max(sirina, najmanja.width()), najmanja.height());
  QTRY_COMPARE(forma_->width(), std::max(sirina, najmanja.width()));
  TGlavniForm& f = *forma_;
  const QList<QList<QWidget*>> redovi{
      {f.Button1, f.SpeedButton1, f.Edit1, f.SpeedButton2, f.Label2, f.Edit3, f.Edit7, f.Button3, f.Button2},
      {f.Label2, f.SpeedButton3, f.Edit2, f.SpeedButton4},
      {f.Label1, f.Label2, f.Label3, f.Label6},
      {f.Label4, f.Edit4, f.Label5, f.Edit5, f.CheckBox1, f.Edit6}};
  for (const auto& red : redovi) {
    for (qsizetype i = 0; i < red.size(); ++i) {
      QVERIFY2(f.rect().contains(red[i]->geometry()), qPrintable(red[i]->metaObject()->className()));
      for (qsizetype j = i + 1; j < red.size(); ++j) {
        const QRect preklop = red[i]->geometry().intersected(red[j]->geometry());
        QVERIFY(preklop.isEmpty() || preklop.width() <= 1);
      }
    }
  }
  QCOMPARE(f.Image1->geometry().top(), 77);
  QVERIFY(f.Image1->height() > 0);
  if (sirina > 0) {
    QCOMPARE(f.Button2->geometry().right(), f.width() - 16);
    QCOMPARE(f.Edit6->geometry().right(), f.width() - 9);
  }
}

void TestProzor::NaslovProzora_data() {
  QTest::addColumn<bool>("fajl");
  QTest::addColumn<int>("format");
  QTest::addColumn<QString>("naslov");
  QTest::newRow("bez fajla") << false << 0 << QStringLiteral("Plavora");
  QTest::newRow("zapisi PU i PD") << true << int(TFormat::Plt) << QStringLiteral("uzorak.plt \u2014 Plavora");
  QTest::newRow("HP-GL") << true << int(TFormat::Hpgl)
                         << QStringLiteral("spectrum.plt \u2014 HP-GL \u2014 Plavora");
}

void TestProzor::NaslovProzora() {
  QFETCH(bool, fajl);
  QFETCH(int, format);
  QFETCH(QString, naslov);
  const QString ime = format == int(TFormat::Hpgl) ? QStringLiteral("/tmp/a/spectrum.plt")
                                                   : QStringLiteral("/tmp/a/uzorak.plt");
  std::optional<TPrikazaniFajl> prikazani;
  if (fajl) prikazani = TPrikazaniFajl{ime, static_cast<TFormat>(format)};
  QCOMPARE(NapraviNaslov(prikazani), naslov);
}

// The title names the file on screen; a failed load shows none.
void TestProzor::NaslovPratiUcitavanje() {
  QCOMPARE(forma_->windowTitle(), QStringLiteral("Plavora"));
  Ucitaj(ZapisiKvadrata());
  QCOMPARE(forma_->windowTitle(), QStringLiteral("crtez0.plt \u2014 Plavora"));
  Ucitaj({"PD1 1;"});
  QCOMPARE(poruke_.Lista(), QStringList{"greska: Range check error"});
  QCOMPARE(forma_->windowTitle(), QStringLiteral("Plavora"));
}

void TestProzor::HpglUNaslovu_data() {
  QTest::addColumn<QStringList>("redovi");
  QTest::addColumn<int>("linija");
  QTest::addColumn<QString>("naslov");
  QTest::addColumn<QString>("obavijest");  // empty: none shown
  const QString hpgl = QStringLiteral("crtez0.plt \u2014 HP-GL \u2014 Plavora");
  const QString zapisi = QStringLiteral("crtez0.plt \u2014 Plavora");
  QTest::newRow("HP-GL s linijom") << QStringList{"IN;SP1;PU0,0;PD100,0,100,100;"} << 1 << hpgl << QString();
  QTest::newRow("HP-GL samo natpis") << QStringList{"IN;SP1;PU0,0;LBnatpis\x03;"} << 0 << hpgl
                                     << QStringLiteral("Fajl je HP-GL, ali ne crta nijednu liniju.");
  QTest::newRow("zapisi PU i PD") << ZapisiKvadrata() << 1 << zapisi << QString();
  // A program's bytes, escapes and letter pairs among them, are no HP-GL.
  QTest::newRow("program") << QStringList{QString::fromLatin1("\x7f" "ELF\x02\x01\x01\0\0\0\x1b%0BIN;SP1;PU0,0;", 27)}
                           << 0 << zapisi << QStringLiteral("Fajl ne sadrzi crtez za ploter.");
}

// The title says how the file was read; a file without lines says so in the picture,
// and the next file takes the notice away.
void TestProzor::HpglUNaslovu() {
  QFETCH(QStringList, redovi);
  QFETCH(int, linija);
  QFETCH(QString, naslov);
  QFETCH(QString, obavijest);
  Ucitaj(redovi);
  QCOMPARE(skladiste_->BrojLinija, linija);
  QCOMPARE(forma_->windowTitle(), naslov);
  const QList<QLabel*> natpisi = forma_->Image1->findChildren<QLabel*>();
  QCOMPARE(natpisi.size(), 1);
  QCOMPARE(natpisi[0]->isVisible(), !obavijest.isEmpty());
  if (!obavijest.isEmpty()) QCOMPARE(natpisi[0]->text(), obavijest);
  Ucitaj(ZapisiKvadrata());
  QVERIFY(!natpisi[0]->isVisible());
}

// A file manager's drop names the file by its bytes, a name that is no UTF-8 too; the
// title shows such bytes as U+FFFD.
void TestProzor::PrenesenFajlSeOtvara_data() {
  QTest::addColumn<QByteArray>("ime");
  QTest::addColumn<QString>("naslov");
  QTest::newRow("ime u UTF-8") << QByteArray("prenesen.plt") << QStringLiteral("prenesen.plt \u2014 Plavora");
  QTest::newRow("ime koje nije UTF-8") << QByteArray("a\xff\xfe" "b.plt") << QStringLiteral("a\ufffd\ufffdb.plt \u2014 Plavora");
}

void TestProzor::PrenesenFajlSeOtvara() {
  QFETCH(QByteArray, ime);
  QFETCH(QString, naslov);
  const QByteArray bajtovi = QFile::encodeName(dir_->path()) + '/' + ime;
  const int opisnik = open(bajtovi.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  QVERIFY(opisnik >= 0);
  const std::string_view zapisi = "PU0 0;\r\nPD600 0;\r\nPD600 100;\r\n";
  QVERIFY(write(opisnik, zapisi.data(), zapisi.size()) == static_cast<ssize_t>(zapisi.size()));
  close(opisnik);
  const QUrl adresa = QUrl::fromEncoded("file://" + bajtovi.toPercentEncoding("/"));

  QMimeData dva;
  dva.setUrls({adresa, adresa});
  QDragEnterEvent ulazDva(QPoint(50, 150), Qt::CopyAction, &dva, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(forma_.get(), &ulazDva);
  QVERIFY(!ulazDva.isAccepted());

  QMimeData jedan;
  jedan.setUrls({adresa});
  QDragEnterEvent ulaz(QPoint(50, 150), Qt::CopyAction, &jedan, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(forma_.get(), &ulaz);
  QVERIFY(ulaz.isAccepted());
  QDropEvent spustanje(QPointF(50, 150), Qt::CopyAction, &jedan, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(forma_.get(), &spustanje);
  QCOMPARE(skladiste_->BrojLinija, 1);
  QCOMPARE(forma_->Edit1->text(), QStringLiteral("1 / 1"));
  QCOMPARE(forma_->windowTitle(), naslov);
  QCOMPARE(Piksel(10, 144), clLime);
}

void TestProzor::DijalogPocinjeUFolderuZadnjegFajla() {
  birac_.Ime.reset();
  QTest::mouseClick(forma_->Button1, Qt::LeftButton);
  QVERIFY(birac_.Postavke.PocetniFolder.isEmpty());
  Ucitaj(ZapisiKvadrata());
  birac_.Ime.reset();
  QTest::mouseClick(forma_->Button1, Qt::LeftButton);
  QCOMPARE(birac_.Postavke.PocetniFolder, dir_->path());
}

// One point, at the scale 1 in the middle of 621 x 188: a cross at (310, 94).
void TestProzor::JednaTackaSeVidi() {
  Ucitaj({"PU5 5;", "PD5 5;"});
  QCOMPARE(skladiste_->BrojLinija, 1);
  for (const QPoint& p : {QPoint(310, 94), QPoint(308, 94), QPoint(312, 94), QPoint(310, 92), QPoint(310, 96)})
    QCOMPARE(Piksel(p.x(), p.y()), clLime);
  QCOMPARE(Piksel(313, 94), clBlack);
  QCOMPARE(Piksel(311, 95), clBlack);
}

// Three lines at the rows 144, 94 and 44 of the picture (77 below the window's top).
void TestProzor::KlikBiraLiniju_data() {
  QTest::addColumn<int>("dugme");
  QTest::addColumn<int>("tipke");
  QTest::addColumn<int>("red");
  QTest::addColumn<QString>("edit1");
  QTest::addColumn<QString>("edit2");
  QTest::newRow("klik na liniju") << int(Qt::LeftButton) << 0 << 94 << "2 / 3" << "1 / 3";
  QTest::newRow("klik 4 piksela do nje") << int(Qt::LeftButton) << 0 << 48 << "3 / 3" << "1 / 3";
  QTest::newRow("klik 8 piksela od svih") << int(Qt::LeftButton) << 0 << 119 << "1 / 3" << "1 / 3";
  QTest::newRow("Shift+klik: referentna") << int(Qt::LeftButton) << int(Qt::ShiftModifier) << 44 << "1 / 3"
                                         << "3 / 3";
  QTest::newRow("desni klik: referentna") << int(Qt::RightButton) << 0 << 95 << "1 / 3" << "2 / 3";
}

void TestProzor::KlikBiraLiniju() {
  QFETCH(int, dugme);
  QFETCH(int, tipke);
  QFETCH(int, red);
  QFETCH(QString, edit1);
  QFETCH(QString, edit2);
  Ucitaj(TriLinije);
  Klik(static_cast<Qt::MouseButton>(dugme), Qt::KeyboardModifiers(tipke), QPoint(300, red));
  QCOMPARE(forma_->Edit1->text(), edit1);
  QCOMPARE(forma_->Edit2->text(), edit2);
  const int izabrana = skladiste_->IzabranaLinija;
  const int referentna = skladiste_->ReferentnaLinija;
  for (int k = 1; k <= 3; ++k) QCOMPARE(Piksel(300, 144 - 50 * (k - 1)), BojaLinije(k, izabrana, referentna));
}

// Lines 1, 2 and 3 of 25 lie within 5 pixels of line 2's row 138 (line k is at the
// row 142 - 4 (k - 1)): the nearest first,
// then of the two 4 pixels off the later one, round and round; another spot starts anew.
void TestProzor::KlikKruziKrozLinijeIspod_data() {
  QTest::addColumn<int>("dugme");
  QTest::addColumn<int>("tipke");
  QTest::addColumn<bool>("referentna");
  QTest::newRow("klik: izabrana") << int(Qt::LeftButton) << 0 << false;
  QTest::newRow("Shift+klik: referentna") << int(Qt::LeftButton) << int(Qt::ShiftModifier) << true;
  QTest::newRow("desni klik: referentna") << int(Qt::RightButton) << 0 << true;
}

void TestProzor::KlikKruziKrozLinijeIspod() {
  QFETCH(int, dugme);
  QFETCH(int, tipke);
  QFETCH(bool, referentna);
  Ucitaj(Vodoravne(25));
  const auto linija = [&] { return int(referentna ? skladiste_->ReferentnaLinija : skladiste_->IzabranaLinija); };
  const auto klik = [&](int red) {
    Klik(static_cast<Qt::MouseButton>(dugme), Qt::KeyboardModifiers(tipke), QPoint(300, red));
  };
  QList<int> redom;
  for (int i = 0; i < 4; ++i) {
    klik(138);
    redom.append(linija());
    if (i == 1) QCOMPARE(forma_->StatusBar1->currentMessage(), QStringLiteral("Linija 3: 2. od 3 ispod pokazivaca"));
  }
  QCOMPARE(redom, (QList<int>{2, 3, 1, 2}));
  klik(142);  // lines 1 and 2: the nearest, 1, first
  QCOMPARE(linija(), 1);
  klik(143);  // the same spot within a pixel or two
  QCOMPARE(linija(), 2);
}

// The pointer's place in plotter units and, with a plot scale, in mm; the zoom; the
// selected line; the sums of the chosen rows.
void TestProzor::StatusnaTraka() {
  forma_->PrikaziStatusnuTraku(true);
  QVERIFY(forma_->StatusBar1->isVisible());
  QCOMPARE(forma_->Image1->geometry().bottom() + 1, forma_->StatusBar1->geometry().top());
  Ucitaj(TriLinije);
  QCOMPARE(forma_->StatusBar1->Linija->text(), QStringLiteral("Linija 1, otvorena"));
  QCOMPARE(forma_->StatusBar1->Uvecanje->text(), QStringLiteral("Uvecanje 100 %"));
  QTest::mouseMove(forma_->Image1, QPoint(310, 20));
  QVERIFY2(forma_->StatusBar1->Polozaj->text().startsWith(QStringLiteral("x 300  y ")),
           qPrintable(forma_->StatusBar1->Polozaj->text()));
  QTest::keyClicks(forma_->Edit7, QStringLiteral("40"));  // a millimetre a unit
  QTest::mouseMove(forma_->Image1, QPoint(310, 21));
  QVERIFY2(forma_->StatusBar1->Polozaj->text().contains(QStringLiteral("(300.00 mm, ")),
           qPrintable(forma_->StatusBar1->Polozaj->text()));
  QEvent izlazak(QEvent::Leave);
  QApplication::sendEvent(forma_->Image1, &izlazak);
  QCOMPARE(forma_->StatusBar1->Polozaj->text(), QString());
  QTest::keyClick(forma_->Image1, Qt::Key_Plus);
  QCOMPARE(forma_->StatusBar1->Uvecanje->text(), QStringLiteral("Uvecanje 125 %"));
  QTest::mouseClick(forma_->Button3, Qt::LeftButton);
  auto* izbor = forma_->Tabela1->Pogled->selectionModel();
  const QAbstractItemModel* model = izbor->model();
  izbor->select(QItemSelection(model->index(0, 0), model->index(1, 0)),
                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  QCOMPARE(forma_->StatusBar1->Zbir->text(), QStringLiteral("Izabrano redova: 2, duzina 1200.00000"));
  izbor->select(model->index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  QVERIFY(forma_->StatusBar1->Zbir->text().isEmpty());
}

// 25 lines; the keys go to the picture.
void TestProzor::TipkeKoracajuLinije_data() {
  QTest::addColumn<QList<int>>("tipke");
  QTest::addColumn<QString>("edit1");
  QTest::addColumn<QString>("edit2");
  const int shift = Qt::ShiftModifier;
  QTest::newRow("desno i dolje naprijed") << QList<int>{Qt::Key_Right, Qt::Key_Down} << "3 / 25" << "1 / 25";
  QTest::newRow("lijevo na prvoj ostaje") << QList<int>{Qt::Key_Left, Qt::Key_Up} << "1 / 25" << "1 / 25";
  QTest::newRow("End na zadnju, dalje ne") << QList<int>{Qt::Key_End, Qt::Key_Right} << "25 / 25" << "1 / 25";
  QTest::newRow("PageDown po deset do kraja")
      << QList<int>{Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageDown} << "25 / 25" << "1 / 25";
  QTest::newRow("PageUp s kraja, Home") << QList<int>{Qt::Key_End, Qt::Key_PageUp} << "15 / 25" << "1 / 25";
  QTest::newRow("Home") << QList<int>{Qt::Key_PageDown, Qt::Key_Home} << "1 / 25" << "1 / 25";
  QTest::newRow("Shift: referentna") << QList<int>{shift | Qt::Key_End, shift | Qt::Key_Left} << "1 / 25"
                                     << "24 / 25";
}

void TestProzor::TipkeKoracajuLinije() {
  QFETCH(QList<int>, tipke);
  QFETCH(QString, edit1);
  QFETCH(QString, edit2);
  Ucitaj(Vodoravne(25));
  QCOMPARE(QApplication::focusWidget(), forma_->Image1);  // a load gives the picture the keys
  for (int t : tipke)
    QTest::keyClick(forma_->Image1, static_cast<Qt::Key>(t & ~Qt::KeyboardModifierMask),
                    Qt::KeyboardModifiers(t & Qt::KeyboardModifierMask));
  QCOMPARE(forma_->Edit1->text(), edit1);
  QCOMPARE(forma_->Edit2->text(), edit2);
}

// An arrow on a button steps the line and leaves the focus there; the reference
// length typed before stays.
void TestProzor::StreliceNaDugmetuNeMijenjajuFokus() {
  Ucitaj(Vodoravne(5));
  QTest::keyClicks(forma_->Edit3, QStringLiteral("10"));
  for (QWidget* kontrola : std::initializer_list<QWidget*>{forma_->Button1, forma_->Button2, forma_->CheckBox1}) {
    kontrola->setFocus();
    QTest::keyClick(kontrola, Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), kontrola);
  }
  QTest::keyClick(forma_->CheckBox1, Qt::Key_Left);
  QCOMPARE(forma_->Edit1->text(), QStringLiteral("3 / 5"));
  QCOMPARE(forma_->Edit3->text(), QStringLiteral("10"));
  QCOMPARE(forma_->Edit4->text(), QStringLiteral("10.00000"));
}

void TestProzor::DrzanoDugmePonavlja() {
  Ucitaj(Vodoravne(50));
  QTest::mousePress(forma_->SpeedButton2, Qt::LeftButton);
  QTRY_VERIFY(skladiste_->IzabranaLinija >= 4);
  QTest::mouseRelease(forma_->SpeedButton2, Qt::LeftButton);
}

void TestProzor::UpisanBrojLinije_data() {
  QTest::addColumn<QString>("unos");
  QTest::addColumn<QString>("edit1");
  QTest::newRow("broj") << "17" << "17 / 25";
  QTest::newRow("broj s brojem linija") << "8 / 25" << "8 / 25";
  QTest::newRow("izvan linija") << "26" << "1 / 25";
  QTest::newRow("nula") << "0" << "1 / 25";
  QTest::newRow("nije broj") << "abc" << "1 / 25";
  QTest::newRow("Escape odbacuje") << "9\x1b" << "1 / 25";
}

// Ctrl+G goes to the number box; Enter selects the line typed, any other text
// leaves the selection and the box shows it again, as Escape does.
void TestProzor::UpisanBrojLinije() {
  QFETCH(QString, unos);
  QFETCH(QString, edit1);
  Ucitaj(Vodoravne(25));
  QTest::keyClick(forma_.get(), Qt::Key_G, Qt::ControlModifier);
  QCOMPARE(QApplication::focusWidget(), forma_->Edit1);
  if (unos.endsWith(u'\x1b')) {
    QTest::keyClicks(forma_->Edit1, unos.chopped(1));
    QTest::keyClick(forma_->Edit1, Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), forma_->Image1);
  } else {
    QTest::keyClicks(forma_->Edit1, unos);
    QTest::keyClick(forma_->Edit1, Qt::Key_Return);
    // Enter gives the picture the keys: the arrows step on from the line gone to.
    QCOMPARE(QApplication::focusWidget(), forma_->Image1);
  }
  QCOMPARE(forma_->Edit1->text(), edit1);
  QCOMPARE(forma_->Edit1->text().section(u' ', 0, 0).toInt(), int(skladiste_->IzabranaLinija));
  const int izabrana = skladiste_->IzabranaLinija;
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  QCOMPARE(int(skladiste_->IzabranaLinija), izabrana + 1);
}

void TestProzor::OdbijenaDuzinaJeOznacena_data() {
  QTest::addColumn<QString>("unos");
  QTest::addColumn<bool>("oznacena");
  QTest::addColumn<QString>("edit4");
  QTest::newRow("broj") << "12.5" << false << "12.50000";
  QTest::newRow("prazno") << "" << false << "";
  QTest::newRow("samo razmaci") << "  " << false << "";
  QTest::newRow("s jedinicom") << "50 mm" << true << "";
  QTest::newRow("eksponent") << "1e3" << true << "";
  QTest::newRow("predznak") << "-5" << true << "";
}

void TestProzor::OdbijenaDuzinaJeOznacena() {
  QFETCH(QString, unos);
  QFETCH(bool, oznacena);
  QFETCH(QString, edit4);
  Ucitaj(ZapisiKvadrata());
  QTest::keyClicks(forma_->Edit3, QStringLiteral("x"));  // marked first, so that the mark must go
  forma_->Edit3->setText(unos);
  QCOMPARE(forma_->Edit3->styleSheet().contains(QStringLiteral("red")), oznacena);
  QCOMPARE(forma_->Edit3->toolTip().contains(QStringLiteral("12,5 ili 12.5")), oznacena);
  QCOMPARE(forma_->Edit4->text(), edit4);
  QVERIFY(poruke_.Zapis.empty());
}

// Zooming, moving and fitting again change the picture only: the scale of the fit,
// every measurement and the five boxes stay, and the fitted picture comes back
// pixel for pixel.
void TestProzor::UvecanjeNeMijenjaMjere() {
  Ucitaj(TriLinije + ZapisiKvadrata());
  QTest::keyClicks(forma_->Edit3, QStringLiteral("50"));
  QTest::keyClick(forma_->Image1, Qt::Key_End);
  const std::vector<std::uint32_t> prilagodjena = Slika();
  const auto mjere = [&] {
    QStringList m{forma_->Edit1->text(), forma_->Edit2->text(), forma_->Edit4->text(),
                  forma_->Edit5->text(), forma_->Edit6->text()};
    for (int i = 1; i <= skladiste_->BrojLinija; ++i) {
      const TLinija& l = skladiste_->Linija(i);
      m << QString::number(double(UcitajReal48(l.Duzina)), 'g', 17)
        << QString::number(double(UcitajReal48(l.Povrsina)), 'g', 17)
        << QString::number(double(UcitajReal48(l.DuzinaSrednje)), 'g', 17);
    }
    return m << QString::number(double(UcitajReal48(skladiste_->Razmjera)), 'g', 17);
  };
  const QStringList prije = mjere();
  QTest::keyClick(forma_->Image1, Qt::Key_Plus);
  QTest::keyClick(forma_->Image1, Qt::Key_Z);
  QTest::mousePress(forma_->Image1, Qt::LeftButton, {}, QPoint(100, 100));
  QTest::mouseMove(forma_->Image1, QPoint(160, 120));
  QTest::mouseRelease(forma_->Image1, Qt::LeftButton, {}, QPoint(160, 120));
  QVERIFY(Slika() != prilagodjena);
  QCOMPARE(mjere(), prije);
  QTest::keyClick(forma_->Image1, Qt::Key_F);
  QVERIFY(Slika() == prilagodjena);
  QTest::keyClick(forma_->Image1, Qt::Key_Minus);
  QTest::keyClick(forma_.get(), Qt::Key_0, Qt::ControlModifier);
  QVERIFY(Slika() == prilagodjena);
  QCOMPARE(mjere(), prije);
}

// Line 2 at row 94 from column 10 to 609: a notch of the wheel over (300, 100) zooms
// by 1.25 about it, so the line lands at row 100 - 6 x 1.25 = 92.5 and ends further out.
void TestProzor::TockicUvecavaOkoPokazivaca() {
  Ucitaj(TriLinije);
  const QPoint pokazivac(300, 100);
  QWheelEvent tocak(pokazivac, forma_->Image1->mapToGlobal(pokazivac), {}, QPoint(0, 120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(forma_->Image1, &tocak);
  const int red = 92;  // 92.5 rounds to the even 92
  QCOMPARE(Piksel(300, red), clGray);
  QCOMPARE(Piksel(300, 94), clBlack);
  // x: 300 - (300 - 10) x 1.25 = -62.5: the line starts outside the picture.
  QCOMPARE(Piksel(1, red), clGray);
  QCOMPARE(Piksel(0, red), clWhite);  // the frame stays
  // Line 1 at row 144 moves to 100 + 44 x 1.25 = 155.
  QCOMPARE(Piksel(300, 155), clLime);
}

void TestProzor::PovlacenjePomjeraPogled() {
  Ucitaj(TriLinije);
  QTest::mousePress(forma_->Image1, Qt::LeftButton, {}, QPoint(300, 60));
  QTest::mouseMove(forma_->Image1, QPoint(320, 50));
  QTest::mouseMove(forma_->Image1, QPoint(330, 40));
  QTest::mouseRelease(forma_->Image1, Qt::LeftButton, {}, QPoint(330, 40));
  // 30 right and 20 up: line 3 from row 44 to 24, its left end from column 10 to 40.
  QCOMPARE(Piksel(300, 24), clGray);
  QCOMPARE(Piksel(40, 24), clGray);
  QCOMPARE(Piksel(39, 24), clBlack);
  QCOMPARE(Piksel(300, 44), clBlack);
  QCOMPARE(forma_->Edit1->text(), QStringLiteral("1 / 3"));  // a drag picks nothing
}

// Z: the selected line fills the picture with the fit's margin.
void TestProzor::UvecanjeNaIzabranuLiniju() {
  Ucitaj({"PU0 0;", "PD600 0;", "PD600 100;", "PU300 50;", "PD330 50;", "PD330 55;"});
  QTest::keyClick(forma_->Image1, Qt::Key_Right);
  QTest::keyClick(forma_->Image1, Qt::Key_Z);
  // 30 x 5 in 600 x 167: the scale 20, the line from column 10 to 610, centred.
  QCOMPARE(Piksel(10, 144), clYellow);
  QCOMPARE(Piksel(609, 144), clYellow);
  QCOMPARE(Piksel(610, 100), clYellow);
  QCOMPARE(Piksel(9, 144), clBlack);
}

QTEST_MAIN(TestProzor)
#include "test_prozor.moc"
