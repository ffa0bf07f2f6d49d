// The bytes HP-GL reads as its own: the letters of mnemonics and the escape. Beneath the
// lexer and whatever else looks at HP-GL text (the check of what a file holds, the
// helpers that read ahead), so that none of them reaches up into another.
#pragma once

// Two letters in upper case packed as 'A'..'Z' * 26 + 'A'..'Z': an index of the command
// table. NemaKomande marks the end of the plot.
using TMnemonik = int;
inline constexpr TMnemonik BrojMnemonika = 26 * 26;
inline constexpr TMnemonik NemaKomande = -1;
constexpr TMnemonik Mnemonik(const char (&slova)[3]) { return (slova[0] - 'A') * 26 + (slova[1] - 'A'); }
// A letter, of either case, as two of them make a mnemonic.
constexpr bool JeSlovo(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The byte that opens an escape sequence, of the plotter or of the printer around it.
inline constexpr char ESC = 27;

// Whether a PCL escape's parameter, its letter in upper case, announces as many bytes of
// data as its value: "W" (raster rows, fonts, patterns, palettes), the transparent print
// "&p...X", and raster data by plane "*b...V" (the planes of a colour row before its last,
// which "W" sends; PCL 5 Color raster graphics).
constexpr bool NajavljujePodatke(char znak, char grupa, char slovo) {
  return slovo == 'W' || (grupa == 'p' && slovo == 'X') || (znak == '*' && grupa == 'b' && slovo == 'V');
}
