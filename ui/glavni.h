// The main window.
//
// TGlavniForm is the GUI: its controls at fixed places, and the event handlers
// named after the control and the event. It keeps no program state: the
// lines, the selection, the scale and the reference length live in the line store
// (core/linije.h), which the handlers change through core/ and then show. TCrtez
// (crtez.h) draws the store into the canvas of Image1, IzracunajTekstove
// (core/rezultati.h) gives the five box texts, and Tabela1 (tabela_panel.h) the
// results of every line. The path of a load: Button1Click asks
// the file chooser for a name, UcitajCrtez fills and measures the store,
// NacrtajSliku fits and draws, IspisiPodatke writes the boxes, and the speed buttons
// follow the number of lines. Every handler runs inside one boundary that shows an
// error ending it in the error box; the program goes on with the state reached, and
// no handler starts while another one runs (cuvar_rukovalaca.h).
#pragma once

#include <memory>

#include <QWidget>

#include "ui/birac_fajla.h"
#include "ui/crtez.h"
#include "ui/cuvar_rukovalaca.h"
#include "core/linije.h"
#include "ui/napredak_ucitavanja.h"
#include "ui/poruke_prozora.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TSlika;
class TTabelaRezultata;

class TGlavniForm : public QWidget {
 public:
  // The program's window: the global store, message boxes and the file-open dialog.
  explicit TGlavniForm(char decimalniZnak);
  // The same window over the given store, messages and file chooser.
  TGlavniForm(char decimalniZnak, TSkladiste& skladiste, TPorukeProzora& poruke, TBiracFajla& birac);

  // The controls, in the order NapraviKontrole makes them.
  TSlika* Image1;
  QPushButton* Button1;
  QToolButton* SpeedButton1;
  QToolButton* SpeedButton2;
  QLineEdit* Edit1;
  QPushButton* Button2;
  TPostavkeOtvaranja OpenDialog1;
  QLabel* Label1;
  QLabel* Label2;
  QToolButton* SpeedButton3;
  QLineEdit* Edit2;
  QToolButton* SpeedButton4;
  QLineEdit* Edit3;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QLineEdit* Edit4;
  QLineEdit* Edit5;
  QLineEdit* Edit6;
  QCheckBox* CheckBox1;
  // The results table of every line beside the picture, shown and hidden by Button3
  // and Ctrl+T.
  QPushButton* Button3;
  TTabelaRezultata* Tabela1;
  // The clock a load's progress dialog waits on before it shows.
  TNapredakUcitavanja::TSat SatNapretka = std::chrono::steady_clock::now;

  // Draw at the current scale; fit and draw; write the five boxes.
  void NacrtajLinije();
  void NacrtajSliku();
  void IspisiPodatke();

  // The event handlers. Each may end at an error; the window calls them inside its
  // boundary.
  void FormResize();
  void FormActivate();  // the first activation only
  void Button2Click();
  void Button1Click();
  void FormClose();
  void SpeedButton1Click();
  void SpeedButton2Click();
  void Edit3Change();
  void SpeedButton3Click();
  void SpeedButton4Click();
  void CheckBox1Click();
  void Button3Click();

  // Makes line `indeks` the selected line, redraws and writes the boxes.
  void IzaberiLiniju(int indeks);

 protected:
  bool event(QEvent* dogadjaj) override;
  void resizeEvent(QResizeEvent* dogadjaj) override;
  void closeEvent(QCloseEvent* dogadjaj) override;

 private:
  void NapraviProzor();
  void NapraviKontrole();
  void PoveziDogadjaje();
  void RasporediSliku();
  void PostaviDugmadIzbora();
  // Runs one step of a handler; an error that ends it is shown in the error box.
  template <typename TKorak>
  void Izvrsi(TKorak&& korak);
  // Runs a handler inside the boundary, once no other one runs.
  void Pokreni(void (TGlavniForm::*rukovalac)());

  char decimalniZnak_;
  TSkladiste& skladiste_;
  std::unique_ptr<TPorukeProzora> vlastitePoruke_;
  std::unique_ptr<TBiracFajla> vlastitiBirac_;
  TPorukeProzora* poruke_;
  TBiracFajla* birac_;
  TCrtez crtez_;
  TCuvarRukovalaca cuvar_;
  bool aktivirana_ = false;
};
