// The window's languages: English for the program's texts and Qt's dialogs alike, and
// Qt's dialogs in Croatian beside the program's own texts.
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include <memory>

#include "core/osnova/tekstovi.h"
#include "tests/pomocne_prozora.h"
#include "ui/glavni.h"
#include "ui/jezik.h"
#include "ui/tabela_rezultata.h"
#include "ui/tekstovi_jezgre.h"
#include "ui/u_qstring.h"

// Checks which texts appear after a language is installed in the running application. Each test
// calls PostaviJezik first and only then builds a window or asks for a translation, so that the
// lookup already finds the chosen language. The store, message recorder and chooser given to the
// window belong to the one test object and last through all its tests, while the installed
// translators are taken away after each.
class TestJezik : public QObject {
  Q_OBJECT

 private slots:
  void cleanup();

  void EngleskiPrevodiProzorIDijaloge();
  void VlastitiTekstoviSaDijalozimaNaHrvatskom();
  void TekstoviJezgre_data();
  void TekstoviJezgre();

 private:
  std::unique_ptr<TGlavniForm> NapraviProzor() {
    return std::make_unique<TGlavniForm>('.', skladiste_, poruke_, birac_);
  }

  TSkladiste skladiste_;
  TSnimacProzora poruke_;
  TZadaniBirac birac_;
};

// Each test installs its own language.
void TestJezik::cleanup() {
  // Qt Test runs this after every test function and every data row. The search finds translators
  // whose ancestor is the application; it returns a separate list, so deleting them does not
  // disturb the loop.
  for (QTranslator* prevod : QCoreApplication::instance()->findChildren<QTranslator*>()) {
    QCoreApplication::removeTranslator(prevod);
    delete prevod;
  }
}

void TestJezik::EngleskiPrevodiProzorIDijaloge() {
  PostaviJezik(*QCoreApplication::instance(), QStringLiteral("en"));
  const auto forma = NapraviProzor();
  QCOMPARE(forma->Button1->text(), QStringLiteral("&Load"));
  QCOMPARE(forma->Label3->text(), QStringLiteral("Reference length"));
  QCOMPARE(forma->Label6->text(), QStringLiteral("Scale 1:"));
  QCOMPARE(forma->CheckBox1->text(), QStringLiteral("Mean line:"));
  // The filter's fields are split by '|'; field 0 is the description shown to the user.
  QCOMPARE(forma->OpenDialog1.Filter.section(u'|', 0, 0), QStringLiteral("Plotter files (*.plt)"));
  // translate() returns the source text when it finds no translation, so this fails if another
  // language's translation of it is still installed.
  QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
}

void TestJezik::VlastitiTekstoviSaDijalozimaNaHrvatskom() {
  PostaviJezik(*QCoreApplication::instance(), QStringLiteral("hr"));
  const auto forma = NapraviProzor();
  QCOMPARE(forma->Button1->text(), QStringLiteral("&Ucitavanje"));
  QCOMPARE(forma->Label3->text(), QStringLiteral("Duzina ref. linije"));
  // Only a difference from the English source is required, so the test does not depend on the
  // exact wording of Qt's Croatian translation.
  QVERIFY(QCoreApplication::translate("QFileDialog", "Look in:") != QStringLiteral("Look in:"));
}

// The core's messages: translated whole or around their number, word for word without
// a translation, and any other text (a file's name, the system's reason) left alone.
void TestJezik::TekstoviJezgre_data() {
  // Values in the rows below follow the order of these columns, and QFETCH finds them by these
  // names.
  QTest::addColumn<QString>("jezik");
  QTest::addColumn<QString>("tekst");
  QTest::addColumn<QString>("prikazan");
  const QString greska = UQString(tekst::GreskaPltFajla);
  // The number stands inside the sentence: the English row must carry the same 1000 over, while
  // the fixed beginning alone, without a number, must come back unchanged.
  const QString upozorenje = QStringLiteral("Maksimalan broj linija moze biti 1000. Ostatak linija je ignorisan.");
  QTest::newRow("greska, engleski") << "en" << greska << "Error reading the PLT file!";
  QTest::newRow("greska, vlastiti") << "hr" << greska << greska;
  QTest::newRow("upozorenje, engleski") << "en" << upozorenje << "At most 1000 lines can be kept. The remaining lines were ignored.";
  QTest::newRow("upozorenje, vlastiti") << "hr" << upozorenje << upozorenje;
  QTest::newRow("upozorenje bez broja") << "en" << UQString(tekst::MaksLinijaPocetak) << UQString(tekst::MaksLinijaPocetak);
  QTest::newRow("drugi tekst") << "en" << "crtez.plt" << "crtez.plt";
}

void TestJezik::TekstoviJezgre() {
  QFETCH(QString, jezik);
  QFETCH(QString, tekst);
  QFETCH(QString, prikazan);
  PostaviJezik(*QCoreApplication::instance(), jezik);
  QCOMPARE(PrevediTekstJezgre(tekst.toStdString()), prikazan);
}

QTEST_MAIN(TestJezik)
#include "test_jezik.moc"
