// The results of every line as a table model: one row a line, in the order the user
// sorted them, and a totals row that always stays last.
//
// The model reads the store and keeps of it only the order of the rows, what it last
// showed (the row count, the selection, the reference), so that Osvjezi can tell the
// view exactly which cells changed: a step of the selection repaints two rows, a new
// reference length the columns in the user's unit, a load the whole table; and what a
// load gives the totals and the widths of the columns, so that a new reference length
// on a drawing of many lines costs one short pass for the totals in the user's unit.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include <QAbstractTableModel>
#include <QColor>

#include "core/izlaz/rezultati.h"
#include "core/skladiste/linije.h"

class TModelRezultata : public QAbstractTableModel {
 public:
  enum TKolona {
    KolonaLinije,
    KolonaTjemena,
    KolonaZatvorene,
    KolonaDuzine,
    KolonaPovrsine,
    KolonaDuzineSrednje,
    // In the user's unit, shown while a reference length or a plot scale is set.
    KolonaDuzineK,
    KolonaPovrsineK,
    KolonaDuzineSrednjeK,
    BrojKolona
  };

  TModelRezultata(const TSkladiste& skladiste, char decimalniZnak, QObject* roditelj = nullptr);

  int rowCount(const QModelIndex& roditelj = {}) const override;
  int columnCount(const QModelIndex& roditelj = {}) const override;
  QVariant data(const QModelIndex& indeks, int uloga) const override;
  QVariant headerData(int odjeljak, Qt::Orientation smjer, int uloga) const override;
  // Sorts the lines by a column; ties keep the order of the line numbers.
  void sort(int kolona, Qt::SortOrder redoslijed) override;

  // Shows no rows until the next Osvjezi: the store is about to change under the model
  // (a load, the release of every line), and a view repainting meanwhile, behind a
  // message box of the load, must read nothing of it.
  void Odvoji();
  // Tells the view what changed in the store since the last call. True when the cells'
  // values changed (a load, a new scale), not only their colours.
  bool Osvjezi();

  // The line shown in row `red`, or 0 for the totals row and a row that is none.
  int LinijaReda(int red) const;
  // The row showing line `indeks`, or -1.
  int RedLinije(int indeks) const;
  int RedUkupno() const { return brojLinija_ > 0 ? brojLinija_ : -1; }
  // What the rows are sorted by; a column in the user's unit gives the sort to its
  // plotter column when it goes.
  int KolonaSortiranja() const { return kolonaSortiranja_; }
  Qt::SortOrder Redoslijed() const { return redoslijed_; }
  // The selected line as the view was last told.
  int IzabranaLinija() const { return izabrana_; }
  // The text of a cell and of a column's header, as the table shows them.
  QString Tekst(int red, int kolona) const;
  // Every cell of row `red`, its line's results worked out once.
  QStringList TekstoviReda(int red) const;
  QString Naslov(int kolona) const;
  // The numbers of line `indeks` as the table shows them; nothing for a line not loaded.
  std::optional<TBrojeviLinije> Brojevi(int indeks) const;
  bool PrikazujeJedinicu() const { return prikazanaReferenca_; }
  // The column's longest texts: of its largest value, which in fixed notation has the
  // most digits (every value is at least 0), and of the totals row.
  QStringList NajduziTekstovi(int kolona) const;

 private:
  bool ImaReferencu() const;
  // Line `indeks` while the store holds it; nothing otherwise, so that no repaint can
  // read a line that is gone.
  const TLinija* Linija(int indeks) const;
  static std::optional<long double> Vrijednost(const TBrojeviLinije& b, int kolona);
  QString TekstUkupno(int kolona) const;
  QString TekstBrojeva(const TBrojeviLinije& b, int kolona) const;
  // Worked out once a load, when the totals or the widths are first asked for (not
  // while the table is hidden): the totals in plotter units, the line of each column's
  // largest value, and the values the totals in the user's unit scale.
  void IzracunajZaUcitavanje() const;
  // The totals of the lengths and of the areas in the user's unit for the factor `k`,
  // kept for the last factor asked.
  const std::array<std::optional<long double>, 2>& UkupnoUJedinici(long double k) const;
  std::optional<QColor> BojaReda(int linija) const;
  // The factor of the user's unit, worked out once for a pass over every line.
  std::optional<long double> Faktor() const;
  std::optional<TBrojeviLinije> Brojevi(int indeks, std::optional<long double> k) const;
  long double KljucSortiranja(int linija, int kolona, std::optional<long double> k) const;
  void Sortiraj();
  void JaviRed(int red);

  const TSkladiste& skladiste_;
  char decimalniZnak_;
  int kolonaSortiranja_ = KolonaLinije;
  Qt::SortOrder redoslijed_ = Qt::AscendingOrder;
  // What the view was last told.
  int brojLinija_ = 0;
  bool prikazanaReferenca_ = false;
  std::int32_t izabrana_ = 0;
  std::int32_t referentna_ = 0;
  Real48 refDuzina_;
  long double mjerilo_ = 0.0L;
  std::vector<int> linijeRedova_;  // row -> line
  std::vector<int> redoviLinija_;  // line -> row, index 0 unused
  // Of the last load (IzracunajZaUcitavanje), while izracunato_.
  mutable bool izracunato_ = false;
  mutable std::optional<long double> ukupnoDuzina_;
  mutable std::optional<long double> ukupnoPovrsina_;  // of the closed lines
  mutable std::array<int, BrojKolona> linijeNajvecih_{};
  // Real48 values, which a double holds exactly in half the room.
  mutable std::vector<double> duzine_;    // every line's, in order
  mutable std::vector<double> povrsine_;  // of the lines with an area, in order
  mutable std::optional<long double> faktorUkupnog_;
  mutable std::array<std::optional<long double>, 2> ukupnoUJedinici_;
};
