// The main window through its controls, with a fresh store, a recorder for the
// messages and a file chooser that answers what the test says.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

#include "ui/glavni.h"
#include "tests/pomocne_prozora.h"
#include "ui/slika.h"
#include "ui/tabela_rezultata.h"
#include "ui/u_qstring.h"
#include "core/osnova/tekstovi.h"
#include "tests/crtez_testa.h"
#include "tests/snimac_poruka.h"

namespace {

// Client 621 x 265: the picture below the result row is 621 x 188.
constexpr QSize VelicinaProzora(621, 265);

// A closed rectangle of 600 x 100 plotter units, chosen so that its width fits the 621 pixel
// picture at the scale 1 and plotter units can be counted off as pixels.
const QStringList Pravougaonik{"PU0 0;", "PD600 0;", "PD600 100;", "PD0 100;", "PD0 0;"};

}  // namespace

// Qt Test runs the private slots in order, with init before and cleanup after each test and each
// data row. A test loads a drawing through Ucitaj, works the controls with simulated clicks and
// keys, and then compares the boxes, the store, the recorded messages and single pixels. The
// window works on the same store, recorder and chooser objects that the test holds, so a test can
// change the chooser's answer after the window is built and read the store directly.
class TestGlavni : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void PocetnaSlikaCrnaSOkvirom();
  void UcitavanjeJedneLinije();
  void FajlBezLinijaBriseSliku();
  void OtkazanDijalogNistaNeMijenja();
  // Qt Test finds the table of a test by its name plus the suffix _data, so the two slots must be
  // renamed together.
  void DugmadIzboraBezKruzenja_data();
  void DugmadIzboraBezKruzenja();
  void RezultatiPrateSvakuTipku();
  void OdbijenTekstPrazniRezultate();
  void DuzinaUnesenaPrijeUcitavanjaVazi();
  void MjeriloDajeMilimetre_data();
  void MjeriloDajeMilimetre();
  void DecimalniZnakRegije_data();
  void DecimalniZnakRegije();
  void PrekoracenjeDuzineJeGreska();
  void NeuspjeloUcitavanje_data();
  void NeuspjeloUcitavanje();
  void SrednjaLinijaNaPotvrdu();
  void SlikaPratiVelicinuProzora();
  void PreciceTastature();
  void TabPreskaceBrojeveLinija();
  void NaziviFilteraDijaloga();
  void OkviriPoruka_data();
  void OkviriPoruka();

 private:
  void Ucitaj(const QStringList& redovi);
  std::unique_ptr<TGlavniForm> NapraviProzor(char decimalniZnak);
  TColor Piksel(int x, int y) const { return forma_->Image1->Platno().Piksel(x, y); }

  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<TSkladiste> skladiste_;
  // This recorder and the chooser below outlive the single test, so init has to reset them by
  // hand.
  TSnimacProzora poruke_;
  TZadaniBirac birac_;
  // Declared last, so that it is destroyed first, before the store, recorder and chooser it was
  // given.
  std::unique_ptr<TGlavniForm> forma_;
};

// Builds and shows a window on the shared fixture objects. The separator is a parameter so that a
// test can ask for the comma.
std::unique_ptr<TGlavniForm> TestGlavni::NapraviProzor(char decimalniZnak) {
  auto forma = std::make_unique<TGlavniForm>(decimalniZnak, *skladiste_, poruke_, birac_);
  // The size is set before the window is shown: the pixel coordinates in the tests hold only for
  // this size.
  forma->resize(VelicinaProzora);
  forma->show();
  forma->activateWindow();
  // Some platforms never activate a window, so a failed wait only warns, and the handler is called
  // directly below in either case.
  if (!QTest::qWaitForWindowActive(forma.get())) qWarning("window not active");
  forma->FormActivate();  // in case the platform did not activate it
  return forma;
}

// The store has to exist before the window, because NapraviProzor hands it over by reference.
void TestGlavni::init() {
  dir_ = std::make_unique<QTemporaryDir>();
  skladiste_ = std::make_unique<TSkladiste>();
  poruke_.Zapis.clear();
  // Assigning keeps the same object but sets the call count back, which tests compare with
  // absolute numbers such as 1 and 2.
  birac_ = TZadaniBirac();
  forma_ = NapraviProzor('.');
}

// The window goes before the store it refers to.
void TestGlavni::cleanup() {
  forma_.reset();
  skladiste_.reset();
  dir_.reset();
}

// Loads a drawing the way a user does: writes the records to a file, makes the chooser answer with
// its name and clicks Button1. Errors do not come back to the caller; they end up in `poruke_`.
void TestGlavni::Ucitaj(const QStringList& redovi) {
  // The number of chooser calls so far makes the name, crtez0.plt and then crtez1.plt, so a second
  // load in one test reads a different file.
  birac_.Ime = NapisiZapise(*dir_, QStringLiteral("crtez%1.plt").arg(birac_.Pozivi), redovi);
  QTest::mouseClick(forma_->Button1, Qt::LeftButton);
}

void TestGlavni::PocetnaSlikaCrnaSOkvirom() {
  // The row of controls takes the top 77 pixels: 265 - 77 = 188.
  QCOMPARE(forma_->Image1->geometry(), QRect(0, 77, 621, 188));
  QCOMPARE(Piksel(0, 0), clWhite);
  QCOMPARE(Piksel(620, 187), clWhite);
  // One pixel in from the corner is already black, so the frame is a single pixel wide.
  QCOMPARE(Piksel(1, 1), clBlack);
  QCOMPARE(Piksel(310, 94), clBlack);
  for (QToolButton* dugme : {forma_->SpeedButton1, forma_->SpeedButton2, forma_->SpeedButton3, forma_->SpeedButton4})
    QVERIFY(!dugme->isEnabled());
  for (QLineEdit* polje : {forma_->Edit1, forma_->Edit2, forma_->Edit4, forma_->Edit5, forma_->Edit6})
    QVERIFY(polje->text().isEmpty());
  // The number boxes wear the colours of their lines.
  QCOMPARE(forma_->Edit1->palette().color(QPalette::Base), QColor(255, 255, 0));
  QCOMPARE(forma_->Edit2->palette().color(QPalette::Base), QColor(0, 255, 255));
  // With nothing loaded there is no mean line to draw, so ticking the box must leave both the
  // frame and the black ground as they were.
  QTest::mouseClick(forma_->CheckBox1, Qt::LeftButton);
  QVERIFY(forma_->CheckBox1->isChecked());
  QCOMPARE(Piksel(1, 1), clBlack);
  QCOMPARE(Piksel(0, 0), clWhite);
  QVERIFY(poruke_.Zapis.empty());
}

void TestGlavni::UcitavanjeJedneLinije() {
  Ucitaj(Pravougaonik);
  // The chooser keeps the settings it was called with, which lets the test check what the real
  // dialog would be given.
  QCOMPARE(birac_.Postavke.PodrazumijevaniNastavak, QStringLiteral("PLT"));
  QCOMPARE(birac_.Postavke.Filter,
           QStringLiteral("Ploter fajlovi (*.plt)|*.plt|"
                          "HP-GL fajlovi (*.hpgl *.hpg *.hgl *.hp *.hp2 *.pcl *.plt)|*.hpgl;*.hpg;*.hgl;*.hp;*.hp2;*.pcl;*.plt|"
                          "Svi fajlovi (*.*)|*.*"));
  QCOMPARE(birac_.Postavke.IndeksFiltera, 1);
  QCOMPARE(skladiste_->BrojLinija, 1);
  // A single line is both the selected and the reference line, so both boxes read the same and
  // there is no next line for either pair of buttons.
  QCOMPARE(skladiste_->IzabranaLinija, 1);
  QCOMPARE(skladiste_->ReferentnaLinija, 1);
  QCOMPARE(forma_->Edit1->text(), QStringLiteral("1 / 1"));
  QCOMPARE(forma_->Edit2->text(), QStringLiteral("1 / 1"));
  QVERIFY(!forma_->SpeedButton2->isEnabled());
  QVERIFY(!forma_->SpeedButton4->isEnabled());
  // The scale is (621 - 1 - 2 x 10) / 600 = 1, with a margin of 10 pixels on each side. Vertically
  // the 100 units are centred on row 94 and plotter y grows upwards, so y = 0 falls on row 144 and
  // y = 100 on row 44.
  QCOMPARE(Piksel(10, 144), clLime);  // plotter (0, 0)
  QCOMPARE(Piksel(610, 44), clLime);  // plotter (600, 100)
  QCOMPARE(Piksel(310, 94), clBlack);
  QVERIFY(poruke_.Zapis.empty());
}

void TestGlavni::FajlBezLinijaBriseSliku() {
  Ucitaj(TriLinije);
  // Selecting the second line first makes the reset of the index to 1 visible.
  QTest::mouseClick(forma_->SpeedButton2, Qt::LeftButton);
  Ucitaj({"IN;", "SP1;"});
  QCOMPARE(skladiste_->BrojLinija, 0);
  QCOMPARE(skladiste_->IzabranaLinija, 1);
  QCOMPARE(skladiste_->ReferentnaLinija, 1);
  QVERIFY(forma_->Edit1->text().isEmpty());
  QVERIFY(forma_->Edit2->text().isEmpty());
  QVERIFY(!forma_->SpeedButton1->isEnabled());
  QCOMPARE(Piksel(300, 94), clBlack);
  QCOMPARE(Piksel(0, 0), clWhite);
}

void TestGlavni::OtkazanDijalogNistaNeMijenja() {
  Ucitaj(TriLinije);
  QTest::mouseClick(forma_->SpeedButton2, Qt::LeftButton);
  // A copy, because the canvas itself may be redrawn by the click that follows.
  const std::vector<std::uint32_t> slika(forma_->Image1->Platno().Pikseli().begin(),
                                         forma_->Image1->Platno().Pikseli().end());
  // An empty answer stands for a cancelled dialog.
  birac_.Ime.reset();
  QTest::mouseClick(forma_->Button1, Qt::LeftButton);
  // Shows that the dialog really was opened the second time; without this the unchanged state
  // would prove nothing.
  QCOMPARE(birac_.Pozivi, 2);
  QCOMPARE(skladiste_->BrojLinija, 3);
  QCOMPARE(skladiste_->IzabranaLinija, 2);
  QCOMPARE(forma_->Edit1->text(), QStringLiteral("2 / 3"));
  QVERIFY(forma_->SpeedButton1->isEnabled());
  QVERIFY(std::ranges::equal(forma_->Image1->Platno().Pikseli(), slika));
}

// Three lines; the clicks name the speed buttons 1 to 4.
void TestGlavni::DugmadIzboraBezKruzenja_data() {
  QTest::addColumn<QList<int>>("klikovi");
  QTest::addColumn<QString>("edit1");
  QTest::addColumn<QString>("edit2");
  QTest::newRow("SpeedButton1 na prvoj ne radi nista") << QList<int>{1} << "1 / 3" << "1 / 3";
  // Starting from 1, four clicks give 2, 3, 3, 3: the selection stops at the last line instead of
  // going round to the first.
  QTest::newRow("SpeedButton2 do zadnje i ne dalje") << QList<int>{2, 2, 2, 2} << "3 / 3" << "1 / 3";
  QTest::newRow("SpeedButton1 vraca za jednu") << QList<int>{2, 2, 1} << "2 / 3" << "1 / 3";
  QTest::newRow("SpeedButton3 na prvoj ne radi nista") << QList<int>{3} << "1 / 3" << "1 / 3";
  QTest::newRow("SpeedButton4 do zadnje i ne dalje") << QList<int>{4, 4, 4, 4} << "1 / 3" << "3 / 3";
}

void TestGlavni::DugmadIzboraBezKruzenja() {
  QFETCH(QList<int>, klikovi);
  QFETCH(QString, edit1);
  QFETCH(QString, edit2);
  Ucitaj(TriLinije);
  QToolButton* dugmad[] = {forma_->SpeedButton1, forma_->SpeedButton2, forma_->SpeedButton3,
                           forma_->SpeedButton4};
  // The clicks are numbered from 1 like the buttons, the array from 0.
  for (int klik : klikovi) QTest::mouseClick(dugmad[klik - 1], Qt::LeftButton);
  QCOMPARE(forma_->Edit1->text(), edit1);
  QCOMPARE(forma_->Edit2->text(), edit2);
  // The picture follows the indices: line k lies at row 144 - 50 (k - 1).
  const int izabrana = skladiste_->IzabranaLinija;
  const int referentna = skladiste_->ReferentnaLinija;
  // Rows 144, 94 and 44 for the three lines. The indices read from the store were already
  // confirmed through the two boxes, so a wrong colour here points to the drawing.
  for (int k = 1; k <= 3; ++k) QCOMPARE(Piksel(300, 144 - 50 * (k - 1)), BojaLinije(k, izabrana, referentna));
}

void TestGlavni::RezultatiPrateSvakuTipku() {
  Ucitaj(ZapisiKvadrata());
  // The only line is also the reference line, so its length must repeat the typed number: 400 x
  // 125 / 400 = 125.
  const QStringList duzine{"1.00000", "12.00000", "125.00000"};
  for (int i = 0; i < 3; ++i) {
    // One key at a time and no Enter: the results have to follow after each single character.
    QTest::keyClick(forma_->Edit3, QStringLiteral("125").at(i).toLatin1());
    QCOMPARE(forma_->Edit4->text(), duzine[i]);
  }
  QCOMPARE(forma_->Edit5->text(), QStringLiteral("976.56250"));  // 10000 x (125 / 400)^2
  QCOMPARE(forma_->Edit6->text(), QStringLiteral("30.62500"));   // 98 x 125 / 400
  QCOMPARE(forma_->Edit1->text(), QStringLiteral("1 / 1"));
}

// The rejected text stays in the box for the user to correct, and no message appears. The results
// are emptied, while the line number remains because the drawing is still loaded.
void TestGlavni::OdbijenTekstPrazniRezultate() {
  Ucitaj(ZapisiKvadrata());
  QTest::keyClicks(forma_->Edit3, QStringLiteral("12"));
  QCOMPARE(forma_->Edit4->text(), QStringLiteral("12.00000"));
  QTest::keyClicks(forma_->Edit3, QStringLiteral("a"));
  QCOMPARE(forma_->Edit3->text(), QStringLiteral("12a"));
  // Zero in the store means that there is no usable reference length.
  QCOMPARE(UcitajReal48(skladiste_->RefDuzina), 0.0L);
  QVERIFY(forma_->Edit4->text().isEmpty());
  QVERIFY(forma_->Edit5->text().isEmpty());
  QVERIFY(forma_->Edit6->text().isEmpty());
  QCOMPARE(forma_->Edit1->text(), QStringLiteral("1 / 1"));
  QVERIFY(poruke_.Zapis.empty());
}

// Loading has to take up the text already in Edit3, since no further key arrives to trigger the
// calculation.
void TestGlavni::DuzinaUnesenaPrijeUcitavanjaVazi() {
  QTest::keyClicks(forma_->Edit3, QStringLiteral("10"));
  QVERIFY(forma_->Edit4->text().isEmpty());
  Ucitaj(ZapisiKvadrata());
  QCOMPARE(forma_->Edit3->text(), QStringLiteral("10"));
  QCOMPARE(forma_->Edit4->text(), QStringLiteral("10.00000"));
}

void TestGlavni::MjeriloDajeMilimetre_data() {
  QTest::addColumn<QString>("mjerilo");
  QTest::addColumn<QString>("refDuzina");
  QTest::addColumn<QString>("duzina");
  QTest::addColumn<QString>("povrsina");
  QTest::addColumn<QString>("natpis");
  QTest::addColumn<QString>("kolona");
  // The square: 400 units round, 10000 square units.
  QTest::newRow("1:40, milimetar po jedinici") << "40" << "" << "400.00000" << "10000.00000" << "Duzina (mm):"
                                               << "Duzina (mm)";
  // An HP-GL unit is 1/40 mm, so the scale gives 2.5 / 40 = 0.0625 mm per unit: 400 x 0.0625 = 25,
  // and 10000 x 0.0625^2 = 39.0625.
  QTest::newRow("1:2,5") << "2,5" << "" << "25.00000" << "39.06250" << "Duzina (mm):" << "Duzina (mm)";
  // The reference length decides when both are given: 10 / 400 = 0.025 per unit, so the area is
  // 10000 x 0.025^2 = 6.25. The captions drop the mm, because the unit is then the user's own.
  QTest::newRow("ref. duzina pobjedjuje") << "40" << "10" << "10.00000" << "6.25000" << "Duzina:"
                                          << "Duzina (ref.)";
  // The box takes only the number after "1:". An empty `kolona` means that the table has no column
  // in the user's unit.
  QTest::newRow("odbijeno mjerilo") << "1:50" << "" << "" << "" << "Duzina:" << "";
}

// Without a reference length the plot's scale gives millimetres, and the captions say so.
void TestGlavni::MjeriloDajeMilimetre() {
  QFETCH(QString, mjerilo);
  QFETCH(QString, refDuzina);
  QFETCH(QString, duzina);
  QFETCH(QString, povrsina);
  QFETCH(QString, natpis);
  QFETCH(QString, kolona);
  Ucitaj(ZapisiKvadrata());
  QTest::keyClicks(forma_->Edit7, mjerilo);
  // An empty text sends no keys, so rows without a reference length leave Edit3 untouched.
  QTest::keyClicks(forma_->Edit3, refDuzina);
  QCOMPARE(forma_->Edit4->text(), duzina);
  QCOMPARE(forma_->Edit5->text(), povrsina);
  QCOMPARE(forma_->Label4->text(), natpis);
  const QAbstractItemModel* model = &forma_->Tabela1->Model();
  const int kolona7 = 6;  // the first column in the user's unit
  // The column exists only when there is a unit to show, so the count is checked before its header
  // is asked for.
  QCOMPARE(model->columnCount() > kolona7 ? model->headerData(kolona7, Qt::Horizontal).toString() : QString(),
           kolona);
  // The style sheet marks a rejected scale. Of these rows only the last has neither a length nor a
  // reference length, so only there is it expected to be set.
  QCOMPARE(forma_->Edit7->styleSheet().isEmpty(), !duzina.isEmpty() || !refDuzina.isEmpty());
  // Emptied again, the boxes read as before.
  forma_->Edit7->clear();
  forma_->Edit3->clear();
  QVERIFY(forma_->Edit4->text().isEmpty());
  QCOMPARE(forma_->Label4->text(), QStringLiteral("Duzina:"));
}

void TestGlavni::DecimalniZnakRegije_data() {
  QTest::addColumn<QString>("unos");
  QTest::newRow("zarez") << "12,5";
  QTest::newRow("tacka") << "12.5";
}

// Results use the regional separator whichever of the two was typed.
void TestGlavni::DecimalniZnakRegije() {
  QFETCH(QString, unos);
  // The new window is built and shown before the assignment destroys the one from init. For that
  // moment both share the store, so the drawing is loaded only afterwards.
  forma_ = NapraviProzor(',');
  Ucitaj(ZapisiKvadrata());
  QTest::keyClicks(forma_->Edit3, unos);
  QCOMPARE(forma_->Edit4->text(), QStringLiteral("12,50000"));
}

// The error ends the handler: the boxes keep what the previous text gave.
void TestGlavni::PrekoracenjeDuzineJeGreska() {
  Ucitaj(ZapisiKvadrata());
  QTest::keyClicks(forma_->Edit3, QStringLiteral("5"));
  // 10^39 lies above the largest Real48, about 1.7 x 10^38. It is set in one step, so the handler
  // runs once and one message is expected; typed key by key, it would run for every digit.
  forma_->Edit3->setText(QStringLiteral("1") + QString(39, u'0'));
  QCOMPARE(poruke_.Lista(), QStringList{"greska: Floating point overflow"});
  // The store already holds zero while Edit4 still shows the old result, so the error falls
  // between the two steps. Moving either step changes what this test sees.
  QCOMPARE(UcitajReal48(skladiste_->RefDuzina), 0.0L);
  QCOMPARE(forma_->Edit4->text(), QStringLiteral("5.00000"));
}

// After three lines with the second selected, a load that ends in an error.
void TestGlavni::NeuspjeloUcitavanje_data() {
  QTest::addColumn<QStringList>("redovi");
  QTest::addColumn<QString>("greska");
  QTest::newRow("PD prije PU") << QStringList{"PD1 1;", "PU5 5;"} << "greska: Range check error";
  // Two lines are complete when 40000 is refused, so this row covers a read that breaks off with
  // lines already in the store.
  QTest::newRow("koordinata izvan opsega poslije dvije linije")
      << QStringList{"PU10 10;", "PD100 10;", "PU10 50;", "PD100 50;", "PU40000 0;"}
      << "greska: Range check error";
  // An empty list tells the test to name a file that was never written.
  QTest::newRow("fajl ne postoji") << QStringList{} << "greska: File not found";
}

// A failed read leaves the store empty: the window shows nothing of the previous
// drawing, and nothing to step through.
void TestGlavni::NeuspjeloUcitavanje() {
  QFETCH(QStringList, redovi);
  QFETCH(QString, greska);
  Ucitaj(TriLinije);
  // A second selected line and a reference length give the failed load something to clear in the
  // indices and the results.
  QTest::mouseClick(forma_->SpeedButton2, Qt::LeftButton);
  QTest::keyClicks(forma_->Edit3, QStringLiteral("10"));
  if (redovi.isEmpty()) {
    birac_.Ime = dir_->filePath(QStringLiteral("nema.plt"));
    QTest::mouseClick(forma_->Button1, Qt::LeftButton);
  } else {
    Ucitaj(redovi);
  }
  QCOMPARE(poruke_.Lista(), QStringList{greska});  // one box: the window shows the rest without error
  QCOMPARE(skladiste_->BrojLinija, 0);
  QCOMPARE(skladiste_->IzabranaLinija, 1);
  QCOMPARE(skladiste_->ReferentnaLinija, 1);
  QVERIFY(forma_->Edit1->text().isEmpty());
  QVERIFY(forma_->Edit2->text().isEmpty());
  QVERIFY(forma_->Edit4->text().isEmpty());
  QVERIFY(!forma_->SpeedButton2->isEnabled());
  QCOMPARE(Piksel(300, 94), clBlack);  // the previous drawing is gone
  QCOMPARE(poruke_.Lista().size(), 1);
}

// A square 167 x 167 at the scale 1: its mean line is the column 310.
void TestGlavni::SrednjaLinijaNaPotvrdu() {
  Ucitaj({"PU0 0;", "PD167 0;", "PD167 167;", "PD0 167;", "PD0 0;"});
  // The 167 units are centred on (310, 94), so the corner lies at 310 - 83.5 = 226.5 and 94 + 83.5
  // = 177.5, drawn at column 227 and row 178.
  QCOMPARE(Piksel(227, 178), clLime);
  QCOMPARE(Piksel(310, 100), clBlack);
  QTest::mouseClick(forma_->CheckBox1, Qt::LeftButton);
  QCOMPARE(Piksel(310, 100), clRed);
  QTest::mouseClick(forma_->CheckBox1, Qt::LeftButton);
  QCOMPARE(Piksel(310, 100), clBlack);
  QCOMPARE(Piksel(227, 178), clLime);  // no line moved
}

// Twice as wide: the scale 2 puts plotter (600, 100) at (1210, 50).
void TestGlavni::SlikaPratiVelicinuProzora() {
  Ucitaj(Pravougaonik);
  forma_->resize(1221, 377);
  // The layout may follow the resize only after events are processed, so this check waits; the
  // plain checks below rely on it having passed.
  QTRY_COMPARE(forma_->Image1->geometry(), QRect(0, 77, 1221, 300));
  QCOMPARE(forma_->Image1->Platno().Width(), 1221);
  QCOMPARE(forma_->Image1->Platno().Height(), 300);
  QCOMPARE(UcitajReal48(skladiste_->Razmjera), 2.0L);
  QCOMPARE(Piksel(10, 250), clLime);
  // (1221 - 1 - 20) / 600 = 2, and the 200 pixels of height are centred on row 150, giving rows
  // 250 and 50.
  QCOMPARE(Piksel(1210, 50), clLime);
}

void TestGlavni::PreciceTastature() {
  // The chooser answers as if cancelled, so Alt+U only counts a call and loads nothing.
  birac_.Ime.reset();
  QTest::keyClick(forma_.get(), Qt::Key_U, Qt::AltModifier);
  QTRY_COMPARE(birac_.Pozivi, 1);  // a mnemonic clicks its button after a short flash
  Ucitaj(ZapisiKvadrata());
  QTest::keyClick(forma_.get(), Qt::Key_K, Qt::AltModifier);
  // Closing hides the window but does not delete it, as `forma_` still owns it, so it can still be
  // asked here.
  QTRY_VERIFY(!forma_->isVisible());
  QCOMPARE(skladiste_->BrojLinija, 0);  // FormClose released the lines
}

void TestGlavni::TabPreskaceBrojeveLinija() {
  forma_->Button1->setFocus();
  QList<QWidget*> redom;
  for (int i = 0; i < 8; ++i) {
    // The focus is noted before Tab is pressed, so the list begins with Button1 itself.
    redom.append(QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  // Edit1 and Edit2 must not appear. The speed buttons are disabled while nothing is loaded and
  // cannot take the focus, so this order says nothing about them with a drawing open.
  QCOMPARE(redom, (QList<QWidget*>{forma_->Button1, forma_->Button2, forma_->Edit3, forma_->Edit7,
                                   forma_->Edit4, forma_->Edit5, forma_->Edit6, forma_->CheckBox1}));
}

// The description word for word, then the patterns as the dialog takes them; "*.*"
// is every file, names without a dot included.
void TestGlavni::NaziviFilteraDijaloga() {
  QCOMPARE(NaziviFiltera(QStringLiteral("Ploter fajlovi (*.plt)|*.plt|Svi fajlovi (*.*)|*.*")),
           (QStringList{"Ploter fajlovi (*.plt) (*.plt)", "Svi fajlovi (*.*) (*)"}));
  // The semicolon between patterns becomes a space, and the case of each pattern is kept.
  QCOMPARE(NaziviFiltera(QStringLiteral("Tekst|*.txt;*.TXT")), QStringList{"Tekst (*.txt *.TXT)"});
}

// The real boxes, closed by the test as soon as they are open.
void TestGlavni::OkviriPoruka_data() {
  // `vrsta` picks the method: 0 is PrikaziGresku, 1 PrikaziOkvir and 2 PrikaziPoruku.
  QTest::addColumn<int>("vrsta");
  QTest::addColumn<QString>("naslov");
  QTest::addColumn<QString>("tekst");
  QTest::addColumn<int>("ikona");
  QTest::newRow("greska: naslov programa, tacka, ikona greske")
      << 0 << "Plavora" << "Range check error." << int(QMessageBox::Critical);
  QTest::newRow("okvir citanja: zadani naslov, bez ikone")
      << 1 << "Ucitavanje" << UQString(TekstGreskeCitanja) << int(QMessageBox::NoIcon);
  // The expected title is this test program's own name, so renaming the program breaks the row.
  QTest::newRow("obicna poruka: ime programa, bez ikone")
      << 2 << "test_glavni" << UQString(TekstUpozorenjaLinija) << int(QMessageBox::NoIcon);
}

void TestGlavni::OkviriPoruka() {
  QFETCH(int, vrsta);
  QFETCH(QString, naslov);
  QFETCH(QString, tekst);
  QFETCH(int, ikona);
  TOkviriPoruka okviri(forma_.get());
  QString vidjenNaslov, vidjenTekst;
  // Starts at -1 because NoIcon is 0: a box that never opened must not pass as a box without an
  // icon.
  int vidjenaIkona = -1;
  qsizetype dugmadi = 0;
  // Armed before the box opens, because the call that shows it returns only after it is closed.
  // The box's own event loop runs this function, which notes what is shown and then accepts the
  // box so that the test can go on.
  QTimer::singleShot(0, [&] {
    auto* okvir = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // Without an open box the noted values stay at their defaults and the comparisons at the end
    // fail.
    if (!okvir) return;
    vidjenNaslov = okvir->windowTitle();
    vidjenTekst = okvir->text();
    vidjenaIkona = okvir->icon();
    dugmadi = okvir->buttons().size();
    okvir->accept();
  });
  // The text is passed without a full stop, while the table expects one: PrikaziGresku adds it.
  if (vrsta == 0) okviri.PrikaziGresku("Range check error");
  if (vrsta == 1) okviri.PrikaziOkvir(std::string(TekstGreskeCitanja), "Ucitavanje", MB_OK);
  if (vrsta == 2) okviri.PrikaziPoruku(std::string(TekstUpozorenjaLinija));
  QCOMPARE(vidjenNaslov, naslov);
  QCOMPARE(vidjenTekst, tekst);
  QCOMPARE(vidjenaIkona, ikona);
  QCOMPARE(dugmadi, qsizetype{1});
}

// Supplies main with a QApplication, which widgets need. The moc output is included below because
// the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestGlavni)
#include "test_glavni.moc"
