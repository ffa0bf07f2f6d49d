// The pictures the window draws for itself: the speed buttons' arrows and the
// program's icon.
#pragma once

#include <QIcon>
#include <QImage>

enum class TSmjerStrelice { Lijevo, Desno };

// The 16 x 16 glyph of a speed button, a solid triangle with its tip to the left or
// to the right, in its normal and its disabled look.
QIcon NapraviGlifStrelice(TSmjerStrelice smjer);

// The program's 32 x 32 icon: a globe in blue, navy and olive on a ground shading
// from gray to white, inside a one-pixel red frame. The image is what the icon theme's
// files are made from.
QImage NacrtajIkonuPrograma();
QIcon NapraviIkonuPrograma();
