// The main window.
//
// TGlavniForm is the GUI: its controls at fixed places, and the event handlers
// named after the control and the event. It keeps no program state: the
// lines, the selection, the scale and the reference length live in the line store
// (core/skladiste/linije.h), which the handlers change through core/ and then show. TCrtez
// (crtez.h) draws the store into the canvas of Image1, IzracunajTekstove
// (core/izlaz/rezultati.h) gives the five box texts, and Tabela1 (tabela_rezultata.h) the
// results of every line. The path of a load: Button1Click asks
// the file chooser for a name, UcitajCrtez fills and measures the store,
// NacrtajSliku fits and draws, IspisiPodatke writes the boxes, and the speed buttons
// follow the number of lines. Every handler runs inside one boundary that shows an
// error ending it in the error box; the program goes on with the state reached, and
// no handler starts while another one runs (cuvar_rukovalaca.h).
// The same load runs for a file named on the command line or dropped on the window
// (OtvoriFajl). The picture's mouse and keys (glavni_slika.cpp) pick and step lines
// and zoom the view (pogled.h); the band's layout is raspored.h's. Around them: the plot
// scale (core/mjerenje/mjerilo.h), the status bar (statusna_traka.h), what the window remembers
// (pamcenje.h), pictures out and the help (glavni_izvoz.cpp), an HP-GL plot's labels
// drawn over the picture (izvoz_slike.h) and the interface's language (jezik.h).
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QPointF>
#include <QWidget>

#include "ui/birac_fajla.h"
#include "ui/crtez.h"
#include "ui/cuvar_rukovalaca.h"
#include "core/skladiste/indeks_duzi.h"
#include "core/skladiste/linije.h"
#include "core/skladiste/oznake.h"
#include "ui/napredak_ucitavanja.h"
#include "ui/naslov.h"
#include "ui/pamcenje.h"
#include "ui/pogled.h"
#include "ui/poruke_prozora.h"
#include "ui/spremanje.h"

class QCheckBox;
class QKeyEvent;
class QLabel;
class QMouseEvent;
class QWheelEvent;
class QLineEdit;
class QPushButton;
class QToolButton;
class TSlika;
class TProzorPomoci;
class TStatusnaTraka;
struct TSadrzajSlike;
class TTabelaRezultata;

class TGlavniForm : public QWidget {
 public:
  // The program's window: the global store, message boxes and the file-open dialog,
  // no smaller than NajmanjaVelicina.
  explicit TGlavniForm(char decimalniZnak);
  // The same window over the given store, messages and file chooser, at any size.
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
  // The plot's scale 1:N beside the reference length: without one typed, the results
  // are millimetres of the real object.
  QLabel* Label6;
  QLineEdit* Edit7;
  // The labels of an HP-GL plot, shown (ticked) or hidden; they are never measured.
  QCheckBox* CheckBox2;
  const TOznake& Oznake() const { return oznake_; }
  // The results table of every line beside the picture, shown and hidden by Button3
  // and Ctrl+T.
  QPushButton* Button3;
  TTabelaRezultata* Tabela1;
  // Beside the load button: the files opened last.
  QToolButton* Button4;
  // Below the picture, in the program's window (PrikaziStatusnuTraku): the pointer's
  // place, the zoom, the selected line, the chosen rows' sums.
  TStatusnaTraka* StatusBar1;
  void PrikaziStatusnuTraku(bool prikazi);
  // "Slika": its menu saves the picture as shown (Ctrl+S) and prints it (Ctrl+P).
  QPushButton* Button6;
  TPostavkeOtvaranja DijalogSlike;
  // "?" and F1: the help window.
  QToolButton* Button5;
  TProzorPomoci* ProzorPomoci = nullptr;  // made at its first opening
  // The save dialog by default; the tests give their own chooser.
  void PostaviBiracSlike(TBiracSpremanja& birac) { biracSlike_ = &birac; }
  void SpremiSliku();
  void StampajSliku();
  void PrikaziPomoc();
  // What a picture out shows: the picture as it is on screen.
  TSadrzajSlike SadrzajSlike() const;
  // The clock a load's progress dialog waits on before it shows.
  TNapredakUcitavanja::TSat SatNapretka = std::chrono::steady_clock::now;

  // The smallest client size that keeps every control whole.
  QSize NajmanjaVelicina() const { return najmanjaVelicina_; }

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
  void Edit7Change();
  void SpeedButton3Click();
  void SpeedButton4Click();
  void CheckBox1Click();
  void CheckBox2Click();
  void Button3Click();

  // What the window remembers between runs (pamcenje.h): the table shown or not, the
  // folder and the files opened last come from it at once, the size and place with
  // VratiGeometriju; from then on it follows them. The program's window takes the
  // user's own; without one the window remembers nothing.
  void PostaviPamcenje(std::unique_ptr<TPamcenje> pamcenje);
  TPamcenje* Pamcenje() const { return pamcenje_.get(); }
  // The size and place of the last run; false when none is remembered.
  bool VratiGeometriju();

  // Loads the file as Button1Click does after its dialog: for a name given on the
  // command line or dropped on the window.
  void OtvoriFajl(const QString& ime);
  // The file named on the command line, with the dialog's suffix tried as a typed name
  // gets it, once the window is shown maximised, so that the boxes of its load stand
  // over the finished window (after a while without that, all the same): the first
  // activation runs first, so that it does not empty the store after the load.
  void OtvoriNaPocetku(const QString& ime);
  // The picture's mouse and keys: a click picks the nearest line (Shift or the right
  // button: the reference line), a drag moves the view, the wheel zooms about the
  // pointer; the keys step the lines and zoom. Positions are the canvas's pixels.
  void Image1MouseDown(const QMouseEvent& dogadjaj, QPointF tacka);
  void Image1MouseMove(const QMouseEvent& dogadjaj, QPointF tacka);
  void Image1MouseUp(const QMouseEvent& dogadjaj, QPointF tacka);
  void Image1MouseWheel(const QWheelEvent& dogadjaj, QPointF tacka);
  void Image1KeyDown(const QKeyEvent& dogadjaj);
  // The keys the picture takes: the steps, the zoom and the fit.
  static bool JeTipkaSlike(const QKeyEvent& dogadjaj);
  // A line number typed into Edit1 or Edit2.
  void Edit1Exit();
  void Edit2Exit();
  // The whole drawing fitted again; the selected line filling the picture.
  void PrikaziCijeliCrtez();
  void PrikaziIzabranuLiniju();
  // Every way of choosing the selected or the reference line ends here: no
  // wrap-around, nothing to do for the line already chosen or for an index that is
  // no loaded line.
  void IzaberiLiniju(int indeks);
  void IzaberiReferentnu(int indeks);
  // Where plotter points land in the picture now.
  TPreslikavanje Preslikavanje() const;

 protected:
  bool event(QEvent* dogadjaj) override;
  void resizeEvent(QResizeEvent* dogadjaj) override;
  void closeEvent(QCloseEvent* dogadjaj) override;
  void dragEnterEvent(QDragEnterEvent* dogadjaj) override;
  void dropEvent(QDropEvent* dogadjaj) override;
  // Arrow keys on the buttons step the lines instead of moving the focus; Escape in
  // a line-number box leaves it.
  bool eventFilter(QObject* objekat, QEvent* dogadjaj) override;

 private:
  void NapraviProzor();
  void NapraviKontrole();
  void PoveziDogadjaje();
  void RasporediSliku();
  void PostaviDugmadIzbora();
  void OznaciDuzinuReference();
  void OznaciMjerilo();
  // The result captions name the millimetre while the plot's scale is in force.
  void PostaviNatpiseJedinice();
  void NapraviMeniZadnjih();
  void OsvjeziStatus();
  // The line a click at `tacka` picks: the nearest within the radius, and on the same
  // spot again the one beneath it, round and round.
  int IzaberiNaMjestu(QPointF tacka, bool referentna);
  // A key of the picture's, wherever it was pressed, runs in its turn; false for any
  // other key.
  bool PokreniTipku(const QKeyEvent& dogadjaj);
  TPreslikavanje PrilagodjenoPreslikavanje() const;
  // Runs one step of a handler and catches the error that ends it, shown in the error
  // box; a load stopped by the user ends it silently, or passes on when asked.
  template <typename TKorak>
  void UhvatiGresku(TKorak&& korak, bool propustiPrekid = false);
  // Runs a handler inside the boundary, once no other one runs.
  void Pokreni(void (TGlavniForm::*rukovalac)());

  char decimalniZnak_;
  TSkladiste& skladiste_;
  std::unique_ptr<TPamcenje> pamcenje_;
  TDijalogSpremanja dijalogSlike_;
  TBiracSpremanja* biracSlike_ = &dijalogSlike_;
  std::unique_ptr<TPorukeProzora> vlastitePoruke_;
  std::unique_ptr<TBiracFajla> vlastitiBirac_;
  TPorukeProzora* poruke_;
  TBiracFajla* birac_;
  TCrtez crtez_;
  TCuvarRukovalaca cuvar_;
  TPogled pogled_;
  QSize najmanjaVelicina_;
  bool aktivirana_ = false;
  std::optional<QString> pocetniFajl_;  // waits for the window to be up
  void OtvoriPocetniKadJeSpreman(bool svakako);
  std::optional<TPrikazaniFajl> prikazaniFajl_;
  QLabel* obavijest_ = nullptr;  // over the picture: a file without lines, and what it was read as
  // A press on the picture is a click until it moves further than a drag starts.
  std::optional<QPointF> pritisak_;
  bool povlacenje_ = false;
  // The lines under the spot clicked last, while the view and the drawing stay.
  struct TBiranjeNaMjestu {
    QPointF Tacka;
    TPreslikavanje Preslikavanje;
    bool Referentna = false;
    std::vector<int> Linije;
  };
  std::optional<TBiranjeNaMjestu> biranje_;
  TOznake oznake_;  // of the plot shown
  void NacrtajOznakeSlike();
  // The segments of the drawing shown, made at its first pick.
  std::optional<TIndeksDuzi> indeks_;
};
