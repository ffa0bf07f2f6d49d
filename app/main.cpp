// Plavora: measuring plotter drawings.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <QApplication>

#include "app/komandna_linija.h"
#include "core/brzina/alokator.h"
#include "ui/glavni.h"
#include "ui/glifovi.h"
#include "ui/ime_fajla.h"
#include "ui/jezik.h"
#include "ui/pamcenje.h"
#include "app/tekstovi_komandne_linije.h"
#include "core/izlaz/regionalno.h"
#include "core/izlaz/spremanje.h"

int main(int argc, char* argv[]) {
  ZadrziOslobodjenuMemoriju();
  ZanemariSignalVelicineFajla();
  // The command line is judged before the toolkit starts: --help, --version and a bad
  // option need no display.
  const TKomandnaLinija linija =
      ProcitajKomandnuLiniju(std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
  switch (linija.Radnja) {
    case TRadnja::Pomoc:
      return std::fputs(tekst::UpotrebaPrograma, stdout) < 0;
    case TRadnja::Verzija:
      return std::printf("plavora %s\n", PLAVORA_VERZIJA) < 0;
    case TRadnja::Greska:
      std::fputs(linija.Poruka.c_str(), stderr);
      return 64;
    case TRadnja::Prozor:
      break;
  }
  QApplication program(argc, argv);  // takes the toolkit's own options out of argv
  QApplication::setApplicationVersion(QStringLiteral(PLAVORA_VERZIJA));
  QApplication::setDesktopFileName(QStringLiteral(PLAVORA_ID));
  QApplication::setWindowIcon(NapraviIkonuPrograma());
  // The language before the window: its texts are set as it is made.
  PostaviJezik(program, linija.Jezik.empty() ? TPamcenje::Korisnikovo()->Jezik()
                                             : QString::fromStdString(linija.Jezik));
  TGlavniForm GlavniForm(RegionalniDecimalniZnak());
  // As the last run left it, else maximised.
  if (GlavniForm.VratiGeometriju())
    GlavniForm.show();
  else
    GlavniForm.showMaximized();
  GlavniForm.activateWindow();
  if (!linija.Fajl.empty()) GlavniForm.OtvoriNaPocetku(ImeIzBajtova(linija.Fajl));
  return QApplication::exec();
}
