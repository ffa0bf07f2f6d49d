#include "rezultati.h"

TTekstoviRezultata IzracunajTekstove(const TSkladiste&, char) { return {}; }
