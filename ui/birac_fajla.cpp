#include "ui/birac_fajla.h"

#include <QFileDialog>

std::optional<QString> TDijalogOtvaranja::IzaberiFajl(const TPostavkeOtvaranja& postavke,
                                                      QWidget* vlasnik) {
  QFileDialog dijalog(vlasnik);
  dijalog.setAcceptMode(QFileDialog::AcceptOpen);
  dijalog.setFileMode(QFileDialog::ExistingFile);
  dijalog.setDefaultSuffix(postavke.PodrazumijevaniNastavak);
  const QStringList nazivi = NaziviFiltera(postavke.Filter);
  dijalog.setNameFilters(nazivi);
  if (postavke.IndeksFiltera >= 1 && postavke.IndeksFiltera <= nazivi.size())
    dijalog.selectNameFilter(nazivi[postavke.IndeksFiltera - 1]);
  if (dijalog.exec() != QDialog::Accepted || dijalog.selectedFiles().isEmpty()) return std::nullopt;
  return dijalog.selectedFiles().constFirst();
}

QStringList NaziviFiltera(const QString& filter) {
  const QStringList dijelovi = filter.split(u'|');
  QStringList nazivi;
  for (qsizetype i = 0; i + 1 < dijelovi.size(); i += 2) {
    const QString& opis = dijelovi[i];
    const QString uZagradama = u'(' + dijelovi[i + 1] + u')';
    nazivi.append(opis.contains(uZagradama) ? opis : opis + u' ' + uZagradama);
  }
  return nazivi;
}
