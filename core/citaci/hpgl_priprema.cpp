#include "core/citaci/hpgl_priprema.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <system_error>

#include "core/brzina/hpgl_parovi.h"
#include "core/brzina/niti.h"
#include "core/brzina/podesavanja.h"
#include "core/citaci/hpgl_znakovi.h"
#include "core/ulaz/tekst_fajl.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr std::size_t Prije = 2;  // the mnemonic right before a run
// The shortest pair takes three bytes ("1,2" before "-3,4"): room for every pair that
// can begin in a block and the bytes read after it.
constexpr std::size_t NajviseParova = (TBlokHpgl::Velicina + BajtovaPoslijeBloka) / 3 + 1;

// The first letter in [od, kraj), or kraj. A block begins, as a rule, inside the run that
// the block before it read on into: its digits are passed over sixteen at a time.
const char* SljedeceSlovo(const char* od, const char* kraj) {
#if defined(__SSE2__)
  for (; kraj - od >= 16; od += 16) {
    const __m128i b = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(od)), _mm_set1_epi8(0x20));
    // Upper case joined to lower: a letter is then at most 25, unsigned, past 'a'.
    const __m128i d = _mm_sub_epi8(b, _mm_set1_epi8('a'));
    const int slova = _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(d, _mm_set1_epi8(25)), d));
    if (slova != 0) return od + std::countr_zero(static_cast<unsigned>(slova));
  }
#endif
  while (od < kraj && !JeSlovo(*od)) ++od;
  return od;
}

// Up to `koliko` bytes of the file from `od` into `cilj`, zeros after the file's end: they
// stop every run there. How many bytes came from the file.
std::size_t ProcitajSNulama(const TUlazniFajl& fajl, char* cilj, std::size_t koliko, std::uint64_t od) {
  const std::size_t procitano = fajl.ProcitajNa(cilj, koliko, od);
  std::fill(cilj + procitano, cilj + koliko, '\0');
  return procitano;
}

void Prepisi(std::vector<TPrepisTjemena>& prepisi) {
  for (const TPrepisTjemena& p : prepisi) PrepisiTjemena(p);
  prepisi.clear();
}

}  // namespace

void NadjiNizove(TBlokHpgl& blok, const char* bajtovi, std::size_t duzina, std::size_t prije,
                 std::size_t poslije) {
  blok.nizovi.clear();
  blok.brojParova = 0;
  const char* const pocetak = bajtovi + prije;
  const char* const kraj = pocetak + duzina + poslije;
  const char* const granica = pocetak + duzina;  // where runs may begin
  for (const char* q = pocetak; q < granica; ++q) {
    // A run begins right after two letters: the next q with a letter before it.
    q = SljedeceSlovo(q > bajtovi ? q - 1 : q, granica - 1) + 1;
    if (q >= granica) break;
    if (q - bajtovi < 2 || !JeSlovo(q[-2])) continue;
    const std::size_t prvi = blok.brojParova;
    const char* krajNiza = q;
    std::int32_t* const xs = blok.x.get() + prvi;
    std::int32_t* const ys = blok.y.get() + prvi;
    const std::size_t brojParova = ProcitajCijeleParove(krajNiza, kraj, xs, ys, NajviseParova - prvi);
    if (brojParova < NajkraciNizParova) continue;
    // The extent here, while the pairs are at hand, so that the reading thread need not
    // go over them again.
    TOkvir okvir;
    okvir.Prosiri(xs, ys, brojParova);
    blok.nizovi.push_back({blok.od + static_cast<std::uint64_t>(q - pocetak),
                           blok.od + static_cast<std::uint64_t>(krajNiza - pocetak), prvi, brojParova, okvir});
    blok.brojParova += brojParova;
    q = krajNiza - 1;
  }
}

namespace {

// Blocks are counted in an int, as the futex the threads wait on holds: a file of more
// blocks than half of its range (256 TB) is read by the lexer alone.
int BrojBlokova(std::uint64_t velicina) {
  const std::uint64_t broj = (velicina + TBlokHpgl::Velicina - 1) / TBlokHpgl::Velicina;
  if (broj > static_cast<std::uint64_t>(std::numeric_limits<int>::max() / 2))
    throw std::system_error(std::make_error_code(std::errc::value_too_large));
  return static_cast<int>(broj);
}

}  // namespace

TPripremaHpgl::TPripremaHpgl(const TUlazniFajl& fajl, int brojPomocnih)
    : fajl_(fajl),
      brojBlokova_(BrojBlokova(fajl.Velicina())),
      mjesta_(static_cast<std::size_t>(BlokovaPoPomocnoj * std::max(brojPomocnih, 1) + 1)) {
  int mjesto = 0;
  for (auto& blok : mjesta_) {
    // Left unset: the helpers touch the memory they fill, each on its own processor, and
    // only the pages the runs fill are ever touched.
    blok.bajtovi.reset(new char[Prije + TBlokHpgl::Velicina + BajtovaPoslijeBloka]);
    blok.x.reset(new std::int32_t[NajviseParova]);
    blok.y.reset(new std::int32_t[NajviseParova]);
    blok.prepisi.reserve(64);
    blok.slobodnoZa.store(mjesto++, std::memory_order_relaxed);
  }
  // The helpers that can be had do the work.
  brojPomocnih_ = TBazenNiti::Zajednicki().Ponudi(grupa_, std::max(brojPomocnih, 1));
  if (brojPomocnih_ == 0) throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
}

TPripremaHpgl::~TPripremaHpgl() { Zaustavi(); }

// Every slot is freed for any block, so that every waiting helper wakes and sees the stop.
void TPripremaHpgl::Zaustavi() {
  stani_.store(true);
  for (auto& blok : mjesta_) {
    blok.slobodnoZa.store(std::numeric_limits<int>::max());
    blok.slobodnoZa.notify_all();
  }
  TBazenNiti::Zajednicki().Povuci(grupa_);
}

// What the helpers left, the slots side by side, as the helpers would have copied them.
void TPripremaHpgl::Dovrsi() {
  Zaustavi();
  IzvrsiPoslove(brojPomocnih_ + 1, static_cast<int>(mjesta_.size()),
                [this](int mjesto) { Prepisi(mjesta_[static_cast<std::size_t>(mjesto)].prepisi); });
}

// A helper fills the next block not yet taken by another, in its slot, once the block
// that held the slot before has been given back. Nothing is shared under a lock: the
// block's number is taken from a counter, and only the two threads that hand a slot
// over wait for each other, the one woken alone.
void TPripremaHpgl::Pomozi() {
  for (;;) {
    if (stani_.load()) return;
    const int k = sljedeci_.fetch_add(1);
    if (k >= brojBlokova_) return;
    TBlokHpgl& blok = Mjesto(k);
    for (int za = blok.slobodnoZa.load(); za < k; za = blok.slobodnoZa.load()) blok.slobodnoZa.wait(za);
    if (stani_.load()) return;
    Pripremi(blok, k);
  }
}

// The block given back from this slot first puts its runs into their lines.
void TPripremaHpgl::Pripremi(TBlokHpgl& blok, int k) {
  Prepisi(blok.prepisi);
  try {
    blok.od = static_cast<std::uint64_t>(k) * TBlokHpgl::Velicina;
    const std::size_t prije = k == 0 ? 0 : Prije;
    char* cilj = blok.bajtovi.get() + Prije - prije;
    char* const pocetak = blok.bajtovi.get() + Prije;
    std::size_t poslije = KomadPoslijeBloka;
    const std::size_t procitano = ProcitajSNulama(fajl_, cilj, prije + TBlokHpgl::Velicina + poslije, blok.od - prije);
    std::size_t ukupno = std::max(procitano, prije) - prije;
    blok.duzina = std::min(ukupno, TBlokHpgl::Velicina);
    blok.prviKrajReda = PrviKrajReda(pocetak, blok.duzina);
    NadjiNizove(blok, cilj, blok.duzina, prije, poslije);
    // The last run, while it reaches the end of the bytes read and the file goes on, is
    // followed into the next piece, exactly as if the piece had been read with the rest.
    while (!blok.nizovi.empty() && poslije < BajtovaPoslijeBloka && ukupno == TBlokHpgl::Velicina + poslije) {
      TNizParova& niz = blok.nizovi.back();
      const char* krajNiza = pocetak + (niz.doBajta - blok.od);
      if (pocetak + TBlokHpgl::Velicina + poslije - krajNiza >= DuzinaCijelogPara) break;
      const std::size_t komad = std::min(KomadPoslijeBloka, BajtovaPoslijeBloka - poslije);
      char* const dalje = pocetak + TBlokHpgl::Velicina + poslije;
      ukupno += ProcitajSNulama(fajl_, dalje, komad, blok.od + TBlokHpgl::Velicina + poslije);
      poslije += komad;
      std::int32_t* const xs = blok.x.get() + blok.brojParova;
      std::int32_t* const ys = blok.y.get() + blok.brojParova;
      const std::size_t jos = ProcitajCijeleParove(krajNiza, pocetak + TBlokHpgl::Velicina + poslije, xs, ys,
                                                   NajviseParova - blok.brojParova);
      niz.okvir.Prosiri(xs, ys, jos);
      niz.brojParova += jos;
      niz.doBajta = blok.od + static_cast<std::uint64_t>(krajNiza - pocetak);
      blok.brojParova += jos;
    }
    blok.greska = nullptr;
  } catch (...) {
    blok.greska = std::current_exception();
  }
  blok.spreman.store(k);
  blok.spreman.notify_one();
}

// The reading thread fills the next block no helper has taken, if its slot is free
// already: false when there is none to fill.
bool TPripremaHpgl::PripremiSam() {
  int k = sljedeci_.load();
  if (k >= brojBlokova_ || Mjesto(k).slobodnoZa.load() < k) return false;
  if (sljedeci_.compare_exchange_strong(k, k + 1)) Pripremi(Mjesto(k), k);
  return true;
}

TBlokHpgl* TPripremaHpgl::Sljedeci() {
  const int k = uzeto_;
  if (k > brojBlokova_) return nullptr;
  ++uzeto_;
  if (k > 0) {
    // The block taken before is given back: its slot may take the block brojMjesta on.
    TBlokHpgl& prethodni = Mjesto(k - 1);
    prethodni.slobodnoZa.store(k - 1 + static_cast<int>(mjesta_.size()));
    prethodni.slobodnoZa.notify_all();
  }
  if (k == brojBlokova_) return nullptr;
  // Rather than wait, this thread fills blocks further on, as a helper would: it then
  // sleeps only when every block up to the last free slot is being filled.
  TBlokHpgl& blok = Mjesto(k);
  for (int spreman = blok.spreman.load(); spreman != k; spreman = blok.spreman.load())
    if (!PripremiSam()) blok.spreman.wait(spreman);
  if (blok.greska) std::rethrow_exception(blok.greska);
  return blok.duzina == 0 ? nullptr : &blok;
}
