#include "ui/poruke_prozora.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

#include "core/osnova/tekstovi.h"
#include "ui/tekstovi_jezgre.h"
#include "ui/u_qstring.h"

namespace {

void PrikaziModalno(QMessageBox::Icon ikona, const QString& naslov, const QString& tekst,
                    QWidget* vlasnik) {
  QMessageBox okvir(ikona, naslov, tekst, QMessageBox::Ok, vlasnik);
  okvir.exec();
}

}  // namespace

// Every message of the program asks for the exclamation sound; the toolkit has one.
void TOkviriPoruka::MessageBeep(unsigned) { QApplication::beep(); }

void TOkviriPoruka::PrikaziPoruku(const std::string& tekst) {
  const QString imePrograma = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
  PrikaziModalno(QMessageBox::NoIcon, imePrograma, PrevediTekstJezgre(tekst), nullptr);
}

// The only flags used are MB_OK: one OK button, no icon.
void TOkviriPoruka::PrikaziOkvir(const std::string& tekst, const std::string& naslov, unsigned) {
  PrikaziModalno(QMessageBox::NoIcon, PrevediTekstJezgre(naslov), PrevediTekstJezgre(tekst), vlasnik_);
}

void TOkviriPoruka::PrikaziGresku(const std::string& tekst) {
  PrikaziModalno(QMessageBox::Critical, UQString(tekst::NazivPrograma), UQString(tekst) + ".",
                 vlasnik_);
}
