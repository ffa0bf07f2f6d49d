#include "cli/json.h"

#include <cstdio>
#include <ostream>

#include "core/mjerenje.h"
#include "cli/zapis_linije.h"

namespace {

// Elements 1..broj as a JSON array of integers.
template <int N>
void IspisiNiz(std::ostream& izlaz, const TNiz<std::int32_t, N>& niz, int broj) {
  izlaz << '[';
  for (int j = 1; j <= broj; ++j) izlaz << (j > 1 ? ", " : "") << niz[j];
  izlaz << ']';
}

// One line record on one text line.
void IspisiLiniju(std::ostream& izlaz, const TLinija& linija, bool tjemena) {
  const bool zatvorena = JeZatvorena(linija);
  izlaz << "{\"BrojTjemena\": " << linija.BrojTjemena
        << ", \"Zatvorena\": " << (zatvorena ? "true" : "false")
        << ", \"Duzina\": " << ZapisiMjeru(UcitajReal48(linija.Duzina))
        << ", \"Povrsina\": " << ZapisiMjeru(UcitajReal48(linija.Povrsina))
        << ", \"DuzinaSrednje\": " << ZapisiMjeru(UcitajReal48(linija.DuzinaSrednje));
  if (zatvorena) {
    izlaz << ", \"SrX\": ";
    IspisiNiz(izlaz, linija.SrX, BrojTacakaSrednje);
    izlaz << ", \"SrY\": ";
    IspisiNiz(izlaz, linija.SrY, BrojTacakaSrednje);
  }
  if (tjemena) {
    izlaz << ", \"X\": ";
    IspisiNiz(izlaz, linija.X, linija.BrojTjemena);
    izlaz << ", \"Y\": ";
    IspisiNiz(izlaz, linija.Y, linija.BrojTjemena);
  }
  izlaz << '}';
}

// The five box texts on one text line.
void IspisiRezultate(std::ostream& izlaz, const TTekstoviRezultata& t) {
  izlaz << "{\"Edit1\": " << UJsonTekst(t.Edit1) << ", \"Edit2\": " << UJsonTekst(t.Edit2)
        << ", \"Edit4\": " << UJsonTekst(t.Edit4) << ", \"Edit5\": " << UJsonTekst(t.Edit5)
        << ", \"Edit6\": " << UJsonTekst(t.Edit6) << '}';
}

}  // namespace

std::string UJsonTekst(std::string_view tekst) {
  std::string rezultat = "\"";
  for (const char c : tekst) {
    if (c == '"' || c == '\\') {
      rezultat += '\\';
      rezultat += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char kod[7];
      std::snprintf(kod, sizeof kod, "\\u%04x",
                    static_cast<unsigned>(static_cast<unsigned char>(c)));
      rezultat += kod;
    } else {
      rezultat += c;
    }
  }
  rezultat += '"';
  return rezultat;
}

void IspisiJson(std::ostream& izlaz, const TSkladiste& s, const TIshodCitanja& ishod, bool tjemena,
                const std::optional<TTekstoviRezultata>& rezultati) {
  izlaz << "{\n  \"BrojLinija\": " << s.BrojLinija << ", \"MaxX\": " << s.MaxX
        << ", \"MaxY\": " << s.MaxY << ",\n  \"Upozorenja\": [";
  for (std::size_t i = 0; i < ishod.Upozorenja.size(); ++i)
    izlaz << (i > 0 ? ", " : "") << UJsonTekst(ishod.Upozorenja[i]);
  izlaz << "],\n  \"GreskaCitanja\": " << (ishod.GreskaCitanja ? "true" : "false")
        << ",\n  \"Linije\": [";
  for (int i = 1; i <= s.BrojLinija; ++i) {
    izlaz << (i > 1 ? ",\n    " : "\n    ");
    IspisiLiniju(izlaz, s.Linija(i), tjemena);
  }
  izlaz << (s.BrojLinija > 0 ? "\n  ]" : "]");
  if (rezultati) {
    izlaz << ",\n  \"Rezultati\": ";
    IspisiRezultate(izlaz, *rezultati);
  }
  izlaz << "\n}\n";
}
