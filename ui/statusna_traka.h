// The status bar below the picture: where the pointer is in plotter units (and in
// millimetres with a plot scale), the zoom, the selected line and whether it is
// closed, and the subtotal of the table's chosen rows; a pick on a spot of several
// lines says which of them it took.
#pragma once

#include <optional>
#include <vector>

#include <QPointF>
#include <QStatusBar>

class QLabel;

// The texts, each for its own part of the bar.
// The plotter point under the pointer; with millimetres per unit, those too.
QString TekstPolozaja(QPointF tacka, std::optional<long double> milimetaraPoJedinici, char decimalniZnak);
// The view's scale against the fitted one, in per cent.
QString TekstUvecanja(long double omjer);
// The selected line: its number and whether it is closed; "" for none.
QString TekstLinije(int indeks, bool zatvorena);
// Which of the lines under a spot a click took: its place among them.
QString TekstBiranja(int linija, int mjesto, int broj);
// The chosen rows' sums: their count, the lengths and the areas of the closed ones.
QString TekstZbira(int redova, long double duzina, std::optional<long double> povrsina, char decimalniZnak);

class TStatusnaTraka : public QStatusBar {
 public:
  explicit TStatusnaTraka(QWidget* roditelj);

  QLabel* Polozaj;
  QLabel* Uvecanje;
  QLabel* Linija;
  QLabel* Zbir;
};
