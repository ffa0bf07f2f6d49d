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

#include "tests/pomocne_prozora.h"
#include "ui/glavni.h"
#include "ui/jezik.h"
#include "ui/tabela_rezultata.h"

class TestJezik : public QObject {
  Q_OBJECT

 private slots:
  void cleanup();

  void EngleskiPrevodiProzorIDijaloge();
  void VlastitiTekstoviSaDijalozimaNaHrvatskom();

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
  QCOMPARE(forma->OpenDialog1.Filter.section(u'|', 0, 0), QStringLiteral("Plotter files (*.plt)"));
  QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
}

void TestJezik::VlastitiTekstoviSaDijalozimaNaHrvatskom() {
  PostaviJezik(*QCoreApplication::instance(), QStringLiteral("hr"));
  const auto forma = NapraviProzor();
  QCOMPARE(forma->Button1->text(), QStringLiteral("&Ucitavanje"));
  QCOMPARE(forma->Label3->text(), QStringLiteral("Duzina ref. linije"));
  QVERIFY(QCoreApplication::translate("QFileDialog", "Look in:") != QStringLiteral("Look in:"));
}

QTEST_MAIN(TestJezik)
#include "test_jezik.moc"
