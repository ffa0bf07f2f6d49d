#include "core/citaci/hpgl_natpis.h"

namespace {

// A byte that the plotter draws as a character: the printable ones of the 7-bit set
// and of the upper half past its control codes.
constexpr bool JeZnak(unsigned char c) { return (c >= 32 && c < 127) || c >= 160; }

}  // namespace

TPeroNatpisa::TPeroNatpisa(const TCelijaNatpisa& celija, TTacka pero, TTacka povratak)
    : celija_(celija), pocetak_(pero) {
  const long double uzLiniju =
      (povratak.x - pero.x) * celija.smjer.x + (povratak.y - pero.y) * celija.smjer.y;
  doMargine_ = {uzLiniju * celija.smjer.x, uzLiniju * celija.smjer.y};
}

// Text without control codes, as labels nearly always are, is counted in blocks whose
// counts fit a byte, which the compiler takes many bytes at a time: the bytes less those
// below 32 and those from 127 to 159.
void TPeroNatpisa::Prodji(std::string_view tekst) {
  constexpr std::size_t Blok = 255;
  const char* z = tekst.data();
  std::size_t ostali = 0;
  bool kontrolni = false;
  for (std::size_t ostalo = tekst.size(); ostalo > 0;) {
    const std::size_t broj = ostalo < Blok ? ostalo : Blok;
    unsigned char uBloku = 0;
    unsigned char kontrolnihUBloku = 0;
    for (std::size_t i = 0; i < broj; ++i) {
      const auto c = static_cast<unsigned char>(z[i]);
      kontrolnihUBloku |= c < 32 ? 1 : 0;
      uBloku = static_cast<unsigned char>(uBloku + (c < 32) + (static_cast<unsigned char>(c - 127) < 33));
    }
    ostali += uBloku;
    kontrolni |= kontrolnihUBloku != 0;
    z += broj;
    ostalo -= broj;
  }
  if (!kontrolni) {
    znakova_ += static_cast<long double>(tekst.size() - ostali);
    return;
  }
  for (const char c : tekst) ProdjiZnak(static_cast<unsigned char>(c));
}

// The control codes that move the pen in a label (PCL 5 Technical Reference, part II,
// 23-6 and 23-7): BS back a cell and HT half a cell, as the plotters' half backspace; LF
// a line down in the same column; CR back to the margin on the same line. The others
// move nothing, SO and SI among them.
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
