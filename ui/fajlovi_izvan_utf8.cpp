/*
 * Reads a folder through POSIX calls, keeps the names that do not survive the toolkit's decoding,
 * and offers them in a small list. Each PrikaziFolder call scans the folder afresh and rebuilds
 * the list, so nothing is cached between folders. UmetniIspod knows nothing of the pane: it opens
 * a row in a grid layout for whatever widget it is given.
 */
#include "ui/fajlovi_izvan_utf8.h"

#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QListWidget>
#include <QStyle>
#include <QVBoxLayout>

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "ui/ime_fajla.h"
#include "ui/prevod.h"
#include "ui/tekstovi_prozora.h"

namespace {

// The toolkit's own test of a name it lists: decoded and encoded again, the same bytes.
bool ListaGaToolkit(const QByteArray& ime) { return QFile::decodeName(ime).toUtf8() == ime; }

}  // namespace

QStringList NadjiFajloveIzvanUtf8(const QString& folder) {
  const QByteArray putanja = BajtoviImena(folder);
  // Closes the directory on every return; a null handle from a failed opendir is never passed to
  // closedir.
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(putanja.constData()), closedir);
  if (!dir) return {};
  std::vector<QByteArray> imena;
  while (const dirent* stavka = readdir(dir.get())) {
    const QByteArray ime(stavka->d_name);
    if (ime.startsWith('.') || ListaGaToolkit(ime)) continue;
    struct stat podaci {};
    // Flag 0 follows links, so a link to a regular file counts, while a dangling one fails the
    // call and is skipped.
    if (fstatat(dirfd(dir.get()), stavka->d_name, &podaci, 0) == 0 && S_ISREG(podaci.st_mode))
      imena.push_back(ime);
  }
  std::sort(imena.begin(), imena.end());
  QStringList fajlovi;
  for (const QByteArray& ime : imena) fajlovi.append(ImeIzBajtova(ime));
  return fajlovi;
}

TFajloviIzvanUtf8::TFajloviIzvanUtf8(QWidget* vlasnik)
    : QWidget(vlasnik), Popis(new QListWidget(this)), natpis_(new QLabel(Prevedi(tekst::NatpisFajlovaIzvanUtf8), this)) {
  setObjectName(QStringLiteral("fajloviIzvanUtf8"));
  natpis_->setBuddy(Popis);
  // A few rows: such names are rare, and the dialog's own list keeps its room.
  constexpr int VidljivihRedova = 4;
  Popis->setMaximumHeight(VidljivihRedova * (Popis->fontMetrics().lineSpacing() + 4) + 2 * Popis->frameWidth());
  auto* raspored = new QVBoxLayout(this);
  raspored->setContentsMargins(0, 0, 0, 0);
  raspored->addWidget(natpis_);
  raspored->addWidget(Popis);
  hide();
}

void TFajloviIzvanUtf8::PrikaziFolder(const QString& folder, const QStringList& uzorci) {
  Popis->clear();
  const QIcon ikona = style()->standardIcon(QStyle::SP_FileIcon);
  const QString pocetak = folder.endsWith(u'/') ? folder : folder + u'/';
  for (const QString& ime : NadjiFajloveIzvanUtf8(folder)) {
    const QString citljivo = CitljivoIme(ime);
    // The filter sees the readable form, but the item's data below keeps the unconverted name,
    // which the load needs.
    if (!QDir::match(uzorci, citljivo)) continue;
    auto* stavka = new QListWidgetItem(ikona, citljivo, Popis);
    stavka->setData(Qt::UserRole, pocetak + ime);
    stavka->setToolTip(ImeSKodovimaBajtova(ime));
  }
  setVisible(Popis->count() > 0);
}

void UmetniIspod(QGridLayout& mreza, QWidget* iznad, QWidget* novi) {
  struct TMjesto {
    QLayoutItem* stavka = nullptr;
    int red = 0, kolona = 0, visina = 0, sirina = 0;  // in rows and columns
  };
  TMjesto gore;
  // Stands when `iznad` is not in the grid: `novi` then goes after the last row.
  gore.red = mreza.rowCount();
  if (const int indeks = mreza.indexOf(iznad); indeks >= 0) {
    mreza.getItemPosition(indeks, &gore.red, &gore.kolona, &gore.visina, &gore.sirina);
    gore.red += gore.visina;
  }
  // Everything from that row down moves one row lower.
  std::vector<TMjesto> nize;
  // Backwards, because takeAt shifts the indexes of the items after the one taken.
  for (int i = mreza.count() - 1; i >= 0; --i) {
    TMjesto m;
    mreza.getItemPosition(i, &m.red, &m.kolona, &m.visina, &m.sirina);
    if (m.red < gore.red) continue;
    m.stavka = mreza.takeAt(i);
    nize.push_back(m);
  }
  // With `iznad` in row 1, one row high, gore.red is 2: an item from row 2 lands in row 3 and
  // `novi` takes row 2. The grid gets back the items that takeAt released.
  for (const TMjesto& m : nize) mreza.addItem(m.stavka, m.red + 1, m.kolona, m.visina, m.sirina, m.stavka->alignment());
  mreza.addWidget(novi, gore.red, 0, 1, mreza.columnCount());
}
