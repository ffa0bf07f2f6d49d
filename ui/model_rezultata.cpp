/*
 * Serves the measured lines of a store to a Qt view as sorted, coloured rows of text with a totals
 * row below them. Cell texts are worked out from the store when asked for, while the row order,
 * the totals and the line of each column's largest value are kept between calls. Osvjezi compares
 * the store with what the view was last told and signals the difference. A load with the same
 * number of lines would look like no change there, so Odvoji has to be called before the store is
 * refilled.
 */
#include "ui/model_rezultata.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include <QBrush>
#include <QColor>

#include "core/izlaz/format.h"
#include "core/izlaz/rezultati.h"
#include "core/mjerenje/mjerilo.h"
#include "core/osnova/real48.h"
#include "ui/platno.h"
#include "ui/tekstovi_prozora.h"
#include "ui/u_qstring.h"
#include "ui/prevod.h"

namespace {

constexpr const char* NasloviKolona[TModelRezultata::BrojKolona] = {
    tekst::KolonaLinije,  tekst::KolonaTjemena,   tekst::KolonaZatvorene,
    tekst::KolonaDuzine,  tekst::KolonaPovrsine,  tekst::KolonaDuzineSrednje,
    tekst::KolonaDuzineK, tekst::KolonaPovrsineK, tekst::KolonaDuzineSrednjeK,
};
// The columns in the user's unit when that is the millimetre of the plot's scale.
constexpr const char* NasloviMilimetara[] = {tekst::KolonaDuzineMm, tekst::KolonaPovrsineMm,
                                             tekst::KolonaDuzineSrednjeMm};

}  // namespace

TModelRezultata::TModelRezultata(const TSkladiste& skladiste, char decimalniZnak, QObject* roditelj)
    : QAbstractTableModel(roditelj), skladiste_(skladiste), decimalniZnak_(decimalniZnak) {}

// Rows are numbered from 0 and lines from 1: with 3 lines there are 4 rows, and row 3 is the
// totals. With no lines there is no totals row either, and a valid parent has no rows because
// cells have no children.
int TModelRezultata::rowCount(const QModelIndex& roditelj) const {
  if (roditelj.isValid() || brojLinija_ == 0) return 0;
  return brojLinija_ + 1;
}

int TModelRezultata::columnCount(const QModelIndex& roditelj) const {
  if (roditelj.isValid()) return 0;
  // KolonaDuzineK doubles as the number of plotter columns, 6, because the columns in the user's
  // unit come last in the enum; with them there are 9.
  return prikazanaReferenca_ ? BrojKolona : KolonaDuzineK;
}

QVariant TModelRezultata::data(const QModelIndex& indeks, int uloga) const {
  if (!indeks.isValid() || indeks.row() >= rowCount() || indeks.column() >= columnCount()) return {};
  const int linija = LinijaReda(indeks.row());
  switch (uloga) {
    case Qt::DisplayRole:
      return Tekst(indeks.row(), indeks.column());
    case Qt::TextAlignmentRole:
      return indeks.column() == KolonaZatvorene ? int(Qt::AlignCenter)
                                                : int(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::BackgroundRole:
    case Qt::ForegroundRole: {
      const std::optional<QColor> boja = BojaReda(linija);
      if (!boja) return {};
      // Black on the light colours, whatever the style's text colour.
      return uloga == Qt::ForegroundRole ? QBrush(Qt::black) : QBrush(*boja);
    }
    default:
      return {};
  }
}

QVariant TModelRezultata::headerData(int odjeljak, Qt::Orientation smjer, int uloga) const {
  if (smjer != Qt::Horizontal || uloga != Qt::DisplayRole || odjeljak < 0 || odjeljak >= columnCount())
    return QAbstractTableModel::headerData(odjeljak, smjer, uloga);
  return Naslov(odjeljak);
}

QString TModelRezultata::Naslov(int kolona) const {
  // The millimetre titles cover just the last three columns, so the index is shifted:
  // KolonaPovrsineK is 7 and takes entry 7 - 6 = 1.
  if (kolona >= KolonaDuzineK && IzvorFaktora(skladiste_) == TIzvorFaktora::Mjerilo)
    return Prevedi(NasloviMilimetara[kolona - KolonaDuzineK]);
  return Prevedi(NasloviKolona[kolona]);
}

// The colours of the picture: yellow the selected line, aqua the reference line, lime
// the line that is both; the totals row stands apart in a colour no line is drawn in.
std::optional<QColor> TModelRezultata::BojaReda(int linija) const {
  // Tested first, because izabrana_ and referentna_ start at 0 and would then match the totals
  // row.
  if (linija == 0) return QColor(0xd8, 0xd8, 0xd8);
  const bool izabrana = linija == izabrana_;
  const bool referentna = linija == referentna_;
  if (!izabrana && !referentna) return std::nullopt;
  return QColor::fromRgb(UPiksel(izabrana ? (referentna ? clLime : clYellow) : clAqua));
}

const TLinija* TModelRezultata::Linija(int indeks) const {
  if (indeks < 1 || indeks > skladiste_.BrojLinija) return nullptr;
  return &skladiste_.Linija(indeks);
}

int TModelRezultata::LinijaReda(int red) const {
  // The totals row has the number brojLinija_, so it falls out here together with the rows that do
  // not exist.
  if (red < 0 || red >= brojLinija_) return 0;
  return linijeRedova_[static_cast<std::size_t>(red)];
}

int TModelRezultata::RedLinije(int indeks) const {
  if (indeks < 1 || indeks > brojLinija_) return -1;
  return redoviLinija_[static_cast<std::size_t>(indeks)];
}

// ---------------------------------------------------------------------------
// Cell texts

std::optional<TBrojeviLinije> TModelRezultata::Brojevi(int indeks) const { return Brojevi(indeks, Faktor()); }

std::optional<long double> TModelRezultata::Faktor() const {
  return IzracunajFaktor(skladiste_, skladiste_.ReferentnaLinija);
}

std::optional<TBrojeviLinije> TModelRezultata::Brojevi(int indeks, std::optional<long double> k) const {
  if (!Linija(indeks)) return std::nullopt;
  return IzracunajLiniju(skladiste_, indeks, k);
}

// The number a cell shows; nothing where the window would show no result.
std::optional<long double> TModelRezultata::Vrijednost(const TBrojeviLinije& b, int kolona) {
  switch (kolona) {
    case KolonaLinije:
      return b.Indeks;
    case KolonaTjemena:
      return b.BrojTjemena;
    case KolonaZatvorene:
      return b.Zatvorena ? 1.0L : 0.0L;
    case KolonaDuzine:
      return b.Duzina;
    case KolonaPovrsine:
      return b.Povrsina;
    case KolonaDuzineSrednje:
      return b.DuzinaSrednje;
    case KolonaDuzineK:
      return b.DuzinaK;
    case KolonaPovrsineK:
      return b.PovrsinaK;
    case KolonaDuzineSrednjeK:
      return b.DuzinaSrednjeK;
    default:
      return std::nullopt;
  }
}

QString TModelRezultata::Tekst(int red, int kolona) const {
  if (red < 0 || red > brojLinija_ || brojLinija_ == 0) return {};
  const int indeks = LinijaReda(red);
  if (indeks == 0) return TekstUkupno(kolona);
  const std::optional<TBrojeviLinije> b = Brojevi(indeks);
  return b ? TekstBrojeva(*b, kolona) : QString();
}

QStringList TModelRezultata::TekstoviReda(int red) const {
  QStringList tekstovi;
  const int kolona = columnCount();
  const int indeks = LinijaReda(red);
  // A line's results are worked out once for the whole row; through Tekst they would be worked out
  // again for each of up to 9 columns.
  const std::optional<TBrojeviLinije> b = indeks == 0 ? std::nullopt : Brojevi(indeks);
  for (int k = 0; k < kolona; ++k) tekstovi.append(b ? TekstBrojeva(*b, k) : Tekst(red, k));
  return tekstovi;
}

QString TModelRezultata::TekstBrojeva(const TBrojeviLinije& b, int kolona) const {
  switch (kolona) {
    case KolonaLinije:
      return QString::number(b.Indeks);
    case KolonaTjemena:
      return QString::number(b.BrojTjemena);
    case KolonaZatvorene:
      return Prevedi(b.Zatvorena ? tekst::Zatvorena : tekst::Otvorena);
    default: {
      const std::optional<long double> v = Vrijednost(b, kolona);
      return v ? UQString(FormatirajRezultat(*v, decimalniZnak_)) : QString();
    }
  }
}

// The sum of every length and the sum of the areas of the closed lines, in plotter
// units and in the user's unit.
QString TModelRezultata::TekstUkupno(int kolona) const {
  if (kolona == KolonaLinije) return Prevedi(tekst::RedUkupno);
  // Must come before the sums are read and before UkupnoUJedinici, which adds up the values this
  // pass collects.
  IzracunajZaUcitavanje();
  std::optional<long double> zbir;
  if (kolona == KolonaDuzine) zbir = ukupnoDuzina_;
  if (kolona == KolonaPovrsine) zbir = ukupnoPovrsina_;
  if (kolona == KolonaDuzineK || kolona == KolonaPovrsineK)
    if (const std::optional<long double> k = Faktor()) zbir = UkupnoUJedinici(*k)[kolona == KolonaPovrsineK];
  return zbir ? UQString(FormatirajRezultat(*zbir, decimalniZnak_)) : QString();
}

// A value in the user's unit is the plotter value times the factor, or its square for
// an area, rounded: a product that never falls as the plotter value grows. So the line
// of a column's largest plotter value shows the column's largest value whatever the
// factor, and the totals in the user's unit are the same sums, in the same order, as
// over every line's results.
void TModelRezultata::IzracunajZaUcitavanje() const {
  // The flag is cleared by Odvoji and by the reset in Osvjezi, so a new reference length alone
  // does not repeat this pass.
  if (izracunato_) return;
  ukupnoDuzina_.reset();
  ukupnoPovrsina_.reset();
  linijeNajvecih_.fill(1);
  std::array<long double, BrojKolona> najveci;
  // A missing value counts as -1, below any result, and the strict comparison further down keeps
  // the first of several equal lines.
  najveci.fill(-1.0L);
  duzine_.clear();
  povrsine_.clear();
  faktorUkupnog_.reset();
  duzine_.reserve(static_cast<std::size_t>(brojLinija_));
  for (int i = 1; i <= brojLinija_; ++i) {
    // The factor 1 is passed instead of the real one, so that what is kept here holds for whatever
    // scale is set later.
    const std::optional<TBrojeviLinije> b = Brojevi(i, 1.0L);
    if (!b) continue;
    for (int kolona = 0; kolona < BrojKolona; ++kolona) {
      const long double kljuc = Vrijednost(*b, kolona).value_or(-1.0L);
      if (i == 1 || kljuc > najveci[static_cast<std::size_t>(kolona)]) {
        linijeNajvecih_[static_cast<std::size_t>(kolona)] = i;
        najveci[static_cast<std::size_t>(kolona)] = kljuc;
      }
    }
    // The sum starts at 0 only when a line adds to it, so a sum over nothing stays empty and its
    // cell blank.
    ukupnoDuzina_ = ukupnoDuzina_.value_or(0.0L) + b->Duzina;
    duzine_.push_back(static_cast<double>(b->Duzina));
    if (!b->Zatvorena) continue;
    ukupnoPovrsina_ = ukupnoPovrsina_.value_or(0.0L) + b->Povrsina;
    if (b->PovrsinaK) povrsine_.push_back(static_cast<double>(b->Povrsina));
  }
  izracunato_ = true;
}

const std::array<std::optional<long double>, 2>& TModelRezultata::UkupnoUJedinici(long double k) const {
  // An empty faktorUkupnog_ equals no number, so the reset in IzracunajZaUcitavanje forces new
  // sums after a load.
  if (faktorUkupnog_ == k) return ukupnoUJedinici_;
  ukupnoUJedinici_ = {};
  for (const double d : duzine_) ukupnoUJedinici_[0] = ukupnoUJedinici_[0].value_or(0.0L) + d * k;
  // Areas scale by the square: with k = 0.5, lengths 10 and 20 add up to 5 + 10 = 15, while an
  // area of 8 gives 8 * 0.25 = 2.
  const long double k2 = k * k;
  for (const double p : povrsine_) ukupnoUJedinici_[1] = ukupnoUJedinici_[1].value_or(0.0L) + p * k2;
  faktorUkupnog_ = k;
  return ukupnoUJedinici_;
}

QStringList TModelRezultata::NajduziTekstovi(int kolona) const {
  if (brojLinija_ == 0) return {};
  IzracunajZaUcitavanje();
  const int najveca = linijeNajvecih_[static_cast<std::size_t>(kolona)];
  // The cache names a line and not a row, so it outlives a new sort. The loop below walks a copy,
  // because append may move the list's contents.
  QStringList tekstovi{Tekst(RedLinije(najveca), kolona), Tekst(RedUkupno(), kolona)};
  // From 10^12 on the scientific form is shorter than the fixed texts below it.
  for (const QString& t : QStringList(tekstovi))
    if (t.contains(u'E')) tekstovi.append(QStringLiteral("999999999999") + QChar(decimalniZnak_) + QStringLiteral("00000"));
  return tekstovi;
}

// ---------------------------------------------------------------------------
// Sorting

// A cell without a result sorts before every number.
long double TModelRezultata::KljucSortiranja(int indeks, int kolona, std::optional<long double> k) const {
  const std::optional<TBrojeviLinije> b = Brojevi(indeks, k);
  if (!b) return -1.0L;
  return Vrijednost(*b, kolona).value_or(-1.0L);
}

void TModelRezultata::Sortiraj() {
  linijeRedova_.resize(static_cast<std::size_t>(brojLinija_));
  std::iota(linijeRedova_.begin(), linijeRedova_.end(), 1);
  // Keys are worked out once a line, since the comparison may look at the same line many times;
  // slot 0 is unused so that a line number is the index.
  std::vector<long double> kljucevi(static_cast<std::size_t>(brojLinija_) + 1);
  const std::optional<long double> k = Faktor();
  for (int i = 1; i <= brojLinija_; ++i)
    kljucevi[static_cast<std::size_t>(i)] = KljucSortiranja(i, kolonaSortiranja_, k);
  const bool rastuci = redoslijed_ == Qt::AscendingOrder;
  std::stable_sort(linijeRedova_.begin(), linijeRedova_.end(), [&](int a, int b) {
    const long double ka = kljucevi[static_cast<std::size_t>(a)];
    const long double kb = kljucevi[static_cast<std::size_t>(b)];
    return rastuci ? ka < kb : kb < ka;
  });
  // The inverse of linijeRedova_: the order 2, 1, 3 becomes {-1, 1, 0, 2}.
  redoviLinija_.assign(static_cast<std::size_t>(brojLinija_) + 1, -1);
  for (int red = 0; red < brojLinija_; ++red)
    redoviLinija_[static_cast<std::size_t>(linijeRedova_[static_cast<std::size_t>(red)])] = red;
}

void TModelRezultata::sort(int kolona, Qt::SortOrder redoslijed) {
  if (kolona < 0 || kolona >= BrojKolona) return;
  kolonaSortiranja_ = kolona;
  redoslijed_ = redoslijed;
  // Must come before the persistent indexes are read: selection models create theirs in answer to
  // this signal.
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  // The view's selection and current cell stay on their lines.
  const QModelIndexList stari = persistentIndexList();
  // The lines are noted while the old row map still stands; after Sortiraj the old rows would lead
  // to other lines.
  std::vector<int> linije;
  linije.reserve(static_cast<std::size_t>(stari.size()));
  for (const QModelIndex& i : stari) linije.push_back(LinijaReda(i.row()));
  Sortiraj();
  QModelIndexList novi;
  novi.reserve(stari.size());
  for (qsizetype k = 0; k < stari.size(); ++k) {
    const int linija = linije[static_cast<std::size_t>(k)];
    const int red = linija == 0 ? stari[k].row() : RedLinije(linija);
    novi.append(index(red, stari[k].column()));
  }
  changePersistentIndexList(stari, novi);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// ---------------------------------------------------------------------------
// Following the store

bool TModelRezultata::ImaReferencu() const { return IzvorFaktora(skladiste_) != TIzvorFaktora::Nema; }

void TModelRezultata::Odvoji() {
  if (brojLinija_ == 0) return;
  beginResetModel();
  // The count 0 is also what makes the next Osvjezi see a difference and reset, even if the new
  // load has as many lines as the old one.
  brojLinija_ = 0;
  linijeRedova_.clear();
  redoviLinija_.clear();
  izracunato_ = false;
  endResetModel();
}

void TModelRezultata::JaviRed(int red) {
  if (red < 0) return;
  emit dataChanged(index(red, 0), index(red, columnCount() - 1));
}

bool TModelRezultata::Osvjezi() {
  const bool referenca = ImaReferencu();
  if (brojLinija_ != skladiste_.BrojLinija) {
    beginResetModel();
    brojLinija_ = skladiste_.BrojLinija;
    prikazanaReferenca_ = referenca;
    izabrana_ = skladiste_.IzabranaLinija;
    referentna_ = skladiste_.ReferentnaLinija;
    refDuzina_ = skladiste_.RefDuzina;
    mjerilo_ = skladiste_.Mjerilo;
    // Runs after the new count is taken over, which sizes both maps, and before the reset ends,
    // when the view starts reading them.
    Sortiraj();
    izracunato_ = false;
    endResetModel();
    return true;
  }
  bool vrijednosti = false;
  if (referenca != prikazanaReferenca_) {
    if (referenca) {
      // columnCount reads prikazanaReferenca_, so the flag must change between begin and end: the
      // view expects the old count before and the new one after.
      beginInsertColumns({}, KolonaDuzineK, BrojKolona - 1);
      prikazanaReferenca_ = true;
      endInsertColumns();
    } else {
      beginRemoveColumns({}, KolonaDuzineK, BrojKolona - 1);
      prikazanaReferenca_ = false;
      // A sort by KolonaPovrsineK, 7, passes to KolonaPovrsine: 7 - (6 - 3) = 4. The rows
      // themselves are not sorted again.
      if (kolonaSortiranja_ >= KolonaDuzineK) kolonaSortiranja_ -= KolonaDuzineK - KolonaDuzine;
      endRemoveColumns();
    }
    vrijednosti = true;
  } else if (referenca && brojLinija_ > 0 &&
             (refDuzina_ != skladiste_.RefDuzina || mjerilo_ != skladiste_.Mjerilo ||
              referentna_ != skladiste_.ReferentnaLinija)) {
    // A new scale changes every result in the user's unit, the totals included, and
    // the unit the headers name.
    emit dataChanged(index(0, KolonaDuzineK), index(brojLinija_, BrojKolona - 1));
    emit headerDataChanged(Qt::Horizontal, KolonaDuzineK, BrojKolona - 1);
    vrijednosti = true;
  }
  refDuzina_ = skladiste_.RefDuzina;
  mjerilo_ = skladiste_.Mjerilo;
  // The rows that change colour: the lines that were and are now selected or reference.
  const std::int32_t linije[] = {izabrana_, referentna_, skladiste_.IzabranaLinija,
                                 skladiste_.ReferentnaLinija};
  if (linije[0] == linije[2] && linije[1] == linije[3]) return vrijednosti;
  // Stored before the signals, because a view may ask data() for the new colours while it handles
  // them.
  izabrana_ = skladiste_.IzabranaLinija;
  referentna_ = skladiste_.ReferentnaLinija;
  for (std::size_t i = 0; i < std::size(linije); ++i)
    if (std::find(linije, linije + i, linije[i]) == linije + i) JaviRed(RedLinije(linije[i]));
  return vrijednosti;
}
