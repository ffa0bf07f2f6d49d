#include "ui/birac_fajla.h"

#include <QFileDialog>
#include <QFileInfo>

#include <utility>

namespace {

// The dialog's own suffix is added to every name typed without one, whether it
// exists or not; this one is tried only for a name that does not exist. The
// toolkit's dialog is used everywhere, as a desktop's own would not ask it.
class TDijalogSNastavkom final : public QFileDialog {
 public:
  TDijalogSNastavkom(QWidget* vlasnik, QString nastavak)
      : QFileDialog(vlasnik), nastavak_(std::move(nastavak)) {
    setOption(QFileDialog::DontUseNativeDialog);
  }

  // The file chosen, once the dialog is accepted.
  QString Izabrani() const { return dopunjeno_.isEmpty() ? selectedFiles().constFirst() : dopunjeno_; }

  void accept() override {
    const QStringList izabrani = selectedFiles();
    if (izabrani.size() == 1) {
      const QString ime = DopuniNastavak(izabrani.constFirst(), nastavak_);
      // The name typed stays in its box: the dialog ends with the file found for it.
      if (ime != izabrani.constFirst()) {
        dopunjeno_ = ime;
        QDialog::accept();
        return;
      }
    }
    QFileDialog::accept();
  }

 private:
  QString nastavak_;
  QString dopunjeno_;
};

}  // namespace

std::optional<QString> TDijalogOtvaranja::IzaberiFajl(const TPostavkeOtvaranja& postavke,
                                                      QWidget* vlasnik) {
  TDijalogSNastavkom dijalog(vlasnik, postavke.PodrazumijevaniNastavak);
  dijalog.setAcceptMode(QFileDialog::AcceptOpen);
  dijalog.setFileMode(QFileDialog::ExistingFile);
  PostaviFiltere(dijalog, postavke);
  if (!postavke.PocetniFolder.isEmpty()) dijalog.setDirectory(postavke.PocetniFolder);
  if (dijalog.exec() != QDialog::Accepted || dijalog.selectedFiles().isEmpty()) return std::nullopt;
  return dijalog.Izabrani();
}

QStringList NaziviFiltera(const QString& filter) {
  const QStringList dijelovi = filter.split(u'|');
  QStringList nazivi;
  for (qsizetype i = 0; i + 1 < dijelovi.size(); i += 2) {
    QStringList uzorci = dijelovi[i + 1].split(u';', Qt::SkipEmptyParts);
    for (QString& uzorak : uzorci)
      if (uzorak == u"*.*") uzorak = QStringLiteral("*");
    nazivi.append(dijelovi[i] + QStringLiteral(" (") + uzorci.join(u' ') + u')');
  }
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
