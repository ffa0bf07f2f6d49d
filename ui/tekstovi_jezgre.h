// The core's own messages (the load's boxes, why a save failed) in the interface's
// language. Without a translation they come out word for word as the core writes them.
#pragma once

#include <QString>

#include <string_view>

// A message as the core wrote it, translated when it is one of the core's texts or a
// warning made of them around a number; any other text (a file name, the system's
// reason) is left as it is.
QString PrevediTekstJezgre(std::string_view tekst);
