// The HP-GL interpreter: runs the commands the lexer finds on one plotter's state
// and hands the lines it draws to the line writer.
#pragma once

#include <memory>

#include "core/citaci/hpgl_lekser.h"
#include "core/citaci/hpgl_pisac.h"

struct TPloter;

// Runs the plot to its end, or until the store is full. True when a command could not
// be taken (an odd number of coordinates, a letter where a number must stand, a value
// the command does not accept): it was skipped as a plotter skips it.
bool ProtumaciHpgl(TLekserHpgl& lekser, TPisacLinija& pisac);

// Whether the reader knows the mnemonic, as a command that draws or as one it passes
// over on purpose.
bool JeKomandaHpgl(TMnemonik m);

// One plotter running commands one at a time, as ProtumaciHpgl runs them, for a plot
// read in parts side by side: each part's plotter starts in a state taken from another
// and keeps what it draws apart; the state where a part ends tells whether the next
// part began in it.
class TTumacHpgl {
 public:
  // What of a plotter, its lexer and its writer bears on what the rest of the plot
  // draws from the place the lexer stands.
  struct TStanje;

  // A plotter as after IN.
  TTumacHpgl(TLekserHpgl& lekser, TPisacLinija& pisac);
  // A plotter in the state `pocetak`, drawing with a writer that starts a part
  // (TPocetakPisanja::Nastavak); no command yet has failed.
  TTumacHpgl(const TStanje& pocetak, TLekserHpgl& lekser, TPisacLinija& pisac);
  ~TTumacHpgl();
  TTumacHpgl(const TTumacHpgl&) = delete;
  TTumacHpgl& operator=(const TTumacHpgl&) = delete;

  // Runs the command whose mnemonic the lexer has just given.
  void Izvrsi(TMnemonik m);
  // After the last command: what EP or FP asked for is stored.
  void ZavrsiCrtez();
  // Whether a command could not be taken.
  bool Greska() const;

  std::shared_ptr<const TStanje> Stanje() const;
  // A plotter started in a state knows nothing of the polygon buffer (when not in
  // polygon mode) until IN, DF or PM0 empties it: whether EP or FP stored it meanwhile,
  // and the buffer it is, once known.
  bool SpremioNepoznatBafer() const;
  void ZnajBafer(const TStanje& istina);
  // Whether two states draw the same from here on: equal plotters, lexers at the same
  // place in the same mode, and both writers Slobodan.
  static bool Isto(const TStanje& a, const TStanje& b);

 private:
  std::unique_ptr<TPloter> p_;
};
