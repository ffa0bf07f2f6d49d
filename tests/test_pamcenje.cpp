// What the window remembers between runs: a second window over the same settings file
// starts where the first one ended, and a broken or unreadable file is no settings.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

#include "tests/pomocne_prozora.h"
#include "ui/glavni.h"
#include "ui/pamcenje.h"
#include "ui/pomoc.h"

class TestPamcenje : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void PrezivljavaPonovnoPokretanje();
  void DesetZadnjihNajnovijiPrvi();
  void JezikIzPomoci();
  void PokvarenaPostavkeSeZanemaruju_data();
  void PokvarenaPostavkeSeZanemaruju();

 private:
  std::unique_ptr<TPamcenje> Pamcenje() const {
    return std::make_unique<TPamcenje>(std::make_unique<QSettings>(putanja_, QSettings::IniFormat));
  }
  std::unique_ptr<TGlavniForm> NapraviProzor() {
    auto forma = std::make_unique<TGlavniForm>('.', *skladiste_, poruke_, birac_);
    forma->PostaviPamcenje(Pamcenje());
    return forma;
  }

  std::unique_ptr<QTemporaryDir> dir_;
  QString putanja_;
  std::unique_ptr<TSkladiste> skladiste_;
  TSnimacProzora poruke_;
  TZadaniBirac birac_;
};

void TestPamcenje::init() {
  dir_ = std::make_unique<QTemporaryDir>();
  putanja_ = dir_->filePath(QStringLiteral("plavora.ini"));
  skladiste_ = std::make_unique<TSkladiste>();
  poruke_.Zapis.clear();
  birac_ = TZadaniBirac();
}

void TestPamcenje::cleanup() {
  skladiste_.reset();
  dir_.reset();
}

// The size, the table and the file opened last come back; what the program's rules
// set at start (no lines, an empty reference length, the mean line off) starts anew.
void TestPamcenje::PrezivljavaPonovnoPokretanje() {
  auto prvi = NapraviProzor();
  prvi->show();
  prvi->FormActivate();
  birac_.Ime = NapisiZapise(*dir_, QStringLiteral("kvadrat.plt"), ZapisiKvadrata());
  QTest::mouseClick(prvi->Button1, Qt::LeftButton);
  QTest::mouseClick(prvi->Button3, Qt::LeftButton);
  QTest::keyClicks(prvi->Edit3, QStringLiteral("10"));
  prvi->CheckBox1->setChecked(true);
  prvi->resize(900, 500);
  QTRY_COMPARE(prvi->size(), QSize(900, 500));
  prvi->close();
  prvi.reset();

  *skladiste_ = TSkladiste();
  auto drugi = NapraviProzor();
  QVERIFY(drugi->VratiGeometriju());
  drugi->show();
  QTRY_COMPARE(drugi->size(), QSize(900, 500));
  QVERIFY(drugi->Button3->isChecked());
  QCOMPARE(drugi->OpenDialog1.PocetniFolder, dir_->path());
  const QList<QAction*> zadnji = drugi->Button4->menu()->actions();
  QCOMPARE(zadnji.size(), 1);
  QCOMPARE(zadnji.first()->text(), QStringLiteral("&1 kvadrat.plt"));
  QVERIFY(drugi->Button4->isEnabled());
  QVERIFY(drugi->Edit3->text().isEmpty());
  QVERIFY(!drugi->CheckBox1->isChecked());
  QCOMPARE(skladiste_->BrojLinija, 0);
  // The entry opens the file again.
  zadnji.first()->trigger();
  QCOMPARE(skladiste_->BrojLinija, 1);
  QVERIFY(poruke_.Zapis.empty());
}

void TestPamcenje::DesetZadnjihNajnovijiPrvi() {
  TPamcenje pamcenje(std::make_unique<QSettings>(putanja_, QSettings::IniFormat));
  for (int i = 1; i <= 12; ++i) pamcenje.DodajZadnjiFajl(dir_->filePath(QStringLiteral("%1.plt").arg(i)));
  pamcenje.DodajZadnjiFajl(dir_->filePath(QStringLiteral("5.plt")));
  const QStringList zadnji = Pamcenje()->ZadnjiFajlovi();
  QCOMPARE(zadnji.size(), TPamcenje::NajviseZadnjih);
  QCOMPARE(zadnji.first(), dir_->filePath(QStringLiteral("5.plt")));
  QCOMPARE(zadnji[1], dir_->filePath(QStringLiteral("12.plt")));
  QCOMPARE(zadnji.last(), dir_->filePath(QStringLiteral("3.plt")));
  QCOMPARE(zadnji.count(dir_->filePath(QStringLiteral("5.plt"))), 1);
}

// The language chosen in the help is the one the next start reads.
void TestPamcenje::JezikIzPomoci() {
  auto forma = NapraviProzor();
  forma->PrikaziPomoc();
  QCOMPARE(forma->ProzorPomoci->Jezik->currentData().toString(), QStringLiteral("hr"));
  forma->ProzorPomoci->Jezik->setCurrentIndex(forma->ProzorPomoci->Jezik->findData(QStringLiteral("en")));
  QCOMPARE(Pamcenje()->Jezik(), QStringLiteral("en"));
}

void TestPamcenje::PokvarenaPostavkeSeZanemaruju_data() {
  QTest::addColumn<QByteArray>("sadrzaj");
  QTest::addColumn<bool>("necitljiv");
  QTest::newRow("smece") << QByteArray("[prozor\n\x00\xff\xfe tabela=true\n[[[\x01", 20) << false;
  QTest::newRow("pogresne vrijednosti")
      << QByteArray("[prozor]\ngeometrija=nije geometrija\ntabela=mozda\n[fajlovi]\nzadnji=@Variant(\\0\\0\\0\\x7f)\n")
      << false;
  // A folder where the file should be: nothing can be read or written there.
  QTest::newRow("fascikla umjesto fajla") << QByteArray() << true;
}

// The window starts as on a first run, without a message, and remembers again.
void TestPamcenje::PokvarenaPostavkeSeZanemaruju() {
  QFETCH(QByteArray, sadrzaj);
  QFETCH(bool, necitljiv);
  if (necitljiv) {
    QVERIFY(QDir().mkdir(putanja_));
  } else {
    QFile fajl(putanja_);
    QVERIFY(fajl.open(QIODevice::WriteOnly));
    fajl.write(sadrzaj);
  }
  auto forma = NapraviProzor();
  QVERIFY(!forma->VratiGeometriju());
  QVERIFY(!forma->Button3->isChecked());
  QVERIFY(!forma->Button4->isEnabled());
  QVERIFY(forma->OpenDialog1.PocetniFolder.isEmpty());
  forma->show();
  forma->FormActivate();
  birac_.Ime = NapisiZapise(*dir_, QStringLiteral("kvadrat.plt"), ZapisiKvadrata());
  QTest::mouseClick(forma->Button1, Qt::LeftButton);
  QCOMPARE(skladiste_->BrojLinija, 1);
  QVERIFY(poruke_.Zapis.empty());
  if (necitljiv) return;
  QCOMPARE(Pamcenje()->ZadnjiFajlovi(), QStringList{birac_.Ime.value()});
}

QTEST_MAIN(TestPamcenje)
#include "test_pamcenje.moc"
