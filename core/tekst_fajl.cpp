#include "tekst_fajl.h"
