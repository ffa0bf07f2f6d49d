// The lines of an HP-GL plot into the store: pen-down runs and shapes, every line and
// vertex of them, pages side by side, and the shift to 0 at the end.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "core/citaci/hpgl_geometrija.h"
#include "core/citaci/hpgl_priprema.h"
#include "core/skladiste/linije.h"
#include "core/skladiste/okvir.h"
#include "core/skladiste/oznake.h"

// The points of a run of pen-down moves: broj of them in xs, ys. A run a helper read
// ahead comes with its extent, and absolute points may be left in `odlozeni` for a helper
// to copy into the line, which then only takes their room at once.
struct TTackeNiza {
  const std::int32_t* xs;
  const std::int32_t* ys;
  std::size_t broj;
  const TNizParova* niz = nullptr;
  std::vector<TPrepisTjemena>* odlozeni = nullptr;
};

// Where a writer begins: at the plot's start, or somewhere in its middle, as a part of a
// plot read side by side with the parts before it. A part goes on with the page the part
// before it ended on, and starts with no line being drawn.
enum class TPocetakPisanja { Crtez, Nastavak };

// Points are rounded to the nearest plotter unit, an exact half to the even one; a
// point outside 32 bits is "Range check error". A finished line that a cutter ran on
// over its start (NadjiPreklop) is closed where it returned. The store is reached only
// through DodajLinijuBezGranica, DodajTjeme and DodajTjemena, the room a shape takes
// at once through PripremiMjesta, for the vertices left to a helper through the room
// UzmiMjesta gives, and for an overcut through the line.
class TPisacLinija {
 public:
  explicit TPisacLinija(TSkladiste& s, TPocetakPisanja pocetak = TPocetakPisanja::Crtez);

  // A pen-down move: it continues the line being drawn, or starts one at `od`; its end
  // is the next vertex, also when it stays on its rounded point.
  void Povuci(TTacka od, TTacka doTacke);
  // The same in whole plotter units, as most plots give them.
  void Povuci(std::int64_t odX, std::int64_t odY, std::int64_t doX, std::int64_t doY);
  // Pen-down moves from (x, y) through the points of `tacke`, each relative to the one
  // before when `relativno`; (x, y) ends at the last.
  void PovuciNiz(std::int64_t& x, std::int64_t& y, const TTackeNiza& tacke, bool relativno);
  // A pen-up move: the line being drawn ends unless the pen stays where it was.
  void Pomakni(TTacka doTacke);
  // A pen-up move that the line being drawn hears of only when the pen next draws: a
  // label's, so that a pen-up move right after it decides alone, as it would without the
  // label, whether the line goes on.
  void PomakniPriCrtanju(TTacka doTacke) {
    odlozen_ = otvorena_;
    odlozeni_ = doTacke;
  }
  // The pen goes up: a line back at its start is finished, so that the next stroke
  // from there is a line of its own.
  void Podigni();
  // The line being drawn ends: a pen change, a shape, a reset.
  void Prekini() { otvorena_ = false; }
  // Whether a line is being drawn: a pen-up move that stays on its last vertex keeps it.
  bool Otvorena() const { return otvorena_; }
  // `broj` pen-down moves, each to a point that rounds to the last vertex, as Povuci
  // makes them, without the points themselves.
  void PonoviTjeme(std::size_t broj);
  // Changes whenever the shapes DodajOblike compares with change: the same shapes
  // again while it has not changed are not stored.
  std::uint64_t StanjeOblika() const { return stanjeOblika_; }
  // Closed shapes, each a line of its own. The same shapes again right after them
  // (a shape filled, then edged) are not stored twice. A shape may hold as many points
  // as the plot's bytes: `pitajNapredak` is called every so many of them rounded and
  // stored.
  void DodajOblike(const std::vector<std::vector<TTacka>>& oblici, std::function<void()> pitajNapredak = {});
  // The next page: what follows is drawn beside what came before.
  void NovaStrana();
  // Labels go to `oznake`, on the page being drawn, moved with it by Zavrsi; without
  // them (nullptr, the default) the plot's labels are passed over.
  void PostaviOznake(TOznake* oznake) { oznake_ = oznake; }
  bool PrimaOznake() const { return oznake_ != nullptr; }
  void DodajOznaku(TOznaka oznaka);
  // Lays the pages side by side, bottoms aligned, and shifts the drawing so that its
  // smallest x and y become 0; sets MaxX and MaxY. A drawing wider or taller than
  // 32 bits is "Range check error". The load's progress is asked with `pitajNapredak`
  // while long lines take their vertices into the pieces they moved to.
  void Zavrsi(const std::function<void()>& pitajNapredak = {});

  // ---- A plot read in parts: each part's writer fills a store of its own.
  // No line is being drawn and no shapes are remembered: what a part's writer starts with.
  bool Slobodan() const { return !otvorena_ && posljednjiOblici_.empty(); }
  // Nothing written yet: no line, no label, no page.
  bool Prazan() const { return s_.BrojLinija == 0 && strane_.size() == 1 && straneOznaka_.empty(); }
  // Whether the page at hand holds lines: nothing when it is the page a part went on
  // with and the part has drawn none on it, so that it holds what the part before left.
  std::optional<bool> StranaImaLinija() const;
  // A part began a page before it drew a line on the page it went on with, as if that
  // page held lines: right only where it did.
  bool PretpostavioStranu() const { return pretpostavljenaStrana_; }
  // Whether the page a part went on with held lines when the part began, once that is
  // known: a page the part begins later, before a line of its own, follows it.
  void ZnajStranu(bool imaLinija) { stranaPrije_ = imaLinija; }
  // The last line is done with: nothing more comes to it.
  void ZavrsiPosljednjuLiniju() { ZavrsiLiniju(); }
  // Takes the pages and labels of the part `dio`, whose lines the store has taken after
  // its own, from line `prvaLinija` on; the part's labels are moved.
  void Pripoji(TPisacLinija& dio, int prvaLinija);

 private:
  using TTackaI = std::pair<std::int32_t, std::int32_t>;
  struct TStrana {
    int prvaLinija;
    TOkvir okvir;
    bool skracena = false;  // a line lost its overcut: the extent is taken anew
  };

  void NovaLinija(TTackaI a);
  void ZavrsiLiniju();
  void SkiniPreklop(int linija);
  void DodajTjeme(TTackaI b);
  void ProsiriStranu(TTackaI t);
  void PomakniOdlozeno() {
    if (odlozen_) Pomakni(odlozeni_);
  }

  TSkladiste& s_;
  bool otvorena_ = false;  // the last line goes on with the next pen-down move
  bool odlozen_ = false;   // PomakniPriCrtanju's move, not yet made
  TTacka odlozeni_;
  TTackaI prvo_{};         // first and last vertex of that line
  TTackaI kraj_{};
  int nezavrsena_ = 0;         // the last line, while its overcut was not looked for
  bool odlozena_ = false;      // some of its vertices are left to a helper
  std::vector<int> odlozene_;  // finished lines whose overcut is looked for once helpers are done
  std::vector<TStrana> strane_{TStrana{1, {0, 0, 0, 0}}};
  std::vector<std::vector<TTackaI>> posljednjiOblici_;  // while they are the last lines stored
  std::uint64_t stanjeOblika_ = 0;                      // StanjeOblika
  bool pretpostavljenaStrana_ = false;                  // PretpostavioStranu
  std::optional<bool> stranaPrije_;                     // ZnajStranu
  TOznake* oznake_ = nullptr;
  std::vector<std::size_t> straneOznaka_;  // the page of each label, an index of strane_
};
