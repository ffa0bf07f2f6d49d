#include "core/csv.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>

#include "core/format.h"
#include "core/tekstovi.h"

namespace {

constexpr std::string_view KrajZapisa = "\r\n";
constexpr std::string_view ZamjenskiZnak = "\xEF\xBF\xBD";  // U+FFFD

std::size_t DuzinaUtf8Znaka(std::string_view tekst, std::size_t i);
std::string UUtf8(std::string_view tekst);
void ZapisiPolje(std::ostream& izlaz, std::string_view polje, char razdvajac);
std::string ZapisiBroj(long double v, char decimalniZnak);

// The length of the well-formed UTF-8 sequence at tekst[i], or 0 when there is none
// (a stray continuation byte, an overlong form, a surrogate, beyond U+10FFFF, a cut end).
std::size_t DuzinaUtf8Znaka(std::string_view tekst, std::size_t i) {
  const auto bajt = [&](std::size_t j) { return static_cast<unsigned char>(tekst[j]); };
  const unsigned char prvi = bajt(i);
  if (prvi < 0x80) return 1;
  std::size_t duzina = 0;
  unsigned char najmanjiDrugi = 0x80, najveciDrugi = 0xBF;
  if (prvi >= 0xC2 && prvi <= 0xDF) {
    duzina = 2;
  } else if (prvi >= 0xE0 && prvi <= 0xEF) {
    duzina = 3;
    if (prvi == 0xE0) najmanjiDrugi = 0xA0;
    if (prvi == 0xED) najveciDrugi = 0x9F;
  } else if (prvi >= 0xF0 && prvi <= 0xF4) {
    duzina = 4;
    if (prvi == 0xF0) najmanjiDrugi = 0x90;
    if (prvi == 0xF4) najveciDrugi = 0x8F;
  } else {
    return 0;
  }
  if (tekst.size() - i < duzina) return 0;
  if (bajt(i + 1) < najmanjiDrugi || bajt(i + 1) > najveciDrugi) return 0;
  for (std::size_t j = i + 2; j < i + duzina; ++j)
    if (bajt(j) < 0x80 || bajt(j) > 0xBF) return 0;
  return duzina;
}

// A file name is bytes; the CSV is UTF-8, so a byte that starts no character becomes U+FFFD.
std::string UUtf8(std::string_view tekst) {
  std::string rezultat;
  rezultat.reserve(tekst.size());
  for (std::size_t i = 0; i < tekst.size();) {
    const std::size_t duzina = DuzinaUtf8Znaka(tekst, i);
    if (duzina == 0) {
      rezultat += ZamjenskiZnak;
      ++i;
    } else {
      rezultat += tekst.substr(i, duzina);
      i += duzina;
    }
  }
  return rezultat;
}

// Quoted, with every quote doubled, when the field holds the separator, a quote or a
// line end.
void ZapisiPolje(std::ostream& izlaz, std::string_view polje, char razdvajac) {
  // The separator varies with the file, so a;b is quoted only where the decimal sign is a comma.
  const bool navodnici = std::any_of(polje.begin(), polje.end(), [&](char c) {
    return c == razdvajac || c == '"' || c == '\r' || c == '\n';
  });
  if (!navodnici) {
    izlaz << polje;
    return;
  }
  izlaz << '"';
  for (const char c : polje) {
    if (c == '"') izlaz << '"';
    izlaz << c;
  }
  izlaz << '"';
}

// A measurement in plotter units: the shortest text that reads back to it, with the
// decimal separator of the file.
std::string ZapisiBroj(long double v, char decimalniZnak) {
  std::string tekst(NajkraciZapis(static_cast<double>(v)).Tekst());
  std::replace(tekst.begin(), tekst.end(), '.', decimalniZnak);
  return tekst;
}

}  // namespace

// A decimal comma moves the separator to ";", so 2,5 stays one field and ZapisiBroj's text can go
// out unquoted.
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
  const char razdvajac = RazdvajacPolja(oblik.DecimalniZnak);
  const char znak = oblik.DecimalniZnak;
  if (oblik.SaFajlom) {
    ZapisiPolje(izlaz, UUtf8(fajl), razdvajac);
    izlaz << razdvajac;
  }
  // The order here must match tekst::KoloneMjera, which the header walks.
  izlaz << b.Indeks << razdvajac << b.BrojTjemena << razdvajac << (b.Zatvorena ? 1 : 0)
        << razdvajac << ZapisiBroj(b.Duzina, znak) << razdvajac << ZapisiBroj(b.Povrsina, znak)
        << razdvajac << ZapisiBroj(b.DuzinaSrednje, znak);
  if (oblik.SaJedinicom) {
    for (const std::optional<long double>& v : {b.DuzinaK, b.PovrsinaK, b.DuzinaSrednjeK}) {
      // Written even when the value is absent: the empty field keeps later values under their own
      // headings.
      izlaz << razdvajac;
      if (v) ZapisiPolje(izlaz, FormatirajRezultat(*v, znak), razdvajac);
    }
  }
  izlaz << KrajZapisa;
}

void ZapisiCsvLinije(std::ostream& izlaz, const TOblikCsv& oblik, const TSkladiste& s,
                     std::string_view fajl) {
  // Worked out once from the reference line, then used for every row.
  const std::optional<long double> k = IzracunajFaktor(s, s.ReferentnaLinija);
  for (int i = 1; i <= s.BrojLinija; ++i)
    ZapisiCsvRed(izlaz, oblik, IzracunajLiniju(s, i, k), fajl);
}
