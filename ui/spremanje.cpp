#include "ui/spremanje.h"

#include <QFileDialog>
#include <QFileInfo>

#include <utility>

#include "core/izlaz/spremanje.h"
#include "core/osnova/tekstovi.h"
#include "ui/ime_fajla.h"
#include "ui/tekstovi_jezgre.h"

namespace {

// A name typed without an extension is saved with the default one, but only when no
// file has the name as typed: "/dev/full" stays itself (and is refused by the write),
// where the suffix would make a stray "/dev/full.csv" beside it.
class TDijalogSNastavkomNovog final : public QFileDialog {
 public:
  TDijalogSNastavkomNovog(QWidget* vlasnik, QString nastavak) : QFileDialog(vlasnik), nastavak_(std::move(nastavak)) {
    setOption(QFileDialog::DontUseNativeDialog);  // the same dialog as for opening
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
  }

  void accept() override {
    setDefaultSuffix(QString());
    const QStringList uneseni = selectedFiles();
    const bool postoji = uneseni.size() == 1 && (QFileInfo::exists(uneseni[0]) || QFileInfo(uneseni[0]).isSymLink());
    setDefaultSuffix(postoji ? QString() : nastavak_);
    // The dialog then asks before it replaces the file it names.
    QFileDialog::accept();
  }

 private:
  QString nastavak_;
};

}  // namespace

std::optional<QString> TDijalogSpremanja::IzaberiFajlZaSpremanje(const TPostavkeOtvaranja& postavke,
                                                                 QWidget* vlasnik) {
  TDijalogSNastavkomNovog dijalog(vlasnik, postavke.PodrazumijevaniNastavak);
  PostaviFiltere(dijalog, postavke);
  if (!postavke.PocetniFolder.isEmpty()) dijalog.setDirectory(postavke.PocetniFolder);
  if (dijalog.exec() != QDialog::Accepted || dijalog.selectedFiles().isEmpty()) return std::nullopt;
  return dijalog.selectedFiles().constFirst();
}

std::optional<QString> SpremiFajl(const QString& ime, const QByteArray& sadrzaj) {
  const std::optional<std::string> razlog =
      SpremiCijeliFajl(BajtoviImena(ime).toStdString(), std::string_view(sadrzaj.constData(), sadrzaj.size()));
  if (!razlog) return std::nullopt;
  return *razlog == tekst::NijeObicanFajl ? PrevediTekstJezgre(*razlog) : QString::fromLocal8Bit(*razlog);
}
