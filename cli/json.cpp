/*
 * Writes one loaded file as a JSON object straight into the stream. IspisiJson puts out the file's
 * own data and the warnings, then gets the scale factor once and has IzracunajLiniju work out each
 * line's numbers with it, which IspisiLiniju prints. Texts that vary from file to file pass
 * through IspisiJsonTekst, which quotes them.
 */
#include "cli/json.h"

#include <charconv>
#include <cstddef>
#include <ostream>
#include <utility>

#include "core/izlaz/rezultati.h"
#include "core/mjerenje/mjerenje.h"
#include "cli/tekstovi_mjere.h"
#include "cli/zapis_linije.h"

namespace {

// Elements 0..broj - 1 as a JSON array of integers. The text is gathered in a fixed buffer
// on the stack and written a few kilobytes at a time: a vertex costs a conversion, not a
// stream call.
void IspisiNiz(std::ostream& izlaz, const std::int32_t* niz, int broj) {
  constexpr std::size_t NajduziBroj = 13;  // ", -2147483648"
  char bafer[4096];
  char* kraj = bafer;
  *kraj++ = '[';
  for (int j = 0; j < broj; ++j) {
    if (bafer + sizeof bafer - kraj < static_cast<std::ptrdiff_t>(NajduziBroj)) {
      izlaz.write(bafer, kraj - bafer);
      kraj = bafer;
    }
    if (j > 0) {
      *kraj++ = ',';
      *kraj++ = ' ';
    }
    kraj = std::to_chars(kraj, bafer + sizeof bafer, niz[j]).ptr;
  }
  *kraj++ = ']';
  izlaz.write(bafer, kraj - bafer);
}

// A result in the user's unit, where the window shows one: the product rounded to the
// nearest double, not to the boxes' five decimals.
void IspisiMjeruUJedinici(std::ostream& izlaz, std::string_view ime,
                          const std::optional<long double>& mjera) {
  // Without a value the key is left out altogether, not written as null, so a reader has to test
  // for its presence.
  if (!mjera) return;
  izlaz << ", ";
  IspisiJsonTekst(izlaz, ime);
  izlaz << ": ";
  IspisiMjeru(izlaz, *mjera);
}

// One line record on one text line; the results in the user's unit when there is a scale.
void IspisiLiniju(std::ostream& izlaz, const TLinija& linija, const TBrojeviLinije& b,
                  bool tjemena) {
  izlaz << "{\"BrojTjemena\": ";
  IspisiCijeli(izlaz, b.BrojTjemena);
  izlaz << ", \"Zatvorena\": " << (b.Zatvorena ? "true" : "false") << ", \"Duzina\": ";
  IspisiMjeru(izlaz, b.Duzina);
  izlaz << ", \"Povrsina\": ";
  IspisiMjeru(izlaz, b.Povrsina);
  izlaz << ", \"DuzinaSrednje\": ";
  IspisiMjeru(izlaz, b.DuzinaSrednje);
  IspisiMjeruUJedinici(izlaz, "DuzinaK", b.DuzinaK);
  IspisiMjeruUJedinici(izlaz, "PovrsinaK", b.PovrsinaK);
  IspisiMjeruUJedinici(izlaz, "DuzinaSrednjeK", b.DuzinaSrednjeK);
  // Both arrays hold BrojTacakaSrednje elements however many vertices the line has, so their
  // indices do not match those of X and Y. For an open line the two keys are missing, though
  // DuzinaSrednje above is written either way.
  if (b.Zatvorena) {
    izlaz << ", \"SrX\": ";
    IspisiNiz(izlaz, linija.SrX.Podaci(), BrojTacakaSrednje);
    izlaz << ", \"SrY\": ";
    IspisiNiz(izlaz, linija.SrY.Podaci(), BrojTacakaSrednje);
  }
  if (tjemena) {
    izlaz << ", \"X\": ";
    IspisiNiz(izlaz, linija.X.Podaci(), linija.BrojTjemena);
    izlaz << ", \"Y\": ";
    IspisiNiz(izlaz, linija.Y.Podaci(), linija.BrojTjemena);
  }
  izlaz << '}';
}

// The five box texts on one text line.
void IspisiRezultate(std::ostream& izlaz, const TTekstoviRezultata& t) {
  // The pairs refer to the texts in t and copy none of them, so t has to outlive the loop.
  const std::pair<std::string_view, const std::string&> polja[] = {
      {"Edit1", t.PolozajIzabrane}, {"Edit2", t.PolozajReferentne}, {"Edit4", t.Duzina},
      {"Edit5", t.Povrsina}, {"Edit6", t.DuzinaSrednje}};
  // The opening brace serves as the separator before the first field and a comma replaces it
  // afterwards, which spares a test for the first one.
  std::string_view razdvajac = "{";
  for (const auto& [ime, tekst] : polja) {
    izlaz << razdvajac;
    razdvajac = ", ";
    IspisiJsonTekst(izlaz, ime);
    izlaz << ": ";
    IspisiJsonTekst(izlaz, tekst);
  }
  izlaz << '}';
}

}  // namespace

// Bytes from 0x80 up go out unchanged, so the text must already be UTF-8 for the document to be
// valid JSON.
void IspisiJsonTekst(std::ostream& izlaz, std::string_view tekst) {
  constexpr char Heksa[] = "0123456789abcdef";
  izlaz << '"';
  for (const char c : tekst) {
    // Where char is signed, a byte of 0x80 or more would be negative, pass the test for control
    // characters and give a bad index into Heksa.
    const auto bajt = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      izlaz << '\\' << c;
    } else if (bajt < 0x20) {
      izlaz << "\\u00" << Heksa[bajt >> 4] << Heksa[bajt & 0xF];
    } else {
      izlaz << c;
    }
  }
  izlaz << '"';
}

void IspisiJson(std::ostream& izlaz, const TDokument& d) {
  const TSkladiste& s = d.Skladiste;
  const TIshodCitanja& ishod = d.Ishod;
  izlaz << "{\n  ";
  if (d.Fajl) {
    izlaz << "\"Fajl\": ";
    IspisiJsonTekst(izlaz, *d.Fajl);
    izlaz << ", ";
  }
  izlaz << "\"Format\": ";
  IspisiJsonTekst(izlaz,
                  d.Format == TFormat::Hpgl ? tekst_mjere::FormatHpgl : tekst_mjere::FormatPlt);
  const std::pair<std::string_view, std::int32_t> velicine[] = {
      {"BrojLinija", s.BrojLinija}, {"MaxX", s.MaxX}, {"MaxY", s.MaxY}};
  for (const auto& [ime, broj] : velicine) {
    izlaz << ", ";
    IspisiJsonTekst(izlaz, ime);
    izlaz << ": ";
    IspisiCijeli(izlaz, broj);
  }
  izlaz << ",\n  \"Upozorenja\": [";
  for (std::size_t i = 0; i < ishod.Upozorenja.size(); ++i) {
    if (i > 0) izlaz << ", ";
    IspisiJsonTekst(izlaz, ishod.Upozorenja[i]);
  }
  izlaz << "],\n  \"GreskaCitanja\": " << (ishod.GreskaCitanja ? "true" : "false")
        << ",\n  \"Linije\": [";
  // The factor depends on the store and its reference line, not on the line being printed, so one
  // value, possibly empty, serves the whole loop.
  const std::optional<long double> k = IzracunajFaktor(s, s.ReferentnaLinija);
  // Lines are numbered from 1 and BrojLinija is itself a valid index, unlike the vertices, which
  // start at 0.
  for (int i = 1; i <= s.BrojLinija; ++i) {
    izlaz << (i > 1 ? ",\n    " : "\n    ");
    IspisiLiniju(izlaz, s.Linija(i), IzracunajLiniju(s, i, k), d.Tjemena);
  }
  // With no lines the loop writes nothing and the array closes at once as []; otherwise the
  // bracket goes on a text line of its own.
  izlaz << (s.BrojLinija > 0 ? "\n  ]" : "]");
  if (d.Rezultati) {
    izlaz << ",\n  \"Rezultati\": ";
    IspisiRezultate(izlaz, *d.Rezultati);
  }
  izlaz << "\n}";
}
