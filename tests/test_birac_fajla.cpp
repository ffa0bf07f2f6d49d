// The file-open dialog: its entries as the user reads them, every file under "all
// files", and a typed name that opens as typed or with the default suffix.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

#include <functional>
#include <optional>

#include "ui/birac_fajla.h"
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
// that are no UTF-8 stay two, and the eye sees U+FFFD for each such byte.
void TestBiracFajla::ImeKaoBajtovi_data() {
  QTest::addColumn<QByteArray>("bajtovi");
  QTest::addColumn<QString>("citljivo");
  QTest::newRow("ascii") << QByteArray("/tmp/crtez.plt") << QStringLiteral("/tmp/crtez.plt");
  QTest::newRow("utf-8") << QByteArray("/tmp/\xc5\xa1" "ema.plt") << QStringLiteral("/tmp/\u0161ema.plt");
  QTest::newRow("ff fe") << QByteArray("a\xff\xfe" "b.plt") << QStringLiteral("a\ufffd\ufffdb.plt");
  QTest::newRow("preduga c0 af") << QByteArray("a\xc0\xaf" "b.plt") << QStringLiteral("a\ufffd\ufffdb.plt");
  QTest::newRow("surogat u utf-8") << QByteArray("\xed\xb2\x80.plt") << QStringLiteral("\ufffd\ufffd\ufffd.plt");
  QTest::newRow("odsjecen kraj") << QByteArray("x\xe2\x82") << QStringLiteral("x\ufffd\ufffd");
}

void TestBiracFajla::ImeKaoBajtovi() {
  QFETCH(QByteArray, bajtovi);
  QFETCH(QString, citljivo);
  const QString ime = ImeIzBajtova(bajtovi);
  QCOMPARE(BajtoviImena(ime), bajtovi);
  QCOMPARE(CitljivoIme(ime), citljivo);
  // Typed or chosen text is UTF-8 on the way out.
  QCOMPARE(BajtoviImena(citljivo), citljivo.toUtf8());
  QCOMPARE(ImeIzBajtova(QByteArray("a\xff\xfe" "b")) == ImeIzBajtova(QByteArray("a\xc0\xaf" "b")), false);
}

QTEST_MAIN(TestBiracFajla)
#include "test_birac_fajla.moc"
