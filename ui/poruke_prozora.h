// The window's messages: the reader's three operations and the error box that
// reports an error ending an event handler.
#pragma once

#include <string>

#include "core/osnova/poruke.h"

class QWidget;

class TPorukeProzora : public TPoruke {
 public:
  // The error box: captioned "Plavora", the error's text followed by ".", the
  // error icon and an OK button; returns when it is closed.
  virtual void PrikaziGresku(const std::string& tekst) = 0;
};

// The same as modal message boxes.
class TOkviriPoruka final : public TPorukeProzora {
 public:
  // `vlasnik` owns the boxes that disable the program's window while they are open.
  explicit TOkviriPoruka(QWidget* vlasnik) : vlasnik_(vlasnik) {}

  void MessageBeep(unsigned vrsta) override;
  // Centred on the screen, captioned with the program's file name.
  void PrikaziPoruku(const std::string& tekst) override;
  void PrikaziOkvir(const std::string& tekst, const std::string& naslov, unsigned zastavice) override;
  void PrikaziGresku(const std::string& tekst) override;

 private:
  QWidget* vlasnik_;
};
