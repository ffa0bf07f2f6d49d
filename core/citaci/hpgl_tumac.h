// The HP-GL interpreter: runs the commands the lexer finds on one plotter's state
// and hands the lines it draws to the line writer.
#pragma once

#include "core/citaci/hpgl_lekser.h"
#include "core/citaci/hpgl_pisac.h"

// Runs the plot to its end, or until the store is full. True when a command could not
// be taken (an odd number of coordinates, a letter where a number must stand, a value
// the command does not accept): it was skipped as a plotter skips it.
bool ProtumaciHpgl(TLekserHpgl& lekser, TPisacLinija& pisac);

// Whether the reader knows the mnemonic, as a command that draws or as one it passes
// over on purpose.
bool JeKomandaHpgl(TMnemonik m);
