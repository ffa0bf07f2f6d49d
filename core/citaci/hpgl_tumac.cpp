#include "core/citaci/hpgl_tumac.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "core/brzina/rastuci_niz.h"
#include "core/citaci/hpgl_natpis.h"
#include "core/citaci/hpgl_znakovi.h"

// Choices where the plotters leave a reader free:
// - Before IP, P1 and P2 are the corners of the frame: the page size PS gives, else
//   250 x 180 mm (10000 x 7200 units), with P1 at (0, 0); IR takes its percentages of
//   that frame. Only sizes matter: the drawing is shifted to 0 in the end. Nothing is
//   clipped to the page or to IW: a line keeps all of its length.
// - RO turns the drawing counter-clockwise; P1 and P2 keep their values, and the pen
//   its place on the paper.
// - Arcs, circles and wedges are cut into chords where the user units are, and each
//   chord's end is mapped as a point is: under anisotropic scaling a circle is an
//   ellipse, under a mirrored one an arc turns the mirrored way. CT1's deviation is in
//   user units too; a command that gives no chord parameter takes 5 degrees in either
//   mode.
// - Polygon mode: the pen's place before PM0 is the first point; a move pen up stays
//   in the subpolygon (FP fills across it, EP does not edge it); PM1 and PM2 close
//   the subpolygon back to its first point, an edge drawn when the pen is down; after
//   PM1 the next point begins the next subpolygon. EP and FP inside polygon mode are
//   not taken. A circle (CI) in polygon mode is a subpolygon of its own, always edged.
// - XT and YT draw their tick as a line of its own, up or down, in polygon mode not;
//   TL's lengths are percentages of P2 - P1 (signed: towards P2 is up and right),
//   0.5 both ways after IN and DF.
// - Labels (LB, and PB of what BL stored) are only kept when the writer takes them:
//   their text at the pen, in the direction DI or DR gives (DR and SR as percentages of
//   P2 - P1), SI's size in cm or SR's; before any, 0.1879 cm wide and 0.269 cm high.
// - A label moves the pen as a plotter's does, the text never a line: a character's
//   cell is 1.5 times its width wide and a line twice its height (the plotters'
//   character-space field), ES adding its fractions of a cell and of a line. The move
//   is one pen-up move to where the text ends: the line being drawn ends when the pen
//   draws on from there, and goes on where a pen-up move takes the pen back to its
//   last vertex first; in polygon mode it is a pen-up point of the subpolygon. Bytes
//   128 to 159 are control codes, and move nothing.
// - What EP and FP leave in the store: once the buffer has been filled, each
//   subpolygon is one closed line, however often it is filled and edged; edged only,
//   its pen-down edges are lines, each as far as the edges join (a move pen up that
//   stays where it is joins them), closed where they close.

namespace {

constexpr long double SirinaOkvira = 10000;
constexpr long double VisinaOkvira = 7200;

enum class TSkala { Iskljucena, Anizotropna, Izotropna, Faktor };

// Chords' ends of the polygon buffer worked out between two questions of the progress.
constexpr std::size_t TackiPoNapretku = 1 << 16;

// The length of XT's and YT's ticks each way, in percent of P2 - P1.
constexpr long double PodrazumijevanaCrtica = 0.5L;

// A label's character before SI or SR, in cm; plotter units a cm.
constexpr long double PodrazumijevanaSirinaZnaka = 0.1879L;
constexpr long double PodrazumijevanaVisinaZnaka = 0.269L;
constexpr long double JedinicaPoCm = 400.0L;

// The labels' direction (run, rise) and their characters' width and height.
struct TOblikNatpisa {
  TTacka smjer;
  long double sirina, visina;
};

// What EP and FP ask of the polygon buffer, in order: a fill stores more than an edge.
enum class TIscrtavanje { Nista, Obrub, Ispuna };

// A point of the polygon buffer, and whether the pen was down on the way to it.
struct TTjemePoligona {
  TTacka tacka;
  bool spusteno;
};
// It grows in place: a buffer may hold as many points as memory does.
using TPodpoligon = TRastuciNiz<TTjemePoligona>;

// A circle of the polygon buffer, its points computed only when EP or FP draws it: a
// buffer that is opened anew or emptied costs nothing for them. In plotter units
// through the map the circle was drawn with.
struct TKrugUBaferu {
  std::size_t podpoligon;
  TTacka centar;  // in user units
  long double r;  // CI's radius
  TTetiva tetiva;
  long double kx, ky, ox, oy;
};
// The same for the ends of an arc between its first and its last: they stand in the
// subpolygon before its point `od` of those held, the ends prvi.. of `luk`, `broj` of
// them, the pen as `spusteno` says.
struct TTetiveUBaferu {
  std::size_t podpoligon;
  std::size_t od;
  long prvi;
  long broj;
  bool spusteno;
  TLuk luk;
  long double kx, ky, ox, oy;
};

// Everything a circle's or a wedge's points follow from: the command, the pen, its
// numbers, the chord mode and the map to plotter units.
using TOpisOblika = std::array<long double, 14>;

}  // namespace

// What one plotter holds: pen, position, scaling, the polygon buffer and the labels'
// settings. Every field but the error and the arcs kept to be made again bears on what
// the rest of a plot draws: IstiPloter compares it.
struct TStanjePlotera {
  bool greska = false;
  bool spusteno = false;
  bool apsolutno = true;
  TTacka pozicija;  // plotter units in the orientation RO gives, before the turn
  int rotacija = 0;
  TTacka okvir{SirinaOkvira, VisinaOkvira};  // the page, unturned
  TTacka P1{0, 0};
  TTacka P2{SirinaOkvira, VisinaOkvira};
  TSkala skala = TSkala::Iskljucena;
  std::array<long double, 4> sc{};  // SC's first four values
  long double lijevo = 50;          // where an isotropic window sits, in percent
  long double dolje = 50;
  // User units to plotter units: x * kx + ox, y * ky + oy.
  long double kx = 1, ky = 1, ox = 0, oy = 0;
  bool odstupanjeTetive = false;  // CT1: the chord parameter is a distance
  long double crticaGore = PodrazumijevanaCrtica;  // TL, percent of P2 - P1
  long double crticaDolje = PodrazumijevanaCrtica;
  bool poligon = false;
  std::vector<TPodpoligon> bafer;  // subpolygons, each from its first point
  std::vector<TKrugUBaferu> krugoviUBaferu;  // their subpolygons left empty until then
  std::vector<TTetiveUBaferu> tetiveUBaferu;
  bool noviPodpoligon = false;     // after PM1: the next point begins the next subpolygon
  // EP and FP wait until something else is drawn, so that a buffer edged and filled is
  // stored as filled, once; `spremljeno` is what of the unchanged buffer is stored.
  TIscrtavanje trazeno = TIscrtavanje::Nista;
  TIscrtavanje spremljeno = TIscrtavanje::Nista;
  int terminator = TLekserHpgl::ETX;
  bool terminatorSeIspisuje = false;  // DT's mode 0
  // Labels: the direction (run, rise), relative to P2 - P1 with DR; the size in cm with
  // SI, in percent of P2 - P1 with SR; what BL stored for PB.
  long double smjerX = 1, smjerY = 0;
  bool smjerRelativan = false;
  long double sirinaZnaka = PodrazumijevanaSirinaZnaka, visinaZnaka = PodrazumijevanaVisinaZnaka;
  bool velicinaRelativna = false;
  std::string baferNatpisa;
  // ES in cells and lines, LO's position, DV's text path (0 right, 1 down, 2 left, 3 up
  // of the labels' direction) and its line feed the other way.
  long double razmakZnakova = 0, razmakRedova = 0;
  int ishodiste = 1;
  int putanja = 0;
  bool obrnutiRedovi = false;
  // The carriage-return point: wherever the pen is, until a label or CP moves it
  // (PCL 5 Technical Reference, part II, 23-5 and 23-6: moves, DI, DR, DV, LO, IN and
  // RO set it at the pen; LB and CP move the pen away from it).
  bool povratakNaPeru = true;
  TTacka povratak;
  // What the last circle or wedge was made of, and the writer's shapes after it: the
  // same again makes the same shape, which the writer would not store.
  TOpisOblika posljednjiOblik{};
  std::uint64_t stanjePoslijeOblika = 0;
  // A part's plotter knows nothing of the polygon buffer the plot holds where the part
  // begins, until IN, DF or PM0 empties it; EP or FP storing it meanwhile is noted.
  bool baferNepoznat = false;
  bool nepoznatiBaferSpremljen = false;
  TPosljednjiLukovi posljednjiLukovi;
};

// One plotter: its state, the lexer it reads and the writer it draws with. On cache
// lines of its own, as plotters of parts read side by side write theirs all the time.
struct alignas(64) TPloter : TStanjePlotera {
  TPloter(TLekserHpgl& l, TPisacLinija& pi) : lekser(l), pisac(pi) {}
  TPloter(const TStanjePlotera& stanje, TLekserHpgl& l, TPisacLinija& pi) : TStanjePlotera(stanje), lekser(l), pisac(pi) {}
  TLekserHpgl& lekser;
  TPisacLinija& pisac;
};

namespace {

using TKomanda = void (*)(TPloter&);

// ---------------------------------------------------------------- table of contents

TTacka Okreni(TTacka t, int ugao);
TTacka NaPapir(const TPloter& p, TTacka t);
TTacka UPlotera(const TPloter& p, long double x, long double y);
TTacka UPlotera(const TPloter& p, TTacka t);
TTacka UKorisnika(const TPloter& p, TTacka t);
TTacka Pomak(const TPloter& p, long double dx, long double dy);
TTacka Cilj(const TPloter& p, long double x, long double y, bool relativno, TTacka od);
void Preracunaj(TPloter& p);
void PostaviOkvir(TPloter& p);
void PostaviTackeSkaliranja(TPloter& p, TTacka P1, TTacka P2);
int Parametri(TPloter& p, long double* v, int najvise);
int ParametriBarem(TPloter& p, long double* v, int najvise, int najmanje);
bool Par(TPloter& p, long double& x, long double& y);
void Pomjeri(TPloter& p, const TTacka& cilj);
void DodajUBafer(TPloter& p, TTacka cilj);
void SpremiZatrazeniPoligon(TPloter& p);
void SpremiPoligon(TPloter& p);
std::vector<std::vector<TTacka>> Obrub(const TPodpoligon& podpoligon);
void IsprazniBafer(TPloter& p);
void PomjerajParove(TPloter& p);
void DodajOblike(TPloter& p, std::vector<std::vector<TTacka>> oblici);
void DodajKrug(TPloter& p, TTacka centar, long double r, TTetiva tetiva);
TTetiva Tetiva(const TPloter& p, int n, int mjesto, const long double* v);
void NacrtajLuk(TPloter& p, TTacka centar, long double ugao, TTetiva tetiva);
template <typename TPrimi>
void ProdjiTetive(const TPloter& p, const TLuk& luk, const TTacka* kraj, TPrimi&& primi);
void NacrtajTetive(TPloter& p, const TLuk& luk, const TTacka* kraj);
TTacka PosljednjaTetiva(const TPloter& p, const TLuk& luk, const TTacka* kraj);
void DodajTetive(const TPloter& p, const TLuk& luk, std::vector<TTacka>& tacke);
bool IstiOblik(TPloter& p, const TOpisOblika& opis);
void KomandaIN(TPloter& p);
void KomandaDF(TPloter& p);
void KomandaPU(TPloter& p);
void KomandaPD(TPloter& p);
void KomandaPA(TPloter& p);
void KomandaPR(TPloter& p);
void KomandaPE(TPloter& p);
void KomandaSP(TPloter& p);
void KomandaIP(TPloter& p);
void KomandaIR(TPloter& p);
void KomandaSC(TPloter& p);
void KomandaRO(TPloter& p);
void KomandaCT(TPloter& p);
void KomandaTL(TPloter& p);
void NacrtajCrticu(TPloter& p, bool poX);
void KomandaXT(TPloter& p);
void KomandaYT(TPloter& p);
void KomandaCI(TPloter& p);
void KomandaAA(TPloter& p);
void KomandaAR(TPloter& p);
void KomandaAT(TPloter& p);
void KomandaRT(TPloter& p);
void KomandaBZ(TPloter& p);
void KomandaBR(TPloter& p);
void KomandaEA(TPloter& p);
void KomandaER(TPloter& p);
void KomandaEW(TPloter& p);
void KomandaPM(TPloter& p);
void ZatraziPoligon(TPloter& p, TIscrtavanje kako);
void KomandaEP(TPloter& p);
void KomandaFP(TPloter& p);
void PostaviNatpise(TPloter& p);
TOblikNatpisa OblikNatpisa(const TPloter& p);
TCelijaNatpisa Celija(const TPloter& p);
TTacka Povratak(TPloter& p);
void PomjeriNatpisom(TPloter& p, TTacka cilj);
std::string ProcitajNatpis(TPloter& p);
void Natpis(TPloter& p, std::string tekst);
void ZavrsiNatpis(TPloter& p, const TPeroNatpisa& pero);
void KomandaLB(TPloter& p);
void KomandaWD(TPloter& p);
void KomandaBL(TPloter& p);
void KomandaPB(TPloter& p);
void PostaviSmjer(TPloter& p, bool relativno);
void KomandaDI(TPloter& p);
void KomandaDR(TPloter& p);
void PostaviVelicinu(TPloter& p, bool relativno);
void KomandaSI(TPloter& p);
void KomandaSR(TPloter& p);
void KomandaES(TPloter& p);
void KomandaLO(TPloter& p);
void KomandaDV(TPloter& p);
void KomandaCP(TPloter& p);
void KomandaDT(TPloter& p);
void KomandaSM(TPloter& p);
void KomandaCO(TPloter& p);
void KomandaPG(TPloter& p);
void KomandaPS(TPloter& p);

// ---------------------------------------------------------------- coordinates

// A quarter turn counter-clockwise per 90 degrees.
TTacka Okreni(TTacka t, int ugao) {
  switch (ugao) {
    case 90:
      return {-t.y, t.x};
    case 180:
      return {-t.x, -t.y};
    case 270:
      return {t.y, -t.x};
    default:
      return t;
  }
}

// Where a point of the current orientation lies on the paper.
TTacka NaPapir(const TPloter& p, TTacka t) { return Okreni(t, p.rotacija); }

TTacka UPlotera(const TPloter& p, long double x, long double y) { return {x * p.kx + p.ox, y * p.ky + p.oy}; }

TTacka UPlotera(const TPloter& p, TTacka t) { return UPlotera(p, t.x, t.y); }

// Where the pen's point lies in user units; without scaling, the point itself.
TTacka UKorisnika(const TPloter& p, TTacka t) { return {(t.x - p.ox) / p.kx, (t.y - p.oy) / p.ky}; }

TTacka Pomak(const TPloter& p, long double dx, long double dy) { return {dx * p.kx, dy * p.ky}; }

// The point a pair names: in user units where scaling is on, relative to `od` or absolute.
TTacka Cilj(const TPloter& p, long double x, long double y, bool relativno, TTacka od) {
  if (!relativno) return UPlotera(p, x, y);
  const TTacka d = Pomak(p, x, y);
  return {od.x + d.x, od.y + d.y};
}

// The user-unit map from P1, P2 and SC's window.
void Preracunaj(TPloter& p) {
  const auto& sc = p.sc;
  switch (p.skala) {
    case TSkala::Iskljucena:
      p.kx = p.ky = 1;
      p.ox = p.oy = 0;
      return;
    case TSkala::Faktor:
      p.kx = sc[1];
      p.ky = sc[3];
      p.ox = p.P1.x - sc[0] * p.kx;
      p.oy = p.P1.y - sc[2] * p.ky;
      return;
    case TSkala::Anizotropna:
    case TSkala::Izotropna:
      break;
  }
  const long double sirina = p.P2.x - p.P1.x;
  const long double visina = p.P2.y - p.P1.y;
  p.kx = sirina / (sc[1] - sc[0]);
  p.ky = visina / (sc[3] - sc[2]);
  long double visakX = 0;
  long double visakY = 0;
  if (p.skala == TSkala::Izotropna) {
    // One scale for both axes; the room left over is shared as lijevo and dolje say.
    const long double k = std::min(std::fabs(p.kx), std::fabs(p.ky));
    p.kx = std::copysign(k, p.kx);
    p.ky = std::copysign(k, p.ky);
    visakX = (sirina - (sc[1] - sc[0]) * p.kx) * p.lijevo / 100;
    visakY = (visina - (sc[3] - sc[2]) * p.ky) * p.dolje / 100;
  }
  p.ox = p.P1.x + visakX - sc[0] * p.kx;
  p.oy = p.P1.y + visakY - sc[2] * p.ky;
}

// P1 and P2 at the frame's corners in the current orientation.
void PostaviOkvir(TPloter& p) {
  const bool uspravno = p.rotacija == 90 || p.rotacija == 270;
  p.P1 = {0, 0};
  p.P2 = uspravno ? TTacka{p.okvir.y, p.okvir.x} : p.okvir;
}

// ---------------------------------------------------------------- parameters

// Up to `najvise` numbers into v: how many, or -1 (and the command could not be taken)
// when something else stands among them.
int Parametri(TPloter& p, long double* v, int najvise) {
  int n = 0;
  for (; n < najvise; ++n) {
    switch (p.lekser.Parametar(v[n])) {
      case TParametar::Broj:
        break;
      case TParametar::Kraj:
        return n;
      case TParametar::Greska:
        p.greska = true;
        return -1;
    }
  }
  return n;
}

// Parametri of a command that needs at least `najmanje` of them: fewer is a command it
// cannot take, and -1 as well.
int ParametriBarem(TPloter& p, long double* v, int najvise, int najmanje) {
  const int n = Parametri(p, v, najvise);
  if (n >= 0 && n < najmanje) {
    p.greska = true;
    return -1;
  }
  return n;
}

// The next coordinate pair; false at the command's end, and when a coordinate is
// missing or is no number (the command could not be taken).
bool Par(TPloter& p, long double& x, long double& y) {
  const TParametar prvi = p.lekser.Parametar(x);
  if (prvi == TParametar::Kraj) return false;
  if (prvi == TParametar::Broj && p.lekser.Parametar(y) == TParametar::Broj) return true;
  p.greska = true;
  return false;
}

// ---------------------------------------------------------------- drawing

// The pen goes to `cilj` as it is, up or down; in polygon mode into the buffer.
void Pomjeri(TPloter& p, const TTacka& cilj) {
  if (p.poligon) {
    DodajUBafer(p, cilj);
  } else {
    SpremiZatrazeniPoligon(p);
    if (p.spusteno)
      p.pisac.Povuci(NaPapir(p, p.pozicija), NaPapir(p, cilj));
    else
      p.pisac.Pomakni(NaPapir(p, cilj));
  }
  p.pozicija = cilj;
  p.povratakNaPeru = true;
}

// Every move, up or down, is the next point of the subpolygon, or after PM1 the first
// of the next one. The buffer holds as many as memory does, as the store does.
void DodajUBafer(TPloter& p, TTacka cilj) {
  p.spremljeno = TIscrtavanje::Nista;
  if (p.noviPodpoligon) {
    p.bafer.push_back({{cilj, false}});
    p.noviPodpoligon = false;
  } else {
    p.bafer.back().push_back({cilj, p.spusteno});
  }
}

// Before anything else is drawn, what EP and FP asked of the buffer goes into the store.
inline void SpremiZatrazeniPoligon(TPloter& p) {
  if (p.trazeno != TIscrtavanje::Nista) SpremiPoligon(p);
}

void SpremiPoligon(TPloter& p) {
  if (p.baferNepoznat) p.nepoznatiBaferSpremljen = true;
  const TIscrtavanje trazeno = std::exchange(p.trazeno, TIscrtavanje::Nista);
  if (trazeno <= p.spremljeno) return;
  p.spremljeno = trazeno;
  // The points computed here may be as many as the plot's bytes: the load's progress is
  // asked every so many of them, as between commands.
  std::size_t izracunato = 0;
  const auto Izracunato = [&](long broj) {
    izracunato += static_cast<std::size_t>(broj);
    if (izracunato < TackiPoNapretku) return;
    izracunato = 0;
    p.lekser.PitajNapredak();
  };
  for (const TKrugUBaferu& krug : std::exchange(p.krugoviUBaferu, {})) {
    TPodpoligon& podpoligon = p.bafer[krug.podpoligon];
    const auto UPloteraKruga = [&](TTacka t) { return TTacka{t.x * krug.kx + krug.ox, t.y * krug.ky + krug.oy}; };
    const TTacka pocetak = TackaKruga(krug.centar, std::fabs(krug.r), krug.r < 0 ? 180 : 0);
    const TLuk luk = NapraviLuk(krug.centar, pocetak, 360, krug.tetiva);
    podpoligon.push_back({UPloteraKruga(pocetak), false});
    for (long k = 1; k <= luk.broj; ++k) podpoligon.push_back({UPloteraKruga(TackaLuka(luk, k)), true});
    Izracunato(luk.broj);
  }
  // Each subpolygon with arcs built anew in one pass, its held points and the arcs' ends
  // in their order (a subpolygon's arcs follow each other in the list).
  const std::vector<TTetiveUBaferu> tetive = std::exchange(p.tetiveUBaferu, {});
  for (std::size_t i = 0; i < tetive.size();) {
    TPodpoligon& podpoligon = p.bafer[tetive[i].podpoligon];
    TPodpoligon cijeli;
    // Its room taken at once: growing, it would copy all it holds between two questions.
    std::size_t tacaka = podpoligon.size();
    for (std::size_t j = i; j < tetive.size() && tetive[j].podpoligon == tetive[i].podpoligon; ++j)
      tacaka += static_cast<std::size_t>(tetive[j].broj);
    cijeli.reserve(tacaka);
    std::size_t uzeto = 0;
    for (; i < tetive.size() && &p.bafer[tetive[i].podpoligon] == &podpoligon; ++i) {
      const TTetiveUBaferu& luk = tetive[i];
      cijeli.insert(cijeli.end(), podpoligon.begin() + static_cast<std::ptrdiff_t>(uzeto),
                    podpoligon.begin() + static_cast<std::ptrdiff_t>(luk.od));
      uzeto = luk.od;
      TLuk postavljen = luk.luk;
      PostaviPocetniUgao(postavljen);
      for (long k = luk.prvi; k < luk.prvi + luk.broj; ++k) {
        const TTacka t = TackaLuka(postavljen, k);
        cijeli.push_back({{t.x * luk.kx + luk.ox, t.y * luk.ky + luk.oy}, luk.spusteno});
      }
      Izracunato(luk.broj);
    }
    cijeli.insert(cijeli.end(), podpoligon.begin() + static_cast<std::ptrdiff_t>(uzeto), podpoligon.end());
    podpoligon = std::move(cijeli);
  }
  // A buffer with nothing to draw leaves the line being drawn as it is.
  if (trazeno == TIscrtavanje::Ispuna) {
    std::vector<std::vector<TTacka>> prstenovi;
    for (const TPodpoligon& podpoligon : p.bafer) {
      if (podpoligon.size() < 2) continue;
      std::vector<TTacka> prsten;
      prsten.reserve(podpoligon.size());
      for (const TTjemePoligona& t : podpoligon) {
        prsten.push_back(t.tacka);
        Izracunato(1);
      }
      prstenovi.push_back(std::move(prsten));
    }
    if (!prstenovi.empty()) DodajOblike(p, std::move(prstenovi));
    return;
  }
  std::vector<std::vector<TTacka>> linije;
  for (const TPodpoligon& podpoligon : p.bafer)
    for (std::vector<TTacka>& linija : Obrub(podpoligon)) linije.push_back(std::move(linija));
  if (linije.empty()) return;
  for (const std::vector<TTacka>& linija : linije) {
    p.pisac.Prekini();
    for (std::size_t i = 1; i < linija.size(); ++i) p.pisac.Povuci(NaPapir(p, linija[i - 1]), NaPapir(p, linija[i]));
  }
  p.pisac.Prekini();
}

// The pen-down edges of a subpolygon as lines; the line that ends on the first point
// goes on into the one that begins there.
std::vector<std::vector<TTacka>> Obrub(const TPodpoligon& podpoligon) {
  std::vector<std::vector<TTacka>> linije;
  std::vector<TTacka> linija;
  for (std::size_t i = 1; i < podpoligon.size(); ++i) {
    const TTjemePoligona& od = podpoligon[i - 1];
    const TTjemePoligona& t = podpoligon[i];
    if (t.spusteno) {
      if (linija.empty()) linija.push_back(od.tacka);
      linija.push_back(t.tacka);
    } else if (!(t.tacka == od.tacka) && !linija.empty()) {
      linije.push_back(std::move(linija));
      linija.clear();
    }
  }
  if (!linija.empty()) linije.push_back(std::move(linija));
  const TTacka prva = podpoligon.empty() ? TTacka{} : podpoligon.front().tacka;
  if (linije.size() >= 2 && linije.back().back() == prva && linije.front().front() == prva) {
    linije.back().insert(linije.back().end(), linije.front().begin() + 1, linije.front().end());
    linije.erase(linije.begin());
  }
  return linije;
}

// IN and DF: polygon mode is left and the buffer emptied.
void IsprazniBafer(TPloter& p) {
  p.baferNepoznat = false;
  p.poligon = false;
  p.bafer.clear();
  p.krugoviUBaferu.clear();
  p.tetiveUBaferu.clear();
  p.noviPodpoligon = false;
  p.spremljeno = TIscrtavanje::Nista;
}

// Whole pairs drawn with the pen down, without scaling, rotation or polygon mode, from a
// point in whole units: nearly every pair of a plot, taken without the general path.
// It stops where neither a helper's run nor a whole pair begins, so that what follows
// is the general path's.
void NacrtajCijeleParove(TPloter& p) {
  if (!p.spusteno || p.poligon || p.skala != TSkala::Iskljucena || p.rotacija != 0) return;
  constexpr long double Granica = 0x1p62L;  // whole sums of pairs stay far inside 64 bits
  if (!(std::fabs(p.pozicija.x) < Granica && std::fabs(p.pozicija.y) < Granica)) return;
  std::int64_t px = ZaokruziIspod62(p.pozicija.x);
  std::int64_t py = ZaokruziIspod62(p.pozicija.y);
  if (static_cast<long double>(px) != p.pozicija.x || static_cast<long double>(py) != p.pozicija.y) return;
  // Pairs the lexer reads here go to the line a batch at a time, as a helper's runs do.
  constexpr std::size_t Serija = 256;
  std::int32_t xs[Serija];
  std::int32_t ys[Serija];
  bool nacrtano = false;
  for (;;) {
    if (const TNizParova* niz = p.lekser.NizOvdje()) {
      p.pisac.PovuciNiz(px, py, {p.lekser.X(*niz), p.lekser.Y(*niz), niz->brojParova, niz, p.lekser.OdlozeniPrepisi()},
                        !p.apsolutno);
      p.lekser.PreskociNiz(*niz);
      nacrtano = true;
      continue;
    }
    const std::size_t broj = p.lekser.CijeliParovi(xs, ys, Serija);
    if (broj == 0) break;
    p.pisac.PovuciNiz(px, py, {xs, ys, broj}, !p.apsolutno);
    nacrtano = true;
    // Fewer than asked: the lexer stands where it can take no whole pair.
    if (broj < Serija && p.lekser.NizOvdje() == nullptr) break;
  }
  if (!nacrtano) return;
  p.pozicija = {static_cast<long double>(px), static_cast<long double>(py)};
  p.povratakNaPeru = true;
}

// PA, PR, PU and PD: every pair is a move in the current mode.
void PomjerajParove(TPloter& p) {
  long double x;
  long double y;
  SpremiZatrazeniPoligon(p);
  for (;;) {
    NacrtajCijeleParove(p);
    if (!Par(p, x, y)) return;
    Pomjeri(p, Cilj(p, x, y, !p.apsolutno, p.pozicija));
  }
}

void DodajOblike(TPloter& p, std::vector<std::vector<TTacka>> oblici) {
  SpremiZatrazeniPoligon(p);
  TBrojacNapretka napredak([&p] { p.lekser.PitajNapredak(); }, TackiPoNapretku);
  for (auto& oblik : oblici)
    for (TTacka& t : oblik) {
      t = NaPapir(p, t);
      napredak.Broji();
    }
  p.pisac.DodajOblike(oblici, [&p] { p.lekser.PitajNapredak(); });
}

// A circle in polygon mode is a subpolygon of its own, its start and every chord's end.
void DodajKrug(TPloter& p, TTacka centar, long double r, TTetiva tetiva) {
  p.spremljeno = TIscrtavanje::Nista;
  // A subpolygon of its first point alone gives way to the circle.
  if (p.noviPodpoligon || p.bafer.back().size() >= 2)
    p.bafer.emplace_back();
  else
    p.bafer.back().clear();
  p.krugoviUBaferu.push_back({p.bafer.size() - 1, centar, r, tetiva, p.kx, p.ky, p.ox, p.oy});
  p.bafer.push_back({{p.pozicija, false}});
  p.noviPodpoligon = false;
}

// The chord parameter a command gives at v[mjesto], if it has that many, in the mode
// CT chose.
TTetiva Tetiva(const TPloter& p, int n, int mjesto, const long double* v) {
  if (n <= mjesto) return {};
  return {v[mjesto], p.odstupanjeTetive};
}

// An arc from the pen's place around `centar` in user units; a full turn ends where
// it began.
void NacrtajLuk(TPloter& p, TTacka centar, long double ugao, TTetiva tetiva) {
  const TTacka pocetak = p.pozicija;
  const bool punKrug = std::fabs(ugao) >= 360;
  if (punKrug && !p.spusteno && !p.poligon && JeLuk(centar, UKorisnika(p, pocetak), ugao)) {
    // Pen up once no line is drawn, a full turn is a move to where it began.
    SpremiZatrazeniPoligon(p);
    if (!p.pisac.Otvorena()) {
      Pomjeri(p, pocetak);
      return;
    }
  }
  if (!punKrug && p.spusteno && !p.poligon) {
    // Drawn, the last chord's end is worked out as every other is.
    NacrtajTetive(p, NapraviLuk(centar, UKorisnika(p, pocetak), ugao, tetiva), nullptr);
    return;
  }
  if (!punKrug) {
    // Where a part of a turn ends, pen up or into the polygon buffer, costs its sine
    // and cosine: the pen often repeats the same arc from the same few places.
    const TPosljednjiLukovi::TLukSKrajem& luk = p.posljednjiLukovi.Luk(centar, UKorisnika(p, pocetak), ugao, tetiva);
    const TTacka kraj = UPlotera(p, luk.kraj);
    NacrtajTetive(p, luk.luk, &kraj);
    return;
  }
  TLuk luk = PripremiLuk(centar, UKorisnika(p, pocetak), ugao, tetiva);
  if (p.poligon && !p.noviPodpoligon && luk.broj >= 2) {
    // A full turn into the buffer ends where it began; its other ends wait for EP or FP.
    p.tetiveUBaferu.push_back(
        {p.bafer.size() - 1, p.bafer.back().size(), 1, luk.broj - 1, p.spusteno, luk, p.kx, p.ky, p.ox, p.oy});
    Pomjeri(p, pocetak);
    return;
  }
  if (luk.broj > 0) PostaviPocetniUgao(luk);
  NacrtajTetive(p, luk, &pocetak);
}

// The chords' ends of `luk` in plotter units, the last one `kraj` when given, to
// primi(tacka, isti), where `isti` counts the ends before `tacka` that were not computed:
// they lie so near the end before them that they round to its plotter unit. An end
// moves from the one before it by at most the chord's arc, in plotter units at the
// larger scale of the two axes; a margin far above the rounding of the computation keeps
// every skipped end inside the unit. primi returning false ends the walk.
template <typename TPrimi>
void ProdjiTetive(const TPloter& p, const TLuk& luk, const TTacka* kraj, TPrimi&& primi) {
  // The angle of a chord, in radians, a hair wider.
  const long double korak = std::fabs(luk.ugao) / static_cast<long double>(luk.broj) *
                            (std::numbers::pi_v<long double> / 180) * (1 + 1e-9L);
  const auto DoRuba = [](long double v) {
    // How far v lies from the half units between which it rounds as it does.
    return std::fabs(v - std::floor(v) - 0.5L) - 1e-6L - std::fabs(v) * 1e-15L;
  };
  // Over j chords from an end whose place on the circle has sine or cosine `nagib`, a
  // coordinate of radius R plotter units moves at most R (|nagib| j k + (j k)^2 / 2): the
  // most chords that keep it within `rub`.
  const auto Tetiva = [&](long double rub, long double R, long double nagib) -> long double {
    if (!(rub > 0)) return 0;  // on the half unit itself, or so near it that the rounding could tell
    const long double a = R * (std::fabs(nagib) + 1e-9L) * korak;
    const long double b = R * korak * korak / 2 * (1 + 1e-9L);
    return 2 * rub / (a + std::sqrt(a * a + 4 * b * rub));
  };
  long isti = 0;
  for (long k = 1; k <= luk.broj;) {
    const bool posljednja = k == luk.broj;
    const TTacka u = posljednja && kraj != nullptr ? TTacka{} : TackaLuka(luk, k);
    const TTacka t = posljednja && kraj != nullptr ? *kraj : UPlotera(p, u);
    if (!primi(t, isti) || posljednja) return;
    const long double mjesta = std::min(Tetiva(DoRuba(t.x), luk.r * std::fabs(p.kx), (u.y - luk.centar.y) / luk.r),
                                        Tetiva(DoRuba(t.y), luk.r * std::fabs(p.ky), (u.x - luk.centar.x) / luk.r));
    // The last end is always computed: it is where the pen stays.
    const long najvise = luk.broj - 1 - k;
    isti = mjesta >= 1 ? (mjesta < static_cast<long double>(najvise) ? static_cast<long>(mjesta) : najvise) : 0;
    k += 1 + isti;
  }
}

// The pen along the chords of `luk`, as Pomjeri takes each end: drawn, every end a
// vertex; moved pen up, only while the line being drawn stays on its last vertex; into
// the polygon buffer every end as computed.
void NacrtajTetive(TPloter& p, const TLuk& luk, const TTacka* kraj) {
  if (luk.broj == 0) return;
  if (p.poligon) {
    // The ends before the last are computed only when EP or FP draws the buffer; the
    // first of a subpolygon that the arc begins is its first point, computed now.
    const auto Tacka = [&](long k) { return k == luk.broj && kraj != nullptr ? *kraj : UPlotera(p, TackaLuka(luk, k)); };
    long prvi = 1;
    if (p.noviPodpoligon) Pomjeri(p, Tacka(prvi++));
    if (luk.broj > prvi)
      p.tetiveUBaferu.push_back({p.bafer.size() - 1, p.bafer.back().size(), prvi, luk.broj - prvi, p.spusteno, luk,
                                 p.kx, p.ky, p.ox, p.oy});
    if (luk.broj >= prvi) Pomjeri(p, Tacka(luk.broj));
    return;
  }
  SpremiZatrazeniPoligon(p);
  if (!p.spusteno && !p.pisac.Otvorena()) {
    Pomjeri(p, PosljednjaTetiva(p, luk, kraj));
    return;
  }
  bool doKraja = false;
  ProdjiTetive(p, luk, kraj, [&](TTacka t, long isti) {
    if (p.spusteno) p.pisac.PonoviTjeme(static_cast<std::size_t>(isti));
    Pomjeri(p, t);
    doKraja = p.spusteno || p.pisac.Otvorena();
    return doKraja;
  });
  if (!doKraja) p.pozicija = PosljednjaTetiva(p, luk, kraj);
}

TTacka PosljednjaTetiva(const TPloter& p, const TLuk& luk, const TTacka* kraj) {
  return kraj != nullptr ? *kraj : UPlotera(p, TackaLuka(luk, luk.broj));
}

// The chords' ends of a shape's `luk` in plotter units onto `tacke`, those that round
// like the end before them left out, as the writer leaves them out of a shape.
void DodajTetive(const TPloter& p, const TLuk& luk, std::vector<TTacka>& tacke) {
  ProdjiTetive(p, luk, nullptr, [&](TTacka t, long) {
    tacke.push_back(t);
    return true;
  });
}

// True when `opis` is the last circle's or wedge's and the writer's shapes have not
// changed since: the shape would be the one stored, or dropped, just before. Else it
// becomes the last; the caller stores the shape and notes the writer's state after it.
bool IstiOblik(TPloter& p, const TOpisOblika& opis) {
  SpremiZatrazeniPoligon(p);
  if (opis == p.posljednjiOblik && p.pisac.StanjeOblika() == p.stanjePoslijeOblika) {
    p.pisac.Prekini();
    return true;
  }
  p.posljednjiOblik = opis;
  return false;
}

// ---------------------------------------------------------------- commands

// The defaults of the drawing commands, and further the pen lifted at the origin,
// no rotation, P1 and P2 at the page's corners.
void KomandaIN(TPloter& p) {
  SpremiZatrazeniPoligon(p);
  p.pisac.Prekini();
  p.spusteno = false;
  p.pozicija = {};
  p.rotacija = 0;
  PostaviOkvir(p);
  KomandaDF(p);
}

// The defaults of the drawing commands; pen, position, P1, P2 and RO stay.
void KomandaDF(TPloter& p) {
  SpremiZatrazeniPoligon(p);
  p.apsolutno = true;
  p.skala = TSkala::Iskljucena;
  p.odstupanjeTetive = false;
  p.crticaGore = p.crticaDolje = PodrazumijevanaCrtica;
  IsprazniBafer(p);
  p.terminator = TLekserHpgl::ETX;
  PostaviNatpise(p);
  Preracunaj(p);
}

void KomandaPU(TPloter& p) {
  if (p.spusteno && !p.poligon) p.pisac.Podigni();
  p.spusteno = false;
  PomjerajParove(p);
}

void KomandaPD(TPloter& p) {
  p.spusteno = true;
  PomjerajParove(p);
}

void KomandaPA(TPloter& p) {
  p.apsolutno = true;
  PomjerajParove(p);
}

void KomandaPR(TPloter& p) {
  p.apsolutno = false;
  PomjerajParove(p);
}

// One value of an encoded polyline, its digits least significant first: base 64 with
// the digits 63..126 and the last digit 191..254, or in 7-bit form base 32 with 63..94
// and the last digit 95..126. Bytes between digits mean nothing. False when the
// command or the file ends first.
bool ProcitajKodiran(TLekserHpgl& lekser, bool sedmoBitni, long double& vrijednost) {
  const int baza = sedmoBitni ? 32 : 64;
  const int bitovaCifre = sedmoBitni ? 5 : 6;
  std::uint64_t zbir = 0;
  int pomak = 0;  // digits beyond 64 bits are lost: such a value lies far off any drawing
  for (;;) {
    const int c = lekser.Vidi();
    if (c == TLekserHpgl::KrajFajla || c == ';') return false;
    lekser.Uzmi();
    int cifra = -1;
    bool posljednja = false;
    if (c >= 63 && c < 63 + baza) {
      cifra = c - 63;
    } else if (sedmoBitni ? (c >= 95 && c <= 126) : (c >= 191 && c <= 254)) {
      cifra = c - (sedmoBitni ? 95 : 191);
      posljednja = true;
    }
    if (cifra < 0) continue;
    if (pomak < 64) {
      zbir |= static_cast<std::uint64_t>(cifra) << pomak;
      pomak += bitovaCifre;
    }
    if (!posljednja) continue;
    // 2n stands for n, 2n + 1 for -n.
    const auto n = static_cast<long double>(zbir >> 1);
    vrijednost = (zbir & 1) != 0 ? -n : n;
    return true;
  }
}

// PE: flags, then coordinate pairs relative to the pen, pen down. "<" lifts the pen
// for the next pair, "=" makes it absolute, ">" gives the number of fractional bits,
// ":" selects a pen, "7" switches to the 7-bit form; ";" ends it.
void KomandaPE(TPloter& p) {
  TLekserHpgl& lekser = p.lekser;
  bool sedmoBitni = false;
  bool podignuto = false;
  bool apsolutnoSljedece = false;
  long double razlomak = 1;
  for (;;) {
    const int c = lekser.Vidi();
    if (c == TLekserHpgl::KrajFajla) break;
    if (c == ';') {
      lekser.Uzmi();
      break;
    }
    long double v = 0;
    if (c == ':' || c == '>' || c == '<' || c == '=' || c == '7') {
      lekser.Uzmi();
      if (c == '<') podignuto = true;
      if (c == '=') apsolutnoSljedece = true;
      if (c == '7') sedmoBitni = true;
      if ((c == ':' || c == '>') && !ProcitajKodiran(lekser, sedmoBitni, v)) break;
      if (c == ':') p.pisac.Prekini();
      if (c == '>') razlomak = std::ldexp(1.0L, -static_cast<int>(std::clamp(v, -64.0L, 64.0L)));
      continue;
    }
    if (c < 63 || (c > 126 && c < 191) || c > 254) {
      lekser.Uzmi();
      continue;
    }
    long double x = 0;
    long double y = 0;
    if (!ProcitajKodiran(lekser, sedmoBitni, x) || !ProcitajKodiran(lekser, sedmoBitni, y)) {
      p.greska = true;
      break;
    }
    x *= razlomak;
    y *= razlomak;
    if (podignuto && p.spusteno && !p.poligon) p.pisac.Podigni();
    p.spusteno = !podignuto;
    Pomjeri(p, Cilj(p, x, y, !apsolutnoSljedece, p.pozicija));
    podignuto = apsolutnoSljedece = false;
  }
  lekser.ZavrsiKomandu();
}

// A pen change ends the line being drawn.
void KomandaSP(TPloter& p) { p.pisac.Prekini(); }

// P1 and P2 as IP and IR give them; P2 is moved a unit off P1 where they would meet.
void PostaviTackeSkaliranja(TPloter& p, TTacka P1, TTacka P2) {
  if (P2.x == P1.x) P2.x += 1;
  if (P2.y == P1.y) P2.y += 1;
  p.P1 = P1;
  p.P2 = P2;
}

void KomandaIP(TPloter& p) {
  long double v[4];
  const int n = Parametri(p, v, 4);
  if (n < 0) return;
  if (n == 0) {
    PostaviOkvir(p);
  } else if (n == 2) {
    // P2 keeps its place relative to P1.
    PostaviTackeSkaliranja(p, {v[0], v[1]}, {p.P2.x + v[0] - p.P1.x, p.P2.y + v[1] - p.P1.y});
  } else if (n == 4) {
    PostaviTackeSkaliranja(p, {v[0], v[1]}, {v[2], v[3]});
  } else {
    p.greska = true;
    return;
  }
  Preracunaj(p);
}

// IP in percent of the frame.
void KomandaIR(TPloter& p) {
  long double v[4];
  const int n = Parametri(p, v, 4);
  if (n < 0) return;
  if (n != 0 && n != 2 && n != 4) {
    p.greska = true;
    return;
  }
  PostaviOkvir(p);
  if (n == 0) {
    Preracunaj(p);
    return;
  }
  const TTacka okvir = p.P2;
  const auto UOkviru = [&](long double px, long double py) { return TTacka{okvir.x * px / 100, okvir.y * py / 100}; };
  const TTacka P1 = UOkviru(v[0], v[1]);
  PostaviTackeSkaliranja(p, P1, n == 4 ? UOkviru(v[2], v[3]) : TTacka{okvir.x + P1.x, okvir.y + P1.y});
  Preracunaj(p);
}

// SC; turns scaling off. SC xmin,xmax,ymin,ymax[,0] maps the window onto P1..P2;
// type 1 with the same scale in both axes, placed at left and bottom percent (50, 50
// unless given); SC xmin,xfaktor,ymin,yfaktor,2 puts (xmin, ymin) at P1 with the given
// plotter units per user unit.
void KomandaSC(TPloter& p) {
  long double v[7];
  const int n = Parametri(p, v, 7);
  if (n < 0) return;
  if (n == 0) {
    p.skala = TSkala::Iskljucena;
    Preracunaj(p);
    return;
  }
  const long double vrsta = n >= 5 ? v[4] : 0;
  const bool prazanProzor = v[0] == v[1] || v[2] == v[3];
  const bool ispravno = (n == 4 || n == 5 || n == 7) && (n != 7 || vrsta == 1) &&
                        ((vrsta == 0 && !prazanProzor) || (vrsta == 1 && !prazanProzor) ||
                         (vrsta == 2 && v[1] != 0 && v[3] != 0));
  if (!ispravno) {
    p.greska = true;
    return;
  }
  std::copy(v, v + 4, p.sc.begin());
  p.skala = vrsta == 0 ? TSkala::Anizotropna : vrsta == 1 ? TSkala::Izotropna : TSkala::Faktor;
  p.lijevo = n == 7 ? v[5] : 50;
  p.dolje = n == 7 ? v[6] : 50;
  Preracunaj(p);
}

void KomandaRO(TPloter& p) {
  long double v = 0;
  const int n = Parametri(p, &v, 1);
  if (n < 0) return;
  if (v != 0 && v != 90 && v != 180 && v != 270) {
    p.greska = true;
    return;
  }
  const TTacka naPapiru = NaPapir(p, p.pozicija);
  p.rotacija = static_cast<int>(v);
  p.pozicija = Okreni(naPapiru, (360 - p.rotacija) % 360);
  p.povratakNaPeru = true;
}

// CT0 takes the chord parameter of arcs and circles as an angle, CT1 as a distance.
void KomandaCT(TPloter& p) {
  long double v = 0;
  const int n = Parametri(p, &v, 1);
  if (n < 0) return;
  if (v != 0 && v != 1) {
    p.greska = true;
    return;
  }
  p.odstupanjeTetive = v == 1;
}

// TL tp[,tn]: the ticks' lengths above and below the pen; one value leaves none below,
// none gives both back their defaults.
void KomandaTL(TPloter& p) {
  long double v[2];
  const int n = Parametri(p, v, 2);
  if (n < 0) return;
  p.crticaGore = n > 0 ? v[0] : PodrazumijevanaCrtica;
  p.crticaDolje = n > 1 ? v[1] : n > 0 ? 0 : PodrazumijevanaCrtica;
}

// XT a tick across the x axis at the pen, YT one across the y axis; the pen stays.
void NacrtajCrticu(TPloter& p, bool poX) {
  if (p.poligon) return;
  SpremiZatrazeniPoligon(p);
  const long double raspon = poX ? p.P2.y - p.P1.y : p.P2.x - p.P1.x;
  const long double gore = raspon * p.crticaGore / 100;
  const long double dolje = raspon * p.crticaDolje / 100;
  if (gore == -dolje) return;
  const TTacka t = p.pozicija;
  const TTacka od = poX ? TTacka{t.x, t.y - dolje} : TTacka{t.x - dolje, t.y};
  const TTacka doTacke = poX ? TTacka{t.x, t.y + gore} : TTacka{t.x + gore, t.y};
  p.pisac.Prekini();
  p.pisac.Povuci(NaPapir(p, od), NaPapir(p, doTacke));
  p.pisac.Prekini();
}

void KomandaXT(TPloter& p) { NacrtajCrticu(p, true); }
void KomandaYT(TPloter& p) { NacrtajCrticu(p, false); }

// CI r[,chord]: a circle around the pen, from angle 0 (180 for a negative radius).
void KomandaCI(TPloter& p) {
  long double v[2];
  const int n = ParametriBarem(p, v, 2, 1);
  if (n < 0) return;
  const long double r = v[0];
  if (r == 0 || !std::isfinite(r)) return;
  const TTetiva tetiva = Tetiva(p, n, 1, v);
  if (!p.poligon &&
      IstiOblik(p, {1, p.pozicija.x, p.pozicija.y, r, tetiva.vrijednost, static_cast<long double>(tetiva.odstupanje),
                    0, 0, p.kx, p.ky, p.ox, p.oy, static_cast<long double>(p.rotacija)}))
    return;
  const TTacka centar = UKorisnika(p, p.pozicija);
  if (p.poligon) {
    DodajKrug(p, centar, r, tetiva);
    return;
  }
  const TTacka pocetak = TackaKruga(centar, std::fabs(r), r < 0 ? 180 : 0);
  std::vector<TTacka> krug{UPlotera(p, pocetak)};
  DodajTetive(p, NapraviLuk(centar, pocetak, 360, tetiva), krug);
  DodajOblike(p, {std::move(krug)});
  p.stanjePoslijeOblika = p.pisac.StanjeOblika();
}

// AA x,y,angle[,chord] around an absolute centre, AR around one relative to the pen.
void NacrtajLukKomande(TPloter& p, bool relativno) {
  long double v[4];
  const int n = ParametriBarem(p, v, 4, 3);
  if (n < 0) return;
  TTacka centar{v[0], v[1]};
  if (relativno) {
    const TTacka pero = UKorisnika(p, p.pozicija);
    centar = {pero.x + v[0], pero.y + v[1]};
  }
  NacrtajLuk(p, centar, v[2], Tetiva(p, n, 3, v));
}

void KomandaAA(TPloter& p) { NacrtajLukKomande(p, false); }
void KomandaAR(TPloter& p) { NacrtajLukKomande(p, true); }

// AT and RT: the arc from the pen through one point to another. Three points on one
// straight line give that line.
void NacrtajLukKrozTacke(TPloter& p, bool relativno) {
  long double v[5];
  const int n = ParametriBarem(p, v, 5, 4);
  if (n < 0) return;
  // In user units, relative to the start, for precision far from the origin.
  const TTacka a = UKorisnika(p, p.pozicija);
  const long double bx = relativno ? v[0] : v[0] - a.x, by = relativno ? v[1] : v[1] - a.y;
  const long double cx = relativno ? v[2] : v[2] - a.x, cy = relativno ? v[3] : v[3] - a.y;
  const TTacka kraj = Cilj(p, v[2], v[3], relativno, p.pozicija);
  const TTetiva tetiva = Tetiva(p, n, 4, v);
  if (cx == 0 && cy == 0) {
    // Back to the start: the full circle on the diameter to the middle point.
    if (bx != 0 || by != 0) NacrtajLuk(p, {a.x + bx / 2, a.y + by / 2}, 360, tetiva);
    return;
  }
  const long double d = 2 * (bx * cy - by * cx);
  if (d == 0 || !std::isfinite(d)) {
    Pomjeri(p, kraj);
    return;
  }
  const long double b2 = bx * bx + by * by;
  const long double c2 = cx * cx + cy * cy;
  const TTacka centar{a.x + (cy * b2 - by * c2) / d, a.y + (bx * c2 - cx * b2) / d};
  if (!p.spusteno && !p.poligon) {
    // Pen up once no line is drawn, the arc is a move to its end, as far as it has a
    // chord: its angle is a number whenever its radius is, so it is not worked out.
    if (!JeLuk(centar, a, 0)) return;
    SpremiZatrazeniPoligon(p);
    if (!p.pisac.Otvorena()) {
      Pomjeri(p, kraj);
      return;
    }
  }
  const auto Ugao = [&](TTacka t) {
    return std::atan2(t.y - centar.y, t.x - centar.x) * 180 / std::numbers::pi_v<long double>;
  };
  const long double uA = Ugao(a);
  long double ugao = std::fmod(Ugao({a.x + cx, a.y + cy}) - uA + 720, 360.0L);
  if (std::fmod(Ugao({a.x + bx, a.y + by}) - uA + 720, 360.0L) > ugao) ugao -= 360;
  NacrtajTetive(p, NapraviLuk(centar, a, ugao, tetiva), &kraj);
}

void KomandaAT(TPloter& p) { NacrtajLukKrozTacke(p, false); }
void KomandaRT(TPloter& p) { NacrtajLukKrozTacke(p, true); }

// EA and RA to an absolute corner, ER and RR to one relative to the pen; edged or
// filled, a rectangle is one closed line.
void NacrtajPravougaonik(TPloter& p, bool relativno) {
  long double v[2];
  if (ParametriBarem(p, v, 2, 2) < 0) return;
  const TTacka a = p.pozicija;
  if (IstiOblik(p, {relativno ? 4.0L : 3.0L, a.x, a.y, v[0], v[1], 0, 0, 0, p.kx, p.ky, p.ox, p.oy,
                    static_cast<long double>(p.rotacija)}))
    return;
  const TTacka k = Cilj(p, v[0], v[1], relativno, a);
  DodajOblike(p, {{a, {k.x, a.y}, k, {a.x, k.y}, a}});
  p.stanjePoslijeOblika = p.pisac.StanjeOblika();
}

// BZ and BR: cubic Bezier curves from the pen, three pairs each (two control points and
// the end); BR's pairs are relative to the start of their own curve.
void NacrtajBezijere(TPloter& p, bool relativno) {
  for (;;) {
    std::array<TTacka, 3> t;
    for (std::size_t i = 0; i < t.size(); ++i) {
      long double x;
      long double y;
      if (!Par(p, x, y)) {
        if (i > 0) p.greska = true;  // a curve without its end
        return;
      }
      t[i] = Cilj(p, x, y, relativno, p.pozicija);
    }
    // Its last point is the end itself: pen up once no line is drawn, the curve is a
    // move there.
    if (!p.poligon && !p.spusteno) {
      SpremiZatrazeniPoligon(p);
      if (!p.pisac.Otvorena()) {
        Pomjeri(p, t[2]);
        continue;
      }
    }
    std::vector<TTacka> tacke;
    DodajBezijer(tacke, p.pozicija, t[0], t[1], t[2]);
    for (const TTacka& tacka : tacke) {
      Pomjeri(p, tacka);
      if (!p.spusteno && !p.poligon && !p.pisac.Otvorena()) {
        p.pozicija = t[2];
        break;
      }
    }
  }
}

void KomandaBZ(TPloter& p) { NacrtajBezijere(p, false); }
void KomandaBR(TPloter& p) { NacrtajBezijere(p, true); }

void KomandaEA(TPloter& p) { NacrtajPravougaonik(p, false); }
void KomandaER(TPloter& p) { NacrtajPravougaonik(p, true); }

// EW and WG r,start,angle[,chord]: the wedge from the pen; a full turn is a circle.
void KomandaEW(TPloter& p) {
  long double v[4];
  const int n = ParametriBarem(p, v, 4, 3);
  if (n < 0) return;
  long double r = v[0];
  long double pocetniUgao = v[1];
  if (r == 0 || !std::isfinite(r)) return;
  if (r < 0) {
    r = -r;
    pocetniUgao += 180;
  }
  const TTetiva tetiva = Tetiva(p, n, 3, v);
  if (IstiOblik(p, {2, p.pozicija.x, p.pozicija.y, v[0], tetiva.vrijednost, static_cast<long double>(tetiva.odstupanje),
                    v[1], v[2], p.kx, p.ky, p.ox, p.oy, static_cast<long double>(p.rotacija)}))
    return;
  const TTacka centar = UKorisnika(p, p.pozicija);
  const TTacka pocetak = TackaKruga(centar, r, pocetniUgao);
  std::vector<TTacka> isjecak;
  if (std::fabs(v[2]) >= 360) {
    isjecak.push_back(UPlotera(p, pocetak));
    DodajTetive(p, NapraviLuk(centar, pocetak, 360, tetiva), isjecak);
  } else {
    isjecak = {UPlotera(p, centar), UPlotera(p, pocetak)};
    DodajTetive(p, NapraviLuk(centar, pocetak, v[2], tetiva), isjecak);
    isjecak.push_back(UPlotera(p, centar));
  }
  DodajOblike(p, {std::move(isjecak)});
  p.stanjePoslijeOblika = p.pisac.StanjeOblika();
}

// PM0 opens the buffer at the pen, PM1 closes a subpolygon, PM2 closes it and leaves.
void KomandaPM(TPloter& p) {
  long double v = 0;
  const int n = Parametri(p, &v, 1);
  if (n < 0) return;
  if (v == 0) {
    SpremiZatrazeniPoligon(p);
    p.pisac.Prekini();
    IsprazniBafer(p);
    p.poligon = true;
    p.bafer = {{{p.pozicija, false}}};
  } else if (v == 1 || v == 2) {
    if (!p.poligon) return;
    TPodpoligon& tekuci = p.bafer.back();
    if (!p.noviPodpoligon && tekuci.size() >= 2 && !(tekuci.back().tacka == tekuci.front().tacka)) {
      tekuci.push_back({tekuci.front().tacka, p.spusteno});
    }
    p.noviPodpoligon = v == 1;
    p.poligon = v == 1;
  } else {
    p.greska = true;
  }
}

// EP and FP are taken outside polygon mode only; the buffer goes into the store when
// something else is drawn, or at the end.
void ZatraziPoligon(TPloter& p, TIscrtavanje kako) {
  if (!p.poligon) p.trazeno = std::max(p.trazeno, kako);
}

void KomandaEP(TPloter& p) { ZatraziPoligon(p, TIscrtavanje::Obrub); }
void KomandaFP(TPloter& p) { ZatraziPoligon(p, TIscrtavanje::Ispuna); }

// IN and DF: labels run along x at the first size from the pen, without extra space,
// the terminator not printed; the carriage-return point is the pen.
void PostaviNatpise(TPloter& p) {
  p.smjerX = 1;
  p.smjerY = 0;
  p.smjerRelativan = false;
  p.sirinaZnaka = PodrazumijevanaSirinaZnaka;
  p.visinaZnaka = PodrazumijevanaVisinaZnaka;
  p.velicinaRelativna = false;
  p.razmakZnakova = p.razmakRedova = 0;
  p.ishodiste = 1;
  p.putanja = 0;
  p.obrnutiRedovi = false;
  p.terminatorSeIspisuje = false;
  p.povratakNaPeru = true;
}

// The labels' direction and their characters' width and height in plotter units, in
// the orientation RO gives.
TOblikNatpisa OblikNatpisa(const TPloter& p) {
  const TTacka raspon = {p.P2.x - p.P1.x, p.P2.y - p.P1.y};
  const TTacka smjer = p.smjerRelativan ? TTacka{p.smjerX * raspon.x, p.smjerY * raspon.y} : TTacka{p.smjerX, p.smjerY};
  const long double sirina = p.velicinaRelativna ? p.sirinaZnaka / 100 * raspon.x : p.sirinaZnaka * JedinicaPoCm;
  const long double visina = p.velicinaRelativna ? p.visinaZnaka / 100 * raspon.y : p.visinaZnaka * JedinicaPoCm;
  return {smjer, sirina, visina};
}

// The cell from one character's origin to the next, a line high (PCL 5 Technical
// Reference, part II, 23-13): 1.5 times the character's width and twice its height, as
// the plotters' character-space field (HP 7470A Interfacing and Programming Manual,
// 5-1 and the CP instruction); ES adds its fractions of a cell and of a line (23-51).
// DV's text path turns the characters' way by quarter turns clockwise, a line feed a
// quarter turn clockwise from it, or back with DV's second value (23-46): down a text
// path the characters follow each other a line apart, and the lines a cell apart.
TCelijaNatpisa Celija(const TPloter& p) {
  const TOblikNatpisa oblik = OblikNatpisa(p);
  const long double duzina = std::hypot(oblik.smjer.x, oblik.smjer.y);
  const TTacka smjer{oblik.smjer.x / duzina, oblik.smjer.y / duzina};
  const long double sirina = 1.5L * oblik.sirina * (1 + p.razmakZnakova);
  const long double visina = 2 * oblik.visina * (1 + p.razmakRedova);
  const bool uspravno = p.putanja % 2 != 0;
  const TTacka put = Okreni(smjer, (360 - 90 * p.putanja) % 360);
  const TTacka dolje = Okreni(put, p.obrnutiRedovi ? 90 : 270);
  const long double korak = uspravno ? visina : sirina;
  const long double red = uspravno ? sirina : visina;
  return {{korak * put.x, korak * put.y}, {red * dolje.x, red * dolje.y}, put};
}

// The carriage-return point, fixed where the pen stands before a label or CP moves it.
TTacka Povratak(TPloter& p) {
  if (p.povratakNaPeru) {
    p.povratak = p.pozicija;
    p.povratakNaPeru = false;
  }
  return p.povratak;
}

// The pen past a label or by CP: a pen-up move that draws nothing and stores nothing of
// what EP and FP asked for, the carriage-return point left where it was. The line being
// drawn ends only when the pen draws on from there: a pen-up move back to its last
// vertex goes on with it, as it did before the label.
void PomjeriNatpisom(TPloter& p, TTacka cilj) {
  if (cilj == p.pozicija) return;
  if (p.poligon) {
    const bool spusteno = std::exchange(p.spusteno, false);
    DodajUBafer(p, cilj);
    p.spusteno = spusteno;
  } else {
    p.pisac.PomakniPriCrtanju(NaPapir(p, cilj));
  }
  p.pozicija = cilj;
}

// The label's bytes up to its terminator (taken) or the file's end.
std::string ProcitajNatpis(TPloter& p) {
  std::string tekst;
  p.lekser.PreskociTekst(p.terminator, [&](std::string_view dio) { tekst.append(dio); });
  return tekst;
}

// A label at the pen, on the paper as RO turns it.
void Natpis(TPloter& p, std::string tekst) {
  if (tekst.empty()) return;
  const TOblikNatpisa oblik = OblikNatpisa(p);
  const TTacka mjesto = NaPapir(p, p.pozicija);
  const long double ugao = std::atan2(oblik.smjer.y, oblik.smjer.x) + p.rotacija * std::numbers::pi_v<long double> / 180;
  p.pisac.DodajOznaku({std::move(tekst), mjesto.x, mjesto.y, ugao, oblik.visina, oblik.sirina});
}

// After a label the pen stands at the next character's origin where LO puts labels from
// the pen on along the text path, so that the next label goes on from there; else it
// stays where the label began (PCL 5 Technical Reference, part II, 23-65).
void ZavrsiNatpis(TPloter& p, const TPeroNatpisa& pero) {
  const int o = p.ishodiste;
  // LO 21 stands as 1 does.
  const int polozaj = o % 10;
  const bool nastavlja = p.putanja == 0   ? polozaj <= 3
                         : p.putanja == 1 ? polozaj % 3 == 0
                         : p.putanja == 2 ? polozaj >= 7
                                          : polozaj % 3 == 1;
  if (nastavlja) PomjeriNatpisom(p, pero.Pero());
}

void KomandaLB(TPloter& p) {
  const bool prima = p.pisac.PrimaOznake();
  TPeroNatpisa pero(Celija(p), p.pozicija, Povratak(p));
  std::string tekst;
  const bool zavrsen = p.lekser.PreskociTekst(p.terminator, [&](std::string_view dio) {
    pero.Prodji(dio);
    if (prima) tekst.append(dio);
  });
  // DT's mode 0: the terminator is printed, or as a control code does what it does (23-45).
  if (zavrsen && p.terminatorSeIspisuje) {
    const char terminator = static_cast<char>(p.terminator);
    pero.Prodji({&terminator, 1});
  }
  if (prima) Natpis(p, std::move(tekst));
  ZavrsiNatpis(p, pero);
}

// WD writes its text on the plotter's front-panel display, not on the paper: the pen
// stays where it is; the text is kept as a label is.
void KomandaWD(TPloter& p) {
  if (p.pisac.PrimaOznake())
    Natpis(p, ProcitajNatpis(p));
  else
    p.lekser.PreskociTekst(p.terminator, [](std::string_view) {});
}

// BL stores a label for PB, which writes it from where the pen then stands.
void KomandaBL(TPloter& p) { p.baferNatpisa = ProcitajNatpis(p); }

void KomandaPB(TPloter& p) {
  p.lekser.PreskociParametre();
  TPeroNatpisa pero(Celija(p), p.pozicija, Povratak(p));
  pero.Prodji(p.baferNatpisa);
  if (p.pisac.PrimaOznake()) Natpis(p, p.baferNatpisa);
  ZavrsiNatpis(p, pero);
}

// DI and DR run, rise: the labels' direction; without values, along x. Either sets the
// carriage-return point at the pen.
void PostaviSmjer(TPloter& p, bool relativno) {
  long double v[2];
  const int n = Parametri(p, v, 2);
  if (n < 0 || n == 1 || (n == 2 && v[0] == 0 && v[1] == 0)) return;  // no direction: as it was
  p.smjerX = n == 2 ? v[0] : 1;
  p.smjerY = n == 2 ? v[1] : 0;
  p.smjerRelativan = relativno;
  p.povratakNaPeru = true;
}

void KomandaDI(TPloter& p) { PostaviSmjer(p, false); }
void KomandaDR(TPloter& p) { PostaviSmjer(p, true); }

// SI width, height in cm and SR in percent of P2 - P1: the labels' size; SI without
// values the first size, SR without values 0.75 and 1.5 percent.
void PostaviVelicinu(TPloter& p, bool relativno) {
  long double v[2];
  const int n = Parametri(p, v, 2);
  if (n < 0 || n == 1) return;  // half a size: as it was
  constexpr long double SirinaSR = 0.75L, VisinaSR = 1.5L;
  p.sirinaZnaka = n == 2 ? v[0] : relativno ? SirinaSR : PodrazumijevanaSirinaZnaka;
  p.visinaZnaka = n == 2 ? v[1] : relativno ? VisinaSR : PodrazumijevanaVisinaZnaka;
  p.velicinaRelativna = relativno;
}

void KomandaSI(TPloter& p) { PostaviVelicinu(p, false); }
void KomandaSR(TPloter& p) { PostaviVelicinu(p, true); }

// ES width[,height]: extra space between characters in cells and between lines in
// lines; none without values (23-51).
void KomandaES(TPloter& p) {
  long double v[2];
  const int n = Parametri(p, v, 2);
  if (n < 0) return;
  p.razmakZnakova = n > 0 ? v[0] : 0;
  p.razmakRedova = n > 1 ? v[1] : 0;
}

// LO position: where labels stand around the pen, 1 to 9, 11 to 19 or 21, a clamped
// integer; without a value 1. It sets the carriage-return point at the pen (23-62, 23-63).
void KomandaLO(TPloter& p) {
  long double v = 1;
  if (Parametri(p, &v, 1) < 0) return;
  const long double polozaj = std::round(v);
  if (!((polozaj >= 1 && polozaj <= 9) || (polozaj >= 11 && polozaj <= 19) || polozaj == 21)) {
    p.greska = true;
    return;
  }
  p.ishodiste = static_cast<int>(polozaj);
  p.povratakNaPeru = true;
}

// DV path[,line]: the text path, 0 to 3, and the line feed, 0 or 1; without values 0, 0.
// It sets the carriage-return point at the pen (23-46, 23-5).
void KomandaDV(TPloter& p) {
  long double v[2] = {0, 0};
  const int n = Parametri(p, v, 2);
  if (n < 0) return;
  const long double put = n > 0 ? std::round(v[0]) : 0;
  const long double red = n > 1 ? std::round(v[1]) : 0;
  if (!(put >= 0 && put <= 3) || !(red == 0 || red == 1)) {
    p.greska = true;
    return;
  }
  p.putanja = static_cast<int>(put);
  p.obrnutiRedovi = red == 1;
  p.povratakNaPeru = true;
}

// CP spaces,lines: the pen moved pen up by cells along the labels and by lines up;
// without values a carriage return and a line feed (23-24).
void KomandaCP(TPloter& p) {
  long double v[2];
  const int n = Parametri(p, v, 2);
  if (n < 0) return;
  if (n == 1) {
    p.greska = true;
    return;
  }
  const TCelijaNatpisa celija = Celija(p);
  TPeroNatpisa pero(celija, p.pozicija, Povratak(p));
  if (n == 0) {
    pero.Prodji("\r\n");
    PomjeriNatpisom(p, pero.Pero());
    return;
  }
  PomjeriNatpisom(p, {p.pozicija.x + v[0] * celija.korak.x - v[1] * celija.red.x,
                      p.pozicija.y + v[0] * celija.korak.y - v[1] * celija.red.y});
}

// DT t[,mode]: the character right after DT ends labels from now on, printed in mode 0
// (23-44, 23-45); "DT;" gives ETX back, not printed.
void KomandaDT(TPloter& p) {
  const int c = p.lekser.Vidi();
  if (c == ';') {
    p.lekser.Uzmi();
    p.lekser.ZavrsiKomandu();
  }
  p.terminatorSeIspisuje = false;
  if (c == ';' || c == TLekserHpgl::KrajFajla || c == ESC || c == 0 || c == '\n') {
    p.terminator = TLekserHpgl::ETX;
    return;
  }
  p.lekser.Uzmi();
  p.terminator = c;
  long double mod = 1;
  p.terminatorSeIspisuje = p.lekser.Parametar(mod) == TParametar::Broj && mod == 0;
}

// SMc marks points with the character c, "SM;" stops it; nothing of it is a line.
void KomandaSM(TPloter& p) {
  const int c = p.lekser.Vidi();
  if (c == TLekserHpgl::KrajFajla || c == ESC) return;
  p.lekser.Uzmi();
  if (c == ';') p.lekser.ZavrsiKomandu();
}

void KomandaCO(TPloter& p) { p.lekser.PreskociKomentar(); }

void KomandaPG(TPloter& p) {
  SpremiZatrazeniPoligon(p);
  p.pisac.NovaStrana();
}

// PS x[,y]: the page's size, and with it P1 and P2.
void KomandaPS(TPloter& p) {
  long double v[2];
  const int n = Parametri(p, v, 2);
  if (n <= 0) return;
  if (!(v[0] > 0) || (n == 2 && !(v[1] > 0))) {
    p.greska = true;
    return;
  }
  p.okvir = {v[0], n == 2 ? v[1] : p.okvir.y};
  PostaviOkvir(p);
  Preracunaj(p);
}

// Line types and widths, pens, colours, fills, character sets and sizes, windows and
// plot sizes: nothing of them changes a line's place.
void BezUcinka(TPloter&) {}

// ---------------------------------------------------------------- the table

struct TUnos {
  char mnemonik[3];
  TKomanda komanda;
};

constexpr TUnos Unosi[] = {
    {"IN", KomandaIN}, {"DF", KomandaDF}, {"PU", KomandaPU}, {"PD", KomandaPD}, {"PA", KomandaPA},
    {"PR", KomandaPR}, {"PE", KomandaPE}, {"SP", KomandaSP}, {"IP", KomandaIP}, {"IR", KomandaIR},
    {"SC", KomandaSC}, {"RO", KomandaRO}, {"CI", KomandaCI}, {"AA", KomandaAA}, {"AR", KomandaAR},
    {"AT", KomandaAT}, {"RT", KomandaRT}, {"BZ", KomandaBZ}, {"BR", KomandaBR}, {"EA", KomandaEA}, {"RA", KomandaEA}, {"ER", KomandaER},
    {"RR", KomandaER}, {"EW", KomandaEW}, {"WG", KomandaEW}, {"PM", KomandaPM}, {"EP", KomandaEP},
    {"FP", KomandaFP}, {"LB", KomandaLB}, {"BL", KomandaBL}, {"WD", KomandaWD}, {"DT", KomandaDT},
    {"SM", KomandaSM}, {"CO", KomandaCO}, {"PG", KomandaPG}, {"FR", KomandaPG},
    {"LT", BezUcinka}, {"PW", BezUcinka}, {"PC", BezUcinka}, {"NP", BezUcinka}, {"FT", BezUcinka},
    {"LA", BezUcinka}, {"VS", BezUcinka}, {"CT", KomandaCT}, {"WU", BezUcinka}, {"SV", BezUcinka},
    {"TR", BezUcinka}, {"MC", BezUcinka}, {"CR", BezUcinka}, {"UL", BezUcinka}, {"RF", BezUcinka},
    {"AC", BezUcinka}, {"SI", KomandaSI}, {"SR", KomandaSR}, {"SL", BezUcinka}, {"DI", KomandaDI},
    {"DR", KomandaDR}, {"CS", BezUcinka}, {"CA", BezUcinka}, {"SS", BezUcinka}, {"SA", BezUcinka},
    {"SD", BezUcinka}, {"AD", BezUcinka}, {"LO", KomandaLO}, {"CP", KomandaCP}, {"ES", KomandaES},
    {"DV", KomandaDV}, {"LM", BezUcinka}, {"PB", KomandaPB}, {"BP", BezUcinka}, {"PS", KomandaPS},
    {"IW", BezUcinka}, {"QL", BezUcinka}, {"MG", BezUcinka}, {"NR", BezUcinka},
    {"TL", KomandaTL}, {"XT", KomandaXT}, {"YT", KomandaYT}, {"UC", BezUcinka}, {"DL", BezUcinka},
    {"EC", BezUcinka}, {"OP", BezUcinka}, {"OW", BezUcinka}, {"OI", BezUcinka}, {"OS", BezUcinka},
};

// Every other mnemonic is passed over with its parameters.
constexpr std::array<TKomanda, BrojMnemonika> NapraviTabelu() {
  std::array<TKomanda, BrojMnemonika> tabela{};
  for (const TUnos& u : Unosi) tabela[static_cast<std::size_t>(Mnemonik(u.mnemonik))] = u.komanda;
  return tabela;
}
constexpr std::array<TKomanda, BrojMnemonika> Komande = NapraviTabelu();

}  // namespace

bool JeKomandaHpgl(TMnemonik m) { return m >= 0 && m < BrojMnemonika && Komande[static_cast<std::size_t>(m)] != nullptr; }

bool ProtumaciHpgl(TLekserHpgl& lekser, TPisacLinija& pisac) {
  TTumacHpgl tumac(lekser, pisac);
  for (;;) {
    const TMnemonik m = lekser.SljedecaKomanda();
    if (m == NemaKomande) break;
    tumac.Izvrsi(m);
  }
  tumac.ZavrsiCrtez();
  return tumac.Greska();
}

// ---------------------------------------------------------------- a plot in parts

namespace {

using ::IstiBitovi;  // of one value, beside the points' and the arrays' below
bool IstiBitovi(TTacka a, TTacka b) { return IstiBitovi(a.x, b.x) && IstiBitovi(a.y, b.y); }
template <std::size_t N>
bool IstiBitovi(const std::array<long double, N>& a, const std::array<long double, N>& b) {
  for (std::size_t i = 0; i < N; ++i)
    if (!IstiBitovi(a[i], b[i])) return false;
  return true;
}

bool IstiBafer(const std::vector<TPodpoligon>& a, const std::vector<TPodpoligon>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].size() != b[i].size()) return false;
    for (std::size_t j = 0; j < a[i].size(); ++j)
      if (!IstiBitovi(a[i][j].tacka, b[i][j].tacka) || a[i][j].spusteno != b[i][j].spusteno) return false;
  }
  return true;
}

// The polygon buffers of two plotters, the same. Circles and arcs waiting in it are not
// compared: buffers that hold any differ.
bool IstiPoligon(const TStanjePlotera& a, const TStanjePlotera& b) {
  return IstiBafer(a.bafer, b.bafer) && a.krugoviUBaferu.empty() && b.krugoviUBaferu.empty() &&
         a.tetiveUBaferu.empty() && b.tetiveUBaferu.empty() && a.noviPodpoligon == b.noviPodpoligon &&
         a.spremljeno == b.spremljeno;
}

// The carriage-return point of a plotter: a point fixed at the pen is the pen.
TTacka PovratakStanja(const TStanjePlotera& s) { return s.povratakNaPeru ? s.pozicija : s.povratak; }

// Two plotters that draw the same from here on, given the same bytes; a buffer one of
// them does not know is left to be told once it is known.
bool IstiPloter(const TStanjePlotera& a, const TStanjePlotera& b) {
  return a.spusteno == b.spusteno && a.apsolutno == b.apsolutno && IstiBitovi(a.pozicija, b.pozicija) &&
         a.rotacija == b.rotacija && IstiBitovi(a.okvir, b.okvir) && IstiBitovi(a.P1, b.P1) &&
         IstiBitovi(a.P2, b.P2) && a.skala == b.skala && IstiBitovi(a.sc, b.sc) && IstiBitovi(a.lijevo, b.lijevo) &&
         IstiBitovi(a.dolje, b.dolje) && IstiBitovi(a.kx, b.kx) && IstiBitovi(a.ky, b.ky) &&
         IstiBitovi(a.ox, b.ox) && IstiBitovi(a.oy, b.oy) && a.odstupanjeTetive == b.odstupanjeTetive &&
         IstiBitovi(a.crticaGore, b.crticaGore) && IstiBitovi(a.crticaDolje, b.crticaDolje) &&
         a.poligon == b.poligon && (a.baferNepoznat || b.baferNepoznat || IstiPoligon(a, b)) &&
         a.trazeno == b.trazeno &&
         a.terminator == b.terminator && IstiBitovi(a.smjerX, b.smjerX) && IstiBitovi(a.smjerY, b.smjerY) &&
         a.smjerRelativan == b.smjerRelativan && IstiBitovi(a.sirinaZnaka, b.sirinaZnaka) &&
         IstiBitovi(a.visinaZnaka, b.visinaZnaka) && a.velicinaRelativna == b.velicinaRelativna &&
         a.baferNatpisa == b.baferNatpisa && IstiBitovi(a.posljednjiOblik, b.posljednjiOblik) &&
         a.terminatorSeIspisuje == b.terminatorSeIspisuje && IstiBitovi(a.razmakZnakova, b.razmakZnakova) &&
         IstiBitovi(a.razmakRedova, b.razmakRedova) && a.ishodiste == b.ishodiste && a.putanja == b.putanja &&
         a.obrnutiRedovi == b.obrnutiRedovi &&
         IstiBitovi(PovratakStanja(a), PovratakStanja(b));
}

}  // namespace

// The last circle or wedge counts only while the writer's shapes are as after it: else
// it is kept as none, which no shape's description matches (each begins with its
// command's number).
struct TTumacHpgl::TStanje {
  TStanjePlotera ploter;
  TLekserHpgl::TStanje lekser;
  bool slobodan;
};

TTumacHpgl::TTumacHpgl(TLekserHpgl& lekser, TPisacLinija& pisac) : p_(std::make_unique<TPloter>(lekser, pisac)) {}

TTumacHpgl::TTumacHpgl(const TStanje& pocetak, TLekserHpgl& lekser, TPisacLinija& pisac)
    : p_(std::make_unique<TPloter>(pocetak.ploter, lekser, pisac)) {
  p_->greska = false;
  p_->stanjePoslijeOblika = pisac.StanjeOblika();
  if (p_->poligon) return;
  IsprazniBafer(*p_);
  p_->baferNepoznat = true;
}

bool TTumacHpgl::SpremioNepoznatBafer() const { return p_->nepoznatiBaferSpremljen; }

void TTumacHpgl::ZnajBafer(const TStanje& istina) {
  if (!p_->baferNepoznat) return;
  const TStanjePlotera& t = istina.ploter;
  p_->bafer = t.bafer;
  p_->krugoviUBaferu = t.krugoviUBaferu;
  p_->tetiveUBaferu = t.tetiveUBaferu;
  p_->noviPodpoligon = t.noviPodpoligon;
  p_->spremljeno = t.spremljeno;
  p_->baferNepoznat = false;
}

TTumacHpgl::~TTumacHpgl() = default;

void TTumacHpgl::Izvrsi(TMnemonik m) {
  if (JeKomandaHpgl(m)) Komande[static_cast<std::size_t>(m)](*p_);
}

void TTumacHpgl::ZavrsiCrtez() {
  SpremiZatrazeniPoligon(*p_);
  // A buffer of a hundred million points takes the system 0.4 s to give back at once.
  for (TPodpoligon& podpoligon : p_->bafer) podpoligon.Oslobodi([this] { p_->lekser.PitajNapredak(); });
}

bool TTumacHpgl::Greska() const { return p_->greska; }

std::shared_ptr<const TTumacHpgl::TStanje> TTumacHpgl::Stanje() const {
  auto stanje = std::make_shared<TStanje>(TStanje{*p_, p_->lekser.Stanje(), p_->pisac.Slobodan()});
  if (p_->stanjePoslijeOblika != p_->pisac.StanjeOblika()) stanje->ploter.posljednjiOblik = {};
  stanje->ploter.stanjePoslijeOblika = 0;
  return stanje;
}

bool TTumacHpgl::Isto(const TStanje& a, const TStanje& b) {
  return a.slobodan && b.slobodan && a.lekser == b.lekser && IstiPloter(a.ploter, b.ploter);
}
