#include "ui/raspored.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QCheckBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>

#include "core/izlaz/format.h"
#include "core/skladiste/linije.h"
#include "ui/glavni.h"
#include "ui/slika.h"

namespace {

// The normal widths, the least a control takes.
constexpr int SirinaBrojaLinije = 49;
constexpr int SirinaRezultata = 121;
constexpr int SirinaDuzineReference = 121;
constexpr int SirinaSrednje = 107;
constexpr int SirinaMjerila = 81;
// The least gap between two groups, and the least height of the picture.
constexpr int NajmanjiRazmak = 6;
constexpr int NajmanjaVisinaSlike = 100;

// One control of a group, placed relative to the group's left edge.
struct TDio {
  QWidget* Kontrola;
  int Lijevo;
  int Vrh;
  int Sirina;
  int Visina;
};

// The controls that stay together, and the normal gap before the group.
struct TGrupa {
  int Razmak;
  std::vector<TDio> Dijelovi;
  int Sirina() const {
    int sirina = 0;
    for (const TDio& d : Dijelovi) sirina = std::max(sirina, d.Lijevo + d.Sirina);
    return sirina;
  }
};

struct TRed {
  int Lijevo;  // the margin before the first group
  int Desno;   // the margin after the last
  std::vector<TGrupa> Grupe;
};

TDio Natpis(QLabel* natpis, int lijevo, int vrh) {
  const QSize velicina = natpis->sizeHint();
  return {natpis, lijevo, vrh, velicina.width(), velicina.height()};
}

// The smallest width of the row, with the least gaps.
int NajmanjaSirina(const TRed& red) {
  int sirina = red.Lijevo + red.Desno;
  for (const TGrupa& g : red.Grupe) sirina += g.Sirina();
  return sirina + NajmanjiRazmak * static_cast<int>(red.Grupe.size() - 1);
}

// The normal gaps where they fit, grown evenly with room to spare, shrunk towards
// the least gap with less room.
void PostaviRed(const TRed& red, int sirinaForme) {
  const auto brojRazmaka = static_cast<int>(red.Grupe.size() - 1);
  int zauzeto = red.Lijevo + red.Desno;
  int zadano = 0;
  for (std::size_t i = 0; i < red.Grupe.size(); ++i) {
    zauzeto += red.Grupe[i].Sirina();
    if (i > 0) zadano += red.Grupe[i].Razmak;
  }
  const int slobodno = sirinaForme - zauzeto;
  const int najmanje = NajmanjiRazmak * brojRazmaka;
  int x = red.Lijevo;
  for (std::size_t i = 0; i < red.Grupe.size(); ++i) {
    const TGrupa& g = red.Grupe[i];
    if (i > 0) {
      int razmak = NajmanjiRazmak;
      if (slobodno >= zadano) {
        // The remainder goes to the first gaps, one pixel each.
        const int visak = slobodno - zadano;
        const int k = static_cast<int>(i) - 1;
        razmak = g.Razmak + visak / brojRazmaka + (k < visak % brojRazmaka ? 1 : 0);
      } else if (slobodno > najmanje) {
        const int dio = (g.Razmak - NajmanjiRazmak) * (slobodno - najmanje) / (zadano - najmanje);
        razmak = NajmanjiRazmak + dio;
      }
      x += razmak;
    }
    for (const TDio& d : g.Dijelovi) d.Kontrola->setGeometry(x + d.Lijevo, d.Vrh, d.Sirina, d.Visina);
    x += g.Sirina();
  }
}

}  // namespace

int SirinaPoljaZa(const QLineEdit& polje, const QString& tekst) {
  // The box's frame and text margins, measured on a wide box.
  QStyleOptionFrame opcije;
  opcije.initFrom(&polje);
  opcije.rect = QRect(0, 0, 1000, polje.height());
  opcije.lineWidth = polje.hasFrame() ? polje.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcije, &polje) : 0;
  const QRect sadrzaj = polje.style()->subElementRect(QStyle::SE_LineEditContents, &opcije, &polje);
  const QMargins margine = polje.textMargins();
  // The box keeps 2 pixels either side of its text and shows it unscrolled while
  // its width plus 1 fits.
  constexpr int UnutrasnjaMargina = 2;
  const int okvir = opcije.rect.width() - sadrzaj.width() + margine.left() + margine.right();
  const auto tekstSirina = static_cast<int>(std::ceil(QFontMetricsF(polje.font()).horizontalAdvance(tekst)));
  return okvir + 2 * UnutrasnjaMargina + tekstSirina + 1;
}

// A drawing of ten million lines or more takes gigabytes: the boxes show seven digits
// whole, and scroll beyond them.
QString NajduziBrojLinije() { return QStringLiteral("%1 / %1").arg(9999999); }

QStringList NajduziRezultati(char decimalniZnak) {
  QStringList tekstovi;
  for (int cifra = 1; cifra <= 9; ++cifra) {
    // d...d.00000 with 12 digits, and d.ddddddddddd E4931 near the largest value.
    const long double ponavljanje = 111111111111.0L * cifra;
    const long double naucni = ponavljanje / 1e11L * 1e4931L;
    for (long double v : {ponavljanje, naucni})
      tekstovi.append(QString::fromStdString(FormatirajRezultat(v, decimalniZnak)));
  }
  return tekstovi;
}

QSize RasporediTraku(TGlavniForm& f, char decimalniZnak) {
  int sirinaBroja = SirinaBrojaLinije;
  for (QLineEdit* polje : {f.Edit1, f.Edit2})
    sirinaBroja = std::max(sirinaBroja, SirinaPoljaZa(*polje, NajduziBrojLinije()));
  int sirinaRezultata = SirinaRezultata;
  for (QLineEdit* polje : {f.Edit4, f.Edit5, f.Edit6})
    for (const QString& tekst : NajduziRezultati(decimalniZnak))
      sirinaRezultata = std::max(sirinaRezultata, SirinaPoljaZa(*polje, tekst));
  const int sirinaSrednje = std::max(SirinaSrednje, f.CheckBox1->sizeHint().width());
  const int odLabel4 = std::max(56, f.Label4->sizeHint().width() + 4);
  const int odLabel5 = std::max(66, f.Label5->sizeHint().width() + 4);

  const TRed gornji{16, 15, {
      {0, {{f.Button1, 0, 8, 97, 33}, {f.Button4, 97, 8, 17, 33}}},
      {31, {{f.SpeedButton1, 0, 18, 25, 25}, {f.Edit1, 24, 19, sirinaBroja, 24},
            {f.SpeedButton2, 23 + sirinaBroja, 18, 25, 25}, Natpis(f.Label1, 27, 0)}},
      {11, {Natpis(f.Label2, 0, 0), {f.SpeedButton3, 4, 18, 25, 25}, {f.Edit2, 28, 19, sirinaBroja, 24},
            {f.SpeedButton4, 27 + sirinaBroja, 18, 25, 25}}},
      {9, {{f.Edit3, 0, 19, SirinaDuzineReference, 24}, Natpis(f.Label3, 7, 0)}},
      {9, {{f.Edit7, 0, 19, SirinaMjerila, 24}, Natpis(f.Label6, 4, 0)}},
      {31, {{f.Button3, 0, 8, 97, 33}, {f.Button6, 103, 8, 97, 33}, {f.Button5, 206, 8, 33, 33}}},
      {9, {{f.Button2, 0, 8, 97, 33}}},
  }};
  const TRed donji{8, 8, {
      {0, {Natpis(f.Label4, 0, 52), {f.Edit4, odLabel4, 48, sirinaRezultata, 24}}},
      {9, {Natpis(f.Label5, 0, 52), {f.Edit5, odLabel5, 48, sirinaRezultata, 24}}},
      {9, {{f.CheckBox2, 0, 52, f.CheckBox2->sizeHint().width(), 17}}},
      {14, {{f.CheckBox1, 0, 52, sirinaSrednje, 17}, {f.Edit6, sirinaSrednje + 1, 48, sirinaRezultata, 24}}},
  }};
  PostaviRed(gornji, f.width());
  PostaviRed(donji, f.width());
  const int vrhSlike = f.Edit4->y() + f.Edit4->height();
  return {std::max(NajmanjaSirina(gornji), NajmanjaSirina(donji)), vrhSlike + NajmanjaVisinaSlike};
}
