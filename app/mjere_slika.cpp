// plavora-mjere-slika: plavora-mjere with --slika, which plavora-mjere hands its whole
// run to: the same measurements and output, and the fitted picture of the file drawn as
// the window draws it, written whole or not at all.
#include <iostream>
#include <string>
#include <vector>

#include <QFile>
#include <QGuiApplication>

#include "cli/argumenti.h"
#include "cli/izlaz_redova.h"
#include "cli/mjere.h"
#include "core/brzina/alokator.h"
#include "core/izlaz/regionalno.h"
#include "core/izlaz/spremanje.h"
#include "core/osnova/greske.h"
#include "ui/izvoz_slike.h"

namespace {

std::optional<std::string> NacrtajSliku(TSkladiste& s, const TOznake& oznake, const TOpcije& opcije) {
  try {
    const QString ime = QFile::decodeName(opcije.Slika->c_str());
    const QByteArray slika =
        NapraviPrilagodjenuSliku(s, oznake, QSize(opcije.SirinaSlike, opcije.VisinaSlike), VrstaSlike(ime));
    return SpremiCijeliFajl(*opcije.Slika, std::string_view(slika.constData(), static_cast<std::size_t>(slika.size())));
  } catch (const TGreska& g) {
    return g.what();
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  ZadrziOslobodjenuMemoriju();
  ZanemariSignalVelicineFajla();
  const std::vector<std::string> argumenti(argv + 1, argv + argc);
  // The labels' font needs the toolkit, on no display: its own options are not the
  // command's, so it gets none of them.
  static char platforma[] = "-platform";
  static char bezEkrana[] = "offscreen";
  char* argvAlata[] = {argv[0], platforma, bezEkrana, nullptr};
  int argcAlata = 3;
  // Standard error is the command's: the toolkit's notes about its setting go unsaid.
  qInstallMessageHandler([](QtMsgType vrsta, const QMessageLogContext&, const QString& poruka) {
    if (vrsta == QtCriticalMsg || vrsta == QtFatalMsg) std::cerr << poruka.toStdString() << '\n';
  });
  const QGuiApplication alat(argcAlata, argvAlata);
  return IzvrsiMjere(argumenti, RegionalniDecimalniZnak(), StandardniIzlaz(), std::cerr, NacrtajSliku);
}
