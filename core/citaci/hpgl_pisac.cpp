#include "core/citaci/hpgl_pisac.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>

#include "core/osnova/aritmetika.h"
#include "core/osnova/greske.h"
#include "core/osnova/napredak.h"

namespace {

// The points DodajOblike rounds or stores between two questions of the progress.
constexpr std::uint64_t TackiPoNapretku = 1 << 16;

// Pages lie 1 cm apart.
constexpr std::int64_t RazmakStrana = 400;

constexpr std::int64_t Najveci32 = std::numeric_limits<std::int32_t>::max();

bool UOpsegu(long double v) { return v > -2147483648.5L && v < 2147483647.5L; }

// The nearest plotter unit; whole numbers, the usual case, without the general rounding.
std::int32_t UJedinice(long double v) {
  if (!UOpsegu(v)) BaciGreskuOpsega();
  const auto cijeli = static_cast<std::int32_t>(v);
  return static_cast<long double>(cijeli) == v ? cijeli : Zaokruzi(v);
}

std::pair<std::int32_t, std::int32_t> UJedinice(TTacka t) { return {UJedinice(t.x), UJedinice(t.y)}; }

std::pair<std::int32_t, std::int32_t> UJedinice(std::int64_t x, std::int64_t y) { return {SuziNa32(x), SuziNa32(y)}; }

}  // namespace

// A part's first page is the one the part before ended on (line 0 stands for it), its
// extent only what the part adds; the shapes' state starts at 1, so that a plotter that
// goes on where its shapes were stored last finds them unchanged.
TPisacLinija::TPisacLinija(TSkladiste& s, TPocetakPisanja pocetak) : s_(s) {
  if (pocetak == TPocetakPisanja::Crtez) return;
  strane_.front() = TStrana{0, TOkvir{}};
  stanjeOblika_ = 1;
}

// Every pen-down move is a vertex, as every PD record is, also one that stays where it
// is (a dot); a stroke goes on from where the open line ends.
void TPisacLinija::Povuci(TTacka od, TTacka doTacke) {
  PomakniOdlozeno();
  const TTackaI b = UJedinice(doTacke);
  if (!otvorena_) NovaLinija(UJedinice(od));
  DodajTjeme(b);
}

void TPisacLinija::Povuci(std::int64_t odX, std::int64_t odY, std::int64_t doX, std::int64_t doY) {
  PomakniOdlozeno();
  const TTackaI b = UJedinice(doX, doY);
  if (!otvorena_) NovaLinija(UJedinice(odX, odY));
  DodajTjeme(b);
}

void TPisacLinija::PovuciNiz(std::int64_t& x, std::int64_t& y, const TTackeNiza& tacke, bool relativno) {
  PomakniOdlozeno();
  const std::int32_t* const xs = tacke.xs;
  const std::int32_t* const ys = tacke.ys;
  const std::size_t broj = tacke.broj;
  std::size_t i = 0;
  const auto Sljedeca = [&] {
    std::int64_t nx = xs[i];
    std::int64_t ny = ys[i];
    if (relativno) {
      nx += x;
      ny += y;
    }
    return std::pair{nx, ny};
  };
  // The first move may start a line; the ones after it go on with it.
  for (; i < broj && !otvorena_; ++i) {
    const auto [nx, ny] = Sljedeca();
    Povuci(x, y, nx, ny);
    x = nx;
    y = ny;
  }
  if (i == broj) return;
  // The moves go into the line a batch at a time, with the page's extent taken over the
  // batch; absolute points go in straight from where they lie, or are left to a helper.
  constexpr std::size_t Serija = 512;
  constexpr std::size_t KratkiNiz = 16;
  std::int32_t bx[Serija];
  std::int32_t by[Serija];
  TStrana& strana = strane_.back();
  const bool odlozeno = !relativno && tacke.odlozeni != nullptr;
  while (i < broj) {
    const std::size_t k = std::min<std::size_t>(broj - i, odlozeno ? std::numeric_limits<int>::max() : Serija);
    const std::int32_t* px = xs + i;
    const std::int32_t* py = ys + i;
    if (relativno) {
      for (std::size_t j = 0; j < k; ++j) {
        x += px[j];
        y += py[j];
        bx[j] = SuziNa32(x);
        by[j] = SuziNa32(y);
      }
      px = bx;
      py = by;
    } else {
      x = px[k - 1];
      y = py[k - 1];
    }
    if (tacke.niz != nullptr && !relativno && i + k == broj) {
      // The rest of the run: its extent covers it, and the moves before it are in the
      // page's extent already.
      strana.okvir.Prosiri(tacke.niz->okvir);
    } else if (k < KratkiNiz) {
      // A short run, as a plot of many small shapes gives: the call into the vector
      // loop and the copy of its result back cost more than the vertices themselves.
      for (std::size_t j = 0; j < k; ++j) strana.okvir.Prosiri(px[j], py[j]);
    } else {
      strana.okvir.Prosiri(px, py, k);
    }
    if (odlozeno) {
      odlozena_ = true;
      const auto [lx, ly] = s_.UzmiMjesta(static_cast<int>(k));
      tacke.odlozeni->push_back({lx, ly, px, py, nullptr, k});
    } else {
      s_.DodajTjemena(px, py, static_cast<int>(k));
    }
    kraj_ = {px[k - 1], py[k - 1]};
    i += k;
  }
}

void TPisacLinija::Pomakni(TTacka doTacke) {
  odlozen_ = false;
  if (otvorena_ && (!UOpsegu(doTacke.x) || !UOpsegu(doTacke.y) || UJedinice(doTacke) != kraj_))
    otvorena_ = false;
}

void TPisacLinija::Podigni() {
  if (!otvorena_) return;
  if (s_.Linija(s_.BrojLinija).BrojTjemena > 2 && kraj_ == prvo_) otvorena_ = false;
}

void TPisacLinija::DodajOblike(const std::vector<std::vector<TTacka>>& oblici, std::function<void()> pitajNapredak) {
  otvorena_ = false;
  TBrojacNapretka napredak(std::move(pitajNapredak), TackiPoNapretku);
  std::vector<std::vector<TTackaI>> novi;
  for (const auto& oblik : oblici) {
    std::vector<TTackaI> tacke;
    tacke.reserve(oblik.size() + 1);  // grown, a huge shape would be copied between two questions
    for (const TTacka& t : oblik) {
      const TTackaI ti = UJedinice(t);
      if (tacke.empty() || tacke.back() != ti) tacke.push_back(ti);
      napredak.Broji();
    }
    if (tacke.size() < 2) continue;  // a shape shrunk to a point has nothing to measure
    if (tacke.back() != tacke.front()) tacke.push_back(tacke.front());
    novi.push_back(std::move(tacke));
  }
  if (novi.empty() || novi == posljednjiOblici_) return;
  for (const auto& tacke : novi) {
    NovaLinija(tacke.front());
    s_.PripremiMjesta(static_cast<std::int64_t>(tacke.size()) - 1);
    for (std::size_t i = 1; i < tacke.size(); ++i) {
      DodajTjeme(tacke[i]);
      napredak.Broji();
    }
  }
  otvorena_ = false;
  posljednjiOblici_ = std::move(novi);
  ++stanjeOblika_;
}

void TPisacLinija::PonoviTjeme(std::size_t broj) {
  PomakniOdlozeno();
  for (; broj > 0; --broj) {
    if (!otvorena_) NovaLinija(kraj_);
    DodajTjeme(kraj_);
  }
}

void TPisacLinija::NovaStrana() {
  otvorena_ = false;
  // A part's first page that it drew nothing on yet holds what the page it goes on with
  // held: told, or taken to have lines until it is told.
  std::optional<bool> imaLinija = StranaImaLinija();
  if (!imaLinija) imaLinija = stranaPrije_;
  if (!imaLinija) {
    pretpostavljenaStrana_ = true;
    imaLinija = true;
  }
  if (*imaLinija) strane_.push_back(TStrana{s_.BrojLinija + 1, {0, 0, 0, 0}});
}

void TPisacLinija::NovaLinija(TTackaI a) {
  ZavrsiLiniju();
  s_.DodajLinijuBezGranica(a.first, a.second);
  nezavrsena_ = s_.BrojLinija;
  odlozena_ = false;
  TStrana& strana = strane_.back();
  if (s_.BrojLinija == strana.prvaLinija) strana.okvir = TOkvir{a.first, a.second, a.first, a.second};
  ProsiriStranu(a);
  prvo_ = kraj_ = a;
  otvorena_ = true;
  posljednjiOblici_.clear();
  ++stanjeOblika_;
}

// The store's last line is done with: a line that ends on its first vertex has no
// overcut; one whose vertices a helper still copies is looked at when helpers are done.
void TPisacLinija::ZavrsiLiniju() {
  const int i = std::exchange(nezavrsena_, 0);
  if (i == 0 || kraj_ == prvo_) return;
  if (odlozena_)
    odlozene_.push_back(i);
  else
    SkiniPreklop(i);
}

void TPisacLinija::SkiniPreklop(int i) {
  const TLinija& linija = s_.Linija(i);
  const auto petlja =
      NadjiPreklop(linija.X.Podaci(), linija.Y.Podaci(), static_cast<std::size_t>(linija.BrojTjemena));
  if (!petlja) return;
  const auto [od, doTjemena] = *petlja;
  s_.ZadrziTjemena(i, static_cast<int>(od), static_cast<int>(doTjemena));
  const auto strana = std::upper_bound(strane_.begin(), strane_.end(), i,
                                       [](int l, const TStrana& t) { return l < t.prvaLinija; });
  std::prev(strana)->skracena = true;
}

// Inline: nearly every pair of a plot comes through here.
inline void TPisacLinija::DodajTjeme(TTackaI b) {
  s_.DodajTjeme(b.first, b.second);
  ProsiriStranu(b);
  kraj_ = b;
}

inline void TPisacLinija::ProsiriStranu(TTackaI t) {
  strane_.back().okvir.Prosiri(t.first, t.second);
}

void TPisacLinija::DodajOznaku(TOznaka oznaka) {
  oznake_->push_back(std::move(oznaka));
  straneOznaka_.push_back(strane_.size() - 1);
}

std::optional<bool> TPisacLinija::StranaImaLinija() const {
  const int prva = strane_.back().prvaLinija;
  if (prva == 0 && s_.BrojLinija == 0) return std::nullopt;
  return s_.BrojLinija >= prva;
}

// The part's first page goes on with the page at hand: its extent joins the page's, or
// is the page's where the page held no line yet, as the page's first line sets it.
void TPisacLinija::Pripoji(TPisacLinija& dio, int prvaLinija) {
  const std::size_t prvaStrana = strane_.size() - 1;
  for (const TStrana& strana : dio.strane_) {
    if (strana.prvaLinija != 0) {
      strane_.push_back({prvaLinija - 1 + strana.prvaLinija, strana.okvir, strana.skracena});
      continue;
    }
    if (strana.okvir.Prazan()) continue;
    TStrana& tekuca = strane_.back();
    if (prvaLinija - 1 >= tekuca.prvaLinija)
      tekuca.okvir.Prosiri(strana.okvir);
    else
      tekuca.okvir = strana.okvir;
    tekuca.skracena = tekuca.skracena || strana.skracena;
  }
  if (!oznake_ || !dio.oznake_) return;
  for (std::size_t k = 0; k < dio.oznake_->size(); ++k) {
    oznake_->push_back(std::move((*dio.oznake_)[k]));
    straneOznaka_.push_back(prvaStrana + dio.straneOznaka_[k]);
  }
  dio.oznake_->clear();
}

void TPisacLinija::Zavrsi(const std::function<void()>& pitajNapredak) {
  // The helpers have copied every run: lines that moved meanwhile take theirs along.
  s_.DovrsiPremjestanja(pitajNapredak);
  s_.MaxX = 0;
  s_.MaxY = 0;
  // Labels belong to a drawing: a plot without lines keeps none.
  if (s_.BrojLinija == 0 && oznake_) oznake_->clear();
  if (s_.BrojLinija == 0) return;
  ZavrsiLiniju();
  for (const int i : odlozene_) SkiniPreklop(i);
  if (s_.BrojLinija < strane_.back().prvaLinija) strane_.pop_back();
  for (std::size_t k = 0; k < strane_.size(); ++k) {
    if (!strane_[k].skracena) continue;
    const int kraj = k + 1 < strane_.size() ? strane_[k + 1].prvaLinija : s_.BrojLinija + 1;
    TOkvir okvir;
    for (int i = strane_[k].prvaLinija; i < kraj; ++i) {
      const TLinija& linija = s_.Linija(i);
      okvir.Prosiri(linija.X.Podaci(), linija.Y.Podaci(), static_cast<std::size_t>(linija.BrojTjemena));
    }
    strane_[k].okvir = okvir;
  }
  // The extent first: a drawing that does not fit is refused before anything moves.
  std::int64_t sirina = -RazmakStrana;
  std::int64_t visina = 0;
  for (const TStrana& strana : strane_) {
    sirina += std::int64_t{strana.okvir.maxX} - strana.okvir.minX + RazmakStrana;
    visina = std::max(visina, std::int64_t{strana.okvir.maxY} - strana.okvir.minY);
  }
  if (sirina > Najveci32 || visina > Najveci32) BaciGreskuOpsega();
  // Each page's shift, by which every line of the page moves.
  std::vector<std::pair<std::int64_t, std::int64_t>> pomaci;
  std::int64_t lijevo = 0;
  for (const TStrana& strana : strane_) {
    pomaci.emplace_back(lijevo - strana.okvir.minX, -std::int64_t{strana.okvir.minY});
    lijevo += std::int64_t{strana.okvir.maxX} - strana.okvir.minX + RazmakStrana;
  }
  std::vector<TSkladiste::TPomak> pomaciLinija;
  for (std::size_t k = 0; k < strane_.size(); ++k)
    pomaciLinija.push_back({strane_[k].prvaLinija, pomaci[k].first, pomaci[k].second});
  s_.PomjeriLinije(pomaciLinija);
  s_.MaxX = static_cast<std::int32_t>(sirina);
  s_.MaxY = static_cast<std::int32_t>(visina);
  // Each label moves with its page; a page left without lines leaves its labels out.
  if (!oznake_) return;
  TOznake premjestene;
  for (std::size_t k = 0; k < oznake_->size(); ++k) {
    const std::size_t strana = straneOznaka_[k];
    if (strana >= pomaci.size()) continue;
    TOznaka o = std::move((*oznake_)[k]);
    o.X += static_cast<long double>(pomaci[strana].first);
    o.Y += static_cast<long double>(pomaci[strana].second);
    premjestene.push_back(std::move(o));
  }
  *oznake_ = std::move(premjestene);
}
