// Picking a line in the picture by a point of it.
#pragma once

#include <optional>
#include <vector>

#include <QPointF>
#include <QString>

#include "core/skladiste/indeks_duzi.h"
#include "core/skladiste/linije.h"
#include "ui/pogled.h"

// The line whose drawn path passes nearest to the canvas point, if it passes within
// `poluprecnik` pixels; 0 when none does. A line of one vertex is its point. Of two
// lines at the same distance the later one, drawn over the other, is taken. The index
// is that of the store as it is.
int NadjiLiniju(const TSkladiste& s, const TIndeksDuzi& indeks, const TPreslikavanje& p, QPointF tacka,
                double poluprecnik);

// Every line passing within `poluprecnik` pixels of the point, the nearest first, of
// lines at the same distance the later one first: what lies beneath the first, for a
// second click on the same spot.
std::vector<int> NadjiLinije(const TSkladiste& s, const TIndeksDuzi& indeks, const TPreslikavanje& p,
                             QPointF tacka, double poluprecnik);

// Of the lines under a spot, the one after `tekuca`, round and round; the first when
// `tekuca` is none of them; 0 when there are none.
int SljedecaLinija(const std::vector<int>& linije, int tekuca);

// The number a user typed into a line-number box: digits, with or without the
// " / count" the box shows; nothing for any other text.
std::optional<int> ProcitajBrojLinije(const QString& tekst);
