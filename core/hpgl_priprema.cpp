#include "core/hpgl_priprema.h"

#include <algorithm>
#include <system_error>

#include "core/hpgl_parovi.h"

namespace {

// Bytes read after a block, so that a run that begins in it is followed a good way into
// the next; the lexer reads on from wherever the run was left.
constexpr std::size_t Poslije = 64 * 1024;
constexpr std::size_t Prije = 2;  // the mnemonic right before a run
// Shorter runs are left to the lexer: taking them over costs more than it saves.
constexpr std::size_t NajkraciNiz = 16;
constexpr int MjestaPoPomocnoj = 2;
// The shortest pair takes three bytes ("1,2" before "-3,4"): room for every pair that
// can begin in a block and the bytes read after it.
constexpr std::size_t NajviseParova = (TBlokHpgl::Velicina + Poslije) / 3 + 1;

bool JeSlovo(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

void Prepisi(std::vector<TPrepis>& prepisi) {
  for (const TPrepis& p : prepisi) {
    std::copy_n(p.odX, p.broj, p.x);
    std::copy_n(p.odY, p.broj, p.y);
  }
  prepisi.clear();
}

}  // namespace

void NadjiNizove(TBlokHpgl& blok, const char* bajtovi, std::size_t duzina, std::size_t prije,
                 std::size_t poslije) {
  blok.nizovi.clear();
  blok.brojParova = 0;
  const char* const pocetak = bajtovi + prije;
  const char* const kraj = pocetak + duzina + poslije;
  for (const char* q = pocetak; q < pocetak + duzina; ++q) {
    if (q - bajtovi < 2 || !JeSlovo(q[-1]) || !JeSlovo(q[-2])) continue;
    const std::size_t prvi = blok.brojParova;
    const char* krajNiza = q;
    std::int32_t* const xs = blok.x.get() + prvi;
    std::int32_t* const ys = blok.y.get() + prvi;
    const std::size_t brojParova = ProcitajCijeleParove(krajNiza, kraj, xs, ys, NajviseParova - prvi);
    if (brojParova < NajkraciNiz) continue;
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

TPripremaHpgl::TPripremaHpgl(const TUlazniFajl& fajl, int brojPomocnih)
    : fajl_(fajl),
      brojBlokova_(static_cast<std::int64_t>((fajl.Velicina() + TBlokHpgl::Velicina - 1) / TBlokHpgl::Velicina)),
      mjesta_(static_cast<std::size_t>(MjestaPoPomocnoj * std::max(brojPomocnih, 1) + 1)) {
  for (auto& mjesto : mjesta_) {
    // Left unset: the helpers touch the memory they fill, each on its own processor, and
    // only the pages the runs fill are ever touched.
    mjesto.bajtovi.reset(new char[Prije + TBlokHpgl::Velicina + Poslije]);
    mjesto.x.reset(new std::int32_t[NajviseParova]);
    mjesto.y.reset(new std::int32_t[NajviseParova]);
    mjesto.prepisi.reserve(64);
  }
  // The helpers that can be had do the work.
  brojPomocnih_ = TBazenNiti::Zajednicki().Ponudi(grupa_, std::max(brojPomocnih, 1));
  if (brojPomocnih_ == 0) throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
}

TPripremaHpgl::~TPripremaHpgl() { Zaustavi(); }

void TPripremaHpgl::Zaustavi() {
  {
    const std::lock_guard zakljucano(zastita_);
    stani_ = true;
  }
  promjena_.notify_all();
  TBazenNiti::Zajednicki().Povuci(grupa_);
}

void TPripremaHpgl::Dovrsi() {
  Zaustavi();
  for (auto& mjesto : mjesta_) Prepisi(mjesto.prepisi);  // what the helpers left
}

// A helper fills the next block not yet taken by another, in its slot, once the block
// that held the slot before has been given back.
void TPripremaHpgl::Pomozi() {
  const auto brojMjesta = static_cast<std::int64_t>(mjesta_.size());
  for (;;) {
    std::int64_t k;
    TBlokHpgl* blok;
    {
      std::unique_lock zakljucano(zastita_);
      // The slot last held block k - brojMjesta: free once the reader has taken the one after it.
      promjena_.wait(zakljucano, [&] {
        return stani_ || sljedeci_ >= brojBlokova_ || sljedeci_ - brojMjesta < uzeto_ - 1;
      });
      if (stani_ || sljedeci_ >= brojBlokova_) return;
      k = sljedeci_++;
      blok = &mjesta_[static_cast<std::size_t>(k % brojMjesta)];
      blok->broj = -1;
    }
    // The block given back from this slot first puts its runs into their lines.
    Prepisi(blok->prepisi);
    try {
      blok->od = static_cast<std::uint64_t>(k) * TBlokHpgl::Velicina;
      const std::size_t prije = k == 0 ? 0 : Prije;
      char* cilj = blok->bajtovi.get() + Prije - prije;
      const std::size_t procitano = fajl_.ProcitajNa(cilj, prije + TBlokHpgl::Velicina + Poslije, blok->od - prije);
      const std::size_t ukupno = std::max(procitano, prije) - prije;
      blok->duzina = std::min(ukupno, TBlokHpgl::Velicina);
      // Zeros after the file's end stop every run there.
      std::fill(blok->bajtovi.get() + Prije + ukupno, blok->bajtovi.get() + Prije + TBlokHpgl::Velicina + Poslije, '\0');
      NadjiNizove(*blok, cilj, blok->duzina, prije, Poslije);
      blok->greska = nullptr;
    } catch (...) {
      blok->greska = std::current_exception();
    }
    {
      const std::lock_guard zakljucano(zastita_);
      blok->broj = k;
    }
    promjena_.notify_all();
  }
}

TBlokHpgl* TPripremaHpgl::Sljedeci() {
  std::unique_lock zakljucano(zastita_);
  const std::int64_t k = uzeto_;
  ++uzeto_;
  promjena_.notify_all();
  if (k >= brojBlokova_) return nullptr;
  TBlokHpgl& blok = mjesta_[static_cast<std::size_t>(k % static_cast<std::int64_t>(mjesta_.size()))];
  promjena_.wait(zakljucano, [&] { return blok.broj == k; });
  if (blok.greska) std::rethrow_exception(blok.greska);
  return blok.duzina == 0 ? nullptr : &blok;
}
