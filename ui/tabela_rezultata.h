// The results panel beside the picture: the table of every line, sortable by any
// column, and its way out, Ctrl+C and "Spremi…".
//
// The panel reads the store through its model and changes nothing in it: a click on a
// line's row is handed to the window (PriIzboruLinije), which selects the line as the
// speed buttons do and then calls Osvjezi, which moves the current row to the
// selected line.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QWidget>

#include "core/skladiste/linije.h"
#include "ui/model_rezultata.h"
#include "ui/spremanje.h"

class QPushButton;
class QTableView;
class TPorukeProzora;

class TTabelaRezultata : public QWidget {
 public:
  TTabelaRezultata(const TSkladiste& skladiste, char decimalniZnak, TPorukeProzora& poruke,
                   QWidget* roditelj);

  QTableView* Pogled;
  QPushButton* DugmeSpremanja;
  TPostavkeOtvaranja DijalogSpremanja;

  TModelRezultata& Model() { return model_; }
  // The save dialog by default; the tests give their own chooser.
  void PostaviBiracSpremanja(TBiracSpremanja& birac) { birac_ = &birac; }
  void PriIzboruLinije(std::function<void(int)> izbor) { izbor_ = std::move(izbor); }
  // Told whenever the chosen rows change.
  void PriPromjeniRedova(std::function<void()> promjena) { promjenaRedova_ = std::move(promjena); }
  // The lines of the chosen rows, the totals row left out.
  std::vector<int> IzabraneLinije() const;
  // The window's boundary of a handler: the table's own (a row chosen, Ctrl+C,
  // "Spremi…") run inside it, one at a time with the window's, their errors in its box.
  using TRukovalac = std::function<void()>;
  void PostaviOkvirRukovalaca(std::function<void(const TRukovalac&)> okvir) { okvir_ = std::move(okvir); }

  // See TModelRezultata: before the store changes under the table, and after. Osvjezi
  // moves the current row to the selected line and says whether the table now needs
  // another width.
  void Odvoji();
  bool Osvjezi();

  // The chosen rows, all of them when none is chosen, in the order shown: a header,
  // then one row a line, the cells separated by tabs.
  QString TekstIzabranihRedova() const;
  // Ctrl+C: that text to the clipboard.
  void Kopiraj();
  // Every line's row in the order shown, as CSV with the regional decimal separator.
  QByteArray CsvTabele() const;
  // "Spremi…": the whole table as CSV, under the name the chooser gives; a failed
  // write is shown in the error box.
  void Spremi();

  // Wide enough for every column without a horizontal scroll bar.
  int PotrebnaSirina() const;

 protected:
  void showEvent(QShowEvent* dogadjaj) override;

 private:
  void PostaviSirineKolona();

  TModelRezultata model_;
  char decimalniZnak_;
  TPorukeProzora& poruke_;
  TDijalogSpremanja dijalog_;
  TBiracSpremanja* birac_ = &dijalog_;
  std::function<void(int)> izbor_;
  std::function<void()> promjenaRedova_;
  std::function<void(const TRukovalac&)> okvir_ = [](const TRukovalac& rukovalac) { rukovalac(); };
};
