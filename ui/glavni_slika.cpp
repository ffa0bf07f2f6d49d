// The main window's picture: picking lines with the mouse, stepping them with the
// keys, zooming and moving the view, and the typed line numbers.
#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWheelEvent>

#include "ui/biranje.h"
#include "ui/glavni.h"
#include "ui/slika.h"
#include "ui/statusna_traka.h"
#include "core/mjerenje/mjerilo.h"

namespace {

// A click picks a line passing within this many pixels of the screen.
constexpr double PoluprecnikBiranja = 5.0;
// One notch of the wheel, or one key, zooms by this factor.
constexpr long double KorakUvecanja = 1.25L;
// A click no further than this many pixels from the one before is on the same spot.
constexpr double IstoMjesto = 2.0;
// PageUp and PageDown step this many lines.
constexpr int VelikiKorak = 10;

}  // namespace

// The base mapping, before the view is applied: the origin from crtez_ and the scale from the
// store. Pomjeri, Uvecaj and PrikaziLiniju are given this one, while picking goes through
// Preslikavanje(), which has the view in it.
TPreslikavanje TGlavniForm::PrilagodjenoPreslikavanje() const {
  return {static_cast<long double>(crtez_.PocetakX()), static_cast<long double>(crtez_.PocetakY()),
          UcitajReal48(skladiste_.Razmjera)};
}

TPreslikavanje TGlavniForm::Preslikavanje() const {
  return pogled_.Preslikavanje(PrilagodjenoPreslikavanje());
}

void TGlavniForm::Image1MouseDown(const QMouseEvent& dogadjaj, QPointF tacka) {
  povlacenje_ = false;
  pritisak_.reset();
  if (dogadjaj.button() == Qt::LeftButton) {
    pritisak_ = tacka;  // a click or the start of a drag: the release tells
    return;
  }
  if (dogadjaj.button() == Qt::RightButton) IzaberiReferentnu(IzaberiNaMjestu(tacka, true));
}

int TGlavniForm::IzaberiNaMjestu(QPointF tacka, bool referentna) {
  const qreal omjer = Image1->devicePixelRatioF();
  const TPreslikavanje p = Preslikavanje();
  const QPointF pomak = biranje_ ? tacka - biranje_->Tacka : QPointF();
  const bool istoMjesto = biranje_ && biranje_->Preslikavanje == p && biranje_->Referentna == referentna &&
                          std::hypot(pomak.x(), pomak.y()) <= IstoMjesto * omjer;
  if (!istoMjesto) {
    if (!indeks_) indeks_.emplace(skladiste_);
    biranje_ = TBiranjeNaMjestu{tacka, p, referentna,
                                NadjiLinije(skladiste_, *indeks_, p, tacka, PoluprecnikBiranja * omjer)};
  }
  const std::vector<int>& linije = biranje_->Linije;
  const int tekuca = referentna ? skladiste_.ReferentnaLinija : skladiste_.IzabranaLinija;
  const int linija = istoMjesto ? SljedecaLinija(linije, tekuca) : (linije.empty() ? 0 : linije.front());
  if (linije.size() > 1) {
    const auto mjesto = std::find(linije.begin(), linije.end(), linija) - linije.begin();
    StatusBar1->showMessage(TekstBiranja(linija, static_cast<int>(mjesto) + 1, static_cast<int>(linije.size())));
  } else {
    StatusBar1->clearMessage();
  }
  return linija;
}

void TGlavniForm::Image1MouseMove(const QMouseEvent& dogadjaj, QPointF tacka) {
  if (!StatusBar1->isHidden()) {
    // The canvas point in plotter units of the view on screen.
    const TPreslikavanje p = Preslikavanje();
    if (skladiste_.BrojLinija > 0 && p.S > 0.0L) {
      const QPointF plotera(static_cast<double>((static_cast<long double>(tacka.x()) - p.A) / p.S),
                            static_cast<double>((p.B - static_cast<long double>(tacka.y())) / p.S));
      StatusBar1->Polozaj->setText(TekstPolozaja(plotera, FaktorMjerila(skladiste_), decimalniZnak_));
    }
  }
  if (!pritisak_ || !(dogadjaj.buttons() & Qt::LeftButton) || skladiste_.BrojLinija == 0) return;
  const QPointF pomak = tacka - *pritisak_;
  const qreal prag = QApplication::startDragDistance() * Image1->devicePixelRatioF();
  if (!povlacenje_ && std::hypot(pomak.x(), pomak.y()) < prag) return;
  povlacenje_ = true;
  pogled_.Pomjeri(PrilagodjenoPreslikavanje(), pomak);
  pritisak_ = tacka;
  NacrtajLinije();
}

void TGlavniForm::Image1MouseUp(const QMouseEvent& dogadjaj, QPointF tacka) {
  const bool klik = pritisak_ && !povlacenje_ && dogadjaj.button() == Qt::LeftButton;
  pritisak_.reset();
  povlacenje_ = false;
  if (!klik) return;
  const bool referentna = dogadjaj.modifiers() & Qt::ShiftModifier;
  const int indeks = IzaberiNaMjestu(tacka, referentna);
  if (referentna)
    IzaberiReferentnu(indeks);
  else
    IzaberiLiniju(indeks);
}

// The zoom is a power of the turn, so parts of a notch multiply up to a whole one: 240 gives
// 1.5625, -120 gives 0.8, and two turns of 60 give 1.25. A purely horizontal turn does nothing.
void TGlavniForm::Image1MouseWheel(const QWheelEvent& dogadjaj, QPointF tacka) {
  const int stepeni = dogadjaj.angleDelta().y();
  if (stepeni == 0 || skladiste_.BrojLinija == 0) return;
  // 120 is one notch; a touchpad sends parts of one.
  pogled_.Uvecaj(PrilagodjenoPreslikavanje(), tacka, std::pow(KorakUvecanja, stepeni / 120.0L));
  NacrtajLinije();
}

// Looks at the key alone, not the modifiers. The list matches the cases of Image1KeyDown, and a
// key added to one needs adding to the other.
bool TGlavniForm::JeTipkaSlike(const QKeyEvent& dogadjaj) {
  static constexpr int Tipke[] = {Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,   Qt::Key_Down,
                                  Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End,
                                  Qt::Key_F,      Qt::Key_Z,        Qt::Key_Plus, Qt::Key_Equal,
                                  Qt::Key_Minus};
  return std::ranges::find(Tipke, dogadjaj.key()) != std::end(Tipke);
}

// Stepping keys only set a target, which the common ending limits and chooses; the view keys act
// and return at once. Shift makes the steps count from, and change, the reference line.
void TGlavniForm::Image1KeyDown(const QKeyEvent& dogadjaj) {
  const bool referentna = dogadjaj.modifiers() & Qt::ShiftModifier;
  const int sada = referentna ? skladiste_.ReferentnaLinija : skladiste_.IzabranaLinija;
  const int broj = skladiste_.BrojLinija;
  int cilj = sada;
  switch (dogadjaj.key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
      cilj = sada - 1;
      break;
    case Qt::Key_Right:
    case Qt::Key_Down:
      cilj = sada + 1;
      break;
    case Qt::Key_PageUp:
      cilj = sada - VelikiKorak;
      break;
    case Qt::Key_PageDown:
      cilj = sada + VelikiKorak;
      break;
    case Qt::Key_Home:
      cilj = 1;
      break;
    case Qt::Key_End:
      cilj = broj;
      break;
    case Qt::Key_F:
      PrikaziCijeliCrtez();
      return;
    case Qt::Key_Z:
      PrikaziIzabranuLiniju();
      return;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
    case Qt::Key_Minus: {
      if (broj == 0) return;
      const QPointF sredina(Image1->Platno().Width() / 2.0, Image1->Platno().Height() / 2.0);
      const bool vece = dogadjaj.key() != Qt::Key_Minus;
      // The two factors are reciprocal, 1.25 and 0.8, so a minus undoes a plus about the same
      // centre.
      pogled_.Uvecaj(PrilagodjenoPreslikavanje(), sredina, vece ? KorakUvecanja : 1.0L / KorakUvecanja);
      NacrtajLinije();
      return;
    }
    default:
      return;
  }
  // Must come before the clamp, whose bounds would be reversed (1 and 0) with no lines, which
  // std::clamp does not allow.
  if (broj == 0) return;
  // Steps stop at the ends: with 25 lines, PageDown from 20 gives 30 and so 25, PageUp from 3
  // gives -7 and so 1.
  cilj = std::clamp(cilj, 1, broj);
  if (referentna)
    IzaberiReferentnu(cilj);
  else
    IzaberiLiniju(cilj);
}

// Enter, which leaves the focus in the box, gives the picture the keys again, so
// that the arrows step the line gone to; leaving the box with the mouse or Tab keeps
// the focus where it went.
void TGlavniForm::Edit1Exit() {
  if (const std::optional<int> broj = ProcitajBrojLinije(Edit1->text())) IzaberiLiniju(*broj);
  IspisiPodatke();
  if (Edit1->hasFocus()) Image1->setFocus(Qt::OtherFocusReason);
}

void TGlavniForm::Edit2Exit() {
  if (const std::optional<int> broj = ProcitajBrojLinije(Edit2->text())) IzaberiReferentnu(*broj);
  IspisiPodatke();
  if (Edit2->hasFocus()) Image1->setFocus(Qt::OtherFocusReason);
}

void TGlavniForm::PrikaziCijeliCrtez() {
  if (pogled_.Prilagodjen()) return;
  pogled_.Prilagodi();
  NacrtajLinije();
}

void TGlavniForm::PrikaziIzabranuLiniju() {
  const int i = skladiste_.IzabranaLinija;
  // Lines count from 1, and this check keeps Linija(i) within the loaded ones; with an empty store
  // every index fails it.
  if (i < 1 || i > skladiste_.BrojLinija) return;
  const QSize platno(Image1->Platno().Width(), Image1->Platno().Height());
  pogled_.PrikaziLiniju(PrilagodjenoPreslikavanje(), skladiste_.Linija(i), platno);
  NacrtajLinije();
}
