// The pen's way through an HP-GL label: the plotter draws each character in its cell
// and moves the pen on to the next character's origin; the control codes of the text
// move it too.
#pragma once

#include <string_view>

#include "core/citaci/hpgl_geometrija.h"

// The character cell of the labels in plotter units: `korak` from one character's
// origin to the next, `red` one line feed, `smjer` the way the characters follow each
// other as a unit vector.
struct TCelijaNatpisa {
  TTacka korak;
  TTacka red;
  TTacka smjer;
};

// The pen through the text of one label, from `pero`; a carriage return takes it back
// along its line to the margin through `povratak`, the carriage-return point.
class TPeroNatpisa {
 public:
  TPeroNatpisa(const TCelijaNatpisa& celija, TTacka pero, TTacka povratak);
  // The text's next bytes, in order.
  void Prodji(std::string_view tekst);
  // Where the pen stands after the text so far.
  TTacka Pero() const;

 private:
  void ProdjiZnak(unsigned char c);

  TCelijaNatpisa celija_;
  TTacka pocetak_;
  TTacka doMargine_;             // from the start back to the margin, along the line
  bool naMargini_ = false;       // a carriage return came: the cells count from the margin
  long double znakova_ = 0;      // cells along the line since the start or the margin
  long double redova_ = 0;       // lines down since the start
};
