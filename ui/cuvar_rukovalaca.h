// One event handler at a time. A handler's modal box runs an event loop of its own, in
// which the window's events go on arriving; a handler started from there would run
// inside the one whose box is open, over its half-done state: a resize during the
// load's warning box drew the half-read store, and a resize during the error box of a
// resize opened one more box, and so on until the stack ran out. TCuvarRukovalaca
// holds what arrives meanwhile: a re-fit is kept once however often it is asked for,
// any other handler waits in its turn, and they run as soon as the running one returns.
#pragma once

#include <deque>
#include <functional>

class TCuvarRukovalaca {
 public:
  using TRukovalac = std::function<void()>;

  // Runs `rukovalac` now, or after the handler that is running.
  void Pokreni(TRukovalac rukovalac);
  // The same for the re-fit of the picture, which is held once only: asked for again
  // before it ran, it still runs once, at its first turn.
  void PokreniPrilagodjavanje(TRukovalac prilagodi);

 private:
  bool radi_ = false;
  bool prilagodjavanjeCeka_ = false;
  std::deque<TRukovalac> cekaju_;
};
