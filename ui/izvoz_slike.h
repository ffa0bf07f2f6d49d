// Pictures out: the picture as a PNG of its own pixels, and the same drawing as vectors
// (SVG, PDF, and the window's printer), every line in the colour the picture gives it. The
// window and the batch command draw through here.
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include "core/skladiste/linije.h"
#include "core/skladiste/oznake.h"
#include "ui/platno.h"
#include "ui/pogled.h"

class QPainter;

// What a picture shows: the store at a mapping, in a picture of a size in pixels, the
// selected line's mean line on request.
struct TSadrzajSlike {
  const TSkladiste& Skladiste;
  TPreslikavanje Preslikavanje;
  QSize Velicina;
  bool SrednjaLinija = false;
  const TOznake* Oznake = nullptr;  // the plot's labels to show, if any
};

enum class TVrstaSlike { Png, Svg, Pdf };
// By the name's suffix, in either case: .svg, .pdf, and PNG for any other.
TVrstaSlike VrstaSlike(const QString& ime);

// The canvas pixel for pixel.
QByteArray NapraviPng(const TPlatno& platno);
// The drawing as vectors, one picture pixel a unit (a point in the PDF).
QByteArray NapraviSvg(const TSadrzajSlike& sadrzaj);
QByteArray NapraviPdf(const TSadrzajSlike& sadrzaj);

// The picture the window shows after a load, its labels with it, fitted into a picture
// of this size, as PNG, SVG or PDF: Razmjera is fitted as the window fits it.
QByteArray NapraviPrilagodjenuSliku(TSkladiste& s, const TOznake& oznake, QSize velicina, TVrstaSlike vrsta);

// The labels in their quiet colour where the plotter writes them, in Qt's own font,
// over what is drawn: on a painter in the picture's units, or on the canvas itself.
void NacrtajOznake(QPainter& slikar, const TOznake& oznake, const TPreslikavanje& p);
void NacrtajOznake(TPlatno& platno, const TOznake& oznake, const TPreslikavanje& p);

// Paints the picture in its own units: the black ground in the white frame, every line
// in gray, the reference line, the selected line and its mean line, clipped to the
// picture. A unit is a pixel of the picture; the painter may scale it.
void NacrtajVektorski(QPainter& slikar, const TSadrzajSlike& sadrzaj);
