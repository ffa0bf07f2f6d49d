#include "core/citaci/hpgl_natpis.h"

namespace {

// A byte that the plotter draws as a character: the printable ones of the 7-bit set
// and of the upper half past its control codes.
constexpr bool JeZnak(unsigned char c) { return (c >= 32 && c < 127) || c >= 160; }

// The control codes that move the pen in a label (PCL 5 Technical Reference, part II,
// 23-6 and 23-7): BS, HT, LF and CR. The others move nothing, SO and SI among them.
constexpr bool JePomak(unsigned char c) { return c == 8 || c == 9 || c == 10 || c == 13; }

}  // namespace

TPeroNatpisa::TPeroNatpisa(const TCelijaNatpisa& celija, TTacka pero, TTacka povratak)
    : celija_(celija), pocetak_(pero) {
  const long double uzLiniju =
      (povratak.x - pero.x) * celija.smjer.x + (povratak.y - pero.y) * celija.smjer.y;
  doMargine_ = {uzLiniju * celija.smjer.x, uzLiniju * celija.smjer.y};
}

// Text without control codes that move the pen, as labels nearly always are, is counted
// in one pass that the compiler runs on many bytes at a time.
void TPeroNatpisa::Prodji(std::string_view tekst) {
  std::size_t znakova = 0;
  bool pomak = false;
  for (const char z : tekst) {
    const auto c = static_cast<unsigned char>(z);
    znakova += JeZnak(c) ? 1 : 0;
    pomak |= JePomak(c);
  }
  if (!pomak) {
    znakova_ += static_cast<long double>(znakova);
    return;
  }
  for (const char z : tekst) ProdjiZnak(static_cast<unsigned char>(z));
}

// BS goes back a cell and HT half a cell, as the plotters' half backspace; LF goes a
// line down in the same column; CR goes back to the margin on the same line.
void TPeroNatpisa::ProdjiZnak(unsigned char c) {
  switch (c) {
    case 8:
      znakova_ -= 1;
      return;
    case 9:
      znakova_ -= 0.5L;
      return;
    case 10:
      redova_ += 1;
      return;
    case 13:
      naMargini_ = true;
      znakova_ = 0;
      return;
    default:
      if (JeZnak(c)) znakova_ += 1;
  }
}

// Only the moves that the text made are added, so that a label that ends where it began
// leaves the pen's place as it was, bit for bit.
TTacka TPeroNatpisa::Pero() const {
  TTacka t = pocetak_;
  if (naMargini_) {
    t.x += doMargine_.x;
    t.y += doMargine_.y;
  }
  if (znakova_ != 0) {
    t.x += znakova_ * celija_.korak.x;
    t.y += znakova_ * celija_.korak.y;
  }
  if (redova_ != 0) {
    t.x += redova_ * celija_.red.x;
    t.y += redova_ * celija_.red.y;
  }
  return t;
}
