/*
 * Asks for the name of the file to save under and writes the bytes there through QSaveFile,
 * handing failures back as text for the caller to show.
 */
#include "ui/tabela_spremanje.h"

#include <QFileDialog>
#include <QSaveFile>

std::optional<QString> TDijalogSpremanja::IzaberiFajlZaSpremanje(const TPostavkeOtvaranja& postavke,
                                                                 QWidget* vlasnik) {
  QFileDialog dijalog(vlasnik);
  dijalog.setOption(QFileDialog::DontUseNativeDialog);  // the same dialog as for opening
  dijalog.setAcceptMode(QFileDialog::AcceptSave);
  dijalog.setFileMode(QFileDialog::AnyFile);
  // A name typed without an extension is saved with ".csv".
  dijalog.setDefaultSuffix(postavke.PodrazumijevaniNastavak);
  PostaviFiltere(dijalog, postavke);
  if (!postavke.PocetniFolder.isEmpty()) dijalog.setDirectory(postavke.PocetniFolder);
  // Cancelling and an empty selection both come back as no name.
  if (dijalog.exec() != QDialog::Accepted || dijalog.selectedFiles().isEmpty()) return std::nullopt;
  return dijalog.selectedFiles().constFirst();
}

std::optional<QString> SpremiFajl(const QString& ime, const QByteArray& sadrzaj) {
  QSaveFile fajl(ime);
  if (!fajl.open(QIODevice::WriteOnly)) return fajl.errorString();
  if (fajl.write(sadrzaj) != sadrzaj.size()) {
    // The reason is read before cancelWriting, so that it is the failed write's own.
    const QString razlog = fajl.errorString();
    fajl.cancelWriting();
    return razlog;
  }
  // Until commit succeeds the file at `ime` is untouched; an earlier return discards the temporary
  // one.
  if (!fajl.commit()) return fajl.errorString();
  return std::nullopt;
}
