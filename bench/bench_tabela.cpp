// The window with its results table over the largest store: what a step of the
// selection costs when the table of 1000 rows is shown beside the picture, against the
// same step without it, and what a new reference length and a sort cost.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <memory>
#include <optional>

#include "bench/najveci_crtez.h"
#include "ui/glavni.h"
#include "ui/tabela_panel.h"

namespace {

class TTihiProzor final : public TPorukeProzora {
 public:
  void MessageBeep(unsigned) override {}
  void PrikaziPoruku(const std::string&) override {}
  void PrikaziOkvir(const std::string&, const std::string&, unsigned) override {}
  void PrikaziGresku(const std::string&) override {}
};

// Answers the largest drawing's file, so that the load runs as the user's does.
class TBiracNajveceg final : public TBiracFajla {
 public:
  std::optional<QString> IzaberiFajl(const TPostavkeOtvaranja&, QWidget*) override {
    return QString::fromStdString(NajveciFajl().ime.string());
  }
};

// A maximised window on a 1920 x 1080 screen, the largest drawing loaded, a reference
// length typed, so that all nine columns are filled.
struct TProzor {
  TSkladiste skladiste;
  TTihiProzor poruke;
  TBiracNajveceg birac;
  TGlavniForm forma{'.', skladiste, poruke, birac};

  TProzor() {
    forma.resize(1920, 1000);
    forma.show();
    forma.FormActivate();
    forma.Button1Click();
    forma.Edit3->setText(QStringLiteral("1000"));
    QApplication::processEvents();
  }
};

TProzor& Prozor() {
  static TProzor prozor;
  return prozor;
}

// As the button does: the picture gives way to the table, or takes the width back.
void PrikaziTabelu(bool prikazi) {
  Prozor().forma.Button3->setChecked(prikazi);
  QApplication::processEvents();
}

// A click on a speed button and the repaint the event loop then runs: the picture's
// two highlighted lines and, with the table, the two rows whose colour changed and the
// scroll to the new row. The selection walks through all lines.
void BM_KorakIzbora(benchmark::State& stanje) {
  const bool sTabelom = stanje.range(0) != 0;
  PrikaziTabelu(sTabelom);
  TGlavniForm& forma = Prozor().forma;
  for (auto _ : stanje) {
    if (Prozor().skladiste.IzabranaLinija == Prozor().skladiste.BrojLinija)
      forma.IzaberiLiniju(1);
    else
      forma.SpeedButton2Click();
    QApplication::processEvents();
  }
  stanje.SetLabel(sTabelom ? "1000 redova, 1920 x 1000" : "bez tabele, 1920 x 1000");
}

// A key typed into the reference-length box: every result in the user's unit changes,
// the columns are measured again and the visible rows repainted.
void BM_NovaDuzinaReference(benchmark::State& stanje) {
  PrikaziTabelu(true);
  QLineEdit* polje = Prozor().forma.Edit3;
  int i = 0;
  for (auto _ : stanje) {
    polje->setText(QString::number(1000 + (i++ % 9000)));
    QApplication::processEvents();
  }
  stanje.SetLabel("1000 redova");
}

// A click on a column's header, alternating the order.
void BM_Sortiranje(benchmark::State& stanje) {
  PrikaziTabelu(true);
  QTableView* pogled = Prozor().forma.Tabela1->Pogled;
  bool rastuce = true;
  for (auto _ : stanje) {
    pogled->sortByColumn(3, rastuce ? Qt::AscendingOrder : Qt::DescendingOrder);
    rastuce = !rastuce;
    QApplication::processEvents();
  }
  pogled->sortByColumn(0, Qt::AscendingOrder);
  stanje.SetLabel("1000 redova po duzini");
}

BENCHMARK(BM_KorakIzbora)->Name("tabela/korak_izbora")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NovaDuzinaReference)->Name("tabela/nova_duzina_reference")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sortiranje)->Name("tabela/sortiranje")->Unit(benchmark::kMillisecond);

}  // namespace

// The window needs an application; without a display it paints offscreen.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication program(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
