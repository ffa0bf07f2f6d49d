// The file-open dialog: its entries as the user reads them, every file under "all
// files", and a typed name that opens as typed or with the default suffix.
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>

#include "core/skladiste/linije.h"
#include "tests/pomocne_prozora.h"
#include "ui/birac_fajla.h"
#include "ui/glavni.h"
#include "ui/ime_fajla.h"
#include "ui/spremanje.h"
#include "ui/tekstovi_prozora.h"

namespace {

const TPostavkeOtvaranja OpenDialog1{QString::fromUtf8(tekst::NastavakPltFajla),
                                     QString::fromUtf8(tekst::FilterPltFajlova), 1};

const TPostavkeOtvaranja DijalogCsv{QStringLiteral("csv"), QStringLiteral("CSV fajlovi|*.csv"), 1};

// Opens the real dialog and, as soon as it is shown, does `radnja` in it.
std::optional<QString> Izaberi(const std::function<void(QFileDialog&)>& radnja, bool zaSpremanje = false) {
  QTimer::singleShot(0, [&] {
    auto* dijalog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dijalog) qFatal("no file dialog");
    radnja(*dijalog);
  });
  if (zaSpremanje) return TDijalogSpremanja().IzaberiFajlZaSpremanje(DijalogCsv, nullptr);
  return TDijalogOtvaranja().IzaberiFajl(OpenDialog1, nullptr);
}

// Types `uneseno` into the dialog's name box and ends it with Enter, as the user does;
// a question the dialog then asks over itself is answered Yes.
void Unesi(QFileDialog& dijalog, const QString& folder, const QString& uneseno, bool& pitao) {
  dijalog.setDirectory(folder);
  auto* polje = dijalog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  QApplication::setActiveWindow(&dijalog);
  polje->setFocus();
  QTimer::singleShot(0, [&pitao] {
    if (auto* okvir = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      pitao = true;
      okvir->button(QMessageBox::Yes)->click();
    }
  });
  QTest::keyClicks(polje, uneseno);
  QTest::keyClick(polje, Qt::Key_Return);
}

}  // namespace

class TestBiracFajla : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void UneseniNaziv_data();
  void UneseniNaziv();
  void DopuniNastavakBezDijaloga_data();
  void DopuniNastavakBezDijaloga();
  void StavkeFilteraISviFajlovi();
  void NazivZaSpremanje_data();
  void NazivZaSpremanje();
  void ImeKaoBajtovi_data();
  void ImeKaoBajtovi();
  void FajlIzvanUtf8SeVidiIOtvara_data();
  void FajlIzvanUtf8SeVidiIOtvara();

 private:
  void Napravi(const QString& ime);
  QTemporaryDir dir_;
};

void TestBiracFajla::init() {
  for (const QString& ime : QDir(dir_.path()).entryList(QDir::Files)) QFile::remove(dir_.filePath(ime));
}

void TestBiracFajla::Napravi(const QString& ime) {
  QFile fajl(dir_.filePath(ime));
  if (!fajl.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(ime));
}

// Files in the folder, the name typed, the file opened ("" when the dialog reports it
// missing and stays open).
void TestBiracFajla::UneseniNaziv_data() {
  QTest::addColumn<QStringList>("fajlovi");
  QTest::addColumn<QString>("uneseno");
  QTest::addColumn<QString>("otvoreno");
  QTest::newRow("bez nastavka, postoji") << QStringList{"crtez", "crtez.PLT"} << "crtez" << "crtez";
  QTest::newRow("ne postoji, .plt malim slovima") << QStringList{"lower.plt"} << "lower" << "lower.plt";
  QTest::newRow("ne postoji, prvo .PLT") << QStringList{"oba.PLT", "oba.plt"} << "oba" << "oba.PLT";
  QTest::newRow("s nastavkom, kako je uneseno") << QStringList{"x.hpgl"} << "x.hpgl" << "x.hpgl";
  QTest::newRow("nigdje ga nema") << QStringList{"drugi.plt"} << "nema" << "";
}

void TestBiracFajla::UneseniNaziv() {
  QFETCH(QStringList, fajlovi);
  QFETCH(QString, uneseno);
  QFETCH(QString, otvoreno);
  for (const QString& ime : fajlovi) Napravi(ime);
  bool prijavljenNestanak = false;
  const std::optional<QString> izabrano = Izaberi([&](QFileDialog& dijalog) {
    dijalog.setDirectory(dir_.path());
    auto* polje = dijalog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QApplication::setActiveWindow(&dijalog);
    polje->setFocus();
    QVERIFY(polje->hasFocus());
    // A missing file is reported in a box over the dialog, which stays open.
    QTimer::singleShot(0, [&] {
      if (auto* okvir = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        prijavljenNestanak = true;
        okvir->accept();
        dijalog.reject();
      }
    });
    // Typed into the focused name box and ended with Enter, as the user does.
    QTest::keyClicks(polje, uneseno);
    QTest::keyClick(polje, Qt::Key_Return);
  });
  QCOMPARE(izabrano.value_or(QString()), otvoreno.isEmpty() ? QString() : dir_.filePath(otvoreno));
  QCOMPARE(prijavljenNestanak, otvoreno.isEmpty());
}

void TestBiracFajla::DopuniNastavakBezDijaloga_data() {
  QTest::addColumn<QStringList>("fajlovi");
  QTest::addColumn<QString>("ime");
  QTest::addColumn<QString>("nastavak");
  QTest::addColumn<QString>("ocekivano");
  QTest::newRow("postoji") << QStringList{"a"} << "a" << "PLT" << "a";
  QTest::newRow("veliko slovo") << QStringList{"a.PLT"} << "a" << "PLT" << "a.PLT";
  QTest::newRow("malo slovo") << QStringList{"a.plt"} << "a" << "PLT" << "a.plt";
  QTest::newRow("nastavak zadan malim slovima, prvo veliko") << QStringList{"a.plt", "a.PLT"} << "a" << "plt" << "a.PLT";
  QTest::newRow("nema ni s nastavkom") << QStringList{} << "a" << "PLT" << "a";
  QTest::newRow("bez nastavka u postavkama") << QStringList{"a.plt"} << "a" << "" << "a";
  QTest::newRow("direktorij s nastavkom se ne otvara") << QStringList{} << "d" << "PLT" << "d";
}

void TestBiracFajla::DopuniNastavakBezDijaloga() {
  QFETCH(QStringList, fajlovi);
  QFETCH(QString, ime);
  QFETCH(QString, nastavak);
  QFETCH(QString, ocekivano);
  for (const QString& f : fajlovi) Napravi(f);
  QDir(dir_.path()).mkdir(QStringLiteral("d.PLT"));
  QCOMPARE(DopuniNastavak(dir_.filePath(ime), nastavak), dir_.filePath(ocekivano));
  QDir(dir_.path()).rmdir(QStringLiteral("d.PLT"));
}

// The entries read as the filter words them, the first selected; "Svi fajlovi" lets
// through names without a dot, the HP-GL entry its seven suffixes.
void TestBiracFajla::StavkeFilteraISviFajlovi() {
  QStringList stavke;
  QString izabrana;
  QStringList sviFajlovi, hpgl;
  Izaberi([&](QFileDialog& dijalog) {
    auto* vrste = dijalog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    for (int i = 0; i < vrste->count(); ++i) stavke.append(vrste->itemText(i));
    izabrana = vrste->currentText();
    auto* model = dijalog.findChild<QFileSystemModel*>();
    const QStringList imena{"crtez", "a.plt", "b.HPGL", "c.hp2", "d.txt", "e.hp", "f.PCL"};
    const auto propusta = [&](int stavka) {
      dijalog.selectNameFilter(dijalog.nameFilters()[stavka]);
      QStringList prolaze;
      for (const QString& ime : imena)
        if (QDir::match(model->nameFilters(), ime)) prolaze.append(ime);
      return prolaze;
    };
    hpgl = propusta(1);
    sviFajlovi = propusta(2);
    dijalog.reject();
  });
  QCOMPARE(stavke, (QStringList{"Ploter fajlovi (*.plt)", "HP-GL fajlovi (*.hpgl *.hpg *.hgl *.hp *.hp2 *.pcl *.plt)",
                                "Svi fajlovi (*.*)"}));
  QCOMPARE(izabrana, QStringLiteral("Ploter fajlovi (*.plt)"));
  QCOMPARE(hpgl, (QStringList{"a.plt", "b.HPGL", "c.hp2", "e.hp", "f.PCL"}));
  QCOMPARE(sviFajlovi, (QStringList{"crtez", "a.plt", "b.HPGL", "c.hp2", "d.txt", "e.hp", "f.PCL"}));
}

// The save dialog adds ".csv" only to a name that no file has: a pipe or a device
// typed without it is asked about and named as typed (the write then refuses it),
// never turned into a stray file beside it.
void TestBiracFajla::NazivZaSpremanje_data() {
  QTest::addColumn<QString>("uneseno");
  QTest::addColumn<QString>("spremiU");
  QTest::addColumn<bool>("pita");
  QTest::newRow("novo ime dobija .csv") << "novi" << "novi.csv" << false;
  QTest::newRow("s nastavkom, kako je uneseno") << "novi.txt" << "novi.txt" << false;
  QTest::newRow("postojeca cijev bez nastavka ostaje ona") << "cijev" << "cijev" << true;
  QTest::newRow("postojeci fajl bez nastavka") << "crtez" << "crtez" << true;
}

void TestBiracFajla::NazivZaSpremanje() {
  QFETCH(QString, uneseno);
  QFETCH(QString, spremiU);
  QFETCH(bool, pita);
  Napravi(QStringLiteral("crtez"));
  QFile::remove(dir_.filePath(QStringLiteral("cijev")));
  QVERIFY(mkfifo(QFile::encodeName(dir_.filePath(QStringLiteral("cijev"))).constData(), 0644) == 0);
  bool pitao = false;
  const std::optional<QString> izabrano =
      Izaberi([&](QFileDialog& dijalog) { Unesi(dijalog, dir_.path(), uneseno, pitao); }, true);
  QCOMPARE(izabrano.value_or(QString()), dir_.filePath(spremiU));
  QCOMPARE(pitao, pita);
  QVERIFY(!QFileInfo::exists(dir_.filePath(QStringLiteral("cijev.csv"))));
}

// A name keeps its bytes through the window's text, two names that differ only in bytes
// that are no UTF-8 stay two, and the eye sees U+FFFD for each such byte, or its code.
void TestBiracFajla::ImeKaoBajtovi_data() {
  QTest::addColumn<QByteArray>("bajtovi");
  QTest::addColumn<QString>("citljivo");
  QTest::addColumn<QByteArray>("kodovi");
  QTest::newRow("ascii") << QByteArray("/tmp/crtez.plt") << QStringLiteral("/tmp/crtez.plt") << QByteArray();
  QTest::newRow("utf-8") << QByteArray("/tmp/\xc5\xa1" "ema.plt") << QStringLiteral("/tmp/\u0161ema.plt") << QByteArray();
  QTest::newRow("ff fe") << QByteArray("a\xff\xfe" "b.plt") << QStringLiteral("a\ufffd\ufffdb.plt")
                         << QByteArray("a\\xff\\xfeb.plt");
  QTest::newRow("preduga c0 af") << QByteArray("a\xc0\xaf" "b.plt") << QStringLiteral("a\ufffd\ufffdb.plt")
                                 << QByteArray("a\\xc0\\xafb.plt");
  QTest::newRow("surogat u utf-8") << QByteArray("\xed\xb2\x80.plt") << QStringLiteral("\ufffd\ufffd\ufffd.plt")
                                   << QByteArray("\\xed\\xb2\\x80.plt");
  QTest::newRow("odsjecen kraj") << QByteArray("x\xe2\x82") << QStringLiteral("x\ufffd\ufffd") << QByteArray("x\\xe2\\x82");
}

void TestBiracFajla::ImeKaoBajtovi() {
  QFETCH(QByteArray, bajtovi);
  QFETCH(QString, citljivo);
  QFETCH(QByteArray, kodovi);
  const QString ime = ImeIzBajtova(bajtovi);
  QCOMPARE(BajtoviImena(ime), bajtovi);
  QCOMPARE(CitljivoIme(ime), citljivo);
  // Typed or chosen text is UTF-8 on the way out.
  QCOMPARE(BajtoviImena(citljivo), citljivo.toUtf8());
  // The bytes as the batch command writes them: UTF-8 as it is, the others as \xHH.
  QCOMPARE(ImeSKodovimaBajtova(ime).toUtf8(),
           QByteArray(ime == citljivo ? bajtovi : kodovi));
  QCOMPARE(ImeIzBajtova(QByteArray("a\xff\xfe" "b")) == ImeIzBajtova(QByteArray("a\xc0\xaf" "b")), false);
}

// The dialog's own list passes over names that are not UTF-8; the pane beneath it lists
// the files among them that the filter takes, readably, and the one chosen, by a click
// and Otvori or by the keys alone, loads by its bytes: of two names that read alike,
// the store holds the lines of the one chosen. Folders and hidden files stay out.
void TestBiracFajla::FajlIzvanUtf8SeVidiIOtvara_data() {
  QTest::addColumn<int>("filter");
  QTest::addColumn<QStringList>("prikazani");
  QTest::addColumn<int>("izabrani");
  QTest::addColumn<bool>("tipkama");
  const QString ab = QStringLiteral("a\ufffd\ufffdb.plt");
  QTest::newRow("ploter fajlovi, drugi, klikom i Otvori") << 0 << QStringList{ab, ab} << 1 << false;
  QTest::newRow("ploter fajlovi, prvi, tipkama") << 0 << QStringList{ab, ab} << 0 << true;
  QTest::newRow("svi fajlovi, treci, tipkama") << 2 << QStringList{ab, ab, QStringLiteral("c\ufffd.txt")} << 2 << true;
}

void TestBiracFajla::FajlIzvanUtf8SeVidiIOtvara() {
  QFETCH(int, filter);
  QFETCH(QStringList, prikazani);
  QFETCH(int, izabrani);
  QFETCH(bool, tipkama);
  // A folder of its own: the other tests' cleaning lists names as the toolkit does.
  const QTemporaryDir dir;
  const QByteArray folder = QFile::encodeName(dir.path()) + '/';
  const auto napisi = [&](const QByteArray& ime, int linija) {
    std::string zapisi;
    for (int k = 0; k < linija; ++k) zapisi += "PU0 " + std::to_string(k) + ";\r\nPD100 " + std::to_string(k) + ";\r\n";
    const int opisnik = open((folder + ime).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    QVERIFY(opisnik >= 0);
    QVERIFY(write(opisnik, zapisi.data(), zapisi.size()) == static_cast<ssize_t>(zapisi.size()));
    close(opisnik);
  };
  // Listed by their bytes, \xc0 before \xff; each has as many lines as its place + 1.
  napisi("a\xc0\xaf" "b.plt", 1);
  napisi("a\xff\xfe" "b.plt", 2);
  napisi("c\xff.txt", 3);
  napisi(".\xff.plt", 4);
  napisi("dobar.plt", 5);
  QVERIFY(mkdir((folder + "d\xff.plt").constData(), 0755) == 0);
  QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("obican")));

  TSkladiste skladiste;
  TSnimacProzora poruke;
  TDijalogOtvaranja dijalogOtvaranja;
  TGlavniForm forma('.', skladiste, poruke, dijalogOtvaranja);
  forma.OpenDialog1.PocetniFolder = dir.path();
  QStringList vidjeni;
  const auto izaberi = [&](QFileDialog* dijalog) {
    auto* okno = dijalog->findChild<QWidget*>(QStringLiteral("fajloviIzvanUtf8"));
    QVERIFY(okno);
    auto* popis = okno->findChild<QListWidget*>();
    QVERIFY(okno->isVisible());
    // A folder without such names hides the pane, and going back shows it again.
    dijalog->setDirectory(dir.filePath(QStringLiteral("obican")));
    QVERIFY(!okno->isVisible());
    dijalog->setDirectory(dir.path());
    dijalog->selectNameFilter(dijalog->nameFilters()[filter]);
    QVERIFY(okno->isVisible());
    for (int i = 0; i < popis->count(); ++i) vidjeni.append(popis->item(i)->text());
    // The two that read alike show their bytes apart.
    QCOMPARE(popis->item(0)->toolTip(), QStringLiteral("a\\xc0\\xafb.plt"));
    QCOMPARE(popis->item(1)->toolTip(), QStringLiteral("a\\xff\\xfeb.plt"));
    auto* polje = dijalog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QApplication::setActiveWindow(dijalog);
    if (tipkama) {
      // The label's shortcut takes the focus to the pane, on its first file.
      QTest::keyClick(dijalog, Qt::Key_U, Qt::AltModifier);
      QVERIFY(popis->hasFocus());
      for (int i = 0; i < izabrani; ++i) QTest::keyClick(popis, Qt::Key_Down);
      QCOMPARE(polje->text(), popis->item(izabrani)->text());
      QTest::keyClick(popis, Qt::Key_Return);
    } else {
      QTest::mouseClick(popis->viewport(), Qt::LeftButton, {}, popis->visualItemRect(popis->item(izabrani)).center());
      QCOMPARE(polje->text(), popis->item(izabrani)->text());
      QPushButton* otvori = dijalog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open);
      QVERIFY(otvori->isEnabled());
      QTest::mouseClick(otvori, Qt::LeftButton);
    }
  };
  QTimer::singleShot(0, [&] {
    auto* dijalog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dijalog) qFatal("no file dialog");
    izaberi(dijalog);
    // A check that failed above leaves the dialog open: it ends, and the test with it.
    if (dijalog->isVisible()) dijalog->reject();
  });
  forma.Button1->click();
  QCOMPARE(vidjeni, prikazani);
  QCOMPARE(skladiste.BrojLinija, izabrani + 1);
  QCOMPARE(poruke.Lista(), QStringList());
}

QTEST_MAIN(TestBiracFajla)
#include "test_birac_fajla.moc"
