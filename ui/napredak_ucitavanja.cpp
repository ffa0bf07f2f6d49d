#include "ui/napredak_ucitavanja.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <QCoreApplication>
#include <QProgressDialog>

#include "core/osnova/tekstovi.h"
#include "ui/tekstovi_prozora.h"
#include "ui/u_qstring.h"
#include "ui/prevod.h"

namespace {

// The bar counts in units of 64 KiB: every block of the reader moves it, and so lets
// the dialog run its events, and a file of any size fits its int range.
int UJedinicama(std::uint64_t bajtova) {
  return static_cast<int>(std::min<std::uint64_t>(bajtova >> 16, std::numeric_limits<int>::max()));
}

}  // namespace

TNapredakUcitavanja::TNapredakUcitavanja(QWidget* vlasnik, TSat sat)
    : vlasnik_(vlasnik), sat_(std::move(sat)), pocetak_(sat_()) {}

TNapredakUcitavanja::~TNapredakUcitavanja() = default;

bool TNapredakUcitavanja::Nastavi(std::uint64_t procitano, std::uint64_t ukupno) {
  const std::chrono::steady_clock::time_point sada = sat_();
  if (!dijalog_) {
    if (sada - pocetak_ < KasnjenjePrikaza) return true;
    dijalog_ = std::make_unique<QProgressDialog>(Prevedi(tekst::NatpisNapretka),
                                                 Prevedi(tekst::DugmeOtkazivanja), 0,
                                                 UJedinicama(ukupno) + 1, vlasnik_);
    dijalog_->setWindowTitle(UQString(tekst::NazivPrograma));
    dijalog_->setWindowModality(Qt::ApplicationModal);
    dijalog_->setMinimumDuration(0);
    dijalog_->setAutoClose(false);
    dijalog_->setAutoReset(false);
    dijalog_->show();
    dogadjaji_ = sada;
  }
  // A modal dialog runs the events here when its bar moves: its repaint, the window's,
  // and Cancel; a bar that stays, in a slow part of the file, runs them every
  // RazmakDogadjaja all the same.
  dijalog_->setValue(UJedinicama(procitano));
  if (sada - dogadjaji_ >= RazmakDogadjaja) {
    QCoreApplication::processEvents();
    dogadjaji_ = sada;
  }
  return !dijalog_->wasCanceled();
}
