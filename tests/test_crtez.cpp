// The drawing: the fit, where plotter points land, the colours, the mean line, and the
// kept gray layer against a plain draw in the drawing's own order.
#include <QTest>

#include <new>
#include <random>

#include "ui/crtez.h"
#include "core/brzina/niti.h"
#include "core/mjerenje/mjerenje.h"
#include "core/osnova/greske.h"
#include "core/osnova/tekstovi.h"
#include "tests/crtez_testa.h"
#include "tests/neuspjela_alokacija.h"

namespace {

// The picture as the window has it after its first activation.
TPlatno NapraviPlatno(std::int16_t sirina, std::int16_t visina) {
  TPlatno platno;
  platno.PostaviBojuCetke(clBlack);
  platno.SetSize(sirina, visina);
  return platno;
}

// The drawing in its own order, nothing kept: clear, every line gray with the
// selected line's mean line in red where it comes, the reference line, the selected
// line and its mean line once more.
void NacrtajRedom(TPlatno& platno, const TSkladiste& s, bool srednjaLinija) {
  const long double r = UcitajReal48(s.Razmjera);
  const int x0 = SuziNa16(Zaokruzi((platno.Width() - r * s.MaxX) / 2));
  const int y0 = SuziNa16(platno.Height() - SuziNa16(Zaokruzi((platno.Height() - r * s.MaxY) / 2)));
  const auto tacka = [&](bool prva, std::int32_t x, std::int32_t y) {
    const std::int16_t px = SuziNa16(x0 + Zaokruzi(r * x));
    const std::int16_t py = SuziNa16(y0 - Zaokruzi(r * y));
    prva ? platno.MoveTo(px, py) : platno.LineTo(px, py);
  };
  const auto polilinija = [&](const TLinija& l) {
    for (int j = 1; j <= l.BrojTjemena; ++j) tacka(j == 1, l.X[j], l.Y[j]);
  };
  const auto srednja = [&](int i) {
    const TLinija& l = s.Linija(i);
    if (!srednjaLinija || i != s.IzabranaLinija || UcitajReal48(l.Povrsina) <= 0.0L) return;
    platno.PostaviBojuOlovke(clRed);
    for (int k = 1; k <= BrojTacakaSrednje; ++k) tacka(k == 1, l.SrX[k], l.SrY[k]);
  };
  OcistiSliku(platno);
  for (int i = 1; i <= s.BrojLinija; ++i) {
    platno.PostaviBojuOlovke(clGray);
    polilinija(s.Linija(i));
    srednja(i);
  }
  platno.PostaviBojuOlovke(clAqua);
  polilinija(s.Linija(s.ReferentnaLinija));
  platno.PostaviBojuOlovke(s.IzabranaLinija == s.ReferentnaLinija ? clLime : clYellow);
  polilinija(s.Linija(s.IzabranaLinija));
  srednja(s.IzabranaLinija);
}

// The rectangle 600 x 100 that fills a 621 x 188 picture at the scale 1.
TSkladiste Pravougaonik() { return NapraviSkladiste({{{0, 0}, {600, 0}, {600, 100}, {0, 100}, {0, 0}}}); }

}  // namespace

class TestCrtez : public QObject {
  Q_OBJECT

 private slots:
  void TackePlotteraPadajuNaPiksele();
  void PolovinePikselaIduParnom();
  void OsBezProtezanja_data();
  void OsBezProtezanja();
  void BojeLinija_data();
  void BojeLinija();
  void SrednjaLinijaSamoIzabraneSPovrsinom_data();
  void SrednjaLinijaSamoIzabraneSPovrsinom();
  void ZadrzanaPodlogaJednakaCrtanjuRedom();
  void VelikiCrtezUPojasevimaJednakCrtanjuRedom();
  void NovoPrilagodjavanjeOdbacujePodlogu();
  void RazmjeraKojaNePripadaCrtezuJeGreskaOpsega();
  void BezLinijaSamoPodlogaIOkvir();
  void ManjaSlikaVracaMemorijuPodloge();
  void BezMemorijeZaPodloguSljedeceCrtanjeTacno();
};

void TestCrtez::TackePlotteraPadajuNaPiksele() {
  TSkladiste s = Pravougaonik();
  TPlatno platno = NapraviPlatno(621, 188);
  TCrtez().NacrtajSliku(platno, s, false);
  QCOMPARE(UcitajReal48(s.Razmjera), 1.0L);
  QCOMPARE(platno.Piksel(10, 144), clLime);  // plotter (0, 0)
  QCOMPARE(platno.Piksel(610, 44), clLime);  // plotter (600, 100)
  QCOMPARE(platno.Piksel(9, 144), clBlack);
  QCOMPARE(platno.Piksel(10, 145), clBlack);
  QCOMPARE(platno.Piksel(0, 0), clWhite);  // the frame on the outermost rows and columns
  QCOMPARE(platno.Piksel(620, 187), clWhite);
  QCOMPARE(platno.Piksel(1, 1), clBlack);
}

// With the scale 0.5, plotter x = 3 and x = 5 land in the same column x0 + 2.
void TestCrtez::PolovinePikselaIduParnom() {
  TSkladiste s = NapraviSkladiste({{{3, 0}, {3, 100}}, {{5, 0}, {5, 100}}, {{400, 0}, {400, 100}}});
  TPlatno platno = NapraviPlatno(221, 221);
  TCrtez().NacrtajSliku(platno, s, false);
  QCOMPARE(UcitajReal48(s.Razmjera), 0.5L);
  const int x0 = 10;  // Round(21 / 2)
  QVERIFY(platno.Piksel(x0 + 2, 100) != clBlack);
  QCOMPARE(platno.Piksel(x0 + 1, 100), clBlack);
  QCOMPARE(platno.Piksel(x0 + 3, 100), clBlack);
}

void TestCrtez::OsBezProtezanja_data() {
  QTest::addColumn<int>("x");
  QTest::addColumn<int>("y");
  QTest::addColumn<long double>("razmjera");
  QTest::addColumn<QPoint>("piksel");
  // (0, 0) to (x, y) in 621 x 188.
  QTest::newRow("MaxX 0: po visini, sredina po sirini") << 0 << 167 << 1.0L << QPoint(310, 100);
  QTest::newRow("MaxY 0: po sirini, sredina po visini") << 600 << 0 << 1.0L << QPoint(300, 94);
  QTest::newRow("bez protezanja: razmjera 1") << 0 << 0 << 1.0L << QPoint(-1, -1);
}

void TestCrtez::OsBezProtezanja() {
  QFETCH(int, x);
  QFETCH(int, y);
  QFETCH(long double, razmjera);
  QFETCH(QPoint, piksel);
  TSkladiste s = NapraviSkladiste({{{0, 0}, {x, y}}});
  TPlatno platno = NapraviPlatno(621, 188);
  TCrtez().NacrtajSliku(platno, s, false);
  QCOMPARE(UcitajReal48(s.Razmjera), razmjera);
  if (piksel.x() >= 0) QCOMPARE(platno.Piksel(piksel.x(), piksel.y()), clLime);
}

// Three lines across the picture at plotter heights 0, 50 and 100.
void TestCrtez::BojeLinija_data() {
  QTest::addColumn<int>("izabrana");
  QTest::addColumn<int>("referentna");
  QTest::addColumn<QList<TColor>>("boje");
  QTest::newRow("izabrana zuta, referentna aqua, ostale sive")
      << 2 << 1 << QList<TColor>{clAqua, clYellow, clGray};
  QTest::newRow("izabrana koja je i referentna je lime") << 3 << 3 << QList<TColor>{clGray, clGray, clLime};
  QTest::newRow("indeksi izvan linija se ne isticu") << 7 << 0 << QList<TColor>{clGray, clGray, clGray};
}

void TestCrtez::BojeLinija() {
  QFETCH(int, izabrana);
  QFETCH(int, referentna);
  QFETCH(QList<TColor>, boje);
  TSkladiste s = NapraviSkladiste({{{0, 0}, {600, 0}}, {{0, 50}, {600, 50}}, {{0, 100}, {600, 100}}});
  TPlatno platno = NapraviPlatno(621, 188);
  TCrtez crtez;
  crtez.NacrtajSliku(platno, s, true);
  s.IzabranaLinija = static_cast<std::int16_t>(izabrana);
  s.ReferentnaLinija = static_cast<std::int16_t>(referentna);
  crtez.NacrtajLinije(platno, s, true);
  QCOMPARE((QList<TColor>{platno.Piksel(300, 144), platno.Piksel(300, 94), platno.Piksel(300, 44)}), boje);
}

// A closed square with an area (its mean line is the column x = 50), an open line
// and a closed flat line, in a 121 x 121 picture at the scale 1.
void TestCrtez::SrednjaLinijaSamoIzabraneSPovrsinom_data() {
  QTest::addColumn<bool>("srednja");
  QTest::addColumn<int>("izabrana");
  QTest::addColumn<TColor>("sredinaKvadrata");
  QTest::newRow("ukljucena, zatvorena s povrsinom: crvena") << true << 1 << clRed;
  QTest::newRow("iskljucena: bez crvene") << false << 1 << clBlack;
  QTest::newRow("izabrana otvorena: ni jedna crvena") << true << 2 << clBlack;
  QTest::newRow("izabrana zatvorena bez povrsine: bez crvene") << true << 3 << clBlack;
}

void TestCrtez::SrednjaLinijaSamoIzabraneSPovrsinom() {
  QFETCH(bool, srednja);
  QFETCH(int, izabrana);
  QFETCH(TColor, sredinaKvadrata);
  TSkladiste s = NapraviSkladiste({Kvadrat().tjemena,
                                   {{0, 0}, {100, 100}},
                                   {{0, 20}, {100, 20}, {0, 20}}});
  s.IzabranaLinija = static_cast<std::int16_t>(izabrana);
  s.ReferentnaLinija = 2;
  TPlatno platno = NapraviPlatno(121, 121);
  TCrtez().NacrtajSliku(platno, s, srednja);
  QCOMPARE(platno.Piksel(60, 40), sredinaKvadrata);  // plotter (50, 71)
}

// Lines that overlap, among them a square over the first line's mean line, at a
// scale that is not a whole number; the selection steps as the window does it.
void TestCrtez::ZadrzanaPodlogaJednakaCrtanjuRedom() {
  TSkladiste s = NapraviSkladiste({{{0, 0}, {60, 0}, {60, 40}, {0, 40}, {0, 0}},
                                   {{20, 10}, {90, 30}, {30, 50}, {20, 10}},
                                   {{0, 50}, {30, 0}, {50, 50}, {90, 0}},
                                   {{25, 5}, {45, 5}, {45, 35}, {25, 35}, {25, 5}}});
  TPlatno platno = NapraviPlatno(131, 97);
  TCrtez crtez;
  crtez.NacrtajSliku(platno, s, false);
  struct TStanje {
    std::int16_t izabrana, referentna;
    bool srednja;
  };
  for (const TStanje& stanje : {TStanje{1, 1, false}, TStanje{1, 1, true}, TStanje{2, 1, true},
                                TStanje{4, 3, true}, TStanje{3, 3, true}, TStanje{1, 4, true},
                                TStanje{2, 2, false}}) {
    s.IzabranaLinija = stanje.izabrana;
    s.ReferentnaLinija = stanje.referentna;
    crtez.NacrtajLinije(platno, s, stanje.srednja);
    TPlatno redom = NapraviPlatno(131, 97);
    NacrtajRedom(redom, s, stanje.srednja);
    QVERIFY2(std::ranges::equal(platno.Pikseli(), redom.Pikseli()),
             qPrintable(QStringLiteral("izabrana %1, referentna %2, srednja %3")
                            .arg(stanje.izabrana)
                            .arg(stanje.referentna)
                            .arg(stanje.srednja)));
  }
}

// Enough vertices that the gray lines are drawn in bands on several threads: random
// walks that mostly stand still, so that the picture stays sparse enough to show a
// missing pixel, with long jumps across several bands, and straight lines along a row
// and a column.
void TestCrtez::VelikiCrtezUPojasevimaJednakCrtanjuRedom() {
  if (BrojProcesora() < 2) QSKIP("the bands need two processors");
  std::mt19937 slucajni(12345);
  TLinije linije;
  for (int i = 0; i < 160; ++i) {
    TTjemena tjemena;
    std::int32_t x = static_cast<std::int32_t>(slucajni() % 30001);
    std::int32_t y = static_cast<std::int32_t>(slucajni() % 20001);
    for (int j = 0; j < MaksTjemena; ++j) {
      if (slucajni() % 64 != 0) {
        tjemena.push_back({x, y});
        continue;
      }
      const std::int32_t skok = slucajni() % 8 == 0 ? 20000 : 1500;
      x = std::clamp<std::int32_t>(x + static_cast<std::int32_t>(slucajni() % (2 * skok + 1)) - skok, 0, 30000);
      y = std::clamp<std::int32_t>(y + static_cast<std::int32_t>(slucajni() % (2 * skok + 1)) - skok, 0, 20000);
      tjemena.push_back({x, y});
    }
    linije.push_back(std::move(tjemena));
  }
  linije.push_back({{0, 10000}, {30000, 10000}});
  linije.push_back({{15000, 0}, {15000, 20000}});
  TSkladiste s = NapraviSkladiste(linije);
  s.IzabranaLinija = 3;
  s.ReferentnaLinija = 7;
  TPlatno platno = NapraviPlatno(700, 500);
  TCrtez().NacrtajSliku(platno, s, true);
  TPlatno redom = NapraviPlatno(700, 500);
  NacrtajRedom(redom, s, true);
  QVERIFY(std::ranges::equal(platno.Pikseli(), redom.Pikseli()));
}

// Same size, same scale, same number of lines: only the fit tells the drawing that
// the lines changed.
void TestCrtez::NovoPrilagodjavanjeOdbacujePodlogu() {
  TSkladiste s = NapraviSkladiste({{{0, 0}, {600, 100}}, {{0, 100}, {600, 0}}});
  TPlatno platno = NapraviPlatno(621, 188);
  TCrtez crtez;
  crtez.NacrtajSliku(platno, s, false);
  QCOMPARE(platno.Piksel(310, 144), clBlack);
  s.Linija(2).Y[1] = 0;  // line 2 now runs along the bottom
  crtez.NacrtajSliku(platno, s, false);
  QCOMPARE(platno.Piksel(310, 144), clGray);
}

void TestCrtez::RazmjeraKojaNePripadaCrtezuJeGreskaOpsega() {
  TSkladiste s = Pravougaonik();
  TPlatno platno = NapraviPlatno(621, 188);
  TCrtez crtez;
  crtez.NacrtajSliku(platno, s, false);
  s.Razmjera = SpremiReal48(1000.0L);
  try {
    crtez.NacrtajLinije(platno, s, false);
    QFAIL("no error");
  } catch (const TGreska& greska) {
    QCOMPARE(greska.what(), tekst::GreskaOpsega);
  }
}

// Before any load, or after a file without lines, whatever scale is left over.
void TestCrtez::BezLinijaSamoPodlogaIOkvir() {
  TSkladiste s;
  s.MaxX = 30000;
  s.Razmjera = SpremiReal48(1000.0L);
  TPlatno platno = NapraviPlatno(50, 40);
  TCrtez().NacrtajLinije(platno, s, true);
  QCOMPARE(platno.Piksel(0, 0), clWhite);
  QCOMPARE(platno.Piksel(49, 39), clWhite);
  QCOMPARE(platno.Piksel(25, 20), clBlack);
}

void TestCrtez::ManjaSlikaVracaMemorijuPodloge() {
  TSkladiste s = Pravougaonik();
  TCrtez crtez;
  TPlatno veliko = NapraviPlatno(1200, 800);
  crtez.NacrtajSliku(veliko, s, false);
  QCOMPARE(crtez.ZauzetaMemorija(), std::size_t{1200 * 800 * 4});
  TPlatno malo = NapraviPlatno(121, 40);
  crtez.NacrtajSliku(malo, s, false);
  QCOMPARE(crtez.ZauzetaMemorija(), std::size_t{121 * 40 * 4});
}

// No memory to keep the gray layer of a larger picture: the error passes on, and the
// next selection step draws what a plain draw does, not the smaller layer.
void TestCrtez::BezMemorijeZaPodloguSljedeceCrtanjeTacno() {
  TSkladiste s = NapraviSkladiste({{{0, 0}, {600, 0}}, {{0, 50}, {600, 50}}, {{0, 100}, {600, 100}}});
  TCrtez crtez;
  TPlatno platno = NapraviPlatno(121, 40);
  crtez.NacrtajSliku(platno, s, false);
  platno.SetSize(621, 188);
  {
    TNeuspjelaAlokacija bezMemorije(100'000);
    QVERIFY_THROWS_EXCEPTION(std::bad_alloc, crtez.NacrtajSliku(platno, s, false));
    QCOMPARE(bezMemorije.Odbijene(), 1);
  }
  QCOMPARE(crtez.ZauzetaMemorija(), std::size_t{121 * 40 * 4});
  s.IzabranaLinija = 2;
  crtez.NacrtajLinije(platno, s, false);
  TPlatno redom = NapraviPlatno(621, 188);
  NacrtajRedom(redom, s, false);
  QVERIFY(std::ranges::equal(platno.Pikseli(), redom.Pikseli()));
}

QTEST_APPLESS_MAIN(TestCrtez)
#include "test_crtez.moc"
