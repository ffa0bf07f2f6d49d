// What the table and the JSON document both write of a line.
#pragma once

#include <string>

#include "core/linije.h"

// A stored measurement as the shortest text that reads back to the same double; every
// Real48 value is exactly a double.
std::string ZapisiMjeru(Real48 mjera);
