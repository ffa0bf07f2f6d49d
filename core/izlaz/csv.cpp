/*
 * Writes measured lines as CSV records straight to a stream, either one at a time or a whole store
 * in one call. The same TOblikCsv has to go to the header and to the rows, since it decides the
 * columns and both separators. Both row functions end in ZapisiRed, which expects the file name
 * already in UTF-8. Plotter units are written as shortest texts, the user's unit as the window's
 * result texts.
 */
#include "core/izlaz/csv.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>

#include "core/izlaz/format.h"
#include "core/izlaz/utf8.h"
#include "core/osnova/tekstovi.h"

namespace {

constexpr std::string_view KrajZapisa = "\r\n";
void ZapisiPolje(std::ostream& izlaz, std::string_view polje, char razdvajac);
void ZapisiBroj(std::ostream& izlaz, long double v, char decimalniZnak);
void ZapisiRed(std::ostream& izlaz, const TOblikCsv& oblik, const TBrojeviLinije& b,
               std::string_view fajlUtf8);

// Quoted, with every quote doubled, when the field holds the separator, a quote or a
// line end.
void ZapisiPolje(std::ostream& izlaz, std::string_view polje, char razdvajac) {
  const bool navodnici = std::any_of(polje.begin(), polje.end(), [&](char c) {
    return c == razdvajac || c == '"' || c == '\r' || c == '\n';
  });
  if (!navodnici) {
    izlaz << polje;
    return;
  }
  izlaz << '"';
  for (const char c : polje) {
    // The field a"b goes out as "a""b".
    if (c == '"') izlaz << '"';
    izlaz << c;
  }
  izlaz << '"';
}

// A measurement in plotter units: the shortest text that reads back to it, with the
// decimal separator of the file, written from its own buffer.
void ZapisiBroj(std::ostream& izlaz, long double v, char decimalniZnak) {
  // The shortest text has at most one ".", so swapping that character is enough: 2.5 becomes 2,5.
  const TNajkraciZapis zapis = NajkraciZapis(static_cast<double>(v));
  for (const char c : zapis.Tekst()) izlaz.put(c == '.' ? decimalniZnak : c);
}

// One row, its file's name already UTF-8.
void ZapisiRed(std::ostream& izlaz, const TOblikCsv& oblik, const TBrojeviLinije& b,
               std::string_view fajlUtf8) {
  const char razdvajac = RazdvajacPolja(oblik.DecimalniZnak);
  const char znak = oblik.DecimalniZnak;
  if (oblik.SaFajlom) {
    ZapisiPolje(izlaz, fajlUtf8, razdvajac);
    izlaz << razdvajac;
  }
  // The order of these fields and the three below must match tekst::KoloneMjera, which names them
  // in the header.
  izlaz << b.Indeks << razdvajac << b.BrojTjemena << razdvajac << (b.Zatvorena ? 1 : 0);
  for (const long double v : {b.Duzina, b.Povrsina, b.DuzinaSrednje}) {
    izlaz << razdvajac;
    ZapisiBroj(izlaz, v, znak);
  }
  if (oblik.SaJedinicom) {
    for (const std::optional<long double>& v : {b.DuzinaK, b.PovrsinaK, b.DuzinaSrednjeK}) {
      izlaz << razdvajac;
      // The separator is already out, so a missing value leaves an empty cell and later cells keep
      // their columns.
      if (!v) continue;
      const TZapisRezultata rezultat = ZapisRezultata(*v, znak);
      ZapisiPolje(izlaz, rezultat.Tekst(), razdvajac);
    }
  }
  izlaz << KrajZapisa;
}

}  // namespace

// Numbers are written unquoted, so the two separators must differ: with "," for both, 2,5 would
// read as two fields.
char RazdvajacPolja(char decimalniZnak) { return decimalniZnak == ',' ? ';' : ','; }

void ZapisiCsvZaglavlje(std::ostream& izlaz, const TOblikCsv& oblik) {
  const char razdvajac = RazdvajacPolja(oblik.DecimalniZnak);
  bool prvo = true;
  const auto kolona = [&](std::string_view ime) {
    if (!prvo) izlaz << razdvajac;
    izlaz << ime;
    prvo = false;
  };
  if (oblik.SaFajlom) kolona(tekst::KolonaFajl);
  for (const std::string_view ime : tekst::KoloneMjera) kolona(ime);
  if (oblik.SaJedinicom)
    for (const std::string_view ime : tekst::KoloneJedinice) kolona(ime);
  izlaz << KrajZapisa;
}

void ZapisiCsvRed(std::ostream& izlaz, const TOblikCsv& oblik, const TBrojeviLinije& b,
                  std::string_view fajl) {
  ZapisiRed(izlaz, oblik, b, oblik.SaFajlom ? UUtf8(fajl) : std::string());
}

void ZapisiCsvLinije(std::ostream& izlaz, const TOblikCsv& oblik, const TSkladiste& s,
                     std::string_view fajl) {
  // The name once for all rows.
  const std::string fajlUtf8 = oblik.SaFajlom ? UUtf8(fajl) : std::string();
  const std::optional<long double> k = IzracunajFaktor(s, s.ReferentnaLinija);
  // Lines count from 1, and BrojLinija is itself a valid index.
  for (int i = 1; i <= s.BrojLinija; ++i) ZapisiRed(izlaz, oblik, IzracunajLiniju(s, i, k), fajlUtf8);
}
