// The program's icon as the icon theme's files: PNGs of any size and an SVG, both made
// from the window's own 32 x 32 picture so that menu and window show the same globe.
#pragma once

#include <QByteArray>
#include <QImage>

// The icon at `strana` x `strana` pixels. Every pixel of the picture becomes a whole
// block of pixels; where a size would split pixels (16, 48), blocks are averaged.
QImage PovecajIkonu(const QImage& ikona, int strana);

// The icon as an SVG document: one rectangle per run of equal pixels in a row, on a
// 32 x 32 grid, so that any size draws the same pixels.
QByteArray NapisiSvgIkone(const QImage& ikona);
