// The main window's pictures out and help: "Spremi sliku…" writes the picture as it is
// shown, "Stampaj…" prints it, F1 and "?" open the help.
#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "ui/prevod.h"
#include "ui/glavni.h"
#include "ui/izvoz_slike.h"
#include "ui/pomoc.h"
#include "ui/slika.h"
#include "ui/spremanje.h"
#include "ui/tekstovi_prozora.h"

TSadrzajSlike TGlavniForm::SadrzajSlike() const {
  const TPlatno& platno = Image1->Platno();
  return {skladiste_, Preslikavanje(), QSize(platno.Width(), platno.Height()), CheckBox1->isChecked(),
          CheckBox2->isChecked() ? &oznake_ : nullptr};
}

// The fitted or zoomed picture: as PNG its own pixels, as SVG or PDF the same drawing
// as vectors. Written whole or not at all; the reason of a failure goes to the box.
void TGlavniForm::SpremiSliku() {
  DijalogSlike.PocetniFolder = OpenDialog1.PocetniFolder;
  const std::optional<QString> ime = biracSlike_->IzaberiFajlZaSpremanje(DijalogSlike, this);
  if (!ime) return;
  QByteArray sadrzaj;
  switch (VrstaSlike(*ime)) {
    case TVrstaSlike::Png:
      sadrzaj = NapraviPng(Image1->Platno());
      break;
    case TVrstaSlike::Svg:
      sadrzaj = NapraviSvg(SadrzajSlike());
      break;
    case TVrstaSlike::Pdf:
      sadrzaj = NapraviPdf(SadrzajSlike());
      break;
  }
  if (const std::optional<QString> greska = SpremiFajl(*ime, sadrzaj))
    poruke_->PrikaziGresku(Prevedi(tekst::GreskaSpremanja).arg(*ime, *greska).toStdString());
}

// The drawing as large as the page takes it with its proportions.
void TGlavniForm::StampajSliku() {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dijalog(&printer, this);
  if (dijalog.exec() != QDialog::Accepted) return;
  const TSadrzajSlike sadrzaj = SadrzajSlike();
  if (sadrzaj.Velicina.isEmpty()) return;
  QPainter slikar(&printer);
  const QRectF strana = printer.pageLayout().paintRectPixels(printer.resolution());
  const double faktor = std::min(strana.width() / sadrzaj.Velicina.width(), strana.height() / sadrzaj.Velicina.height());
  slikar.scale(faktor, faktor);
  NacrtajVektorski(slikar, sadrzaj);
}

void TGlavniForm::PrikaziPomoc() {
  if (!ProzorPomoci) {
    ProzorPomoci = new TProzorPomoci(this);
    // The language chosen there is remembered for the next start.
    const QString jezik = pamcenje_ && !pamcenje_->Jezik().isEmpty() ? pamcenje_->Jezik() : QStringLiteral("hr");
    ProzorPomoci->Jezik->setCurrentIndex(std::max(0, ProzorPomoci->Jezik->findData(jezik)));
    connect(ProzorPomoci->Jezik, &QComboBox::currentIndexChanged, this, [this] {
      if (pamcenje_) pamcenje_->SpremiJezik(ProzorPomoci->Jezik->currentData().toString());
    });
  }
  ProzorPomoci->show();
  ProzorPomoci->raise();
  ProzorPomoci->activateWindow();
}
