#include "ui/birac_fajla.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <utility>

#include "ui/fajlovi_izvan_utf8.h"

namespace {

// The dialog's own suffix is added to every name typed without one, whether it
// exists or not; this one is tried only for a name that does not exist. The
// toolkit's dialog is used everywhere, as a desktop's own would not ask it. Beneath
// its list, the files whose names it cannot show (TFajloviIzvanUtf8): one chosen there
// stands readably in the name box and opens by its bytes.
class TDijalogSNastavkom final : public QFileDialog {
 public:
  TDijalogSNastavkom(QWidget* vlasnik, const TPostavkeOtvaranja& postavke)
      : QFileDialog(vlasnik),
        nastavak_(postavke.PodrazumijevaniNastavak),
        uzorci_(UzorciFiltera(postavke.Filter)) {
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptOpen);
    setFileMode(QFileDialog::ExistingFile);
    PostaviFiltere(*this, postavke);
    if (!postavke.PocetniFolder.isEmpty()) setDirectory(postavke.PocetniFolder);
    DodajFajloveIzvanUtf8();
  }

  // The file chosen, once the dialog is accepted.
  std::optional<QString> Izabrani() const {
    if (!dopunjeno_.isEmpty()) return dopunjeno_;
    if (selectedFiles().isEmpty()) return std::nullopt;
    return selectedFiles().constFirst();
  }

  void accept() override {
    if (izvanUtf8_ && poljeImena_->text() == izvanUtf8_->text()) {
      ZavrsiSa(izvanUtf8_->data(Qt::UserRole).toString());
      return;
    }
    const QStringList izabrani = selectedFiles();
    if (izabrani.size() == 1) {
      const QString ime = DopuniNastavak(izabrani.constFirst(), nastavak_);
      // The name typed stays in its box: the dialog ends with the file found for it.
      if (ime != izabrani.constFirst()) {
        ZavrsiSa(ime);
        return;
      }
    }
    QFileDialog::accept();
  }

 private:
  void ZavrsiSa(const QString& ime) {
    dopunjeno_ = ime;
    QDialog::accept();
  }

  void DodajFajloveIzvanUtf8() {
    poljeImena_ = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* dugmad = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    auto* vrste = findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    auto* model = findChild<QFileSystemModel*>();
    auto* mreza = qobject_cast<QGridLayout*>(layout());
    if (!poljeImena_ || !dugmad || !vrste || !model || !mreza) return;
    auto* okno = new TFajloviIzvanUtf8(this);
    UmetniIspod(*mreza, findChild<QWidget*>(QStringLiteral("splitter")), okno);
    QPushButton* otvori = dugmad->button(QDialogButtonBox::Open);
    const auto osvjezi = [this, okno, vrste] {
      izvanUtf8_ = nullptr;
      okno->PrikaziFolder(directory().absolutePath(), uzorci_.value(vrste->currentIndex()));
    };
    // The folder and the filter, whether the user or the program changes them.
    connect(model, &QFileSystemModel::rootPathChanged, okno, osvjezi);
    connect(vrste, &QComboBox::currentIndexChanged, okno, osvjezi);
    osvjezi();
    connect(okno->Popis, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* stavka) {
      izvanUtf8_ = stavka;
      if (stavka) poljeImena_->setText(stavka->text());
    });
    // After the dialog's own check of the typed name, which finds no such file.
    connect(poljeImena_, &QLineEdit::textChanged, otvori, [this, otvori](const QString& tekst) {
      if (izvanUtf8_ && tekst == izvanUtf8_->text()) otvori->setEnabled(true);
    });
    connect(okno->Popis, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* stavka) { ZavrsiSa(stavka->data(Qt::UserRole).toString()); });
  }

  QString nastavak_;
  QList<QStringList> uzorci_;  // of each filter entry
  QLineEdit* poljeImena_ = nullptr;
  QListWidgetItem* izvanUtf8_ = nullptr;  // the pane's current file, opened when the name box shows it
  QString dopunjeno_;
};

}  // namespace

std::optional<QString> TDijalogOtvaranja::IzaberiFajl(const TPostavkeOtvaranja& postavke,
                                                      QWidget* vlasnik) {
  TDijalogSNastavkom dijalog(vlasnik, postavke);
  if (dijalog.exec() != QDialog::Accepted) return std::nullopt;
  return dijalog.Izabrani();
}

QList<QStringList> UzorciFiltera(const QString& filter) {
  const QStringList dijelovi = filter.split(u'|');
  QList<QStringList> uzorci;
  for (qsizetype i = 0; i + 1 < dijelovi.size(); i += 2) {
    QStringList stavke = dijelovi[i + 1].split(u';', Qt::SkipEmptyParts);
    for (QString& uzorak : stavke)
      if (uzorak == u"*.*") uzorak = QStringLiteral("*");
    uzorci.append(stavke);
  }
  return uzorci;
}

QStringList NaziviFiltera(const QString& filter) {
  const QStringList dijelovi = filter.split(u'|');
  const QList<QStringList> uzorci = UzorciFiltera(filter);
  QStringList nazivi;
  for (qsizetype i = 0; i < uzorci.size(); ++i)
    nazivi.append(dijelovi[2 * i] + QStringLiteral(" (") + uzorci[i].join(u' ') + u')');
  return nazivi;
}

void PostaviFiltere(QFileDialog& dijalog, const TPostavkeOtvaranja& postavke) {
  // The entries show their descriptions only, exactly as the filter words them.
  dijalog.setOption(QFileDialog::HideNameFilterDetails);
  const QStringList nazivi = NaziviFiltera(postavke.Filter);
  dijalog.setNameFilters(nazivi);
  if (postavke.IndeksFiltera >= 1 && postavke.IndeksFiltera <= nazivi.size())
    dijalog.selectNameFilter(nazivi[postavke.IndeksFiltera - 1]);
}

QString DopuniNastavak(const QString& ime, const QString& nastavak) {
  if (QFileInfo::exists(ime) || nastavak.isEmpty()) return ime;
  for (const QString& sNastavkom : {ime + u'.' + nastavak.toUpper(), ime + u'.' + nastavak.toLower()})
    if (QFileInfo(sNastavkom).isFile()) return sNastavkom;
  return ime;
}
