#include "fuzz/provjere.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "core/osnova/tekstovi.h"

namespace {

bool JeCifra(char c) { return c >= '0' && c <= '9'; }

bool SveCifre(std::string_view t) {
  for (char c : t)
    if (!JeCifra(c)) return false;
  return true;
}

// Fixed form: "0" or digits without a leading zero, the separator, 5 decimals; no
// non-zero digit after the 12th significant one.
void ProvjeriFiksni(std::string_view t, char znak) {
  if (!t.empty() && t[0] == '-') t.remove_prefix(1);
  const auto mjesto = t.find(znak);
  PROVJERI(mjesto != std::string_view::npos);
  const std::string_view cijeli = t.substr(0, mjesto);
  const std::string_view decimale = t.substr(mjesto + 1);
  PROVJERI(!cijeli.empty() && SveCifre(cijeli));
  PROVJERI(cijeli == "0" || cijeli[0] != '0');
  PROVJERI(cijeli.size() <= 12);
  PROVJERI(decimale.size() == 5 && SveCifre(decimale));
  std::string cifre(cijeli);
  cifre += decimale;
  const auto prva = cifre.find_first_not_of('0');
  if (prva != std::string::npos && cifre.size() - prva > 12)
    PROVJERI(cifre.find_first_not_of('0', prva + 12) == std::string::npos);
}

// Scientific form: a first digit 1..9, optionally the separator and further digits
// without trailing zeros, "E" and an exponent of at least 12 without leading zeros.
void ProvjeriNaucni(std::string_view t, char znak) {
  if (!t.empty() && t[0] == '-') t.remove_prefix(1);
  const auto e = t.find('E');
  const std::string_view mantisa = t.substr(0, e);
  const std::string_view eksponent = t.substr(e + 1);
  PROVJERI(!mantisa.empty() && mantisa[0] >= '1' && mantisa[0] <= '9');
  if (mantisa.size() > 1) {
    PROVJERI(mantisa[1] == znak && mantisa.size() > 2);
    const std::string_view ostale = mantisa.substr(2);
    PROVJERI(SveCifre(ostale) && ostale.back() != '0');
    PROVJERI(1 + ostale.size() <= 12);
  }
  PROVJERI(!eksponent.empty() && SveCifre(eksponent) && eksponent[0] != '0');
  PROVJERI(eksponent.size() > 2 || std::atoi(std::string(eksponent).c_str()) >= 12);
}

}  // namespace

void PrekiniProvjeru(const char* uslov, const char* fajl, int red) {
  std::fprintf(stderr, "Broken promise: %s (%s:%d)\n", uslov, fajl, red);
  std::abort();
}

namespace {

// PLAVORA_FUZZ_MS_PO_64KB, read once; 0 when unset.
double MsPo64Kb() {
  static const double ms = [] {
    const char* tekst = std::getenv("PLAVORA_FUZZ_MS_PO_64KB");
    return tekst != nullptr ? std::atof(tekst) : 0.0;
  }();
  return ms;
}

// The processor time of every thread of the process, in milliseconds from `od`.
double MsOd(const timespec& od) {
  timespec sada{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &sada);
  return static_cast<double>(sada.tv_sec - od.tv_sec) * 1e3 + static_cast<double>(sada.tv_nsec - od.tv_nsec) / 1e6;
}

}  // namespace

TRokUlaza::TRokUlaza(std::size_t velicina) : velicina_(velicina) {
  if (MsPo64Kb() > 0) clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &pocetak_);
}

TRokUlaza::~TRokUlaza() {
  if (MsPo64Kb() <= 0 || zanemareno_) return;
  constexpr double Kb64 = 64 * 1024;
  const double rok = MsPo64Kb() * (static_cast<double>(velicina_) + Kb64 / 4) / Kb64;
  const double trajalo = MsOd(pocetak_);
  if (trajalo <= rok) return;
  std::fprintf(stderr, "Slow input: %.1f ms of processor time for %zu bytes, where %.1f ms are allowed\n", trajalo,
               velicina_, rok);
  std::abort();
}

bool TekstPripadaVrsti(const TGreska& g) {
  const std::string_view t = g.what();
  switch (g.Vrsta()) {
    case TVrstaGreske::Opseg:
      return t == tekst::GreskaOpsega;
    case TVrstaGreske::PokretniZarez:
      return t == tekst::PreljevPokretnogZareza ||
             t == tekst::NeispravnaOperacija;
    case TVrstaGreske::Memorija:
      return t == tekst::NemaMemorije;
    case TVrstaGreske::UlazIzlaz:
      return t == tekst::FajlNijePronadjen || t == tekst::PutanjaNijePronadjena ||
             t == tekst::PrevisOtvorenihFajlova || t == tekst::PristupFajluOdbijen ||
             t == tekst::GreskaCitanjaDiska;
    case TVrstaGreske::NeispravanRealanBroj:
      return t.starts_with('\'') && t.ends_with("' is not a valid floating point value");
  }
  return false;
}

void ProvjeriRezultat(const std::string& tekst, long double v, char znak) {
  PROVJERI(!tekst.empty());
  std::string procitaj = tekst;
  for (char& c : procitaj)
    if (c == znak) c = '.';
  const auto e = tekst.find('E');
  if (e == std::string::npos) {
    ProvjeriFiksni(tekst, znak);
    const long double procitano = std::strtold(procitaj.c_str(), nullptr);
    // Half a unit of the 5th decimal, or of the 12th significant digit, whichever is larger.
    PROVJERI(std::fabs(procitano - v) <= std::fmax(0.51e-5L, 5.1e-12L * std::fabs(v)));
    PROVJERI(std::fabs(v) < 1e12L);
    return;
  }
  ProvjeriNaucni(tekst, znak);
  // Compared as mantissa and power of ten: near the largest value of the working type
  // the rounded text itself lies beyond it.
  const long double mantisa = std::strtold(procitaj.substr(0, e).c_str(), nullptr);
  const long double skalirano = v / std::pow(10.0L, std::atoi(procitaj.c_str() + e + 1));
  PROVJERI(std::fabs(std::fabs(mantisa) - std::fabs(skalirano)) <= 5.1e-12L * std::fabs(mantisa));
  PROVJERI(std::fabs(v) >= 0.9999999999995e12L);
}
