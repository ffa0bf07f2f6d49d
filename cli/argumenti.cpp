#include "cli/argumenti.h"

#include <getopt.h>

#include <algorithm>
#include <charconv>
#include <string_view>
#include <utility>

#include "cli/tekstovi_mjere.h"
#include "core/mjerenje/mjerilo.h"
#include "core/skladiste/linije.h"

namespace {

// The options' codes for getopt_long: -h and -V are their letters, the long-only ones
// lie above every character.
enum TKodOpcije : int {
  KodPomoc = 'h',
  KodVerzija = 'V',
  KodFajla = 1,  // an argument that is no option, in the order given
  KodJson = 256,
  KodCsv,
  KodTjemena,
  KodLinija,
  KodRef,
  KodDuzina,
  KodFormat,
  KodMjerilo,
  KodSlika,
  KodVelicina,
};

constexpr option DugeOpcije[] = {
    {"json", no_argument, nullptr, KodJson},
    {"csv", no_argument, nullptr, KodCsv},
    {"tjemena", no_argument, nullptr, KodTjemena},
    {"linija", required_argument, nullptr, KodLinija},
    {"ref", required_argument, nullptr, KodRef},
    {"duzina", required_argument, nullptr, KodDuzina},
    {"format", required_argument, nullptr, KodFormat},
    {"mjerilo", required_argument, nullptr, KodMjerilo},
    {"slika", required_argument, nullptr, KodSlika},
    {"velicina", required_argument, nullptr, KodVelicina},
    {"help", no_argument, nullptr, KodPomoc},
    {"version", no_argument, nullptr, KodVerzija},
    {nullptr, 0, nullptr, 0},
};

// "-": every file comes back in its place, whatever POSIXLY_CORRECT says; ":": a value
// that is missing is told apart from an unknown option, and getopt says nothing itself.
constexpr char KratkeOpcije[] = "-:hV";

TArgumenti PogresnaUpotreba(std::string razlog) {
  TArgumenti a;
  a.Zahtjev = TZahtjev::PogresnaUpotreba;
  a.Razlog = std::move(razlog);
  return a;
}

// Decimal digits with an optional "-" before them, nothing else.
bool JeCijeliBroj(std::string_view tekst) {
  // After the sign is dropped, "-" alone leaves nothing and is refused by the empty test below.
  if (tekst.starts_with('-')) tekst.remove_prefix(1);
  return !tekst.empty() &&
         std::all_of(tekst.begin(), tekst.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<TIzborFormata> ProcitajFormat(std::string_view naziv) {
  if (naziv == tekst_mjere::FormatAuto) return TIzborFormata::Auto;
  if (naziv == tekst_mjere::FormatPlt) return TIzborFormata::Plt;
  if (naziv == tekst_mjere::FormatHpgl) return TIzborFormata::Hpgl;
  return std::nullopt;
}

// The option of a code as the user reads it: "--linija", "-h".
std::string ImeOpcije(int kod) {
  for (const option& o : DugeOpcije)
    if (o.name && o.val == kod) return std::string("--") + o.name;
  return std::string("-") + static_cast<char>(kod);
}

// An option's value, judged as it is stored; the reason when it is bad usage.
std::optional<std::string> UzmiVrijednost(TOpcije& opcije, int kod, const std::string& vrijednost) {
  const std::string opcija = ImeOpcije(kod);
  switch (kod) {
    case KodDuzina:
      opcije.Duzina = vrijednost;
      return std::nullopt;
    case KodMjerilo:
      // Taken as the window's box takes it; a text that gives no scale is bad usage.
      opcije.Mjerilo = ProcitajMjerilo(vrijednost);
      if (opcije.Mjerilo) return std::nullopt;
      return std::string(tekst_mjere::MjeriloNijeBroj) + opcija + " " + vrijednost;
    case KodSlika:
      opcije.Slika = vrijednost;
      return std::nullopt;
    case KodVelicina: {
      // WIDTHxHEIGHT, each 1..32767: the picture's canvas has 16-bit sides.
      const auto x = vrijednost.find('x');
      const auto sirina = x == std::string::npos ? std::nullopt : ProcitajIndeks(vrijednost.substr(0, x), 32767);
      const auto visina = x == std::string::npos ? std::nullopt : ProcitajIndeks(vrijednost.substr(x + 1), 32767);
      if (!sirina || !visina) return std::string(tekst_mjere::NeispravnaVelicina) + opcija + " " + vrijednost;
      opcije.SirinaSlike = *sirina;
      opcije.VisinaSlike = *visina;
      return std::nullopt;
    }
    case KodFormat:
      if (const std::optional<TIzborFormata> format = ProcitajFormat(vrijednost)) {
        opcije.Format = *format;
        return std::nullopt;
      }
      return std::string(tekst_mjere::NepoznatFormat) + opcija + " " + vrijednost;
    default:  // --linija, --ref
      if (!JeCijeliBroj(vrijednost))
        return std::string(tekst_mjere::NijeCijeliBroj) + opcija + " " + vrijednost;
      if (!ProcitajIndeks(vrijednost, NajviseLinija))
        return opcija + " " + vrijednost + std::string(tekst_mjere::IzvanOpsega) +
               std::to_string(NajviseLinija);
      (kod == KodLinija ? opcije.Linija : opcije.Ref) = vrijednost;
      return std::nullopt;
  }
}

// Why getopt_long refused `argument` (the one it stopped at): no such option (or a prefix
// of more than one), a value given to an option that takes none, or an unknown letter
// (`kodOpcije`).
std::string RazlogOdbijanja(const char* argument, int kodOpcije) {
  if (kodOpcije >= KodJson) return std::string(tekst_mjere::BezVrijednosti) + argument;
  if (kodOpcije != 0) return std::string(tekst_mjere::NepoznataOpcija) + ImeOpcije(kodOpcije);
  return std::string(tekst_mjere::NepoznataOpcija) + argument;
}

}  // namespace

TArgumenti RaspoznajArgumente(std::span<const std::string> argumenti) {
  // getopt_long wants the C form of the command line, the program's name first.
  std::vector<std::string> tekstovi = {std::string(tekst_mjere::NazivKomande)};
  tekstovi.insert(tekstovi.end(), argumenti.begin(), argumenti.end());
  std::vector<char*> argv;
  for (std::string& t : tekstovi) argv.push_back(t.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(tekstovi.size());

  TArgumenti a;
  optind = 0;  // glibc starts afresh, also after an earlier call
  opterr = 0;
  for (int kod; (kod = getopt_long(argc, argv.data(), KratkeOpcije, DugeOpcije, nullptr)) != -1;) {
    switch (kod) {
      case KodFajla:
        a.Opcije.Fajlovi.emplace_back(optarg);
        break;
      case KodPomoc:
        a.Zahtjev = TZahtjev::Pomoc;
        return a;
      case KodVerzija:
        a.Zahtjev = TZahtjev::Verzija;
        return a;
      case KodJson:
        a.Opcije.Json = true;
        break;
      case KodCsv:
        a.Opcije.Csv = true;
        break;
      case KodTjemena:
        a.Opcije.Tjemena = true;
        break;
      case ':':
        return PogresnaUpotreba(std::string(tekst_mjere::NedostajeVrijednost) + ImeOpcije(optopt));
      case '?':
        return PogresnaUpotreba(RazlogOdbijanja(argv[static_cast<std::size_t>(optind - 1)], optopt));
      default:
        if (std::optional<std::string> razlog = UzmiVrijednost(a.Opcije, kod, optarg))
          return PogresnaUpotreba(std::move(*razlog));
    }
  }
  // After "--" every argument is a file.
  for (int i = optind; i < argc; ++i) a.Opcije.Fajlovi.emplace_back(argv[static_cast<std::size_t>(i)]);
  if (a.Opcije.Json && a.Opcije.Csv) return PogresnaUpotreba(std::string(tekst_mjere::JsonICsv));
  if (a.Opcije.Fajlovi.empty()) return PogresnaUpotreba(std::string(tekst_mjere::NemaFajla));
  if (a.Opcije.Slika && a.Opcije.Fajlovi.size() > 1) return PogresnaUpotreba(std::string(tekst_mjere::SlikaJednogFajla));
  return a;
}

std::optional<std::int32_t> ProcitajIndeks(const std::string& tekst, std::int32_t najveci) {
  int indeks = 0;
  const char* kraj = tekst.data() + tekst.size();
  const auto [iza, greska] = std::from_chars(tekst.data(), kraj, indeks);
  if (greska != std::errc{} || iza != kraj || indeks < 1 || indeks > najveci) return std::nullopt;
  return indeks;
}
