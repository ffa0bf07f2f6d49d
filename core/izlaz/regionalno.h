// The user's regional decimal separator.
#pragma once

// The decimal separator of the environment's locale (LC_ALL, LC_NUMERIC, LANG);
// "." when none is set or the locale is not installed. Read it once at start-up.
char RegionalniDecimalniZnak();
