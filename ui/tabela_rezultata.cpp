#include "ui/tabela_rezultata.h"

#include <algorithm>
#include <sstream>

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include "core/izlaz/csv.h"
#include "ui/poruke_prozora.h"
#include "ui/tekstovi_prozora.h"
#include "ui/prevod.h"

namespace {

constexpr int KorakStranice = 10;

// A chosen row keeps the colour of its line, darker, instead of the style's highlight
// that would hide which line is the selected one.
class TIsticanjeReda final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* opcije, const QModelIndex& indeks) const override {
    QStyledItemDelegate::initStyleOption(opcije, indeks);
    if (!(opcije->state & QStyle::State_Selected) || opcije->backgroundBrush.style() == Qt::NoBrush) return;
    opcije->palette.setColor(QPalette::Highlight, opcije->backgroundBrush.color().darker(130));
    opcije->palette.setColor(QPalette::HighlightedText, Qt::black);
  }
};

// Ctrl+C copies the chosen rows, not the one cell the view would copy.
class TPogledTabele final : public QTableView {
 public:
  TPogledTabele(QWidget* roditelj, std::function<void()> kopiraj)
      : QTableView(roditelj), kopiraj_(std::move(kopiraj)) {}

 protected:
  // Home and End go to the first and the last line, PageUp and PageDown ten lines, as
  // in the picture; the totals row is reached by Down alone.
  QModelIndex moveCursor(CursorAction akcija, Qt::KeyboardModifiers modifikatori) override {
    const int zadnjaLinija = model()->rowCount() - 2;
    if (zadnjaLinija < 0) return QTableView::moveCursor(akcija, modifikatori);
    const int red = std::max(0, currentIndex().row());
    const auto naRed = [&](int novi) {
      return model()->index(std::clamp(novi, 0, zadnjaLinija), std::max(0, currentIndex().column()));
    };
    switch (akcija) {
      case MoveHome:
        return naRed(0);
      case MoveEnd:
        return naRed(zadnjaLinija);
      case MovePageUp:
        return naRed(red - KorakStranice);
      case MovePageDown:
        return naRed(red + KorakStranice);
      default:
        return QTableView::moveCursor(akcija, modifikatori);
    }
  }

  // A click below the last row chooses no row, so that Ctrl+C copies them all, and gives
  // the table the keys.
  void mousePressEvent(QMouseEvent* dogadjaj) override {
    setFocus(Qt::MouseFocusReason);
    QTableView::mousePressEvent(dogadjaj);
    if (!indexAt(dogadjaj->position().toPoint()).isValid()) clearSelection();
  }

  void keyPressEvent(QKeyEvent* dogadjaj) override {
    if (dogadjaj == QKeySequence::Copy) {
      kopiraj_();
      dogadjaj->accept();
      return;
    }
    QTableView::keyPressEvent(dogadjaj);
  }

 private:
  std::function<void()> kopiraj_;
};

}  // namespace

TTabelaRezultata::TTabelaRezultata(const TSkladiste& skladiste, char decimalniZnak,
                                   TPorukeProzora& poruke, QWidget* roditelj)
    : QWidget(roditelj), model_(skladiste, decimalniZnak), decimalniZnak_(decimalniZnak), poruke_(poruke) {
  DijalogSpremanja = {Prevedi(tekst::NastavakCsvFajla), Prevedi(tekst::FilterCsvFajlova), 1};
  Pogled = new TPogledTabele(this, [this] { okvir_([this] { Kopiraj(); }); });
  Pogled->setModel(&model_);
  Pogled->setItemDelegate(new TIsticanjeReda(Pogled));
  Pogled->setSelectionBehavior(QAbstractItemView::SelectRows);
  Pogled->setSelectionMode(QAbstractItemView::ExtendedSelection);
  Pogled->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Pogled->verticalHeader()->hide();
  Pogled->horizontalHeader()->setSortIndicator(TModelRezultata::KolonaLinije, Qt::AscendingOrder);
  Pogled->setSortingEnabled(true);

  DugmeSpremanja = new QPushButton(Prevedi(tekst::DugmeSpremanja), this);
  connect(DugmeSpremanja, &QPushButton::clicked, this, [this] { okvir_([this] { Spremi(); }); });

  auto* dugmad = new QHBoxLayout;
  dugmad->addStretch();
  dugmad->addWidget(DugmeSpremanja);
  auto* raspored = new QVBoxLayout(this);
  raspored->setContentsMargins(0, 0, 0, 0);
  raspored->addWidget(Pogled);
  raspored->addLayout(dugmad);

  connect(Pogled->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& tekuci) {
            const int linija = model_.LinijaReda(tekuci.row());
            if (linija != 0 && izbor_) okvir_([this, linija] { izbor_(linija); });
          });
  connect(Pogled->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    if (promjenaRedova_) promjenaRedova_();
  });
}

std::vector<int> TTabelaRezultata::IzabraneLinije() const {
  std::vector<int> linije;
  for (const QModelIndex& i : Pogled->selectionModel()->selectedRows())
    if (const int linija = model_.LinijaReda(i.row()); linija != 0) linije.push_back(linija);
  return linije;
}

void TTabelaRezultata::Odvoji() { model_.Odvoji(); }

bool TTabelaRezultata::Osvjezi() {
  const int sirina = PotrebnaSirina();
  if (model_.Osvjezi() && isVisible()) PostaviSirineKolona();
  QHeaderView* zaglavlje = Pogled->horizontalHeader();
  if (zaglavlje->sortIndicatorSection() != model_.KolonaSortiranja())
    zaglavlje->setSortIndicator(model_.KolonaSortiranja(), model_.Redoslijed());
  const QModelIndex tekuci = Pogled->currentIndex();
  const int red = model_.RedLinije(model_.IzabranaLinija());
  if (red >= 0 && tekuci.row() != red) {
    const QModelIndex novi = model_.index(red, std::max(0, tekuci.column()));
    // After a load nothing is chosen, so that Ctrl+C copies every row; a step chooses
    // the row it moves to.
    const auto nacin = tekuci.isValid() ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows
                                        : QItemSelectionModel::NoUpdate;
    Pogled->selectionModel()->setCurrentIndex(novi, nacin);
    Pogled->scrollTo(novi);
  }
  return PotrebnaSirina() != sirina;
}

// The widths are measured with the style of a shown table.
void TTabelaRezultata::showEvent(QShowEvent* dogadjaj) {
  QWidget::showEvent(dogadjaj);
  PostaviSirineKolona();
}

// Every column as wide as its longest texts, found from the values without measuring
// every cell. A text of the same length may have wider digits: each is measured with
// the widest digit in every place. The margins around a text are the delegate's,
// measured on the totals row, as the view measures a column.
void TTabelaRezultata::PostaviSirineKolona() {
  const int red = model_.RedUkupno();
  if (red < 0) return;
  QHeaderView* zaglavlje = Pogled->horizontalHeader();
  const QFontMetrics mjere(Pogled->font());
  QChar najsiraCifra = u'0';
  for (char16_t c = u'1'; c <= u'9'; ++c)
    if (mjere.horizontalAdvance(QChar(c)) > mjere.horizontalAdvance(najsiraCifra)) najsiraCifra = QChar(c);
  const int mreza = Pogled->showGrid() ? 1 : 0;  // the grid line takes a pixel of the cell
  for (int kolona = 0; kolona < model_.columnCount(); ++kolona) {
    const int okvir = Pogled->sizeHintForIndex(model_.index(red, kolona)).width() -
                      mjere.horizontalAdvance(model_.Tekst(red, kolona)) + mreza;
    int sirina = zaglavlje->sectionSizeHint(kolona);
    for (QString tekst : model_.NajduziTekstovi(kolona)) {
      for (QChar& znak : tekst)
        if (znak.isDigit()) znak = najsiraCifra;
      sirina = std::max(sirina, mjere.horizontalAdvance(tekst) + okvir);
    }
    zaglavlje->resizeSection(kolona, sirina);
  }
}

QString TTabelaRezultata::TekstIzabranihRedova() const {
  std::vector<int> redovi;
  for (const QModelIndex& i : Pogled->selectionModel()->selectedRows()) redovi.push_back(i.row());
  std::sort(redovi.begin(), redovi.end());
  if (redovi.empty())
    for (int red = 0; red < model_.rowCount(); ++red) redovi.push_back(red);
  QStringList naslovi;
  for (int kolona = 0; kolona < model_.columnCount(); ++kolona) naslovi.append(model_.Naslov(kolona));
  QString tekst = naslovi.join(u'\t') + u'\n';
  for (int red : redovi) tekst += model_.TekstoviReda(red).join(u'\t') + u'\n';
  return tekst;
}

void TTabelaRezultata::Kopiraj() { QApplication::clipboard()->setText(TekstIzabranihRedova()); }

QByteArray TTabelaRezultata::CsvTabele() const {
  std::ostringstream izlaz;
  // A stream keeps the failure of a write to itself, and the file would be cut short:
  // no memory for the text is the error of the command.
  izlaz.exceptions(std::ios::badbit);
  TOblikCsv oblik;
  oblik.DecimalniZnak = decimalniZnak_;
  oblik.SaJedinicom = model_.PrikazujeJedinicu();
  ZapisiCsvZaglavlje(izlaz, oblik);
  for (int red = 0; red < model_.RedUkupno(); ++red)
    if (const std::optional<TBrojeviLinije> b = model_.Brojevi(model_.LinijaReda(red)))
      ZapisiCsvRed(izlaz, oblik, *b);
  return QByteArray::fromStdString(izlaz.str());
}

void TTabelaRezultata::Spremi() {
  const std::optional<QString> ime = birac_->IzaberiFajlZaSpremanje(DijalogSpremanja, this);
  if (!ime) return;
  const std::optional<QString> greska = SpremiFajl(*ime, CsvTabele());
  if (greska)
    poruke_.PrikaziGresku(Prevedi(tekst::GreskaSpremanja).arg(*ime, *greska).toStdString());
}

int TTabelaRezultata::PotrebnaSirina() const {
  return Pogled->horizontalHeader()->length() + Pogled->verticalScrollBar()->sizeHint().width() +
         2 * Pogled->frameWidth();
}
