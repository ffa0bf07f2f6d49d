/*
 * Both functions return at once and leave their argument unchanged.
 */
#include "mjerenje.h"

void IzmjeriLinije(TSkladiste&) {}
void IzmjeriLiniju(TLinija&) {}
