// TPlatno: the picture's own pixel canvas, so that every pixel of the drawing is
// decided here and not by a toolkit's painter.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

// A colour as the drawing names it, 0x00BBGGRR (the low byte is red).
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clRed = 0x0000FF;

// A colour as the bitmap's pixel 0xFFRRGGBB, and back.
std::uint32_t UPiksel(TColor boja);
TColor UBoju(std::uint32_t piksel);

// A bitmap of 32-bit pixels, row after row without padding, each pixel 0xFFRRGGBB
// (the layout of QImage::Format_RGB32, so the picture control shows it without a
// copy), with a one-pixel pen and a solid brush. Everything outside is clipped.
class TPlatno {
 public:
  // New size; the content is undefined until it is drawn again. A negative
  // size gives an empty bitmap. No memory for it is std::bad_alloc, and the bitmap
  // stays as it was, size and pixels; a smaller size gives back what the larger held.
  void SetSize(std::int16_t sirina, std::int16_t visina);
  std::int16_t Width() const { return sirina_; }
  std::int16_t Height() const { return visina_; }

  // The pen starts black and the brush white, as on a new bitmap's canvas.
  void PostaviBojuOlovke(TColor boja);
  void PostaviBojuCetke(TColor boja);
  TColor BojaCetke() const;

  // Covers (x1, y1) up to, not including, (x2, y2): the one-pixel outline with the
  // pen, the inside with the brush.
  void Rectangle(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);
  // Makes (x, y) the current point.
  void MoveTo(std::int16_t x, std::int16_t y);
  // One pixel wide, from the current point to (x, y) without (x, y) itself, which
  // becomes the current point.
  void LineTo(std::int16_t x, std::int16_t y);

  // The colour of one pixel inside the bitmap.
  TColor Piksel(int x, int y) const;
  std::span<const std::uint32_t> Pikseli() const { return pikseli_; }
  std::span<std::uint32_t> Pikseli() { return pikseli_; }
  // The bytes the bitmap holds.
  std::size_t ZauzetaMemorija() const { return pikseli_.capacity() * sizeof(std::uint32_t); }

 private:
  friend class TPojasPlatna;

  std::size_t Indeks(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(sirina_) + static_cast<std::size_t>(x);
  }
  void PopuniRed(int y, int x1, int x2, std::uint32_t piksel);

  std::int16_t sirina_ = 0;
  std::int16_t visina_ = 0;
  std::vector<std::uint32_t> pikseli_;
  std::uint32_t olovka_ = 0xFF000000;
  std::uint32_t cetka_ = 0xFFFFFFFF;
  std::int16_t tekuciX_ = 0;
  std::int16_t tekuciY_ = 0;
};

// Rows odReda .. doReda - 1 of a canvas, so that several threads can draw the same
// lines side by side, each into its own rows: a line leaves in those rows exactly the
// pixels TPlatno::LineTo leaves there, and touches no other row. The canvas keeps its
// size while bands of it are drawn.
class TPojasPlatna {
 public:
  TPojasPlatna(TPlatno& platno, int odReda, int doReda);

  void PostaviBojuOlovke(TColor boja);
  void MoveTo(std::int16_t x, std::int16_t y);
  void LineTo(std::int16_t x, std::int16_t y);

 private:
  std::uint32_t* pikseli_;
  int sirina_;
  int odReda_;
  int doReda_;
  std::uint32_t olovka_ = 0xFF000000;
  std::int16_t tekuciX_ = 0;
  std::int16_t tekuciY_ = 0;
};
