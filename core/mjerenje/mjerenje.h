// The line measurements: length of every line; area, mean line and its length of a closed one.
#pragma once

#include <cstdint>
#include <functional>

#include "core/brzina/vektori.h"
#include "core/skladiste/linije.h"

// Measures Linije[1..BrojLinija]. Every running sum is rounded through Real48 after
// every term. A large store is measured on several threads, with the same results
// bit for bit; a failure leaves the store as a pass in index order leaves it: the
// lines before the failing one measured, the ones after it untouched.
// `pitajNapredak`, when given, is called on the calling thread every TjemenaPoNapretku
// vertices measured, before the lines or the piece of a line it counts: a line of more
// vertices than that is measured a piece at a time, the questions counting the pieces
// other threads measure too, also while the calling thread waits for them. What it
// raises passes to the caller as a failure does, before the line or piece it was
// asked for (or after the lines measured by then), and a line stopped within is left
// untouched too.
void IzmjeriLinije(TSkladiste& s, std::function<void()> pitajNapredak = {});

// IzmjeriLinije for lines just read, whose fields hold nothing yet: a failure leaves
// the lines before the failing one measured and that one as IzmjeriLiniju leaves it,
// and nothing is kept to give the lines after it what they held. A large store of
// short lines is then measured in one run of jobs on every thread, without batches.
void IzmjeriNoveLinije(TSkladiste& s, std::function<void()> pitajNapredak = {});

// The same on `brojNiti` threads, whatever the size of the store.
void IzmjeriLinije(TSkladiste& s, int brojNiti, std::function<void()> pitajNapredak = {});

// The work between two calls of IzmjeriLinije's pitajNapredak: each line counts as its
// vertices and a few more.
inline constexpr std::uint64_t TjemenaPoNapretku = 1 << 18;

// Measures one line (the steps IzmjeriLinije runs for each), its sums in the given
// vectors: the results are the same with any.
void IzmjeriLiniju(TLinija& linija, TVektori vektori = NajsiriVektori());

// IzmjeriLiniju a piece of at most `tjemenaDijela` vertices of a pass at a time (the
// length, the extent, the area and the mean line's crossings each walk the vertices
// once), with the same results: `prijeDijela(tjemenaDijela)` is called before each
// piece, and what it raises leaves the line part measured.
void IzmjeriLinijuPoDijelovima(TLinija& linija, int tjemenaDijela, const std::function<void(int)>& prijeDijela,
                               TVektori vektori = NajsiriVektori());

// The last vertex equals the first; a line of one vertex is closed. Only a closed line
// has an area and a mean line.
bool JeZatvorena(const TLinija& linija);
