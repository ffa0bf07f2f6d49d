/*
 * Turns the arguments into one TKomandnaLinija in a single left-to-right pass. Help, version and
 * the first error are only noted on the way, and the outcome is chosen after the last argument, so
 * a later --help can still override an earlier mistake. The toolkit's options are looked up in a
 * table just to know how many arguments to step over.
 */
#include "app/komandna_linija.h"

#include <algorithm>
#include <string_view>

#include "app/tekstovi_komandne_linije.h"

namespace {

// An option the toolkit takes out of the command line itself, with one dash or two.
struct TOpcijaAlata {
  std::string_view Ime;
  bool SaVrijednoscu;  // in the next argument, or after "="
};

// Those QGuiApplication and QApplication document, the X11 ones among them.
constexpr TOpcijaAlata OpcijeAlata[] = {
    {"platform", true},        {"platformpluginpath", true}, {"platformtheme", true},
    {"plugin", true},          {"qwindowgeometry", true},    {"qwindowicon", true},
    {"qwindowtitle", true},    {"session", true},            {"display", true},
    {"geometry", true},        {"title", true},              {"icon", true},
    {"style", true},           {"stylesheet", true},         {"qmljsdebugger", true},
    {"reverse", false},        {"widgetcount", false},       {"nograb", false},
    {"dograb", false},         {"sync", false},
};

// The toolkit's option `argument` names, if any: "-platform", "--style=Fusion".
const TOpcijaAlata* NadjiOpcijuAlata(std::string_view argument) {
  // Needs at least two characters, which the caller's test for an option ensures; a bare "--" is
  // handled before this call.
  argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
  const std::string_view ime = argument.substr(0, argument.find('='));
  const auto o = std::find_if(std::begin(OpcijeAlata), std::end(OpcijeAlata),
                              [&](const TOpcijaAlata& t) { return t.Ime == ime; });
  return o == std::end(OpcijeAlata) ? nullptr : o;
}

TKomandnaLinija Greska(const std::string& poruka) { return {TRadnja::Greska, {}, poruka, {}}; }

}  // namespace

TKomandnaLinija ProcitajKomandnuLiniju(const std::vector<std::string>& argumenti) {
  bool pomoc = false, verzija = false, samoFajlovi = false;
  std::string greska;  // the first
  TKomandnaLinija linija;
  for (std::size_t i = 0; i < argumenti.size(); ++i) {
    const std::string& a = argumenti[i];
    // A lone "-" counts as a file, as does everything after "--".
    const bool opcija = !samoFajlovi && a.size() > 1 && a.front() == '-';
    if (!opcija) {
      // Tested before the name is stored, or the first file would be taken for a second.
      if (!linija.Fajl.empty() && greska.empty()) greska = tekst::ViseFajlova;
      if (linija.Fajl.empty()) linija.Fajl = a;
    } else if (a == "--") {
      samoFajlovi = true;
    } else if (a == "--help" || a == "-h") {
      pomoc = true;
    } else if (a == "--version" || a == "-V") {
      verzija = true;
    } else if (a == "--jezik" || a.starts_with("--jezik=")) {
      // "--jezik" has 7 characters, so "--jezik=en" with 10 is the joined form and yields "en";
      // the separate form consumes the next argument.
      const bool spojeno = a.size() > std::string_view("--jezik").size();
      const std::string jezik = spojeno ? a.substr(a.find('=') + 1) : (i + 1 < argumenti.size() ? argumenti[++i] : "");
      if (jezik == "hr" || jezik == "en")
        linija.Jezik = jezik;
      else if (greska.empty())
        greska = tekst::NepoznatJezikPocetak + jezik + tekst::NepoznatJezikKraj;
    } else if (const TOpcijaAlata* alat = NadjiOpcijuAlata(a)) {
      // For "-platform xcb" this steps onto "xcb" and the loop steps past it; "--style=Fusion"
      // carries its value, so nothing more is skipped.
      if (alat->SaVrijednoscu && a.find('=') == std::string::npos) ++i;
    } else if (greska.empty()) {
      greska = tekst::NepoznataOpcijaPocetak + a + tekst::NepoznataOpcijaKraj;
    }
  }
  if (pomoc) return {TRadnja::Pomoc, {}, {}, {}};
  if (verzija) return {TRadnja::Verzija, {}, {}, {}};
  if (!greska.empty()) return Greska(greska);
  return linija;
}
