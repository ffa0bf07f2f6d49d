// Plavora: measuring plotter drawings.
#include <QApplication>

#include "ui/glavni.h"
#include "ui/glifovi.h"
#include "core/regionalno.h"

int main(int argc, char* argv[]) {
  QApplication program(argc, argv);
  QApplication::setApplicationDisplayName(QStringLiteral("Plavora"));
  QApplication::setApplicationVersion(QStringLiteral(PLAVORA_VERZIJA));
  QApplication::setWindowIcon(NapraviIkonuPrograma());
  TGlavniForm GlavniForm(RegionalniDecimalniZnak());
  GlavniForm.showMaximized();
  GlavniForm.activateWindow();
  return QApplication::exec();
}
