#include "core/citaci/citac.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "core/brzina/cifre.h"
#include "core/brzina/ciljevi.h"
#include "core/brzina/niti.h"
#include "core/brzina/podesavanja.h"
#include "core/brzina/prepis_tjemena.h"
#include "core/brzina/zapisi_vektora.h"
#include "core/osnova/aritmetika.h"
#include "core/osnova/greske.h"
#include "core/osnova/tekstovi.h"
#include "core/skladiste/okvir.h"
#include "core/ulaz/tekst_fajl.h"

// Choices where the file format leaves the program free:
// - The current point is (0, 0) before the first record, so a first record without
//   its blank or ";" starts its line there.
// - MaxX and MaxY are set to 0 when the store is emptied, so a read that creates no
//   line (or fails before line 1) leaves them 0.
// - A failure (input/output, range, out of memory) ends the read where it happens
//   and leaves the store empty, MaxX and MaxY 0, without a box: lines that were
//   never shifted nor measured would only be drawn and measured wrong.

namespace {

// An invalid number and the number -32768 both mark a failed coordinate.
constexpr std::int32_t NeuspjelaKoordinata = -32768;

// The working state of one read.
struct TCitanje {
  TSkladiste& s;
  TPoruke& poruke;
  TVektori vektori;
  std::int32_t MinX = 0;
  std::int32_t MinY = 0;
  std::int16_t x = 0;  // the current point, carried from one record to the next
  std::int16_t y = 0;
  bool greskaCitanja = false;
  bool upozorenoTjemena = false;
};

// A PD record whose coordinates the rules take as they are: both in -32767..32767.
struct TTacka16 {
  std::int16_t x, y;
};

// A PU record, or a PD record whose coordinates need the rules: not found (no blank or
// ";"), -32768, or outside 16 bits. `indeks` is its place among the part's records.
struct TPosebanZapis {
  std::uint32_t indeks;
  bool pu;
  bool nadjene;  // the blank and the ";" were there; then x and y hold the values
  std::int32_t x, y;
};

// The PU and PD records of one part of the file, scanned apart from the store: the
// rules take them later, part after part in file order.
struct TDioZapisa {
  std::vector<TTacka16> tacke;         // one per record; only the ordinary PD ones are read
  std::vector<TPosebanZapis> posebni;  // in file order
  bool krajTeksta = false;             // the file's text ends in this part
  std::vector<TPrepisTjemena> prepisi;  // the ordinary PD records into the rooms the rules took
};

// The extent of the vertices copied from the parts, joined with the reader's own.
struct TOkvirKopija {
  std::mutex zastita;
  TOkvir okvir;
};

unsigned VrijednostCifre(char znak);
std::size_t DuzinaBroja(std::string_view tekst, std::int32_t& vrijednost);
const char* ProcitajKratkiBroj(const char* p, const char* kraj, std::int32_t& vrijednost);
bool ProcitajUobicajeniZapis(std::string_view S, std::int32_t& x, std::int32_t& y);
bool ProcitajBiloKojiZapis(std::string_view S, std::int32_t& x, std::int32_t& y);
bool JeObicnaKoordinata(std::int32_t v);
bool JeZapis(std::string_view S);
void UzmiZapis(TDioZapisa& dio, std::string_view S);
bool UzmiObicneZapise(TDioZapisa& dio, const char*& p, const char* kraj);
void SkenirajDio(TTekstFajl& fajl, TDioZapisa& dio, TVektori vektori);
std::int16_t UzmiKoordinatu(std::int32_t vrijednost, bool& greskaCitanja);
void PrimijeniKoordinate(TCitanje& c, const TPosebanZapis& z);
void ProsiriOkvir(TCitanje& c);
bool PodigniPero(TCitanje& c, const TPosebanZapis& z);
void SpustiPero(TCitanje& c, const TPosebanZapis& z);
void DodajTjemena(TCitanje& c, TDioZapisa& dio, std::size_t prvi, std::size_t broj);
void UpozoriNaTjemena(TCitanje& c);
bool PrimijeniDio(TCitanje& c, TDioZapisa& dio);
void PrepisiDio(TDioZapisa& dio, TOkvirKopija& kopije);
void CitajDijelove(TCitanje& c, const TUlazniFajl& fajl, TNapredak* napredak);
void PomjeriKoordinate(TCitanje& c);
std::string SastaviUpozorenje(std::string_view pocetak, int granica, std::string_view kraj);

// 0..15 for a hexadecimal digit, 16 for any other character.
unsigned VrijednostCifre(char znak) {
  if (znak >= '0' && znak <= '9') return static_cast<unsigned>(znak - '0');
  if (znak >= 'A' && znak <= 'F') return static_cast<unsigned>(znak - 'A' + 10);
  if (znak >= 'a' && znak <= 'f') return static_cast<unsigned>(znak - 'a' + 10);
  return 16;
}

// Digits of the base from position i on, into v. Returns the position after them,
// or npos once v passes `granica`. The base is fixed at compile time so that the
// decimal step compiles to shifts and adds.
template <unsigned Baza>
std::size_t ProcitajCifre(std::string_view tekst, std::size_t i, std::uint64_t granica,
                          std::uint64_t& v) {
  for (; i < tekst.size(); ++i) {
    const unsigned cifra = Baza == 10 ? static_cast<unsigned char>(tekst[i] - '0')
                                      : VrijednostCifre(tekst[i]);
    if (cifra >= Baza) break;
    v = v * Baza + cifra;
    if (v > granica) return std::string_view::npos;
  }
  return i;
}

// The length of the number text that opens `tekst` (blanks, a sign, decimal digits or
// "$" and hexadecimal digits), its value in `vrijednost`; 0 when there is none or its
// digits go beyond 32 bits (a decimal value outside -2147483648..2147483647).
std::size_t DuzinaBroja(std::string_view tekst, std::int32_t& vrijednost) {
  const std::size_t n = tekst.size();
  std::size_t i = 0;
  while (i < n && tekst[i] == ' ') ++i;
  bool negativan = false;
  if (i < n && (tekst[i] == '+' || tekst[i] == '-')) {
    negativan = tekst[i] == '-';
    ++i;
  }
  const bool heks = i < n && tekst[i] == '$';
  const std::size_t prvaCifra = heks ? i + 1 : i;
  std::uint64_t v = 0;
  const std::size_t kraj = heks ? ProcitajCifre<16>(tekst, prvaCifra, 0xFFFFFFFFu, v)
                                : ProcitajCifre<10>(tekst, prvaCifra, negativan ? 2147483648u : 2147483647u, v);
  if (kraj == std::string_view::npos || kraj == prvaCifra) return 0;
  // A hexadecimal text is a 32-bit pattern; the sign negates it modulo 2^32.
  const auto u = static_cast<std::uint32_t>(v);
  vrijednost = static_cast<std::int32_t>(negativan ? 0u - u : u);
  return kraj;
}

// An optional "-" and one to seven decimal digits from p on, all eight digit places
// taken at once (the file reader lets a word past the record's end be loaded): the
// position after the digits, or nullptr when there are none, more than seven, or they
// reach the end of the record. The general way decides those.
[[gnu::always_inline]] inline const char* ProcitajKratkiBroj(const char* p, const char* kraj,
                                                             std::int32_t& vrijednost) {
  const bool negativan = *p == '-';
  if (negativan) ++p;
  std::uint64_t v = 0;
  const int brojCifara = ProcitajOsamCifara(p, v);
  if (brojCifara == 0 || brojCifara == 8 || p + brojCifara >= kraj) return nullptr;
  vrijednost = negativan ? -static_cast<std::int32_t>(v) : static_cast<std::int32_t>(v);
  return p + brojCifara;
}

#if defined(__SSE2__)
// ProcitajUobicajeniZapis for a record of at most 16 characters, nearly every one: its
// 16 bytes are looked at at once (the file reader lets them be loaded, and has just
// loaded them to find the line's end), and where the digits and the minus signs stand
// is read off masks, so that neither number waits for the other; the blank and the
// ";" are then single bytes at places the masks give.
[[gnu::always_inline]] inline bool ProcitajKratkiZapis(std::string_view S, std::int32_t& x, std::int32_t& y) {
  const char* const p = S.data();
  const auto n = static_cast<unsigned>(S.size());
  const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  // Only the record's own bytes count as digits: the digits may not reach its end.
  const unsigned cifre = MaskaCifara(b) & ((1u << n) - 1);
  const auto minusi = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(b, _mm_set1_epi8('-'))));
  const unsigned odX = 2 + ((minusi >> 2) & 1);
  const unsigned krajX = odX + static_cast<unsigned>(std::countr_one(cifre >> odX));
  const bool negativanY = ((minusi >> (krajX + 1)) & 1) != 0;
  const unsigned odY = krajX + 1 + (negativanY ? 1 : 0);
  const unsigned krajY = odY + static_cast<unsigned>(std::countr_one(cifre >> odY));
  // One to seven digits each (unsigned, none wraps past six), the blank, and the ";"
  // within the record: the bytes after it may hold anything.
  if (krajX - odX - 1 > 6 || krajY - odY - 1 > 6 || krajY >= n || p[krajX] != ' ' || p[krajY] != ';') return false;
  VrijednostiPara(CifreNaVrhu(p + odX, krajX - odX), odX != 2, CifreNaVrhu(p + odY, krajY - odY), negativanY, x, y);
  return true;
}
#endif

// Nearly every record reads '<x> <y>;' with short decimal numbers: both are taken in
// one pass on the way to the blank and the ";". False for anything else, which goes
// the general way, which gives the same values for these.
[[gnu::always_inline]] inline bool ProcitajUobicajeniZapis(std::string_view S, std::int32_t& x, std::int32_t& y) {
#if defined(__SSE2__)
  if (S.size() <= 16) return ProcitajKratkiZapis(S, x, y);
#endif
  const char* const kraj = S.data() + S.size();
  const char* p = ProcitajKratkiBroj(S.data() + 2, kraj, x);
  if (p == nullptr || p == kraj || *p != ' ') return false;
  p = ProcitajKratkiBroj(p + 1, kraj, y);
  return p != nullptr && p != kraj && *p == ';';
}

// The values of any record: x is the text from column 3 to the first blank, y the text
// after it up to the first ";". False when the blank or the ";" is missing.
[[gnu::noinline]] bool ProcitajBiloKojiZapis(std::string_view S, std::int32_t& x, std::int32_t& y) {
  const std::size_t razmak = S.find(' ');
  const std::size_t tackaZarez = S.find(';');
  if (razmak == std::string_view::npos || tackaZarez == std::string_view::npos) return false;
  x = TekstUCijeli(S.substr(2, razmak - 2), NeuspjelaKoordinata);
  const std::string_view tekstY =
      tackaZarez > razmak ? S.substr(razmak + 1, tackaZarez - razmak - 1) : std::string_view{};
  y = TekstUCijeli(tekstY, NeuspjelaKoordinata);
  return true;
}

// Neither the read-error flag nor the range error can come of it.
bool JeObicnaKoordinata(std::int32_t v) { return v > NeuspjelaKoordinata && v <= 32767; }

// A text line holds a record only when it begins with PU or PD.
bool JeZapis(std::string_view S) { return S.size() >= 2 && S[0] == 'P' && (S[1] == 'U' || S[1] == 'D'); }

// Notes a PU or PD record; other text lines are no records.
[[gnu::always_inline]] inline void UzmiZapis(TDioZapisa& dio, std::string_view S) {
  if (!JeZapis(S)) return;
  const bool pu = S[1] == 'U';
  std::int32_t x = 0;
  std::int32_t y = 0;
  bool nadjene = ProcitajUobicajeniZapis(S, x, y);
  if (!nadjene) {
    // Apart, so that the common path keeps x and y in registers.
    std::int32_t x2 = 0;
    std::int32_t y2 = 0;
    nadjene = ProcitajBiloKojiZapis(S, x2, y2);
    x = x2;
    y = y2;
  }
  const auto indeks = static_cast<std::uint32_t>(dio.tacke.size());
  if (!pu && nadjene && JeObicnaKoordinata(x) && JeObicnaKoordinata(y)) {
    dio.tacke.push_back({static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)});
  } else {
    dio.tacke.push_back({});
    dio.posebni.push_back({indeks, pu, nadjene, x, y});
  }
}

// The ordinary records that open the whole lines [p, kraj), a vector of 64 bytes at a
// time, as UzmiZapis would take them one by one; where it stopped. True when the last
// vector took so few that the lines are better read one by one for a while.
bool UzmiObicneZapise(TDioZapisa& dio, const char*& p, const char* kraj) {
  constexpr std::size_t NajviseUVektoru = 8;
  while (kraj - p >= 64) {
    const std::size_t n = dio.tacke.size();
    dio.tacke.resize(n + NajviseUVektoru);
    unsigned duzina = 0;
    const std::size_t uzeto = ObicniZapisiUVektoru(p, reinterpret_cast<std::int16_t*>(dio.tacke.data() + n), duzina);
    dio.tacke.resize(n + uzeto);
    if (uzeto == 0) return true;
    p += duzina;
    // A record then a line of another form: another line end, likely, on every line.
    if (uzeto == 1) return true;
  }
  return false;
}

// Every record of the lines that begin in the part. No rule of the store is applied
// here, so that the parts can be scanned side by side.
[[gnu::always_inline]] inline void SkenirajDioTijelo(TTekstFajl& fajl, TDioZapisa& dio, auto&& uzmiNiz) {
  dio.tacke.clear();
  dio.posebni.clear();
  // GCC takes always_inline on a lambda only in this spelling.
  fajl.ZaSvakiRed(uzmiNiz, [&dio](std::string_view S) __attribute__((always_inline)) { UzmiZapis(dio, S); });
  dio.krajTeksta = fajl.KrajTeksta();
}

// Line by line.
[[gnu::always_inline]] inline void SkenirajDioPoRedu(TTekstFajl& fajl, TDioZapisa& dio) {
  SkenirajDioTijelo(fajl, dio, [](const char* p, const char*) __attribute__((always_inline)) { return p; });
}

void SkenirajDioSse2(TTekstFajl& fajl, TDioZapisa& dio) { SkenirajDioPoRedu(fajl, dio); }

// The same scan where a shift by a count and a bit scan are one instruction each, as
// the masks of the short records want: a few per cent off a load on one processor.
// (With AVX2 as well it is no faster, on some processors slower.)
[[gnu::target(PLAVORA_CILJ_BMI2)]] void SkenirajDioBmi2(TTekstFajl& fajl, TDioZapisa& dio) { SkenirajDioPoRedu(fajl, dio); }

// With AVX-512 the ordinary records go a vector at a time, the others line by line.
// Where a vector takes little, the next lines go one by one before the next vector is
// tried, the longer the less the vectors took before: a vector costs as much as
// several lines, and a file whose every line is of another form (CR CR LF, say) would
// pay one per line.
[[gnu::target(PLAVORA_CILJ_BMI2)]] void SkenirajDioAvx512(TTekstFajl& fajl, TDioZapisa& dio) {
  int predah = NajkraciPredahVektora;
  int bezVektora = 0;
  SkenirajDioTijelo(fajl, dio, [&](const char* p, const char* kraj) __attribute__((always_inline)) {
    if (bezVektora > 0) {
      --bezVektora;
      return p;
    }
    const std::size_t prije = dio.tacke.size();
    if (UzmiObicneZapise(dio, p, kraj)) {
      predah = dio.tacke.size() - prije >= 8 ? NajkraciPredahVektora : std::min(2 * predah, NajduziPredahVektora);
      bezVektora = predah;
    }
    return p;
  });
}

// The scan of each width, in the order of TVektori: AVX2's features include the
// shifts and bit scans.
void SkenirajDio(TTekstFajl& fajl, TDioZapisa& dio, TVektori vektori) {
  constexpr void (*Skeneri[])(TTekstFajl&, TDioZapisa&) = {SkenirajDioSse2, SkenirajDioBmi2, SkenirajDioAvx512};
  Skeneri[static_cast<int>(vektori)](fajl, dio);
}

// A coordinate is held in 16 bits (a valid value outside is the range error);
// -32768, also from an invalid text, sets the read-error flag.
std::int16_t UzmiKoordinatu(std::int32_t vrijednost, bool& greskaCitanja) {
  const std::int16_t v = SuziNa16(vrijednost);
  if (v == NeuspjelaKoordinata) greskaCitanja = true;
  return v;
}

// Without a blank or a ";" the point is left as it was.
void PrimijeniKoordinate(TCitanje& c, const TPosebanZapis& z) {
  if (!z.nadjene) {
    c.greskaCitanja = true;
    return;
  }
  c.x = UzmiKoordinatu(z.x, c.greskaCitanja);
  c.y = UzmiKoordinatu(z.y, c.greskaCitanja);
}

void ProsiriOkvir(TCitanje& c) {
  if (c.x < c.MinX) c.MinX = c.x;
  if (c.y < c.MinY) c.MinY = c.y;
  if (c.x > c.s.MaxX) c.s.MaxX = c.x;
  if (c.y > c.s.MaxY) c.s.MaxY = c.y;
}

// A PU record starts a new line. False when the store is full: the read ends there.
bool PodigniPero(TCitanje& c, const TPosebanZapis& z) {
  TSkladiste& s = c.s;
  PrimijeniKoordinate(c, z);
  // Only the next PU shows that a line never got its second vertex.
  if (s.BrojLinija > 0 && s.Linija(s.BrojLinija).BrojTjemena < 2) {
    s.UkloniZadnjuLiniju();
    c.greskaCitanja = true;
  }
  if (s.BrojLinija >= MaksLinija) {
    c.poruke.MessageBeep(MB_ICONEXCLAMATION);
    c.poruke.PrikaziPoruku(SastaviUpozorenje(tekst::MaksLinijaPocetak, MaksLinija, tekst::MaksLinijaKraj));
    return false;
  }
  s.DodajLiniju(c.x, c.y);
  if (s.BrojLinija == 1) {
    c.MinX = s.MaxX = c.x;
    c.MinY = s.MaxY = c.y;
  } else {
    ProsiriOkvir(c);
  }
  return true;
}

// A PD record appends a vertex to the last line; a full line drops it unparsed.
void SpustiPero(TCitanje& c, const TPosebanZapis& z) {
  TSkladiste& s = c.s;
  // Before the first PU there is no line 0: the checked access raises the range error.
  const TLinija& linija = s.Linija(s.BrojLinija);
  if (linija.BrojTjemena < MaksTjemena) {
    PrimijeniKoordinate(c, z);
    s.DodajTjeme(c.x, c.y);
    ProsiriOkvir(c);
  } else {
    UpozoriNaTjemena(c);
  }
}

// A run of ordinary PD records, taken as SpustiPero takes them one by one. Only where
// they go is settled here; PrepisiDio copies them, so that the rules, which run on one
// thread, touch no vertex memory.
void DodajTjemena(TCitanje& c, TDioZapisa& dio, std::size_t prvi, std::size_t broj) {
  if (broj == 0) return;
  TSkladiste& s = c.s;
  const int n = s.Linija(s.BrojLinija).BrojTjemena;
  const int uzeti = static_cast<int>(std::min<std::size_t>(broj, static_cast<std::size_t>(MaksTjemena - n)));
  if (uzeti > 0) {
    const auto [x, y] = s.UzmiMjesta(uzeti);
    dio.prepisi.push_back({x, y, nullptr, nullptr, reinterpret_cast<const std::int16_t*>(dio.tacke.data() + prvi),
                           static_cast<std::size_t>(uzeti)});
    const TTacka16 zadnja = dio.tacke[prvi + static_cast<std::size_t>(uzeti) - 1];
    c.x = zadnja.x;
    c.y = zadnja.y;
  }
  if (static_cast<std::size_t>(uzeti) < broj) UpozoriNaTjemena(c);
}

// The copies the rules settled for the part, and their extent.
void PrepisiDio(TDioZapisa& dio, TOkvirKopija& kopije) {
  TOkvir okvir;
  for (const TPrepisTjemena& p : dio.prepisi) {
    PrepisiTjemena(p);
    okvir.Prosiri(p.x, p.y, p.broj);
  }
  dio.prepisi.clear();
  const std::lock_guard zakljucano(kopije.zastita);
  kopije.okvir.Prosiri(okvir);
}

// The vertex limit is told once per read.
void UpozoriNaTjemena(TCitanje& c) {
  if (c.upozorenoTjemena) return;
  c.poruke.MessageBeep(MB_ICONEXCLAMATION);
  c.poruke.PrikaziPoruku(SastaviUpozorenje(tekst::MaksTjemenaPocetak, MaksTjemena, tekst::MaksTjemenaKraj));
  c.upozorenoTjemena = true;
}

// The store's rules over the part's records in file order. False when the read ends
// in this part: at the line limit, after the record that set the read-error flag, or
// at the end of the text.
bool PrimijeniDio(TCitanje& c, TDioZapisa& dio) {
  std::size_t sljedeci = 0;  // the first record not yet applied
  for (const TPosebanZapis& z : dio.posebni) {
    DodajTjemena(c, dio, sljedeci, z.indeks - sljedeci);
    sljedeci = std::size_t{z.indeks} + 1;
    if (z.pu) {
      if (!PodigniPero(c, z)) return false;
    } else {
      SpustiPero(c, z);
    }
    if (c.greskaCitanja) return false;
  }
  DodajTjemena(c, dio, sljedeci, dio.tacke.size() - sljedeci);
  return !dio.krajTeksta;
}

// The file in parts of BajtovaDijelaZapisa bytes, scanned on helper threads and applied
// here in file order; the progress hook is asked before each part is applied. A small
// file, or one processor, is read on this thread alone, part after part.
void CitajDijelove(TCitanje& c, const TUlazniFajl& fajl, TNapredak* napredak) {
  const std::uint64_t velicina = fajl.Velicina();
  const auto brojDijelova = static_cast<int>(std::clamp<std::uint64_t>(
      (velicina + BajtovaDijelaZapisa - 1) / BajtovaDijelaZapisa, 1, std::numeric_limits<int>::max()));
  const int brojNiti = std::min(BrojNitiZa(brojDijelova, 1), NajviseNitiZapisa);
  // Four filled parts per helper keep it busy while the rules catch up, and let the
  // others go on while one of them is held up: on a busy machine a helper can lose its
  // processor in the middle of a part.
  const int brojMjesta = brojNiti > 1 ? 4 * brojNiti : 1;
  // Each helper makes its own reader (and its block's memory) on its first part, so
  // that they are made side by side.
  std::vector<std::unique_ptr<TTekstFajl>> citaci(static_cast<std::size_t>(brojNiti));
  std::vector<TDioZapisa> dijelovi(static_cast<std::size_t>(brojMjesta));
  TOkvirKopija kopije;
  auto pocetak = [&](int dio) { return static_cast<std::uint64_t>(dio) * BajtovaDijelaZapisa; };
  IzvrsiRedom(
      brojNiti, brojDijelova, brojMjesta,
      [&](int dio, int mjesto, int nit) {
        auto& vlastiti = citaci[static_cast<std::size_t>(nit)];
        if (!vlastiti) vlastiti = std::make_unique<TTekstFajl>(fajl);
        TTekstFajl& citac = *vlastiti;
        // The last part takes whatever follows, should the file have grown.
        citac.CitajDio(pocetak(dio), dio + 1 == brojDijelova ? UINT64_MAX : pocetak(dio + 1));
        SkenirajDio(citac, dijelovi[static_cast<std::size_t>(mjesto)], c.vektori);
      },
      [&](int dio, int mjesto) {
        if (napredak && !napredak->Nastavi(std::min(pocetak(dio + 1), velicina), velicina))
          throw TPrekidUcitavanja{};
        return PrimijeniDio(c, dijelovi[static_cast<std::size_t>(mjesto)]);
      },
      [&](int mjesto) { PrepisiDio(dijelovi[static_cast<std::size_t>(mjesto)], kopije); });
  c.s.DovrsiPremjestanja();
  // Copied vertices exist only on lines that exist: line 1 is never created anew after
  // them, so their extent joins the one the rules kept.
  const TOkvir& okvir = kopije.okvir;
  if (!okvir.Prazan()) {
    c.MinX = std::min(c.MinX, okvir.minX);
    c.MinY = std::min(c.MinY, okvir.minY);
    c.s.MaxX = std::max(c.s.MaxX, okvir.maxX);
    c.s.MaxY = std::max(c.s.MaxY, okvir.maxY);
  }
}

// Moves the drawing so that its smallest x and y become 0. In 32 bits the differences
// are exact, however far apart the file's coordinates lie.
void PomjeriKoordinate(TCitanje& c) {
  TSkladiste& s = c.s;
  const TSkladiste::TPomak pomak{1, -std::int64_t{c.MinX}, -std::int64_t{c.MinY}};
  s.PomjeriLinije({&pomak, 1});
  s.MaxX -= c.MinX;
  s.MaxY -= c.MinY;
}

std::string SastaviUpozorenje(std::string_view pocetak, int granica, std::string_view kraj) {
  std::string poruka(pocetak);
  poruka += std::to_string(granica);
  poruka += kraj;
  return poruka;
}

}  // namespace

void ProcitajPltFajl(TSkladiste& s, TPoruke& poruke, const std::filesystem::path& imeFajla,
                     TNapredak* napredak, TVektori vektori) {
  std::optional<TUlazniFajl> fajl;
  try {
    fajl.emplace(imeFajla);
  } catch (...) {
    s.Isprazni();
    throw;
  }
  ProcitajPltFajl(s, poruke, *fajl, napredak, vektori);
}

void ProcitajPltFajl(TSkladiste& s, TPoruke& poruke, const TUlazniFajl& fajl, TNapredak* napredak,
                     TVektori vektori) {
  s.Isprazni();
  TCitanje c{s, poruke, vektori};
  try {
    CitajDijelove(c, fajl, napredak);
  } catch (const std::bad_alloc&) {
    // The lists of the parts found no room.
    s.Isprazni();
    BaciGresku(TVrstaGreske::Memorija, tekst::NemaMemorije);
  } catch (...) {
    s.Isprazni();
    throw;
  }
  PomjeriKoordinate(c);
  if (c.greskaCitanja) {
    poruke.MessageBeep(MB_ICONEXCLAMATION);
    poruke.PrikaziOkvir(std::string(tekst::GreskaPltFajla), std::string(tekst::NaslovUcitavanja), MB_OK);
  }
}

bool PrviRedJeZapis(const TUlazniFajl& fajl) {
  TTekstFajl citac(fajl);
  // Only the line that begins at the first byte: of a longer one the part's reader
  // takes the 255 characters the rules see and reads no further.
  citac.CitajDio(0, 1);
  return !citac.Kraj() && JeZapis(citac.ProcitajRed());
}

std::int32_t TekstUCijeli(std::string_view tekst, std::int32_t podrazumijevana) {
  std::int32_t vrijednost = 0;
  const std::size_t duzina = DuzinaBroja(tekst, vrijednost);
  return duzina != 0 && duzina == tekst.size() ? vrijednost : podrazumijevana;
}
