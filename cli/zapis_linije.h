// What the table and the JSON document both write of a line.
#pragma once

#include <string>

// A stored measurement, read exactly from its Real48, as the shortest text that reads
// back to the same double; every Real48 value is exactly a double.
std::string ZapisiMjeru(long double mjera);
