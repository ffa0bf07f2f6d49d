// The zoomed view: its kept gray layer against a fresh draw, and lines far outside
// the picture at the largest zoom.
#include <QTest>

#include "tests/crtez_testa.h"
#include "ui/crtez.h"
#include "ui/pogled.h"

namespace {

TPlatno NapraviPlatno() {
  TPlatno platno;
  platno.PostaviBojuCetke(clBlack);
  platno.SetSize(621, 188);
  return platno;
}

std::vector<std::uint32_t> Pikseli(const TPlatno& platno) {
  return {platno.Pikseli().begin(), platno.Pikseli().end()};
}

// Three closed lines crossing one another; at the scale 1 in 621 x 188 with plotter
// (0, 0) at pixel (10, 144).
TSkladiste TriLinije() {
  return NapraviSkladiste({{{0, 0}, {600, 0}, {600, 100}, {0, 100}, {0, 0}},
                           {{100, 0}, {300, 100}, {500, 0}, {100, 0}},
                           {{0, 50}, {600, 50}, {300, 20}, {0, 50}}});
}

const TPreslikavanje Prilagodjeno{10.0L, 144.0L, 1.0L};

}  // namespace

class TestPogled : public QObject {
  Q_OBJECT

 private slots:
  void ZadrzanaPodlogaJednakaNovomCrtanju();
  void NajveceUvecanjeBezGreske();
};

// Steps of the selection and the reference line over the kept layer, and a move of
// the view, give the picture a view drawn afresh gives.
void TestPogled::ZadrzanaPodlogaJednakaNovomCrtanju() {
  TSkladiste s = TriLinije();
  TPlatno platno = NapraviPlatno();
  TPogled pogled;
  pogled.Uvecaj(Prilagodjeno, QPointF(300, 100), 2.5L);
  pogled.Nacrtaj(platno, s, true);
  const std::vector<std::uint32_t> prvi = Pikseli(platno);
  for (const auto& [izabrana, referentna] : {std::pair{2, 1}, std::pair{3, 3}, std::pair{1, 2}}) {
    s.IzabranaLinija = static_cast<std::int16_t>(izabrana);
    s.ReferentnaLinija = static_cast<std::int16_t>(referentna);
    pogled.Nacrtaj(platno, s, true);
    TPogled nov;
    nov.Uvecaj(Prilagodjeno, QPointF(300, 100), 2.5L);
    TPlatno novo = NapraviPlatno();
    nov.Nacrtaj(novo, s, true);
    QVERIFY(Pikseli(platno) == Pikseli(novo));
    QVERIFY(Pikseli(platno) != prvi);
  }
  // A moved view draws its gray layer anew.
  pogled.Pomjeri(Prilagodjeno, QPointF(7, -3));
  pogled.Nacrtaj(platno, s, true);
  TPogled pomjeren;
  pomjeren.Uvecaj(Prilagodjeno, QPointF(300, 100), 2.5L);
  pomjeren.Pomjeri(Prilagodjeno, QPointF(7, -3));
  TPlatno novo = NapraviPlatno();
  pomjeren.Nacrtaj(novo, s, true);
  QVERIFY(Pikseli(platno) == Pikseli(novo));
}

// 65536 times the fit, about a corner of the rectangle: the lines lie up to millions
// of pixels away, are clipped, and the two edges through the corner are drawn.
void TestPogled::NajveceUvecanjeBezGreske() {
  TSkladiste s = TriLinije();
  TPlatno platno = NapraviPlatno();
  TPogled pogled;
  pogled.Uvecaj(Prilagodjeno, QPointF(610, 44), 1e9L);  // held at 65536
  QCOMPARE(pogled.Preslikavanje(Prilagodjeno).S, 65536.0L);
  pogled.Nacrtaj(platno, s, false);
  QCOMPARE(platno.Piksel(300, 44), clLime);  // the top edge through the corner
  QCOMPARE(platno.Piksel(610, 100), clLime);  // the right edge
  QCOMPARE(platno.Piksel(620, 44), clWhite);  // the frame over them
  QCOMPARE(platno.Piksel(612, 40), clBlack);
}

QTEST_MAIN(TestPogled)
#include "test_pogled.moc"
