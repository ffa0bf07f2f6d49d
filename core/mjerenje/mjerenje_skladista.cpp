// The pass over the store: every line measured, on several threads when the store is
// large, with the progress asked on the calling thread.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <limits>
#include <mutex>
#include <new>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include <immintrin.h>

#include "core/brzina/bazen_niti.h"
#include "core/brzina/niti.h"
#include "core/brzina/podesavanja.h"
#include "core/mjerenje/mjerenje.h"
#include "core/osnova/napredak.h"

namespace {

// What measuring writes into a line. The mean-line points are kept as bytes: those of
// a line never measured hold no values yet.
struct TMjere {
  unsigned char SrX[sizeof(TLinija::SrX)];
  unsigned char SrY[sizeof(TLinija::SrY)];
  Real48 Duzina, Povrsina, DuzinaSrednje;
};

// The work of a line between two questions of the progress: its vertices and a few more.
std::uint64_t Posao(const TLinija& linija);
// A line measured a piece at a time on the calling thread.
bool JeDuga(const TLinija& linija);
// Tells the progress `posla` units of work a step at a time, as it counts no more than
// one step at once.
void BrojiPoKoracima(TBrojacNapretka& napredak, std::uint64_t posla);
TMjere SacuvajMjere(const TLinija& linija);
void VratiMjere(TLinija& linija, const TMjere& mjere);
void IzmjeriDuguLiniju(TLinija& linija, TBrojacNapretka& napredak);
void IzmjeriNaJednojNiti(TSkladiste& s, TBrojacNapretka& napredak);

// A batch of lines measured on several threads: its long lines, then its runs of short
// lines are jobs that any thread takes, in increasing order; a long line is measured a
// piece at a time, and the calling thread asks the progress before each of its pieces
// and jobs, the pieces of the helpers' long lines counted in, also while it waits for
// them; once it is stopped, the helpers leave their long lines between two pieces. The
// threads stay with the pass from batch to batch and wait for the next one spinning a
// while, so that a batch does not wait for threads to wake.
class TTureMjerenja {
 public:
  TTureMjerenja(TSkladiste& s, int brojNiti, TBrojacNapretka& napredak);
  ~TTureMjerenja();
  TTureMjerenja(const TTureMjerenja&) = delete;
  TTureMjerenja& operator=(const TTureMjerenja&) = delete;

  // Measures every line. A failure leaves the store as a pass in index order leaves it.
  void Izmjeri();

 private:
  // Which lines a batch holds and how they are shared out, worked out while the batch
  // before it is measured.
  struct TPlan {
    int prva = 0, broj = 0;      // lines prva + 1 .. prva + broj
    std::vector<int> poslovi;    // the jobs' first lines in the batch, and its end
    std::vector<std::uint64_t> tjemenaPoslova;  // each job's work, as Posao counts it
    std::vector<int> duge;       // the long lines in the batch
  };
  static constexpr unsigned Kraj = std::numeric_limits<unsigned>::max();

  void Planiraj(TPlan& plan, int prva);
  void PokreniTuru(const TPlan& plan);
  void Pomazi();
  void RadiPoslove(bool pitaj);
  void IzmjeriDugu(int duga, bool pitaj);
  void IzmjeriPosao(int posao);
  void ZavrsiPosao(int poslova);
  void Pitaj(std::uint64_t posla);
  void Odustani();
  void ZabiljeziNeuspjeh(int linija, std::exception_ptr greska);
  void DovrsiTuru();

  TSkladiste& s_;
  int brojNiti_;
  TBrojacNapretka& napredak_;
  const std::uint64_t najviseUTuri_;
  std::vector<TMjere> prije_;     // per line of the batch: its fields before
  // How many lines from its first each job changed, written once as the job ends: a
  // mark a line would make the threads take the marks' cache lines from each other.
  std::vector<int> dotaknutih_;
  std::vector<char> izmjerenaDuga_;  // per long line of the batch: its fields changed
  TPlan planovi_[2];
  const TPlan* plan_ = nullptr;   // the batch being measured

  // Each on a cache line of its own: one that a thread writes must not be taken from
  // the threads that read another.
  alignas(64) std::atomic<unsigned> tura_{0};  // counts the batches begun; Kraj ends the helpers
  // The batch's count of jobs (high half) and the next job to take (low half): a
  // thread that takes a job of a batch done already sees it, without the plan, which
  // the next batch may be changing.
  alignas(64) std::atomic<std::uint64_t> sljedeci_{0};
  alignas(64) std::atomic<int> gotovih_{0};  // jobs taken and done
  alignas(64) std::atomic<int> neuspjela_{std::numeric_limits<int>::max()};  // the lowest failing line
  alignas(64) std::atomic<bool> odustani_{false};  // the progress stopped the pass
  // The vertices of the pieces of long lines the helpers measured, and a count of what
  // the calling thread may wait for: such a piece, the batch's last job.
  alignas(64) std::atomic<std::uint64_t> tjemenaDugih_{0};
  alignas(64) std::atomic<unsigned> znak_{0};
  std::uint64_t prijavljeno_ = 0;  // of tjemenaDugih_, what the progress was told
  alignas(64) std::mutex zastita_;
  std::exception_ptr greska_;      // its failure
  std::exception_ptr prekid_;      // what the progress raised

  std::function<void(int)> pomozi_;
  TGrupaPomocnih grupa_;
};

std::uint64_t Posao(const TLinija& linija) { return static_cast<std::uint64_t>(linija.BrojTjemena) + 8; }

bool JeDuga(const TLinija& linija) { return linija.BrojTjemena > static_cast<std::int64_t>(TjemenaPoNapretku); }

void BrojiPoKoracima(TBrojacNapretka& napredak, std::uint64_t posla) {
  for (; posla > TjemenaPoNapretku; posla -= TjemenaPoNapretku) napredak.Broji(TjemenaPoNapretku);
  napredak.Broji(posla);
}

TMjere SacuvajMjere(const TLinija& linija) {
  TMjere m;
  std::memcpy(m.SrX, &linija.SrX, sizeof m.SrX);
  std::memcpy(m.SrY, &linija.SrY, sizeof m.SrY);
  m.Duzina = linija.Duzina;
  m.Povrsina = linija.Povrsina;
  m.DuzinaSrednje = linija.DuzinaSrednje;
  return m;
}

void VratiMjere(TLinija& linija, const TMjere& mjere) {
  std::memcpy(&linija.SrX, mjere.SrX, sizeof mjere.SrX);
  std::memcpy(&linija.SrY, mjere.SrY, sizeof mjere.SrY);
  linija.Duzina = mjere.Duzina;
  linija.Povrsina = mjere.Povrsina;
  linija.DuzinaSrednje = mjere.DuzinaSrednje;
}

// A question raised within the line leaves it untouched; a failure of its measuring
// leaves it as IzmjeriLiniju does.
void IzmjeriDuguLiniju(TLinija& linija, TBrojacNapretka& napredak) {
  const TMjere prije = SacuvajMjere(linija);
  bool pitano = false;
  try {
    IzmjeriLinijuPoDijelovima(linija, static_cast<int>(TjemenaPoNapretku), [&](int tjemena) {
      pitano = true;
      napredak.Broji(static_cast<std::uint64_t>(tjemena));
      pitano = false;
    });
  } catch (...) {
    if (pitano) VratiMjere(linija, prije);
    throw;
  }
}

void IzmjeriNaJednojNiti(TSkladiste& s, TBrojacNapretka& napredak) {
  for (int i = 1; i <= s.BrojLinija; ++i) {
    TLinija& linija = s.Linija(i);
    if (JeDuga(linija)) {
      IzmjeriDuguLiniju(linija, napredak);
      continue;
    }
    napredak.Broji(Posao(linija));
    IzmjeriLiniju(linija);
  }
}

TTureMjerenja::TTureMjerenja(TSkladiste& s, int brojNiti, TBrojacNapretka& napredak)
    : s_(s),
      brojNiti_(brojNiti),
      napredak_(napredak),
      najviseUTuri_(TjemenaPoNapretku * static_cast<std::uint64_t>(brojNiti)),
      prije_(static_cast<std::size_t>(std::min(s.BrojLinija, LinijaMjerenjaUTuri))),
      dotaknutih_(prije_.size()),
      izmjerenaDuga_(static_cast<std::size_t>(brojNiti) + 1),
      pomozi_([this](int) { Pomazi(); }),
      grupa_(pomozi_) {
  // A batch holds a long line for each thread's share of it at most, and one more.
  for (TPlan& plan : planovi_) {
    plan.poslovi.reserve(prije_.size() + 1);
    plan.tjemenaPoslova.reserve(prije_.size());
    plan.duge.reserve(static_cast<std::size_t>(brojNiti) + 1);
  }
}

// The helpers are let go and waited for, however the pass ends.
TTureMjerenja::~TTureMjerenja() {
  tura_.store(Kraj);
  tura_.notify_all();
}

void TTureMjerenja::Izmjeri() {
  Planiraj(planovi_[0], 0);
  TBazenNiti::Zajednicki().Ponudi(grupa_, brojNiti_ - 1);
  for (int t = 0; planovi_[t % 2].broj > 0; ++t) {
    const TPlan& plan = planovi_[t % 2];
    PokreniTuru(plan);
    TPlan& sljedeci = planovi_[(t + 1) % 2];
    Planiraj(sljedeci, plan.prva + plan.broj);
    RadiPoslove(true);
    DovrsiTuru();
  }
}

// The lines from `prva` (0-based) on while the batch has room: LinijaMjerenjaUTuri
// lines, TjemenaPoNapretku vertices a thread, so that the progress is asked between
// batches however the lines are shared. A job ends after LinijaMjerenjaPoPoslu lines or
// TjemenaMjerenjaPoPoslu vertices, so that a batch of few long lines is still shared.
void TTureMjerenja::Planiraj(TPlan& plan, int prva) {
  plan.prva = prva;
  plan.poslovi.clear();
  plan.tjemenaPoslova.clear();
  plan.duge.clear();
  const int najvise = std::min(s_.BrojLinija - prva, LinijaMjerenjaUTuri);
  std::uint64_t uradjeno = 0;
  int broj = 0, linijaPosla = LinijaMjerenjaPoPoslu;
  for (; broj < najvise && uradjeno < najviseUTuri_; ++broj) {
    const TLinija& linija = s_.Linija(prva + broj + 1);
    uradjeno += Posao(linija);
    if (JeDuga(linija)) {
      plan.duge.push_back(broj);
      linijaPosla = LinijaMjerenjaPoPoslu;  // the job before it ends there
      continue;
    }
    if (linijaPosla == LinijaMjerenjaPoPoslu || plan.tjemenaPoslova.back() >= TjemenaMjerenjaPoPoslu) {
      plan.poslovi.push_back(broj);
      plan.tjemenaPoslova.push_back(0);
      linijaPosla = 0;
    }
    ++linijaPosla;
    plan.tjemenaPoslova.back() += Posao(linija);
  }
  plan.poslovi.push_back(broj);
  plan.broj = broj;
}

// The plan's jobs open to every thread. Nothing of the batch before is still running.
void TTureMjerenja::PokreniTuru(const TPlan& plan) {
  plan_ = &plan;
  std::fill(izmjerenaDuga_.begin(), izmjerenaDuga_.end(), 0);
  gotovih_.store(0);
  sljedeci_.store(static_cast<std::uint64_t>(plan.duge.size() + plan.poslovi.size() - 1) << 32);
  tura_.fetch_add(1);
  tura_.notify_all();
}

// A helper takes jobs batch after batch: between them it spins a while, as the next
// batch comes within microseconds, then sleeps until it comes.
void TTureMjerenja::Pomazi() {
  unsigned vidjena = 0;
  for (;;) {
    unsigned tura = tura_.load();
    for (int i = 0; tura == vidjena && i < NajviseCekanjaVrteci; ++i) {
      _mm_pause();
      tura = tura_.load();
    }
    if (tura == vidjena) {
      tura_.wait(vidjena);
      tura = tura_.load();
    }
    if (tura == Kraj) return;
    vidjena = tura;
    RadiPoslove(false);
  }
}

// Takes jobs until none is left, the long lines first; the calling thread asks the
// progress before each, until a line fails or it is stopped. A job taken late may be of
// the next batch already: it is measured as that batch's, whose plan stands while a job
// of it is not done.
void TTureMjerenja::RadiPoslove(bool pitaj) {
  for (;;) {
    const std::uint64_t uzeto = sljedeci_.fetch_add(1);
    const auto posao = static_cast<int>(uzeto & 0xFFFF'FFFFu);
    const auto poslova = static_cast<int>(uzeto >> 32);
    if (posao >= poslova) return;
    const TPlan& plan = *plan_;
    const auto dugih = static_cast<int>(plan.duge.size());
    if (posao < dugih) {
      IzmjeriDugu(posao, pitaj);
      ZavrsiPosao(poslova);
      continue;
    }
    const int kratki = posao - dugih;
    if (pitaj && neuspjela_.load() == std::numeric_limits<int>::max() && !odustani_.load()) {
      try {
        Pitaj(plan.tjemenaPoslova[static_cast<std::size_t>(kratki)]);  // a long line asks for its pieces
      } catch (...) {
        {
          const std::lock_guard zakljucano(zastita_);
          Odustani();
          ZabiljeziNeuspjeh(plan.poslovi[static_cast<std::size_t>(kratki)], prekid_);
        }
        dotaknutih_[static_cast<std::size_t>(kratki)] = 0;
        ZavrsiPosao(poslova);
        continue;
      }
    }
    IzmjeriPosao(kratki);
    ZavrsiPosao(poslova);
  }
}

// Long line `duga` of the batch, a piece at a time. Stopped within, it is left
// untouched; a failure of its measuring leaves it as IzmjeriLiniju does. One taken once
// the pass is stopped is the place of the stop, if nothing before it stopped.
void TTureMjerenja::IzmjeriDugu(int duga, bool pitaj) {
  const int d = plan_->duge[static_cast<std::size_t>(duga)];
  if (d >= neuspjela_.load()) return;
  if (odustani_.load()) {
    const std::lock_guard zakljucano(zastita_);
    ZabiljeziNeuspjeh(d, prekid_);
    return;
  }
  TLinija& linija = s_.Linija(plan_->prva + d + 1);
  prije_[static_cast<std::size_t>(d)] = SacuvajMjere(linija);
  struct TOdustajanje {};
  bool zaustavljena = false;
  try {
    IzmjeriLinijuPoDijelovima(linija, static_cast<int>(TjemenaPoNapretku), [&](int tjemena) {
      zaustavljena = true;
      if (pitaj) {
        Pitaj(static_cast<std::uint64_t>(tjemena));
      } else {
        if (odustani_.load()) throw TOdustajanje{};
        tjemenaDugih_.fetch_add(static_cast<std::uint64_t>(tjemena));
        znak_.fetch_add(1);
        znak_.notify_one();
      }
      zaustavljena = false;
    });
  } catch (...) {
    const std::lock_guard zakljucano(zastita_);
    if (zaustavljena) {
      VratiMjere(linija, prije_[static_cast<std::size_t>(d)]);
      if (pitaj) Odustani();
      ZabiljeziNeuspjeh(d, prekid_);
      return;
    }
    ZabiljeziNeuspjeh(d, std::current_exception());
  }
  izmjerenaDuga_[static_cast<std::size_t>(duga)] = 1;
}

// On the calling thread: the progress told `posla` vertices of its own and those of the
// helpers' long lines since it was told last.
void TTureMjerenja::Pitaj(std::uint64_t posla) {
  const std::uint64_t dugih = tjemenaDugih_.load();
  posla += dugih - prijavljeno_;
  prijavljeno_ = dugih;
  BrojiPoKoracima(napredak_, posla);
}

// Under the lock, on the calling thread, with what the progress raised: the helpers
// leave their long lines.
void TTureMjerenja::Odustani() {
  if (!prekid_) prekid_ = std::current_exception();
  odustani_.store(true);
}

// The last job of the batch wakes the calling thread, should it wait for it. The count
// comes with the job taken: once the batch is done, the plan may be the next one's.
void TTureMjerenja::ZavrsiPosao(int poslova) {
  if (gotovih_.fetch_add(1) + 1 < poslova) return;
  znak_.fetch_add(1);
  znak_.notify_one();
}

// The job's lines up to the lowest failing one: those before it must be measured.
void TTureMjerenja::IzmjeriPosao(int posao) {
  const TPlan& plan = *plan_;
  const int prva = plan.poslovi[static_cast<std::size_t>(posao)];
  const int kraj = plan.poslovi[static_cast<std::size_t>(posao) + 1];
  int j = prva;
  for (; j < kraj && j < neuspjela_.load(); ++j) {
    TLinija& linija = s_.Linija(plan.prva + j + 1);
    if (JeDuga(linija)) continue;  // a job of its own
    prije_[static_cast<std::size_t>(j)] = SacuvajMjere(linija);
    try {
      IzmjeriLiniju(linija);
    } catch (...) {
      const std::lock_guard zakljucano(zastita_);
      ZabiljeziNeuspjeh(j++, std::current_exception());
      break;
    }
  }
  dotaknutih_[static_cast<std::size_t>(posao)] = j - prva;
}

// Under the lock: the failure of line `linija` of the batch, unless a line before it
// failed already.
void TTureMjerenja::ZabiljeziNeuspjeh(int linija, std::exception_ptr greska) {
  if (linija >= neuspjela_.load()) return;
  neuspjela_.store(linija);
  greska_ = std::move(greska);
}

// Waits for the batch's jobs, asking the progress for the helpers' long lines
// meanwhile; after a failure gives back what was measured past the failing line, and
// raises its failure. Stopped where no line was left, the stop comes after the batch.
void TTureMjerenja::DovrsiTuru() {
  const TPlan& plan = *plan_;
  const int poslova = static_cast<int>(plan.poslovi.size()) - 1;
  const int ukupno = poslova + static_cast<int>(plan.duge.size());
  for (int i = 0;; ++i) {
    const unsigned znak = znak_.load();
    if (gotovih_.load() == ukupno) break;
    if (neuspjela_.load() == std::numeric_limits<int>::max() && !odustani_.load() &&
        tjemenaDugih_.load() != prijavljeno_) {
      try {
        Pitaj(0);
      } catch (...) {
        const std::lock_guard zakljucano(zastita_);
        Odustani();
      }
    }
    if (i < NajviseCekanjaVrteci) {
      _mm_pause();
    } else {
      znak_.wait(znak);
    }
  }
  const int neuspjela = neuspjela_.load();
  if (neuspjela == std::numeric_limits<int>::max()) {
    if (prekid_) std::rethrow_exception(prekid_);
    return;
  }
  const auto Vrati = [&](int j) {
    if (j > neuspjela) VratiMjere(s_.Linija(plan.prva + j + 1), prije_[static_cast<std::size_t>(j)]);
  };
  for (int posao = 0; posao < poslova; ++posao) {
    const int prva = plan.poslovi[static_cast<std::size_t>(posao)];
    for (int j = prva; j < prva + dotaknutih_[static_cast<std::size_t>(posao)]; ++j)
      if (!JeDuga(s_.Linija(plan.prva + j + 1))) Vrati(j);
  }
  for (std::size_t i = 0; i < plan.duge.size(); ++i)
    if (izmjerenaDuga_[i]) Vrati(plan.duge[i]);
  std::rethrow_exception(greska_);
}

}  // namespace

void IzmjeriLinije(TSkladiste& s, std::function<void()> pitajNapredak) {
  // As many threads as the store's vertices need.
  IzmjeriLinije(s, BrojNitiZa(static_cast<long>(s.Posao(0).tjemena), TjemenaMjerenjaPoNiti),
                std::move(pitajNapredak));
}

// The jobs are runs of lines taken in order; the calling thread tells the progress the
// work every thread has done before each job it takes, and at the end. With nothing to
// give back, the batches that keep what lines held are not needed: 200,000 lines took
// 5.1 ms in them, 3.7 ms so, on 15 processors.
void IzmjeriNoveLinije(TSkladiste& s, std::function<void()> pitajNapredak) {
  const TSkladiste::TObimPosla obim = s.Posao(0);
  const int brojNiti = BrojNitiZa(static_cast<long>(obim.tjemena), TjemenaMjerenjaPoNiti);
  // A long line goes a piece at a time, with questions between, as IzmjeriLinije takes it.
  if (brojNiti <= 1 || obim.najduza > static_cast<std::int64_t>(TjemenaPoNapretku))
    return IzmjeriLinije(s, brojNiti, std::move(pitajNapredak));
  TBrojacNapretka napredak(std::move(pitajNapredak), TjemenaPoNapretku);
  const std::thread::id pozivalac = std::this_thread::get_id();
  std::atomic<std::uint64_t> uradjeno{0};  // the work of the jobs done, as Posao counts it
  std::uint64_t prijavljeno = 0;           // of it, what the progress was told
  const auto Prijavi = [&] {
    const std::uint64_t dosad = uradjeno.load(std::memory_order_relaxed);
    BrojiPoKoracima(napredak, dosad - std::exchange(prijavljeno, dosad));
  };
  // Runs of about TjemenaMjerenjaPoPoslu vertices, as the lines go on average, so that
  // a store of few long lines is shared too.
  const std::int64_t uProsjeku =
      static_cast<std::int64_t>(TjemenaMjerenjaPoPoslu) * s.BrojLinija / std::max<std::int64_t>(obim.tjemena, 1);
  const int linijaPosla = static_cast<int>(std::clamp<std::int64_t>(uProsjeku, 1, LinijaNovihPoPoslu));
  const int poslova = (s.BrojLinija - 1) / linijaPosla + 1;
  const auto neuspjeh = IzvrsiPoslove(brojNiti, poslova, [&](int posao) {
    if (std::this_thread::get_id() == pozivalac) Prijavi();
    const int od = posao * linijaPosla + 1;
    const int kraj = std::min(s.BrojLinija, od + linijaPosla - 1);
    std::uint64_t posla = 0;
    for (int i = od; i <= kraj; ++i) {
      TLinija& linija = s.Linija(i);
      IzmjeriLiniju(linija);
      posla += Posao(linija);
    }
    uradjeno.fetch_add(posla, std::memory_order_relaxed);
  });
  if (neuspjeh) std::rethrow_exception(neuspjeh->greska);
  // The work the helpers did last, so that the questions come as often however the
  // jobs fell.
  Prijavi();
}

void IzmjeriLinije(TSkladiste& s, int brojNiti, std::function<void()> pitajNapredak) {
  TBrojacNapretka napredak(std::move(pitajNapredak), TjemenaPoNapretku);
  if (brojNiti <= 1) return IzmjeriNaJednojNiti(s, napredak);
  // The lines are independent, so only a failure needs care: a line after the failing
  // one that another thread measured meanwhile gets its fields back. The lines go a
  // batch at a time, so that what is kept for that stays small however many lines
  // there are.
  std::optional<TTureMjerenja> ture;
  try {
    ture.emplace(s, brojNiti, napredak);
  } catch (const std::bad_alloc&) {
    // No room to keep the fields: one thread needs none.
    return IzmjeriNaJednojNiti(s, napredak);
  }
  ture->Izmjeri();
}
