// The window with its results table over the largest store of each kind, the record
// file of 1000 lines of 4096 vertices and the plot of 200,001 lines: what a step of the
// selection costs when the table is shown beside the picture, against the same step
// without it, what a new reference length and a sort cost, and a click that picks and a
// notch of the wheel in the picture.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QPushButton>
#include <QTableView>

#include <map>
#include <memory>
#include <optional>

#include "bench/najveci_crtez.h"
#include "ui/glavni.h"
#include "ui/tabela_rezultata.h"

namespace {

class TTihiProzor final : public TPorukeProzora {
 public:
  void MessageBeep(unsigned) override {}
  void PrikaziPoruku(const std::string&) override {}
  void PrikaziOkvir(const std::string&, const std::string&, unsigned) override {}
  void PrikaziGresku(const std::string&) override {}
};

using TIzvor = const TNajveciFajl& (*)();

// Answers the drawing's file, so that the load runs as the user's does.
class TBiracNajveceg final : public TBiracFajla {
 public:
  explicit TBiracNajveceg(TIzvor izvor) : izvor_(izvor) {}
  std::optional<QString> IzaberiFajl(const TPostavkeOtvaranja&, QWidget*) override {
    return QString::fromStdString(izvor_().ime.string());
  }

 private:
  TIzvor izvor_;
};

// A maximised window on a 1920 x 1080 screen, the drawing loaded, a reference length
// typed, so that all nine columns are filled.
struct TProzor {
  TSkladiste skladiste;
  TTihiProzor poruke;
  TBiracNajveceg birac;
  TGlavniForm forma{'.', skladiste, poruke, birac};

  explicit TProzor(TIzvor izvor) : birac(izvor) {
    forma.resize(1920, 1000);
    forma.show();
    forma.FormActivate();
    forma.Button1Click();
    forma.Edit3->setText(QStringLiteral("1000"));
    QApplication::processEvents();
  }
};

// One window at a time: the other's store is given back first. It is closed before the
// application ends.
std::unique_ptr<TProzor> otvoreniProzor;
TIzvor otvoreniIzvor = nullptr;

TProzor& Prozor(TIzvor izvor) {
  if (otvoreniIzvor != izvor) {
    otvoreniProzor.reset();
    otvoreniProzor = std::make_unique<TProzor>(izvor);
    otvoreniIzvor = izvor;
  }
  return *otvoreniProzor;
}

const char* Redova(TIzvor izvor) { return izvor == &MnogoLinijaFajl ? "200001 redova" : "1000 redova"; }

// As the button does: the picture gives way to the table, or takes the width back.
void PrikaziTabelu(TIzvor izvor, bool prikazi) {
  Prozor(izvor).forma.Button3->setChecked(prikazi);
  QApplication::processEvents();
}

// A click on a speed button and the repaint the event loop then runs: the picture's
// two highlighted lines and, with the table, the two rows whose colour changed and the
// scroll to the new row. The selection walks through all lines.
void BM_KorakIzbora(benchmark::State& stanje, TIzvor izvor) {
  const bool sTabelom = stanje.range(0) != 0;
  PrikaziTabelu(izvor, sTabelom);
  TProzor& prozor = Prozor(izvor);
  TGlavniForm& forma = prozor.forma;
  for (auto _ : stanje) {
    if (prozor.skladiste.IzabranaLinija == prozor.skladiste.BrojLinija)
      forma.IzaberiLiniju(1);
    else
      forma.SpeedButton2Click();
    QApplication::processEvents();
  }
  stanje.SetLabel(sTabelom ? Redova(izvor) : "bez tabele");
}

// A key typed into the reference-length box: every result in the user's unit changes,
// the columns are measured again and the visible rows repainted.
void BM_NovaDuzinaReference(benchmark::State& stanje, TIzvor izvor) {
  PrikaziTabelu(izvor, true);
  QLineEdit* polje = Prozor(izvor).forma.Edit3;
  int i = 0;
  for (auto _ : stanje) {
    polje->setText(QString::number(1000 + (i++ % 9000)));
    QApplication::processEvents();
  }
  stanje.SetLabel(Redova(izvor));
}

// A click on a column's header, alternating the order.
void BM_Sortiranje(benchmark::State& stanje, TIzvor izvor) {
  PrikaziTabelu(izvor, true);
  QTableView* pogled = Prozor(izvor).forma.Tabela1->Pogled;
  bool rastuce = true;
  for (auto _ : stanje) {
    pogled->sortByColumn(3, rastuce ? Qt::AscendingOrder : Qt::DescendingOrder);
    rastuce = !rastuce;
    QApplication::processEvents();
  }
  pogled->sortByColumn(0, Qt::AscendingOrder);
  stanje.SetLabel(Redova(izvor));
}

// Ctrl+C with no row chosen: every row as tab-separated text to the clipboard.
void BM_KopiranjeSvihRedova(benchmark::State& stanje, TIzvor izvor) {
  PrikaziTabelu(izvor, true);
  TTabelaRezultata& tabela = *Prozor(izvor).forma.Tabela1;
  tabela.Pogled->clearSelection();
  for (auto _ : stanje) {
    tabela.Kopiraj();
    QApplication::processEvents();
  }
  stanje.SetLabel(Redova(izvor));
}

// A click in the picture that picks a line, at points one pixel apart, and the repaint;
// the first click after the load also makes the index of the segments.
void BM_KlikNaSliku(benchmark::State& stanje, TIzvor izvor) {
  PrikaziTabelu(izvor, false);
  TGlavniForm& forma = Prozor(izvor).forma;
  int i = 0;
  for (auto _ : stanje) {
    const QPointF tacka(400 + (i % 1000), 300 + (i / 1000 % 400));
    ++i;
    const QMouseEvent pritisak(QEvent::MouseButtonPress, tacka, tacka, Qt::LeftButton, Qt::LeftButton, {});
    const QMouseEvent pusten(QEvent::MouseButtonRelease, tacka, tacka, Qt::LeftButton, {}, {});
    forma.Image1MouseDown(pritisak, tacka);
    forma.Image1MouseUp(pusten, tacka);
    QApplication::processEvents();
  }
  stanje.SetLabel(Redova(izvor));
}

// A notch of the wheel in and one out about the middle: two zoomed views drawn afresh.
void BM_TockicUvecanja(benchmark::State& stanje, TIzvor izvor) {
  PrikaziTabelu(izvor, false);
  TGlavniForm& forma = Prozor(izvor).forma;
  const QPointF sredina(960, 450);
  bool unutra = true;
  for (auto _ : stanje) {
    const QWheelEvent tockic(sredina, sredina, {}, QPoint(0, unutra ? 8 * 120 : -8 * 120), Qt::NoButton, {},
                             Qt::NoScrollPhase, false);
    unutra = !unutra;
    forma.Image1MouseWheel(tockic, sredina);
    QApplication::processEvents();
  }
  stanje.SetLabel(Redova(izvor));
}

BENCHMARK_CAPTURE(BM_KorakIzbora, zapisi, &NajveciFajl)->Name("tabela/korak_izbora/zapisi")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NovaDuzinaReference, zapisi, &NajveciFajl)->Name("tabela/nova_duzina_reference/zapisi")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Sortiranje, zapisi, &NajveciFajl)->Name("tabela/sortiranje/zapisi")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_KopiranjeSvihRedova, zapisi, &NajveciFajl)->Name("tabela/kopiranje/zapisi")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_KlikNaSliku, zapisi, &NajveciFajl)->Name("slika/klik/zapisi")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TockicUvecanja, zapisi, &NajveciFajl)->Name("slika/tockic_8_puta/zapisi")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_KorakIzbora, mnogo_linija, &MnogoLinijaFajl)->Name("tabela/korak_izbora/mnogo_linija")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NovaDuzinaReference, mnogo_linija, &MnogoLinijaFajl)->Name("tabela/nova_duzina_reference/mnogo_linija")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Sortiranje, mnogo_linija, &MnogoLinijaFajl)->Name("tabela/sortiranje/mnogo_linija")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_KopiranjeSvihRedova, mnogo_linija, &MnogoLinijaFajl)->Name("tabela/kopiranje/mnogo_linija")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_KlikNaSliku, mnogo_linija, &MnogoLinijaFajl)->Name("slika/klik/mnogo_linija")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TockicUvecanja, mnogo_linija, &MnogoLinijaFajl)->Name("slika/tockic_8_puta/mnogo_linija")->Unit(benchmark::kMillisecond);

}  // namespace

// The window needs an application; without a display it paints offscreen.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication program(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  otvoreniProzor.reset();
  benchmark::Shutdown();
  return 0;
}
