// Plavora: measuring plotter drawings.
#include <cstdio>
#include <string>
#include <vector>

#include <QApplication>
#include <QFile>

#include "app/komandna_linija.h"
#include "core/alokator.h"
#include "ui/glavni.h"
#include "ui/glifovi.h"
#include "ui/tekstovi_prozora.h"
#include "core/regionalno.h"

namespace {

TKomandnaLinija Procitaj(int argc, char* argv[]) {
  return ProcitajKomandnuLiniju(std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
}

}  // namespace

int main(int argc, char* argv[]) {
  ZadrziOslobodjenuMemoriju();
  // --help and --version answer before the toolkit starts: no display is needed.
  const TKomandnaLinija prije = Procitaj(argc, argv);
  if (prije.Radnja == TRadnja::Pomoc) return std::fputs(tekst::UpotrebaPrograma, stdout) < 0;
  if (prije.Radnja == TRadnja::Verzija) return std::printf("plavora %s\n", PLAVORA_VERZIJA) < 0;
  QApplication program(argc, argv);  // takes the toolkit's own options out of argv
  const TKomandnaLinija linija = Procitaj(argc, argv);
  if (linija.Radnja == TRadnja::Greska) {
    std::fputs(linija.Poruka.c_str(), stderr);
    return 64;
  }
  QApplication::setApplicationVersion(QStringLiteral(PLAVORA_VERZIJA));
  QApplication::setDesktopFileName(QStringLiteral(PLAVORA_ID));
  QApplication::setWindowIcon(NapraviIkonuPrograma());
  TGlavniForm GlavniForm(RegionalniDecimalniZnak());
  // As the last run left it, else maximised.
  if (GlavniForm.VratiGeometriju())
    GlavniForm.show();
  else
    GlavniForm.showMaximized();
  GlavniForm.activateWindow();
  if (!linija.Fajl.empty()) GlavniForm.OtvoriNaPocetku(QFile::decodeName(linija.Fajl.c_str()));
  return QApplication::exec();
}
