// The results table through the window: its model, sorting, the colours of the
// selection, the two ways between a row and the selected line, the copy text and the
// CSV file.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <set>

#include "core/osnova/real48.h"
#include "core/osnova/tekstovi.h"
#include "tests/neuspjela_alokacija.h"
#include "tests/pomocne_prozora.h"
#include "ui/glavni.h"
#include "ui/slika.h"
#include "ui/tabela_rezultata.h"

namespace {

// Wide enough for the picture and the whole table beside it.
constexpr QSize VelicinaProzora(1400, 500);

// 1: a closed square, length 400, area 10000, mean line 98; 2: an open line of 600;
// 3: a closed rectangle, length 500, the same area, mean line 48; 4: a single point,
// closed, without length or area (its mean line measures 2: no window box shows it).
const QStringList CetiriLinije{"PU0 0;",   "PD100 0;", "PD100 100;", "PD0 100;", "PD0 0;",
                               "PU0 200;", "PD600 200;",
                               "PU0 300;", "PD200 300;", "PD200 350;", "PD0 350;", "PD0 300;",
                               "PU700 0;"};

// An open line of 50, then a closed square of 400 last: the totals take the last line too.
const QStringList ZadnjaZatvorena{"PU0 0;", "PD30 40;", "PU0 100;", "PD100 100;", "PD100 200;", "PD0 200;", "PD0 100;"};

}  // namespace

class TestTabela : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void CelijeIUkupno_data();
  void CelijeIUkupno();
  void UkupnoSaZadnjomLinijom_data();
  void UkupnoSaZadnjomLinijom();
  void JedinicaKorisnika_data();
  void JedinicaKorisnika();
  void UkupnoIDuzineNovogCrteza();
  void Sortiranje_data();
  void Sortiranje();
  void SortiranjeBezJedinice();
  void BojeIzbora();
  void KorakJavljaSamoSvojeRedove();
  void RedBiraLinijuKaoDugmad();
  void KorakPomjeraRed();
  void KljuceviTabele_data();
  void KljuceviTabele();
  void Kopiranje_data();
  void Kopiranje();
  void SpremanjeCsv_data();
  void SpremanjeCsv();
  void NeuspjeloSpremanje_data();
  void NeuspjeloSpremanje();
  void SpremanjeCuvaStariFajl_data();
  void SpremanjeCuvaStariFajl();
  void OtkazanoSpremanje();
  void GreskaSpremanjaUOkviruGreske();
  void PanelSePrikazujeISkriva();
  void NeuspjeloUcitavanjePrazniTabelu();
  void TabelaPraznaDokTrajeUcitavanje();

 private:
  void NapraviProzor(char decimalniZnak);
  QString NapisiFajl(const QStringList& redovi);
  void Ucitaj(const QStringList& redovi);
  TTabelaRezultata& Tabela() { return *forma_->Tabela1; }
  TModelRezultata& Model() { return forma_->Tabela1->Model(); }
  QList<int> LinijeRedom();
  void KlikniRed(int red);
  std::vector<std::uint32_t> Slika() const;

  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<TSkladiste> skladiste_;
  TSnimacProzora poruke_;
  TZadaniBirac birac_;
  TZadaniBiracSpremanja biracSpremanja_;
  std::unique_ptr<TGlavniForm> forma_;
  int brojFajlova_ = 0;
};

void TestTabela::NapraviProzor(char decimalniZnak) {
  forma_ = std::make_unique<TGlavniForm>(decimalniZnak, *skladiste_, poruke_, birac_);
  forma_->Tabela1->PostaviBiracSpremanja(biracSpremanja_);
  forma_->resize(VelicinaProzora);
  forma_->show();
  forma_->activateWindow();
  if (!QTest::qWaitForWindowActive(forma_.get())) qWarning("window not active");
  forma_->FormActivate();  // in case the platform did not activate it
  QTest::keyClick(forma_.get(), Qt::Key_T, Qt::ControlModifier);
}

void TestTabela::init() {
  dir_ = std::make_unique<QTemporaryDir>();
  skladiste_ = std::make_unique<TSkladiste>();
  poruke_.Zapis.clear();
  birac_ = TZadaniBirac();
  biracSpremanja_ = TZadaniBiracSpremanja();
  NapraviProzor('.');
}

void TestTabela::cleanup() {
  forma_.reset();
  skladiste_.reset();
  dir_.reset();
}

QString TestTabela::NapisiFajl(const QStringList& redovi) {
  return NapisiZapise(*dir_, QStringLiteral("crtez%1.plt").arg(++brojFajlova_), redovi);
}

void TestTabela::Ucitaj(const QStringList& redovi) {
  birac_.Ime = NapisiFajl(redovi);
  QTest::mouseClick(forma_->Button1, Qt::LeftButton);
}

// The lines in the order of the rows; the totals row is 0.
QList<int> TestTabela::LinijeRedom() {
  QList<int> linije;
  for (int red = 0; red < Model().rowCount(); ++red) linije.append(Model().LinijaReda(red));
  return linije;
}

void TestTabela::KlikniRed(int red) {
  QTableView* pogled = Tabela().Pogled;
  const QRect celija = pogled->visualRect(Model().index(red, 1));
  QTest::mouseClick(pogled->viewport(), Qt::LeftButton, {}, celija.center());
}

std::vector<std::uint32_t> TestTabela::Slika() const {
  const auto pikseli = forma_->Image1->Platno().Pikseli();
  return {pikseli.begin(), pikseli.end()};
}

// ---------------------------------------------------------------------------
// The model

void TestTabela::CelijeIUkupno_data() {
  QTest::addColumn<int>("red");
  QTest::addColumn<int>("kolona");
  QTest::addColumn<QString>("tekst");
  QTest::newRow("broj linije") << 1 << 0 << "2";
  QTest::newRow("tjemena kvadrata") << 0 << 1 << "5";
  QTest::newRow("kvadrat je zatvoren") << 0 << 2 << "da";
  QTest::newRow("duzina kvadrata u jedinicama plotera") << 0 << 3 << "400.00000";
  QTest::newRow("povrsina kvadrata") << 0 << 4 << "10000.00000";
  QTest::newRow("srednja linija kvadrata") << 0 << 5 << "98.00000";
  QTest::newRow("otvorena linija") << 1 << 2 << "ne";
  QTest::newRow("otvorena linija bez povrsine") << 1 << 4 << "0.00000";
  QTest::newRow("tacka je zatvorena linija od jednog tjemena") << 3 << 1 << "1";
  QTest::newRow("tacka bez duzine") << 3 << 3 << "0.00000";
  QTest::newRow("red ukupno") << 4 << 0 << "Ukupno";
  QTest::newRow("zbir svih duzina") << 4 << 3 << "1500.00000";
  QTest::newRow("zbir povrsina zatvorenih") << 4 << 4 << "20000.00000";
  QTest::newRow("bez zbira tjemena") << 4 << 1 << "";
  QTest::newRow("bez zbira srednjih linija") << 4 << 5 << "";
}

void TestTabela::CelijeIUkupno() {
  QFETCH(int, red);
  QFETCH(int, kolona);
  QFETCH(QString, tekst);
  Ucitaj(CetiriLinije);
  QCOMPARE(Model().rowCount(), 5);
  QCOMPARE(Model().columnCount(), 6);
  QCOMPARE(Model().data(Model().index(red, kolona), Qt::DisplayRole).toString(), tekst);
}

void TestTabela::UkupnoSaZadnjomLinijom_data() {
  QTest::addColumn<int>("kolona");
  QTest::addColumn<QString>("tekst");
  QTest::newRow("zbir duzina") << 3 << "450.00000";
  QTest::newRow("zbir povrsina") << 4 << "10000.00000";
}

void TestTabela::UkupnoSaZadnjomLinijom() {
  QFETCH(int, kolona);
  QFETCH(QString, tekst);
  Ucitaj(ZadnjaZatvorena);
  QCOMPARE(Model().rowCount(), 3);
  QCOMPARE(Model().data(Model().index(2, kolona), Qt::DisplayRole).toString(), tekst);
}

// The reference line is line 1, of length 400, unless the row steps it.
void TestTabela::JedinicaKorisnika_data() {
  QTest::addColumn<QString>("duzina");
  QTest::addColumn<int>("korakaReference");
  QTest::addColumn<int>("kolona");
  QTest::addColumn<QStringList>("tekstovi");  // rows 0..4
  QTest::addColumn<int>("brojKolona");
  QTest::newRow("bez reference samo jedinice plotera")
      << "" << 0 << 3 << QStringList{"400.00000", "600.00000", "500.00000", "0.00000", "1500.00000"} << 6;
  QTest::newRow("duzina u jedinici: 40 za 400")
      << "40" << 0 << 6 << QStringList{"40.00000", "60.00000", "50.00000", "0.00000", "150.00000"} << 9;
  QTest::newRow("povrsina samo zatvorenih, zbir bez tacke")
      << "40" << 0 << 7 << QStringList{"100.00000", "", "100.00000", "", "200.00000"} << 9;
  QTest::newRow("srednja linija u jedinici")
      << "40" << 0 << 8 << QStringList{"9.80000", "", "4.80000", "", ""} << 9;
  QTest::newRow("referentna linija bez duzine ne daje razmjeru")
      << "40" << 3 << 6 << QStringList{"", "", "", "", ""} << 9;
  QTest::newRow("odbijen tekst: opet samo jedinice plotera")
      << "40 mm" << 0 << 3 << QStringList{"400.00000", "600.00000", "500.00000", "0.00000", "1500.00000"} << 6;
}

void TestTabela::JedinicaKorisnika() {
  QFETCH(QString, duzina);
  QFETCH(int, korakaReference);
  QFETCH(int, kolona);
  QFETCH(QStringList, tekstovi);
  QFETCH(int, brojKolona);
  Ucitaj(CetiriLinije);
  for (int i = 0; i < korakaReference; ++i) QTest::mouseClick(forma_->SpeedButton4, Qt::LeftButton);
  QTest::keyClicks(forma_->Edit3, duzina);
  QCOMPARE(Model().columnCount(), brojKolona);
  for (int red = 0; red < 5; ++red)
    QCOMPARE(Model().data(Model().index(red, kolona), Qt::DisplayRole).toString(), tekstovi[red]);
}

// The totals and the widths of the columns follow a new drawing of as many lines, in
// plotter units and in the user's unit: the open line of 600 is now one of 30000.
void TestTabela::UkupnoIDuzineNovogCrteza() {
  Ucitaj(CetiriLinije);
  QTest::keyClicks(forma_->Edit3, QStringLiteral("40"));
  QCOMPARE(Model().data(Model().index(4, 6), Qt::DisplayRole).toString(), QStringLiteral("150.00000"));
  QStringList duga = CetiriLinije;
  duga[6] = QStringLiteral("PD30000 200;");
  Ucitaj(duga);
  QCOMPARE(Model().rowCount(), 5);
  const QStringList ukupno{"Ukupno", "", "", "30900.00000", "20000.00000", "", "3090.00000", "200.00000", ""};
  for (int kolona = 0; kolona < Model().columnCount(); ++kolona)
    QCOMPARE(Model().data(Model().index(4, kolona), Qt::DisplayRole).toString(), ukupno[kolona]);
  QTableView* pogled = Tabela().Pogled;
  const QAbstractItemView* mjera = pogled;
  for (int kolona = 0; kolona < Model().columnCount(); ++kolona)
    QVERIFY2(pogled->columnWidth(kolona) >= mjera->sizeHintForColumn(kolona), qPrintable(Model().Naslov(kolona)));
}

void TestTabela::Sortiranje_data() {
  QTest::addColumn<int>("kolona");
  QTest::addColumn<int>("redoslijed");
  QTest::addColumn<QList<int>>("linije");
  QTest::newRow("po duzini opadajuce")
      << 3 << int(Qt::DescendingOrder) << QList<int>{2, 3, 1, 4, 0};
  QTest::newRow("po povrsini rastuce, jednake redom broja")
      << 4 << int(Qt::AscendingOrder) << QList<int>{2, 4, 1, 3, 0};
  QTest::newRow("po povrsini opadajuce, jednake redom broja")
      << 4 << int(Qt::DescendingOrder) << QList<int>{1, 3, 2, 4, 0};
  QTest::newRow("otvorene prije zatvorenih") << 2 << int(Qt::AscendingOrder) << QList<int>{2, 1, 3, 4, 0};
  QTest::newRow("po broju opadajuce") << 0 << int(Qt::DescendingOrder) << QList<int>{4, 3, 2, 1, 0};
  QTest::newRow("po povrsini u jedinici: bez povrsine na pocetku")
      << 7 << int(Qt::AscendingOrder) << QList<int>{2, 4, 1, 3, 0};
}

// The totals row stays last whichever way the lines are sorted.
void TestTabela::Sortiranje() {
  QFETCH(int, kolona);
  QFETCH(int, redoslijed);
  QFETCH(QList<int>, linije);
  Ucitaj(CetiriLinije);
  QTest::keyClicks(forma_->Edit3, QStringLiteral("40"));
  Tabela().Pogled->sortByColumn(kolona, Qt::SortOrder(redoslijed));
  QCOMPARE(LinijeRedom(), linije);
  QCOMPARE(Model().data(Model().index(4, 0), Qt::DisplayRole).toString(), QStringLiteral("Ukupno"));
  // The order survives a new load of the same file.
  Ucitaj(CetiriLinije);
  QCOMPARE(LinijeRedom(), linije);
}

// Sorted by a column in the user's unit, the table keeps its order when that column
// goes with the reference length: its plotter column, in the same order, takes the sort.
void TestTabela::SortiranjeBezJedinice() {
  Ucitaj(CetiriLinije);
  QTest::keyClicks(forma_->Edit3, QStringLiteral("40"));
  Tabela().Pogled->sortByColumn(7, Qt::DescendingOrder);
  const QList<int> linije{1, 3, 2, 4, 0};
  QCOMPARE(LinijeRedom(), linije);
  forma_->Edit3->clear();
  QCOMPARE(Model().columnCount(), 6);
  QCOMPARE(Tabela().Pogled->horizontalHeader()->sortIndicatorSection(), 4);
  QCOMPARE(Tabela().Pogled->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
  QCOMPARE(LinijeRedom(), linije);
  Ucitaj(CetiriLinije);
  QCOMPARE(LinijeRedom(), linije);
}

// The rows wear the colours of the picture; the others have none.
void TestTabela::BojeIzbora() {
  Ucitaj(CetiriLinije);
  const auto boja = [&](int linija) {
    return Model().data(Model().index(Model().RedLinije(linija), 3), Qt::BackgroundRole).value<QBrush>().color();
  };
  const auto bezBoje = [&](int linija) {
    return !Model().data(Model().index(Model().RedLinije(linija), 3), Qt::BackgroundRole).isValid();
  };
  QCOMPARE(boja(1), QColor(0, 255, 0));  // selected and reference: lime
  QVERIFY(bezBoje(2));
  QTest::mouseClick(forma_->SpeedButton2, Qt::LeftButton);
  QCOMPARE(boja(1), QColor(0, 255, 255));  // reference: aqua
  QCOMPARE(boja(2), QColor(255, 255, 0));  // selected: yellow
  QVERIFY(bezBoje(3));
}

// A step tells the view of the rows whose colour changed, nothing more: no reset, no
// new layout, so that the view repaints two rows and not the table.
void TestTabela::KorakJavljaSamoSvojeRedove() {
  Ucitaj(CetiriLinije);
  Tabela().Pogled->sortByColumn(3, Qt::DescendingOrder);  // rows 2, 3, 1, 4
  QSignalSpy resetovanja(&Model(), &QAbstractItemModel::modelReset);
  QSignalSpy rasporedi(&Model(), &QAbstractItemModel::layoutChanged);
  QSignalSpy promjene(&Model(), &QAbstractItemModel::dataChanged);
  const auto javljeniRedovi = [&] {
    std::set<int> redovi;
    for (const QList<QVariant>& signal : promjene) {
      const auto od = signal[0].value<QModelIndex>();
      const auto dok = signal[1].value<QModelIndex>();
      for (int red = od.row(); red <= dok.row(); ++red) redovi.insert(red);
    }
    promjene.clear();
    return redovi;
  };
  QTest::mouseClick(forma_->SpeedButton2, Qt::LeftButton);  // selected 1 -> 2
  QCOMPARE(javljeniRedovi(), (std::set<int>{2, 0}));
  QTest::mouseClick(forma_->SpeedButton4, Qt::LeftButton);  // reference 1 -> 2
  QCOMPARE(javljeniRedovi(), (std::set<int>{2, 0}));
  QTest::mouseClick(forma_->CheckBox1, Qt::LeftButton);  // the picture only
  QCOMPARE(javljeniRedovi(), std::set<int>{});
  // A new scale: every row of the columns in the user's unit, the totals included.
  QTest::keyClicks(forma_->Edit3, QStringLiteral("12"));
  QCOMPARE(promjene.size(), 1);
  QCOMPARE(promjene[0][0].value<QModelIndex>(), Model().index(0, 6));
  QCOMPARE(promjene[0][1].value<QModelIndex>(), Model().index(4, 8));
  QCOMPARE(resetovanja.size(), 0);
  QCOMPARE(rasporedi.size(), 0);
}

// A row picks its line by the path of the speed buttons: the same picture and boxes.
void TestTabela::RedBiraLinijuKaoDugmad() {
  Ucitaj(CetiriLinije);
  Tabela().Pogled->sortByColumn(3, Qt::DescendingOrder);  // rows 2, 3, 1, 4
  KlikniRed(1);
  QCOMPARE(skladiste_->IzabranaLinija, 3);
  QCOMPARE(forma_->Edit1->text(), QStringLiteral("3 / 4"));
  const std::vector<std::uint32_t> slika = Slika();
  QTest::mouseClick(forma_->SpeedButton1, Qt::LeftButton);
  QVERIFY(Slika() != slika);
  QTest::mouseClick(forma_->SpeedButton2, Qt::LeftButton);
  QVERIFY(Slika() == slika);
  // The totals row is no line: the selection stays.
  KlikniRed(4);
  QCOMPARE(skladiste_->IzabranaLinija, 3);
  QVERIFY(poruke_.Zapis.empty());
}

void TestTabela::KorakPomjeraRed() {
  Ucitaj(CetiriLinije);
  Tabela().Pogled->sortByColumn(3, Qt::DescendingOrder);  // rows 2, 3, 1, 4
  QCOMPARE(Tabela().Pogled->currentIndex().row(), 2);
  // After a load nothing is chosen...
  QVERIFY(Tabela().Pogled->selectionModel()->selectedRows().isEmpty());
  QTest::mouseClick(forma_->SpeedButton2, Qt::LeftButton);
  // ...a step chooses the row of the line it moves to.
  QCOMPARE(Tabela().Pogled->currentIndex().row(), 0);
  QCOMPARE(Tabela().Pogled->selectionModel()->selectedRows(), QModelIndexList{Model().index(0, 0)});
  QTest::mouseClick(forma_->SpeedButton2, Qt::LeftButton);
  QCOMPARE(Tabela().Pogled->currentIndex().row(), 1);
  QCOMPARE(skladiste_->IzabranaLinija, 3);
}

// The table's keys step the lines in the order shown, as in the picture: Home and End
// to the first and the last line, never to the totals row, PageUp and PageDown ten.
void TestTabela::KljuceviTabele_data() {
  QTest::addColumn<QList<int>>("tipke");
  QTest::addColumn<int>("linija");
  QTest::newRow("dolje") << QList<int>{Qt::Key_Down} << 11;
  QTest::newRow("dolje sa zadnje na ukupno ne mijenja izbor") << QList<int>{Qt::Key_End, Qt::Key_Down} << 1;
  QTest::newRow("end") << QList<int>{Qt::Key_End} << 1;
  QTest::newRow("home") << QList<int>{Qt::Key_End, Qt::Key_Home} << 12;
  QTest::newRow("page down deset") << QList<int>{Qt::Key_PageDown} << 2;
  QTest::newRow("page down do zadnje") << QList<int>{Qt::Key_PageDown, Qt::Key_PageDown} << 1;
  QTest::newRow("page up deset") << QList<int>{Qt::Key_End, Qt::Key_PageUp} << 11;
}

// Twelve lines of lengths 12 down to 1: sorted by length, line 12 is the first row.
void TestTabela::KljuceviTabele() {
  QFETCH(QList<int>, tipke);
  QFETCH(int, linija);
  QStringList redovi;
  for (int i = 1; i <= 12; ++i) redovi << QStringLiteral("PU0 %1;").arg(i * 10) << QStringLiteral("PD%1 %2;").arg(i).arg(i * 10);
  Ucitaj(redovi);
  Tabela().Pogled->sortByColumn(3, Qt::DescendingOrder);
  KlikniRed(0);
  QCOMPARE(skladiste_->IzabranaLinija, 12);
  for (int tipka : tipke) QTest::keyClick(Tabela().Pogled, Qt::Key(tipka));
  QCOMPARE(skladiste_->IzabranaLinija, linija);
}

// ---------------------------------------------------------------------------
// Results out

void TestTabela::Kopiranje_data() {
  QTest::addColumn<QList<int>>("redovi");  // Ctrl+clicked in this order; -1 below the rows
  QTest::addColumn<QString>("tekst");
  const QString zaglavlje = "Linija\tTjemena\tZatvorena\tDuzina\tPovrsina\tDuzina srednje\n";
  QTest::newRow("nista izabrano: svi redovi i ukupno")
      << QList<int>{}
      << zaglavlje + "1\t5\tda\t400.00000\t10000.00000\t98.00000\n"
                     "2\t2\tne\t600.00000\t0.00000\t0.00000\n"
                     "3\t5\tda\t500.00000\t10000.00000\t48.00000\n"
                     "4\t1\tda\t0.00000\t0.00000\t2.00000\n"
                     "Ukupno\t\t\t1500.00000\t20000.00000\t\n";
  QTest::newRow("klik ispod redova ne bira nijedan")
      << QList<int>{3, -1}
      << zaglavlje + "1\t5\tda\t400.00000\t10000.00000\t98.00000\n"
                     "2\t2\tne\t600.00000\t0.00000\t0.00000\n"
                     "3\t5\tda\t500.00000\t10000.00000\t48.00000\n"
                     "4\t1\tda\t0.00000\t0.00000\t2.00000\n"
                     "Ukupno\t\t\t1500.00000\t20000.00000\t\n";
  QTest::newRow("izabrani redovi redom prikaza")
      << QList<int>{3, 1}
      << zaglavlje + "2\t2\tne\t600.00000\t0.00000\t0.00000\n"
                     "4\t1\tda\t0.00000\t0.00000\t2.00000\n";
}

void TestTabela::Kopiranje() {
  QFETCH(QList<int>, redovi);
  QFETCH(QString, tekst);
  Ucitaj(CetiriLinije);
  QTableView* pogled = Tabela().Pogled;
  // The clicks give the table the keys; without one it gets them as Tab would.
  (redovi.isEmpty() ? static_cast<QWidget*>(pogled) : forma_->Edit3)->setFocus();
  for (int red : redovi) {
    const QPoint mjesto = red < 0 ? QPoint(10, pogled->viewport()->height() - 10)
                                  : pogled->visualRect(Model().index(red, 1)).center();
    QTest::mouseClick(pogled->viewport(), Qt::LeftButton, Qt::ControlModifier, mjesto);
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(QApplication::clipboard()->text(), tekst);
}

void TestTabela::SpremanjeCsv_data() {
  QTest::addColumn<QString>("decimalniZnak");
  QTest::addColumn<QString>("duzina");
  QTest::addColumn<QString>("sadrzaj");
  QTest::newRow("tacka: zarez izmedju polja")
      << "." << ""
      << "linija,tjemena,zatvorena,duzina,povrsina,duzina_srednje\r\n"
         "1,5,1,400,10000,98\r\n2,2,0,600,0,0\r\n3,5,1,500,10000,48\r\n4,1,1,0,0,2\r\n";
  QTest::newRow("zarez: tacka-zarez izmedju polja, isti znak u svakom broju")
      << "," << "0,5"
      << "linija;tjemena;zatvorena;duzina;povrsina;duzina_srednje;duzina_k;povrsina_k;duzina_srednje_k\r\n"
         "1;5;1;400;10000;98;0,50000;0,01563;0,12250\r\n"
         "2;2;0;600;0;0;0,75000;;\r\n"
         "3;5;1;500;10000;48;0,62500;0,01563;0,06000\r\n"
         "4;1;1;0;0;2;0,00000;;\r\n";
}

// The file holds every line, without the totals row, and nothing else is left in the
// folder: the temporary file was renamed.
void TestTabela::SpremanjeCsv() {
  QFETCH(QString, decimalniZnak);
  QFETCH(QString, duzina);
  QFETCH(QString, sadrzaj);
  NapraviProzor(decimalniZnak.at(0).toLatin1());
  Ucitaj(CetiriLinije);
  QTest::keyClicks(forma_->Edit3, duzina);
  const QString ime = dir_->filePath(QStringLiteral("rezultati.csv"));
  biracSpremanja_.Ime = ime;
  QTest::mouseClick(Tabela().DugmeSpremanja, Qt::LeftButton);
  QCOMPARE(biracSpremanja_.Postavke.PodrazumijevaniNastavak, QStringLiteral("csv"));
  QCOMPARE(biracSpremanja_.Postavke.PocetniFolder, QDir(dir_->path()).absolutePath());  // the drawing's
  QVERIFY(poruke_.Zapis.empty());
  QFile fajl(ime);
  QVERIFY(fajl.open(QIODevice::ReadOnly));
  QCOMPARE(QString::fromUtf8(fajl.readAll()), sadrzaj);
  QCOMPARE(QDir(dir_->path()).entryList({"*.csv*"}, QDir::Files | QDir::Hidden), QStringList{"rezultati.csv"});
}

// Tests run as root, so no folder refuses a write: the names below cannot be written
// by anyone.
void TestTabela::NeuspjeloSpremanje_data() {
  QTest::addColumn<QString>("ime");
  QTest::newRow("folder ne postoji") << "nema/rezultati.csv";
  QTest::newRow("ime je folder") << "folder";
}

void TestTabela::NeuspjeloSpremanje() {
  QFETCH(QString, ime);
  QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("folder")));
  Ucitaj(CetiriLinije);
  const QString putanja = dir_->filePath(ime);
  biracSpremanja_.Ime = putanja;
  QTest::mouseClick(Tabela().DugmeSpremanja, Qt::LeftButton);
  QCOMPARE(poruke_.Zapis.size(), std::size_t{1});
  const QString zapis = QString::fromStdString(poruke_.Zapis[0]);
  QVERIFY2(zapis.startsWith("greska: Fajl " + putanja + " nije spremljen: "), qPrintable(zapis));
  QVERIFY(QFileInfo(putanja).isDir() || !QFileInfo::exists(putanja));
  QCOMPARE(QDir(dir_->path()).entryList({"*.csv*"}, QDir::Files | QDir::Hidden), QStringList{});
}

// A save that cannot be whole leaves the old file byte for byte and says the system's
// reason; a pipe under the name stays a pipe.
void TestTabela::SpremanjeCuvaStariFajl_data() {
  QTest::addColumn<bool>("cijev");
  QTest::addColumn<QString>("razlog");
  // A CSV smaller than any buffer of a write, larger than the room the limit leaves.
  QTest::newRow("fajl ogranicen na 4 KiB") << false << QString::fromLocal8Bit(std::strerror(EFBIG));
  QTest::newRow("cijev pod tim imenom") << true << QString::fromUtf8(tekst::NijeObicanFajl);
}

void TestTabela::SpremanjeCuvaStariFajl() {
  QFETCH(bool, cijev);
  QFETCH(QString, razlog);
  QStringList linije;
  for (int i = 0; i < 300; ++i) linije << QStringLiteral("PU%1 0;").arg(i) << QStringLiteral("PD%1 9;").arg(i);
  Ucitaj(linije);
  const QString ime = dir_->filePath(QStringLiteral("stari.csv"));
  const QByteArray stari = "linija,tjemena\r\n1,2\r\n";
  if (cijev) {
    QVERIFY(mkfifo(QFile::encodeName(ime).constData(), 0644) == 0);
  } else {
    QFile fajl(ime);
    QVERIFY(fajl.open(QIODevice::WriteOnly) && fajl.write(stari) == stari.size());
  }
  biracSpremanja_.Ime = ime;
  rlimit prije{};
  QCOMPARE(getrlimit(RLIMIT_FSIZE, &prije), 0);
  rlimit malo = prije;
  malo.rlim_cur = 4096;
  const auto signal = ::signal(SIGXFSZ, SIG_IGN);  // the write then fails instead
  QCOMPARE(setrlimit(RLIMIT_FSIZE, &malo), 0);
  QTest::mouseClick(Tabela().DugmeSpremanja, Qt::LeftButton);
  setrlimit(RLIMIT_FSIZE, &prije);
  ::signal(SIGXFSZ, signal);
  QCOMPARE(poruke_.Lista(), QStringList{"greska: Fajl " + ime + " nije spremljen: " + razlog});
  if (cijev) {
    QVERIFY(QFileInfo(ime).isFile() == false && QFileInfo::exists(ime));
  } else {
    QFile fajl(ime);
    QVERIFY(fajl.open(QIODevice::ReadOnly));
    QCOMPARE(fajl.readAll(), stari);
  }
  QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden | QDir::System).filter(QStringLiteral("csv")),
           QStringList{QStringLiteral("stari.csv")});
}

void TestTabela::OtkazanoSpremanje() {
  Ucitaj(CetiriLinije);
  QTest::mouseClick(Tabela().DugmeSpremanja, Qt::LeftButton);
  QVERIFY(poruke_.Zapis.empty());
  QCOMPARE(QDir(dir_->path()).entryList({"*.csv*"}, QDir::Files | QDir::Hidden), QStringList{});
}

// An error that ends a handler of the table is shown in the window's error box, as for
// every other handler, and writes nothing.
void TestTabela::GreskaSpremanjaUOkviruGreske() {
  QStringList linije;
  for (int i = 0; i < 1000; ++i) linije << QStringLiteral("PU%1 0;").arg(i) << QStringLiteral("PD%1 9;").arg(i);
  Ucitaj(linije);
  const QString ime = dir_->filePath(QStringLiteral("rezultati.csv"));
  biracSpremanja_.Ime = ime;
  {
    // The file's text takes more than this, the click itself less.
    TNeuspjelaAlokacija bezMemorije(8 * 1024);
    QTest::mouseClick(Tabela().DugmeSpremanja, Qt::LeftButton);
    QVERIFY(bezMemorije.Odbijene() > 0);
  }
  QCOMPARE(poruke_.Lista(), QStringList{"greska: Out of memory"});
  QVERIFY(!QFileInfo::exists(ime));
}

// ---------------------------------------------------------------------------
// The panel in the window

// The picture gives way to the table and takes the whole width again, fitted as
// before.
void TestTabela::PanelSePrikazujeISkriva() {
  // Loaded while the table is hidden, as a user would.
  QTest::keyClick(forma_.get(), Qt::Key_T, Qt::ControlModifier);
  QVERIFY(!Tabela().isVisible());
  Ucitaj(CetiriLinije);
  QTest::keyClick(forma_.get(), Qt::Key_T, Qt::ControlModifier);
  QVERIFY(forma_->Button3->isChecked());
  QVERIFY(Tabela().isVisible());
  QCOMPARE(forma_->Image1->width() + Tabela().width(), VelicinaProzora.width());
  QCOMPARE(Tabela().geometry().top(), forma_->Image1->geometry().top());
  // Every column shows its whole text, and the table is wide enough for them all.
  QTableView* pogled = Tabela().Pogled;
  const QAbstractItemView* mjera = pogled;  // the view's own measure of a column's cells
  for (int kolona = 0; kolona < Model().columnCount(); ++kolona)
    QVERIFY2(pogled->columnWidth(kolona) >= mjera->sizeHintForColumn(kolona), qPrintable(Model().Naslov(kolona)));
  QTRY_VERIFY(!pogled->horizontalScrollBar()->isVisible());
  QTest::keyClick(forma_.get(), Qt::Key_T, Qt::ControlModifier);
  QVERIFY(!forma_->Button3->isChecked());
  QVERIFY(!Tabela().isVisible());
  QCOMPARE(forma_->Image1->width(), VelicinaProzora.width());
  const std::vector<std::uint32_t> bezTabele = Slika();
  QTest::mouseClick(forma_->Button3, Qt::LeftButton);
  QVERIFY(Tabela().isVisible());
  QTest::mouseClick(forma_->Button3, Qt::LeftButton);
  QVERIFY(Slika() == bezTabele);
}

void TestTabela::NeuspjeloUcitavanjePrazniTabelu() {
  Ucitaj(CetiriLinije);
  Ucitaj({"PD1 1;"});
  QCOMPARE(poruke_.Lista(), QStringList{"greska: Range check error"});
  QCOMPARE(Model().rowCount(), 0);
  QVERIFY(Tabela().TekstIzabranihRedova() ==
          QStringLiteral("Linija\tTjemena\tZatvorena\tDuzina\tPovrsina\tDuzina srednje\n"));
}

// A message box of the load runs an event loop in which the table repaints: the file
// is read into a store of its own, so the table shows the drawing still on screen,
// whole, and the new one only once it is read.
void TestTabela::TabelaPraznaDokTrajeUcitavanje() {
  class TSnimacRedova final : public TSnimacZa<TPorukeProzora> {
   public:
    void PrikaziPoruku(const std::string& tekst) override {
      Redovi.push_back(Model->rowCount());
      TSnimacZa::PrikaziPoruku(tekst);
    }
    void PrikaziGresku(const std::string&) override {}
    const TModelRezultata* Model = nullptr;
    std::vector<int> Redovi;
  };
  forma_.reset();
  TSnimacRedova poruke;
  TGlavniForm forma('.', *skladiste_, poruke, birac_);
  poruke.Model = &forma.Tabela1->Model();
  birac_.Ime = NapisiFajl(CetiriLinije);
  forma.Button1Click();
  QCOMPARE(forma.Tabela1->Model().rowCount(), 5);
  QStringList previseLinija;
  for (int i = 0; i < 1001; ++i) previseLinija << QStringLiteral("PU%1 0;").arg(i) << QStringLiteral("PD%1 9;").arg(i);
  birac_.Ime = NapisiFajl(previseLinija);
  forma.Button1Click();
  QCOMPARE(poruke.Redovi, std::vector<int>{5});  // the limit warning came over the four lines
  QCOMPARE(forma.Tabela1->Model().rowCount(), 1001);
}

QTEST_MAIN(TestTabela)
#include "test_tabela.moc"
