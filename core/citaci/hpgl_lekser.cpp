#include "core/citaci/hpgl_lekser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <new>

#include "core/brzina/podesavanja.h"
#include "core/osnova/greske.h"
#include "core/osnova/tekstovi.h"
#include "core/ulaz/tekst_fajl.h"

namespace {

// What a byte can begin, looked up once per byte.
enum TKlasa : unsigned char { Ostalo, Slovo, Cifra, Predznak, Tacka, Zarez, Razmak, TackaZarez, Escape, Navodnik };

constexpr std::array<TKlasa, 256> NapraviKlase() {
  std::array<TKlasa, 256> k{};
  for (int c = 'A'; c <= 'Z'; ++c) k[static_cast<std::size_t>(c)] = k[static_cast<std::size_t>(c + 32)] = Slovo;
  for (int c = '0'; c <= '9'; ++c) k[static_cast<std::size_t>(c)] = Cifra;
  k['+'] = k['-'] = Predznak;
  k['.'] = Tacka;
  k[','] = Zarez;
  // Line ends are blanks: writers break long coordinate lists over text lines.
  for (const char c : {' ', '\t', '\r', '\n', '\f', '\v', '\0'}) k[static_cast<unsigned char>(c)] = Razmak;
  k[';'] = TackaZarez;
  k[ESC] = Escape;
  k['"'] = Navodnik;
  return k;
}
constexpr std::array<TKlasa, 256> Klase = NapraviKlase();

TKlasa Klasa(int c) { return Klase[static_cast<std::size_t>(c)]; }

// Powers of ten that the extended format holds exactly (5^27 < 2^64).
constexpr int NajvecaTacnaPotencija = 27;
constexpr std::array<long double, NajvecaTacnaPotencija + 1> NapraviPotencije() {
  std::array<long double, NajvecaTacnaPotencija + 1> p{};
  p[0] = 1;
  for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
  return p;
}
constexpr std::array<long double, NajvecaTacnaPotencija + 1> Potencije = NapraviPotencije();

// mantisa x 10^eksponent, with one rounding while the power is exact; far beyond the
// plotter's range the value may be infinite, which no point accepts.
long double PomnoziPotencijom(std::uint64_t mantisa, int eksponent) {
  const auto m = static_cast<long double>(mantisa);
  if (eksponent >= 0 && eksponent <= NajvecaTacnaPotencija) return m * Potencije[static_cast<std::size_t>(eksponent)];
  if (eksponent < 0 && -eksponent <= NajvecaTacnaPotencija) return m / Potencije[static_cast<std::size_t>(-eksponent)];
  return m * std::pow(10.0L, static_cast<long double>(eksponent));
}

int VelikoSlovo(int c) { return c >= 'a' ? c - 32 : c; }

}  // namespace

TLekserHpgl::TLekserHpgl(const TUlazniFajl& fajl, TNapredak* napredak, std::uint64_t od, std::size_t bajtovaBloka)
    : bajtovi_(new (std::nothrow) char[bajtovaBloka]),
      bajtovaBloka_(bajtovaBloka),
      fajl_(&fajl),
      ukupno_(fajl.Velicina()),
      odBloka_(od),
      napredak_(napredak) {
  if (!bajtovi_) BaciGresku(TVrstaGreske::Memorija, tekst::NemaMemorije);
  p_ = e_ = bajtovi_.get();
}

TLekserHpgl::TLekserHpgl(TPripremaHpgl& priprema, std::uint64_t ukupno, TNapredak* napredak)
    : priprema_(&priprema),
      odlazu_(priprema.BrojPomocnih() >= NajmanjePomocnihZaPrepise),
      ukupno_(ukupno),
      napredak_(napredak) {}

TLekserHpgl::TLekserHpgl(std::string_view tekst) : p_(tekst.data()), e_(tekst.data() + tekst.size()) {}

int TLekserHpgl::Dopuni() {
  if (naCR_) return KrajFajla;
  if (priprema_ != nullptr) {
    blok_ = priprema_->Sljedeci();
    if (blok_ == nullptr) {
      JaviNapredak(ukupno_);
      return KrajFajla;
    }
    p_ = blok_->Pocetak();
    e_ = p_ + blok_->duzina;
    sljedeciNiz_ = 0;
    JaviNapredak(blok_->od);
    if (StajeNaCR(blok_->prviKrajReda)) return KrajFajla;
    return p_ != e_ ? static_cast<unsigned char>(*p_) : KrajFajla;
  }
  if (fajl_ == nullptr) return KrajFajla;
  odBloka_ += static_cast<std::uint64_t>(e_ - bajtovi_.get());
  JaviNapredak(odBloka_);
  const std::size_t procitano = fajl_->ProcitajNa(bajtovi_.get(), bajtovaBloka_, odBloka_);
  p_ = bajtovi_.get();
  e_ = p_ + procitano;
  if (procitano == 0) JaviNapredak(ukupno_);
  if (paziNaCR_ && StajeNaCR(PrviKrajReda(p_, procitano))) return KrajFajla;
  return procitano == 0 ? KrajFajla : static_cast<unsigned char>(*p_);
}

// How far into the file the next byte lies.
std::uint64_t TLekserHpgl::Polozaj() const {
  if (blok_ != nullptr) return blok_->od + static_cast<std::uint64_t>(p_ - blok_->Pocetak());
  return fajl_ != nullptr ? odBloka_ + static_cast<std::uint64_t>(p_ - bajtovi_.get()) : 0;
}

// Asks napredak_ once the read has come further than it was told.
void TLekserHpgl::JaviNapredak(std::uint64_t procitano) {
  if (napredak_ == nullptr || procitano <= javljeno_) return;
  javljeno_ = procitano;
  if (!napredak_->Nastavi(procitano, ukupno_)) throw TPrekidUcitavanja{};
}

void TLekserHpgl::PitajNapredak() {
  if (napredak_ != nullptr && !napredak_->Nastavi(javljeno_, ukupno_)) throw TPrekidUcitavanja{};
}

// The new bytes' first CR or Ctrl-Z, while a CR is watched for: true when it is the CR.
bool TLekserHpgl::StajeNaCR(char prviKrajReda) {
  if (!paziNaCR_ || prviKrajReda == 0) return false;
  paziNaCR_ = false;
  naCR_ = prviKrajReda == TTekstFajl::CR;
  if (naCR_) p_ = e_;
  return naCR_;
}

bool TLekserHpgl::CRPrijeCtrlZ() {
  while (paziNaCR_ && Dopuni() != KrajFajla) {
  }
  return naCR_;
}

const TNizParova* TLekserHpgl::NizOvdje() {
  if (blok_ == nullptr || krajKomande_) return nullptr;
  const std::uint64_t ovdje = blok_->od + static_cast<std::uint64_t>(p_ - blok_->Pocetak());
  const auto& nizovi = blok_->nizovi;
  while (sljedeciNiz_ < nizovi.size() && nizovi[sljedeciNiz_].od < ovdje) ++sljedeciNiz_;
  return sljedeciNiz_ < nizovi.size() && nizovi[sljedeciNiz_].od == ovdje ? &nizovi[sljedeciNiz_] : nullptr;
}

void TLekserHpgl::PreskociNiz(const TNizParova& niz) {
  const std::uint64_t ovdje = blok_->od + static_cast<std::uint64_t>(p_ - blok_->Pocetak());
  PreskociPodatke(niz.doBajta - ovdje);
}

TMnemonik TLekserHpgl::SljedecaKomanda() {
  PreskociParametre();
  if (--komandiDoNapretka_ == 0) {
    komandiDoNapretka_ = KomandiPoNapretku;
    JaviNapredak(Polozaj());
  }
  krajKomande_ = false;
  for (;;) {
    if (pcl_ && p_ != e_) {
      // The printer's text and raster data: only an escape can lead back to HP-GL.
      const void* esc = std::memchr(p_, ESC, static_cast<std::size_t>(e_ - p_));
      p_ = esc != nullptr ? static_cast<const char*>(esc) : e_;
    }
    const int c = Vidi();
    if (c == KrajFajla) return NemaKomande;
    Uzmi();
    if (c == ESC) {
      PreskociEscape();
      continue;
    }
    if (pcl_ || Klasa(c) != Slovo) continue;
    const int d = Vidi();
    if (d == KrajFajla || Klasa(d) != Slovo) return BrojMnemonika;
    Uzmi();
    return (VelikoSlovo(c) - 'A') * 26 + (VelikoSlovo(d) - 'A');
  }
}

TParametar TLekserHpgl::Parametar(long double& vrijednost) {
  if (krajKomande_) return TParametar::Kraj;
  for (;;) {
    const int c = Vidi();
    if (c == KrajFajla) {
      krajKomande_ = true;
      return TParametar::Kraj;
    }
    switch (Klasa(c)) {
      case Razmak:
      case Zarez:
      case Ostalo:  // stray punctuation between numbers separates them, as blanks do
        Uzmi();
        break;
      case Cifra:
      case Predznak:
      case Tacka:
        return ProcitajBroj(vrijednost) ? TParametar::Broj : TParametar::Greska;
      case TackaZarez:
        Uzmi();
        krajKomande_ = true;
        return TParametar::Kraj;
      case Slovo:  // the next command: a missing number is the command's to judge
      case Escape:
        krajKomande_ = true;
        return TParametar::Kraj;
      case Navodnik:
        return TParametar::Greska;
    }
  }
}

std::size_t TLekserHpgl::CijeliParovi(std::int32_t* xs, std::int32_t* ys, std::size_t najvise) {
  return krajKomande_ ? 0 : ProcitajCijeleParove(p_, e_, xs, ys, najvise);
}

// A sign, digits, a point and digits, at least one digit: the first 19 significant
// digits are kept exactly, the rest only count towards the power of ten.
bool TLekserHpgl::ProcitajBroj(long double& vrijednost) {
  constexpr std::uint64_t PunaMantisa = 1'000'000'000'000'000'000u;
  constexpr int NajveciEksponent = 100000;  // far beyond any point, and no overflow
  bool negativan = false;
  int c = Vidi();
  if (c == '+' || c == '-') {
    negativan = c == '-';
    Uzmi();
    c = Vidi();
  }
  std::uint64_t mantisa = 0;
  int eksponent = 0;
  bool imaCifara = false;
  for (; c >= '0' && c <= '9'; Uzmi(), c = Vidi()) {
    imaCifara = true;
    if (mantisa < PunaMantisa)
      mantisa = mantisa * 10 + static_cast<unsigned>(c - '0');
    else if (eksponent < NajveciEksponent)
      ++eksponent;
  }
  if (c == '.') {
    Uzmi();
    // Zeros after the point count towards the power as far as the integer part's digits
    // do; beyond that the number is 0 whatever digits follow.
    for (c = Vidi(); c >= '0' && c <= '9'; Uzmi(), c = Vidi()) {
      imaCifara = true;
      if (mantisa < PunaMantisa && eksponent > -NajveciEksponent) {
        mantisa = mantisa * 10 + static_cast<unsigned>(c - '0');
        --eksponent;
      }
    }
  }
  if (!imaCifara) return false;
  const long double v = PomnoziPotencijom(mantisa, eksponent);
  vrijednost = negativan ? -v : v;
  return true;
}

void TLekserHpgl::PreskociParametre() {
  if (krajKomande_) return;
  krajKomande_ = true;
  for (;;) {
    const int c = Vidi();
    if (c == KrajFajla) return;
    const TKlasa k = Klasa(c);
    if (k == Slovo || k == Escape) return;
    Uzmi();
    if (k == TackaZarez) return;
    if (k == Navodnik) PreskociNavodnike();
  }
}

// Up to the closing quote; a doubled quote inside the string closes and reopens it.
void TLekserHpgl::PreskociNavodnike() {
  for (int c = Vidi(); c != KrajFajla; c = Vidi()) {
    Uzmi();
    if (c == '"') return;
  }
}

// The text goes to `tekst` in runs that the cache still holds when it reads them.
bool TLekserHpgl::PreskociTekst(int terminator, const std::function<void(std::string_view)>& tekst) {
  constexpr std::size_t Komad = 32 * 1024;
  krajKomande_ = true;
  for (;;) {
    if (p_ == e_ && Dopuni() == KrajFajla) return false;
    const std::size_t broj = std::min(static_cast<std::size_t>(e_ - p_), Komad);
    const void* kraj = std::memchr(p_, terminator, broj);
    if (kraj != nullptr) {
      const char* iza = static_cast<const char*>(kraj);
      tekst({p_, static_cast<std::size_t>(iza - p_)});
      p_ = iza + 1;
      return true;
    }
    tekst({p_, broj});
    p_ += broj;
  }
}

void TLekserHpgl::PreskociKomentar() {
  krajKomande_ = true;
  for (int c = Vidi(); c != KrajFajla; c = Vidi()) {
    Uzmi();
    if (c == ';') return;
    if (c == '"') PreskociNavodnike();
  }
}

// Device control (ESC . and a letter, some with parameters up to ":"), PCL's
// parameterised sequences (ESC, a character of ! to /, an optional group letter, then
// values each with its parameter letter, lower case while more follow; data follows
// the letters NajavljujePodatke names), and two-character ones such as ESC E.
// ESC % ... B enters HP-GL/2; ESC % ... A, the universal exit ESC % -12345 X and
// the reset ESC E hand the bytes to the printer.
void TLekserHpgl::PreskociEscape() {
  int c = Vidi();
  if (c == KrajFajla) return;
  if (c == '.') {
    Uzmi();
    c = Vidi();
    if (c == KrajFajla) return;
    Uzmi();
    if (std::strchr("@HIMNPQST", c) == nullptr) return;
    for (c = Vidi(); c != KrajFajla; c = Vidi()) {
      if (c == ':') {
        Uzmi();
        return;
      }
      if (Klasa(c) != Cifra && c != ';' && c != ' ' && Klasa(c) != Predznak) return;
      Uzmi();
    }
    return;
  }
  if (c >= '!' && c <= '/') {
    const int znak = c;
    Uzmi();
    c = Vidi();
    int grupa = 0;
    if (c >= '`' && c <= '~') {
      grupa = c;
      Uzmi();
    }
    for (;;) {
      long double vrijednost = 0;
      ProcitajBroj(vrijednost);
      c = Vidi();
      if (c < '@' || c > '~') return;
      Uzmi();
      const int slovo = VelikoSlovo(c);
      if (znak == '%') pcl_ = slovo != 'B';
      if (NajavljujePodatke(static_cast<char>(znak), static_cast<char>(grupa), static_cast<char>(slovo)))
        PreskociPodatke(vrijednost >= 1 ? static_cast<std::uint64_t>(std::fmin(vrijednost, 1e18L)) : 0);
      if (c <= '^') return;
    }
  }
  if (c >= '0' && c <= '~') {
    Uzmi();
    if (c == 'E') pcl_ = true;
  }
}

void TLekserHpgl::PreskociPodatke(std::uint64_t broj) {
  while (broj > 0) {
    if (p_ == e_ && Dopuni() == KrajFajla) return;
    const auto uzeti = std::min<std::uint64_t>(broj, static_cast<std::uint64_t>(e_ - p_));
    p_ += uzeti;
    broj -= uzeti;
  }
}
