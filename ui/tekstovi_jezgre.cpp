/*
 * Translates messages that the core hands over as finished text. The message itself is the key: it
 * is compared first with the whole texts, then with the warnings that carry a number, and the
 * matching literal goes to Prevedi. What matches neither table passes through unchanged.
 */
#include "ui/tekstovi_jezgre.h"

#include <QtGlobal>

#include <algorithm>

#include "core/osnova/tekstovi.h"
#include "ui/prevod.h"
#include "ui/u_qstring.h"

namespace {

// The texts as lupdate finds them; each must stay equal to the core's, word for word.
constexpr char GreskaPltFajla[] = QT_TRANSLATE_NOOP("tekst", "Greska pri citanju PLT fajla!");
constexpr char NaslovUcitavanja[] = QT_TRANSLATE_NOOP("tekst", "Ucitavanje");
constexpr char HpglBezLinija[] = QT_TRANSLATE_NOOP("tekst", "Fajl je HP-GL, ali ne crta nijednu liniju.");
constexpr char BezCrteza[] = QT_TRANSLATE_NOOP("tekst", "Fajl ne sadrzi crtez za ploter.");
// Lower case because it serves as a reason inside another message: SpremiFajl returns it and
// TTabelaRezultata::Spremi puts it after the file's name.
constexpr char NijeObicanFajl[] = QT_TRANSLATE_NOOP("tekst", "to nije obican fajl");
// The record reader's warnings: %1 is the limit.
constexpr char MaksLinija[] =
    QT_TRANSLATE_NOOP("tekst", "Maksimalan broj linija moze biti %1. Ostatak linija je ignorisan.");
constexpr char MaksTjemena[] =
    QT_TRANSLATE_NOOP("tekst", "Maksimalan broj tjemena po liniji moze biti %1. Visak tjemena ce biti ignorisan.");

struct TCijeliTekst {
  std::string_view jezgre;
  const char* izvor;
};

// The qualified name is the core's constant, the plain one the copy above.
constexpr TCijeliTekst CijeliTekstovi[] = {
    {tekst::GreskaPltFajla, GreskaPltFajla}, {tekst::NaslovUcitavanja, NaslovUcitavanja},
    {tekst::HpglBezLinija, HpglBezLinija},   {tekst::BezCrteza, BezCrteza},
    {tekst::NijeObicanFajl, NijeObicanFajl},
};
// A whole text reworded on one side only stops the build here. The warnings in Upozorenja are
// outside this check, so their pieces and their %1 text must be kept in step by hand.
static_assert(std::ranges::all_of(CijeliTekstovi, [](const TCijeliTekst& t) { return t.jezgre == t.izvor; }));

// A warning: its opening, the limit, its end.
struct TUpozorenje {
  std::string_view pocetak;
  std::string_view kraj;
  const char* izvor;
};

constexpr TUpozorenje Upozorenja[] = {
    {tekst::MaksLinijaPocetak, tekst::MaksLinijaKraj, MaksLinija},
    {tekst::MaksTjemenaPocetak, tekst::MaksTjemenaKraj, MaksTjemena},
};

}  // namespace

QString PrevediTekstJezgre(std::string_view tekst) {
  for (const TCijeliTekst& t : CijeliTekstovi)
    if (tekst == t.jezgre) return Prevedi(t.izvor);
  // The strict size test demands at least one character between opening and end and keeps the two
  // from overlapping. That middle part, such as "500", is not checked to be a number and replaces
  // %1 as it stands.
  for (const TUpozorenje& u : Upozorenja)
    if (tekst.size() > u.pocetak.size() + u.kraj.size() && tekst.starts_with(u.pocetak) && tekst.ends_with(u.kraj))
      return Prevedi(u.izvor).arg(UQString(tekst.substr(u.pocetak.size(), tekst.size() - u.pocetak.size() - u.kraj.size())));
  return UQString(tekst);
}
