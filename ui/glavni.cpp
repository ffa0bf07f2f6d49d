#include "ui/glavni.h"

#include <algorithm>
#include <filesystem>
#include <new>
#include <utility>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QCloseEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QToolButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include "core/ucitavanje.h"
#include "ui/glifovi.h"
#include "ui/izvoz_slike.h"
#include "ui/ime_fajla.h"
#include "core/izlaz/rezultati.h"
#include "core/mjerenje/mjerenje.h"
#include "core/mjerenje/mjerilo.h"
#include "core/mjerenje/ref_duzina.h"
#include "core/osnova/greske.h"
#include "ui/raspored.h"
#include "ui/slika.h"
#include "ui/statusna_traka.h"
#include "ui/tabela_rezultata.h"
#include "core/osnova/tekstovi.h"
#include "ui/tekstovi_jezgre.h"
#include "ui/tekstovi_prozora.h"
#include "ui/prevod.h"

namespace {

// The picture starts this far below the result row.
constexpr int RazmakSlike = 5;
constexpr QSize VelicinaGlifa(16, 16);

template <typename TKontrola>
TKontrola* Postavi(TKontrola* kontrola, int lijevo, int vrh, int sirina, int visina) {
  kontrola->setGeometry(lijevo, vrh, sirina, visina);
  return kontrola;
}

// A label takes the size of its text, from the given top-left corner.
QLabel* NapraviNatpis(QWidget* forma, const char* tekst, int lijevo, int vrh) {
  auto* natpis = new QLabel(Prevedi(tekst), forma);
  natpis->move(lijevo, vrh);
  natpis->adjustSize();
  return natpis;
}

QToolButton* NapraviDugmeIzbora(QWidget* forma, TSmjerStrelice smjer, int lijevo) {
  auto* dugme = Postavi(new QToolButton(forma), lijevo, 18, 25, 25);
  dugme->setIcon(NapraviGlifStrelice(smjer));
  dugme->setIconSize(VelicinaGlifa);
  dugme->setFocusPolicy(Qt::NoFocus);  // worked with the mouse only
  dugme->setEnabled(false);
  return dugme;
}

QLineEdit* NapraviPolje(QWidget* forma, int lijevo, int vrh, int sirina, bool samoCitanje) {
  auto* polje = Postavi(new QLineEdit(forma), lijevo, vrh, sirina, 24);
  polje->setReadOnly(samoCitanje);
  return polje;
}

// The boxes of the line numbers: flat, in the colour of their line, and skipped by Tab.
void OboziPoljeBroja(QLineEdit* polje, TColor boja) {
  polje->setFrame(false);
  polje->setFocusPolicy(Qt::ClickFocus);
  QPalette paleta = polje->palette();
  paleta.setColor(QPalette::Base, QColor::fromRgb(UPiksel(boja)));
  polje->setPalette(paleta);
}

// The one local file a drop carries.
std::optional<QString> FajlIzPrenosa(const QMimeData* podaci) {
  if (!podaci || !podaci->hasUrls() || podaci->urls().size() != 1) return std::nullopt;
  const QUrl adresa = podaci->urls().constFirst();
  if (!adresa.isLocalFile()) return std::nullopt;
  // The path's own bytes: the toolkit's text of it would turn a name that is no UTF-8
  // into another.
  return ImeIzBajtova(QByteArray::fromPercentEncoding(adresa.path(QUrl::FullyEncoded).toLatin1()));
}

}  // namespace

TGlavniForm::TGlavniForm(char decimalniZnak)
    : decimalniZnak_(decimalniZnak),
      skladiste_(Skladiste),
      vlastitePoruke_(std::make_unique<TOkviriPoruka>(this)),
      vlastitiBirac_(std::make_unique<TDijalogOtvaranja>()),
      poruke_(vlastitePoruke_.get()),
      birac_(vlastitiBirac_.get()) {
  NapraviProzor();
  // The user cannot make the window so small that a control is cut.
  setMinimumSize(NajmanjaVelicina());
  PostaviPamcenje(TPamcenje::Korisnikovo());
  PrikaziStatusnuTraku(true);
}

void TGlavniForm::PrikaziStatusnuTraku(bool prikazi) {
  StatusBar1->setVisible(prikazi);
  FormResize();
}

void TGlavniForm::PostaviPamcenje(std::unique_ptr<TPamcenje> pamcenje) {
  pamcenje_ = std::move(pamcenje);
  OpenDialog1.PocetniFolder = pamcenje_->Folder();
  Tabela1->DijalogSpremanja.PocetniFolder = OpenDialog1.PocetniFolder;
  Button3->setChecked(pamcenje_->TabelaPrikazana());
  NapraviMeniZadnjih();
}

bool TGlavniForm::VratiGeometriju() { return pamcenje_ && restoreGeometry(pamcenje_->Geometrija()); }

// One entry a file, numbered for the keyboard, its folder in the tooltip.
void TGlavniForm::NapraviMeniZadnjih() {
  QMenu* meni = Button4->menu();
  meni->clear();
  const QStringList fajlovi = pamcenje_ ? pamcenje_->ZadnjiFajlovi() : QStringList();
  for (qsizetype i = 0; i < fajlovi.size(); ++i) {
    const QString ime = fajlovi[i];
    QString naziv = CitljivoIme(QFileInfo(ime).fileName()).replace(u'&', QStringLiteral("&&"));
    if (i < 9) naziv = QStringLiteral("&%1 %2").arg(i + 1).arg(naziv);
    QAction* stavka = meni->addAction(naziv);
    stavka->setToolTip(CitljivoIme(QDir::toNativeSeparators(ime)));
    connect(stavka, &QAction::triggered, this, [this, ime] {
      cuvar_.Pokreni([this, ime] { UhvatiGresku([&] { OtvoriFajl(ime); }); });
    });
  }
  Button4->setEnabled(!fajlovi.isEmpty());
}

TGlavniForm::TGlavniForm(char decimalniZnak, TSkladiste& skladiste, TPorukeProzora& poruke,
                         TBiracFajla& birac)
    : decimalniZnak_(decimalniZnak), skladiste_(skladiste), poruke_(&poruke), birac_(&birac) {
  NapraviProzor();
}

void TGlavniForm::NapraviProzor() {
  setWindowTitle(NapraviNaslov(prikazaniFajl_));
  setAcceptDrops(true);
  // The layout assumes a narrow bold sans-serif font of 13 pixels.
  QFont pismo(QStringLiteral("Helvetica"));
  pismo.setStyleHint(QFont::SansSerif);
  pismo.setPixelSize(13);
  pismo.setBold(true);
  setFont(pismo);
  // The bounds of the normal window, 640 x 302 outside the frame; it opens maximised.
  move(154, 102);
  resize(632, 275);
  OpenDialog1 = {Prevedi(tekst::NastavakPltFajla), Prevedi(tekst::FilterPltFajlova), 1};
  NapraviKontrole();
  PoveziDogadjaje();
  // The band keeps every control whole with the captions of either unit.
  Label4->setText(Prevedi(tekst::NatpisDuzineMm));
  Label5->setText(Prevedi(tekst::NatpisPovrsineMm));
  CheckBox1->setText(Prevedi(tekst::NatpisSrednjeMm));
  najmanjaVelicina_ = RasporediTraku(*this, decimalniZnak_);
  PostaviNatpiseJedinice();
  najmanjaVelicina_ = najmanjaVelicina_.expandedTo(RasporediTraku(*this, decimalniZnak_));
}

void TGlavniForm::NapraviKontrole() {
  Image1 = Postavi(new TSlika(this), 4, 77, 621, 188);
  Button1 = Postavi(new QPushButton(Prevedi(tekst::DugmeUcitavanja), this), 16, 8, 97, 33);
  SpeedButton1 = NapraviDugmeIzbora(this, TSmjerStrelice::Lijevo, 144);
  SpeedButton2 = NapraviDugmeIzbora(this, TSmjerStrelice::Desno, 216);
  Edit1 = NapraviPolje(this, 168, 19, 49, true);
  OboziPoljeBroja(Edit1, clYellow);
  Button2 = Postavi(new QPushButton(Prevedi(tekst::DugmeKraja), this), 520, 8, 97, 33);
  Label1 = NapraviNatpis(this, tekst::NatpisLinije, 171, 0);
  Label1->setAutoFillBackground(true);
  QPalette paleta = Label1->palette();
  paleta.setColor(QPalette::Window, paleta.color(QPalette::Button));
  Label1->setPalette(paleta);
  Label2 = NapraviNatpis(this, tekst::NatpisReferentne, 252, 0);
  SpeedButton3 = NapraviDugmeIzbora(this, TSmjerStrelice::Lijevo, 256);
  Edit2 = NapraviPolje(this, 280, 19, 49, true);
  OboziPoljeBroja(Edit2, clAqua);
  SpeedButton4 = NapraviDugmeIzbora(this, TSmjerStrelice::Desno, 328);
  Edit3 = NapraviPolje(this, 368, 19, 121, false);
  Label3 = NapraviNatpis(this, tekst::NatpisDuzineReference, 375, 0);
  Label4 = NapraviNatpis(this, tekst::NatpisDuzine, 8, 52);
  Label5 = NapraviNatpis(this, tekst::NatpisPovrsine, 194, 52);
  Edit4 = NapraviPolje(this, 64, 48, 121, true);
  Edit5 = NapraviPolje(this, 260, 48, 121, true);
  Edit6 = NapraviPolje(this, 503, 48, 121, true);
  CheckBox1 = Postavi(new QCheckBox(Prevedi(tekst::NatpisSrednje), this), 395, 52, 107, 17);
  CheckBox2 = Postavi(new QCheckBox(Prevedi(tekst::NatpisOznaka), this), 395, 52, 80, 17);
  CheckBox2->setChecked(true);
  CheckBox2->setToolTip(Prevedi(tekst::SavjetOznaka));
  CheckBox2->setEnabled(false);
  Label6 = NapraviNatpis(this, tekst::NatpisMjerila, 500, 0);
  Edit7 = NapraviPolje(this, 500, 19, 81, false);
  Edit7->setToolTip(Prevedi(tekst::SavjetMjerila));
  Button3 = Postavi(new QPushButton(Prevedi(tekst::DugmeTabele), this), 624, 8, 97, 33);
  Button3->setCheckable(true);
  Button3->setToolTip(QKeySequence(Qt::CTRL | Qt::Key_T).toString(QKeySequence::NativeText));
  Tabela1 = new TTabelaRezultata(skladiste_, decimalniZnak_, *poruke_, this);
  Tabela1->hide();
  Button6 = Postavi(new QPushButton(Prevedi(tekst::DugmeSlike), this), 624, 8, 97, 33);
  auto* meniSlike = new QMenu(Button6);
  QAction* spremanje = meniSlike->addAction(Prevedi(tekst::StavkaSpremanjaSlike));
  spremanje->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  QAction* stampanje = meniSlike->addAction(Prevedi(tekst::StavkaStampanja));
  stampanje->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  Button6->setMenu(meniSlike);
  // The shortcuts work with the menu closed too.
  addActions({spremanje, stampanje});
  for (QAction* stavka : {spremanje, stampanje}) stavka->setShortcutContext(Qt::WindowShortcut);
  Button5 = Postavi(new QToolButton(this), 624, 8, 33, 33);
  Button5->setText(QStringLiteral("?"));
  Button5->setToolTip(Prevedi(tekst::SavjetPomoci));
  DijalogSlike = {Prevedi(tekst::NastavakSlike), Prevedi(tekst::FilterSlika), 1};
  StatusBar1 = new TStatusnaTraka(this);
  StatusBar1->hide();
  Image1->setMouseTracking(true);
  Button4 = Postavi(new QToolButton(this), 113, 8, 17, 33);
  Button4->setArrowType(Qt::DownArrow);
  Button4->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
  Button4->setPopupMode(QToolButton::InstantPopup);
  Button4->setToolTip(Prevedi(tekst::SavjetZadnjihFajlova));
  Button4->setFocusPolicy(Qt::NoFocus);
  Button4->setMenu(new QMenu(Button4));
  Button4->menu()->setToolTipsVisible(true);
  Button4->setEnabled(false);

  QWidget* redoslijed[] = {Button1, Edit1, Button2, Edit2, Edit3, Edit7, Edit4, Edit5, Edit6, CheckBox1, CheckBox2};
  for (QWidget* dugme : std::initializer_list<QWidget*>{Button6, Button5}) dugme->setFocusPolicy(Qt::NoFocus);
  for (std::size_t i = 1; i < std::size(redoslijed); ++i) setTabOrder(redoslijed[i - 1], redoslijed[i]);

  // The line numbers can be typed over; the next refresh writes them back.
  for (QLineEdit* polje : {Edit1, Edit2}) {
    polje->setReadOnly(false);
    polje->setToolTip(Prevedi(tekst::SavjetBrojaLinije));
  }
  // Holding a step button steps on.
  for (QToolButton* dugme : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4}) dugme->setAutoRepeat(true);
  for (QWidget* kontrola : std::initializer_list<QWidget*>{Button1, Button2, Button3, CheckBox1, CheckBox2, Edit1, Edit2})
    kontrola->installEventFilter(this);
  obavijest_ = new QLabel(PrevediTekstJezgre(tekst::HpglBezLinija), Image1);
  obavijest_->setAlignment(Qt::AlignCenter);
  obavijest_->setWordWrap(true);
  QPalette bijelaSlova = obavijest_->palette();
  bijelaSlova.setColor(QPalette::WindowText, Qt::white);
  obavijest_->setPalette(bijelaSlova);
  obavijest_->hide();
  (new QVBoxLayout(Image1))->addWidget(obavijest_);
}

template <typename TKorak>
void TGlavniForm::UhvatiGresku(TKorak&& korak, bool propustiPrekid) {
  try {
    korak();
  } catch (const TGreska& greska) {
    poruke_->PrikaziGresku(greska.what());
  } catch (const std::bad_alloc&) {
    poruke_->PrikaziGresku(std::string(tekst::NemaMemorije));
  } catch (const TPrekidUcitavanja&) {
    // The user stopped the load: nothing to report.
    if (propustiPrekid) throw;
  }
}

void TGlavniForm::Pokreni(void (TGlavniForm::*rukovalac)()) {
  cuvar_.Pokreni([this, rukovalac] { UhvatiGresku([this, rukovalac] { (this->*rukovalac)(); }); });
}

void TGlavniForm::PoveziDogadjaje() {
  const auto rukovalac = [this](void (TGlavniForm::*metoda)()) {
    return [this, metoda] { Pokreni(metoda); };
  };
  connect(Button1, &QPushButton::clicked, this, rukovalac(&TGlavniForm::Button1Click));
  connect(Button2, &QPushButton::clicked, this, rukovalac(&TGlavniForm::Button2Click));
  connect(SpeedButton1, &QToolButton::clicked, this, rukovalac(&TGlavniForm::SpeedButton1Click));
  connect(SpeedButton2, &QToolButton::clicked, this, rukovalac(&TGlavniForm::SpeedButton2Click));
  connect(SpeedButton3, &QToolButton::clicked, this, rukovalac(&TGlavniForm::SpeedButton3Click));
  connect(SpeedButton4, &QToolButton::clicked, this, rukovalac(&TGlavniForm::SpeedButton4Click));
  connect(Edit3, &QLineEdit::textChanged, this, rukovalac(&TGlavniForm::Edit3Change));
  connect(Edit7, &QLineEdit::textChanged, this, rukovalac(&TGlavniForm::Edit7Change));
  connect(CheckBox1, &QCheckBox::toggled, this, rukovalac(&TGlavniForm::CheckBox1Click));
  connect(CheckBox2, &QCheckBox::toggled, this, rukovalac(&TGlavniForm::CheckBox2Click));
  connect(Button3, &QPushButton::toggled, this, rukovalac(&TGlavniForm::Button3Click));
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_T), this), &QShortcut::activated, Button3,
          &QPushButton::toggle);
  Tabela1->PostaviOkvirRukovalaca([this](const TTabelaRezultata::TRukovalac& korak) {
    cuvar_.Pokreni([this, korak] { UhvatiGresku(korak); });
  });
  Tabela1->PriIzboruLinije([this](int indeks) { IzaberiLiniju(indeks); });
  Tabela1->PriPromjeniRedova([this] { OsvjeziStatus(); });
  connect(Edit1, &QLineEdit::editingFinished, this, rukovalac(&TGlavniForm::Edit1Exit));
  connect(Edit2, &QLineEdit::editingFinished, this, rukovalac(&TGlavniForm::Edit2Exit));
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_G), this), &QShortcut::activated, this, [this] {
    Edit1->setFocus(Qt::ShortcutFocusReason);
    Edit1->selectAll();
  });
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), this), &QShortcut::activated, this,
          rukovalac(&TGlavniForm::PrikaziCijeliCrtez));
  const QList<QAction*> slika = Button6->menu()->actions();
  connect(slika[0], &QAction::triggered, this, rukovalac(&TGlavniForm::SpremiSliku));
  connect(slika[1], &QAction::triggered, this, rukovalac(&TGlavniForm::StampajSliku));
  connect(Button5, &QToolButton::clicked, this, rukovalac(&TGlavniForm::PrikaziPomoc));
  connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
          rukovalac(&TGlavniForm::PrikaziPomoc));

  // The picture's events wait their turn like any handler's, each with a copy of
  // its event.
  const auto misem = [this](void (TGlavniForm::*metoda)(const QMouseEvent&, QPointF)) {
    return [this, metoda](const QMouseEvent& d, QPointF t) {
      std::shared_ptr<const QMouseEvent> kopija(d.clone());
      cuvar_.Pokreni([this, metoda, kopija, t] { UhvatiGresku([&] { (this->*metoda)(*kopija, t); }); });
    };
  };
  Image1->OnMouseDown = misem(&TGlavniForm::Image1MouseDown);
  Image1->OnMouseMove = misem(&TGlavniForm::Image1MouseMove);
  Image1->OnMouseUp = misem(&TGlavniForm::Image1MouseUp);
  // A place the pointer has left is no longer under it.
  Image1->OnMouseLeave = [this] { StatusBar1->Polozaj->clear(); };
  Image1->OnMouseWheel = [this](const QWheelEvent& d, QPointF t) {
    std::shared_ptr<const QWheelEvent> kopija(d.clone());
    cuvar_.Pokreni([this, kopija, t] { UhvatiGresku([&] { Image1MouseWheel(*kopija, t); }); });
  };
  Image1->OnKeyDown = [this](const QKeyEvent& d) { return PokreniTipku(d); };
}

bool TGlavniForm::event(QEvent* dogadjaj) {
  if (dogadjaj->type() == QEvent::WindowActivate) Pokreni(&TGlavniForm::FormActivate);
  switch (dogadjaj->type()) {
    case QEvent::WindowActivate:
    case QEvent::WindowStateChange:
    case QEvent::Resize:
    case QEvent::Paint:
      if (pocetniFajl_) OtvoriPocetniKadJeSpreman(false);
      break;
    default:
      break;
  }
  // On another screen the pixels may be of another size: the canvas follows them.
  if (dogadjaj->type() == QEvent::ScreenChangeInternal)
    cuvar_.PokreniPrilagodjavanje([this] { UhvatiGresku([this] { FormResize(); }); });
  return QWidget::event(dogadjaj);
}

void TGlavniForm::resizeEvent(QResizeEvent* dogadjaj) {
  QWidget::resizeEvent(dogadjaj);
  // Resizes that come while a box is open are one re-fit, at the size then reached.
  cuvar_.PokreniPrilagodjavanje([this] { UhvatiGresku([this] { FormResize(); }); });
}

void TGlavniForm::closeEvent(QCloseEvent* dogadjaj) {
  if (pamcenje_) pamcenje_->SpremiGeometriju(saveGeometry());
  Pokreni(&TGlavniForm::FormClose);
  dogadjaj->accept();
}

void TGlavniForm::dragEnterEvent(QDragEnterEvent* dogadjaj) {
  if (FajlIzPrenosa(dogadjaj->mimeData())) dogadjaj->acceptProposedAction();
}

void TGlavniForm::dropEvent(QDropEvent* dogadjaj) {
  const std::optional<QString> ime = FajlIzPrenosa(dogadjaj->mimeData());
  if (!ime) return;
  dogadjaj->acceptProposedAction();
  cuvar_.Pokreni([this, ime = *ime] { UhvatiGresku([&] { OtvoriFajl(ime); }); });
}

bool TGlavniForm::PokreniTipku(const QKeyEvent& dogadjaj) {
  if (!JeTipkaSlike(dogadjaj)) return false;
  std::shared_ptr<const QKeyEvent> kopija(dogadjaj.clone());
  cuvar_.Pokreni([this, kopija] { UhvatiGresku([&] { Image1KeyDown(*kopija); }); });
  return true;
}

bool TGlavniForm::eventFilter(QObject* objekat, QEvent* dogadjaj) {
  if (dogadjaj->type() != QEvent::KeyPress) return QWidget::eventFilter(objekat, dogadjaj);
  const auto* tipka = static_cast<QKeyEvent*>(dogadjaj);
  // Escape in a line-number box drops what was typed and gives the picture the keys.
  if (objekat == Edit1 || objekat == Edit2) {
    if (tipka->key() != Qt::Key_Escape) return QWidget::eventFilter(objekat, dogadjaj);
    Pokreni(&TGlavniForm::IspisiPodatke);
    Image1->setFocus(Qt::OtherFocusReason);
    return true;
  }
  switch (tipka->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
      return PokreniTipku(*tipka);
    default:
      return QWidget::eventFilter(objekat, dogadjaj);
  }
}

// ---------------------------------------------------------------------------
// Drawing and results

void TGlavniForm::NacrtajLinije() {
  // Repainted after the handler, also when the drawing stops at an error.
  Image1->update();
  if (pogled_.Prilagodjen())
    crtez_.NacrtajLinije(Image1->Platno(), skladiste_, CheckBox1->isChecked());
  else
    pogled_.Nacrtaj(Image1->Platno(), skladiste_, CheckBox1->isChecked());
  OznaciTacku(Image1->Platno(), skladiste_, Preslikavanje());
  NacrtajOznakeSlike();
  OsvjeziStatus();
}

// Over the lines, while the box is ticked; a record file has none.
void TGlavniForm::NacrtajOznakeSlike() {
  if (CheckBox2->isChecked()) NacrtajOznake(Image1->Platno(), oznake_, Preslikavanje());
}

// A zoomed view stays zoomed: the fit only sets the scale it is measured from.
void TGlavniForm::NacrtajSliku() {
  Image1->update();
  crtez_.NacrtajSliku(Image1->Platno(), skladiste_, CheckBox1->isChecked());
  if (!pogled_.Prilagodjen()) pogled_.Nacrtaj(Image1->Platno(), skladiste_, CheckBox1->isChecked());
  OznaciTacku(Image1->Platno(), skladiste_, Preslikavanje());
  NacrtajOznakeSlike();
  OsvjeziStatus();
}

// The parts of the status bar that follow the drawing, the view, the selection and the
// table's chosen rows.
void TGlavniForm::OsvjeziStatus() {
  if (StatusBar1->isHidden()) return;
  const int i = skladiste_.IzabranaLinija;
  const bool ima = i >= 1 && i <= skladiste_.BrojLinija;
  StatusBar1->Linija->setText(ima ? TekstLinije(i, JeZatvorena(skladiste_.Linija(i))) : QString());
  const TPreslikavanje prilagodjeno = PrilagodjenoPreslikavanje();
  StatusBar1->Uvecanje->setText(ima && prilagodjeno.S > 0.0L
                                    ? TekstUvecanja(Preslikavanje().S / prilagodjeno.S)
                                    : QString());
  const std::vector<int> linije = Tabela1->isHidden() ? std::vector<int>() : Tabela1->IzabraneLinije();
  if (linije.size() < 2) {
    StatusBar1->Zbir->clear();
    return;
  }
  long double duzina = 0.0L;
  long double povrsina = 0.0L;
  bool imaPovrsinu = false;
  for (const int linija : linije) {
    const std::optional<TBrojeviLinije> b = Tabela1->Model().Brojevi(linija);
    if (!b) continue;
    duzina += b->DuzinaK.value_or(b->Duzina);
    if (!b->Zatvorena) continue;
    povrsina += b->DuzinaK ? b->PovrsinaK.value_or(0.0L) : b->Povrsina;
    imaPovrsinu = true;
  }
  StatusBar1->Zbir->setText(TekstZbira(static_cast<int>(linije.size()), duzina,
                                       imaPovrsinu ? std::optional(povrsina) : std::nullopt, decimalniZnak_));
}

void TGlavniForm::IspisiPodatke() {
  const TTekstoviRezultata tekstovi = IzracunajTekstove(skladiste_, decimalniZnak_);
  Edit4->setText(QString::fromStdString(tekstovi.Duzina));
  Edit5->setText(QString::fromStdString(tekstovi.Povrsina));
  Edit6->setText(QString::fromStdString(tekstovi.DuzinaSrednje));
  Edit1->setText(QString::fromStdString(tekstovi.PolozajIzabrane));
  Edit2->setText(QString::fromStdString(tekstovi.PolozajReferentne));
  PostaviNatpiseJedinice();
  // New rows or new columns may need another width: the picture gives way.
  if (Tabela1->Osvjezi() && !Tabela1->isHidden()) FormResize();
  OsvjeziStatus();
}

// The picture fills the client area below the result row, but for the table at its
// right while that is shown.
void TGlavniForm::RasporediSliku() {
  const int vrh = Edit4->y() + Edit4->height() + RazmakSlike;
  const int visinaStatusa = StatusBar1->isHidden() ? 0 : StatusBar1->sizeHint().height();
  StatusBar1->setGeometry(0, height() - visinaStatusa, width(), visinaStatusa);
  const int visina = std::max(0, height() - vrh - visinaStatusa);
  const int sirinaTabele = Tabela1->isHidden() ? 0 : std::min(Tabela1->PotrebnaSirina(), width() * 3 / 5);
  const int sirina = width() - sirinaTabele;
  // The bitmap first: with no memory for it the picture keeps its size, whole. It
  // has the screen's pixels.
  const QSize stara(Image1->Platno().Width(), Image1->Platno().Height());
  const QSize nova = Image1->UPikselimaEkrana(QSize(sirina, visina));
  Image1->Platno().SetSize(SuziNa16(nova.width()), SuziNa16(nova.height()));
  pogled_.PromijeniVelicinu(stara, nova);
  Tabela1->setGeometry(sirina, vrh, sirinaTabele, visina);
  Image1->setGeometry(0, vrh, sirina, visina);
}

// With 0 or 1 line there is nothing to step through.
void TGlavniForm::PostaviDugmadIzbora() {
  const bool imaIzbora = skladiste_.BrojLinija > 1;
  for (QToolButton* dugme : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4})
    dugme->setEnabled(imaIzbora);
}

// A reference length the screening turns away is marked, not only emptied: a red
// frame and a tooltip that says what the box takes.
void TGlavniForm::OznaciDuzinuReference() {
  const QString tekst = Edit3->text();
  const bool odbijena = !tekst.trimmed().isEmpty() && ProvjeriBroj(tekst.toStdString()).empty();
  Edit3->setStyleSheet(odbijena ? QStringLiteral("QLineEdit { border: 2px solid red; }") : QString());
  Edit3->setToolTip(odbijena ? Prevedi(tekst::NeispravnaDuzinaReference) : QString());
}

// A scale the screening turns away is marked as a reference length is.
void TGlavniForm::OznaciMjerilo() {
  const QString tekst = Edit7->text();
  const bool odbijeno = !tekst.trimmed().isEmpty() && !ProcitajMjerilo(tekst.toStdString());
  Edit7->setStyleSheet(odbijeno ? QStringLiteral("QLineEdit { border: 2px solid red; }") : QString());
  Edit7->setToolTip(Prevedi(odbijeno ? tekst::NeispravnoMjerilo : tekst::SavjetMjerila));
}

void TGlavniForm::PostaviNatpiseJedinice() {
  const bool mm = IzvorFaktora(skladiste_) == TIzvorFaktora::Mjerilo;
  const QString duzina = Prevedi(mm ? tekst::NatpisDuzineMm : tekst::NatpisDuzine);
  if (Label4->text() == duzina) return;
  Label4->setText(duzina);
  Label5->setText(Prevedi(mm ? tekst::NatpisPovrsineMm : tekst::NatpisPovrsine));
  CheckBox1->setText(Prevedi(mm ? tekst::NatpisSrednjeMm : tekst::NatpisSrednje));
  RasporediTraku(*this, decimalniZnak_);
}

// ---------------------------------------------------------------------------
// Event handlers

void TGlavniForm::FormResize() {
  RasporediTraku(*this, decimalniZnak_);
  RasporediSliku();
  NacrtajSliku();
}

// The toolkit reports every gain of focus; only the first one, at start-up while
// nothing is loaded, prepares the picture.
void TGlavniForm::FormActivate() {
  if (aktivirana_) return;
  aktivirana_ = true;
  TPlatno& platno = Image1->Platno();
  platno.PostaviBojuCetke(clBlack);
  OcistiSliku(platno);
  RasporediSliku();
  skladiste_.OslobodiLinije();
  NacrtajSliku();
}

void TGlavniForm::Button2Click() { close(); }

void TGlavniForm::Button1Click() {
  const std::optional<QString> ime = birac_->IzaberiFajl(OpenDialog1, this);
  if (ime) OtvoriFajl(*ime);
}

void TGlavniForm::OtvoriNaPocetku(const QString& ime) {
  pocetniFajl_ = DopuniNastavak(ime, OpenDialog1.PodrazumijevaniNastavak);
  // A window manager that never maximises the window must not keep the file away.
  constexpr int NajduzeCekanjeMs = 2000;
  QTimer::singleShot(NajduzeCekanjeMs, this, [this] { OtvoriPocetniKadJeSpreman(true); });
  OtvoriPocetniKadJeSpreman(false);
}

void TGlavniForm::OtvoriPocetniKadJeSpreman(bool svakako) {
  if (!pocetniFajl_) return;
  // The state says maximised as soon as it is asked for; the size tells when the
  // window manager has made it so.
  const bool uPunojVelicini = !(windowState() & Qt::WindowMaximized) ||
                              (screen() && frameGeometry().width() * 10 >= screen()->availableSize().width() * 9);
  const bool spreman = isVisible() && windowHandle() && windowHandle()->isExposed() && uPunojVelicini;
  if (!spreman && !svakako) return;
  const QString ime = *std::exchange(pocetniFajl_, std::nullopt);
  // After the events of the size reached, so that the picture is laid out first.
  QTimer::singleShot(0, this, [this, ime] {
    cuvar_.Pokreni([this, ime] {
      UhvatiGresku([&] {
        FormActivate();
        OtvoriFajl(ime);
      });
    });
  });
}

void TGlavniForm::OtvoriFajl(const QString& ime) {
  // The next dialogs, to open and to save the table, start where this file lies.
  OpenDialog1.PocetniFolder = QFileInfo(ime).absolutePath();
  Tabela1->DijalogSpremanja.PocetniFolder = OpenDialog1.PocetniFolder;
  // The file is read into a store of its own, which takes the place of the shown one
  // when the read ends: a load stopped with Cancel leaves the drawing that was open.
  // A failed read is reported here and leaves the new store empty; the window then
  // goes on to show that empty store, so that no drawing, index or result of the
  // previous file stays on screen.
  TSkladiste nova;
  TOznake noveOznake;
  nova.RefDuzina = skladiste_.RefDuzina;
  nova.Mjerilo = skladiste_.Mjerilo;
  std::optional<TPrikazaniFajl> procitan;
  try {
    UhvatiGresku([&] {
      TNapredakUcitavanja napredak(this, SatNapretka);
      const TFormat format =
          UcitajCrtez(nova, *poruke_, std::filesystem::path(BajtoviImena(ime).toStdString()),
                      TIzborFormata::Auto, &napredak, &noveOznake);
      procitan = TPrikazaniFajl{ime, format};
    }, true);
  } catch (const TPrekidUcitavanja&) {
    return;
  }
  Tabela1->Odvoji();
  skladiste_ = std::move(nova);
  oznake_ = std::move(noveOznake);
  CheckBox2->setEnabled(!oznake_.empty());
  biranje_.reset();
  indeks_.reset();
  prikazaniFajl_ = procitan;
  if (procitan && pamcenje_) {
    pamcenje_->DodajZadnjiFajl(ime);
    NapraviMeniZadnjih();
  }
  setWindowTitle(NapraviNaslov(prikazaniFajl_));
  const bool bezLinija = prikazaniFajl_ && skladiste_.BrojLinija == 0;
  const std::string_view obavijest = bezLinija && prikazaniFajl_->Format == TFormat::Plt ? tekst::BezCrteza : tekst::HpglBezLinija;
  obavijest_->setText(PrevediTekstJezgre(obavijest));
  obavijest_->setVisible(bezLinija);
  pogled_.Prilagodi();
  NacrtajSliku();
  IspisiPodatke();
  PostaviDugmadIzbora();
  Image1->setFocus(Qt::OtherFocusReason);
}

void TGlavniForm::FormClose() {
  Tabela1->Odvoji();
  indeks_.reset();
  skladiste_.OslobodiLinije();
}

void TGlavniForm::SpeedButton1Click() { IzaberiLiniju(skladiste_.IzabranaLinija - 1); }

void TGlavniForm::SpeedButton2Click() { IzaberiLiniju(skladiste_.IzabranaLinija + 1); }

void TGlavniForm::Edit3Change() {
  OznaciDuzinuReference();
  PostaviRefDuzinu(skladiste_, Edit3->text().toStdString());
  IspisiPodatke();
}

void TGlavniForm::Edit7Change() {
  OznaciMjerilo();
  skladiste_.Mjerilo = ProcitajMjerilo(Edit7->text().toStdString()).value_or(0.0L);
  IspisiPodatke();
}

void TGlavniForm::SpeedButton3Click() { IzaberiReferentnu(skladiste_.ReferentnaLinija - 1); }

void TGlavniForm::SpeedButton4Click() { IzaberiReferentnu(skladiste_.ReferentnaLinija + 1); }

void TGlavniForm::CheckBox1Click() { NacrtajLinije(); }

void TGlavniForm::CheckBox2Click() { NacrtajLinije(); }

// The picture makes room for the table, or takes the whole width again, and is fitted
// to its new size.
void TGlavniForm::Button3Click() {
  Tabela1->setVisible(Button3->isChecked());
  if (pamcenje_) pamcenje_->SpremiTabelu(Button3->isChecked());
  FormResize();
}

// Every way of choosing the selected or the reference line ends here: no wrap-around, nothing to do for
// the line already chosen or for an index that is no loaded line.
void TGlavniForm::IzaberiLiniju(int indeks) {
  if (indeks < 1 || indeks > skladiste_.BrojLinija || indeks == skladiste_.IzabranaLinija) return;
  skladiste_.IzabranaLinija = indeks;
  NacrtajLinije();
  IspisiPodatke();
}

void TGlavniForm::IzaberiReferentnu(int indeks) {
  if (indeks < 1 || indeks > skladiste_.BrojLinija || indeks == skladiste_.ReferentnaLinija) return;
  skladiste_.ReferentnaLinija = indeks;
  NacrtajLinije();
  IspisiPodatke();
}
