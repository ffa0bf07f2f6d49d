#include "core/niti.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include <sched.h>

int BrojProcesora() {
  cpu_set_t skup;
  CPU_ZERO(&skup);
  if (sched_getaffinity(0, sizeof skup, &skup) != 0) return 1;
  return std::max(1, CPU_COUNT(&skup));
}

int BrojNitiZa(long posla, long poNiti) {
  return static_cast<int>(std::clamp(posla / std::max(poNiti, 1L), 1L, static_cast<long>(BrojProcesora())));
}

std::optional<TNeuspjeliPosao> IzvrsiPoslove(int brojNiti, int broj,
                                            const std::function<void(int)>& posao) {
  std::atomic<int> sljedeci{0};
  std::atomic<bool> stani{false};
  std::mutex zastita;
  std::optional<TNeuspjeliPosao> neuspjeh;

  auto radi = [&] {
    while (!stani.load(std::memory_order_relaxed)) {
      const int i = sljedeci.fetch_add(1, std::memory_order_relaxed);
      if (i >= broj) return;
      try {
        posao(i);
      } catch (...) {
        stani = true;
        const std::lock_guard zakljucano(zastita);
        if (!neuspjeh || i < neuspjeh->indeks) neuspjeh = TNeuspjeliPosao{i, std::current_exception()};
      }
    }
  };
  {
    std::vector<std::jthread> pomocne;
    const int dodatnih = std::clamp(brojNiti, 1, std::max(broj, 1)) - 1;
    pomocne.reserve(static_cast<std::size_t>(dodatnih));
    try {
      for (int n = 0; n < dodatnih; ++n) pomocne.emplace_back(radi);
    } catch (const std::system_error&) {
      // No more threads to be had: the ones started and this one do the work.
    }
    radi();
  }  // joins the helpers
  return neuspjeh;
}

namespace {

// What the helpers and the calling thread of IzvrsiRedom share. Each side wakes the
// other only when it waits, and only for what it waits for: a wake-up costs more than
// taking a small part.
struct TRedDijelova {
  std::mutex zastita;
  std::condition_variable spreman;  // the calling thread waits for part `ceka`
  // Per slot: the helper whose part goes into it waits for it; one at most, as the
  // helpers are fewer than the slots.
  std::vector<std::condition_variable> slobodno;
  int sljedeci = 0;  // the next part a helper takes
  int preuzeto = 0;  // parts taken by the calling thread so far
  int ceka = -1;     // the part the calling thread waits for
  bool stani = false;
  std::vector<int> spremanDio;  // per slot: the part ready in it, or -1
  std::vector<std::exception_ptr> greska;  // per slot: the failure of that part

  // Stops the helpers however the calling thread leaves.
  struct TZaustavi {
    TRedDijelova& red;
    ~TZaustavi() {
      const std::lock_guard zakljucano(red.zastita);
      red.stani = true;
      for (auto& mjesto : red.slobodno) mjesto.notify_all();
    }
  };
};

void PripremajDijelove(TRedDijelova& red, int broj, int brojMjesta, int nit,
                       const std::function<void(int, int, int)>& pripremi) {
  std::unique_lock zakljucano(red.zastita);
  while (!red.stani && red.sljedeci < broj) {
    const int dio = red.sljedeci++;
    const int mjesto = dio % brojMjesta;
    red.slobodno[static_cast<std::size_t>(mjesto)].wait(
        zakljucano, [&] { return red.stani || dio < red.preuzeto + brojMjesta; });
    if (red.stani) return;
    zakljucano.unlock();
    std::exception_ptr greska;
    try {
      pripremi(dio, mjesto, nit);
    } catch (...) {
      greska = std::current_exception();
    }
    zakljucano.lock();
    red.greska[static_cast<std::size_t>(mjesto)] = greska;
    red.spremanDio[static_cast<std::size_t>(mjesto)] = dio;
    if (red.ceka == dio) red.spreman.notify_one();
  }
}

}  // namespace

void IzvrsiRedom(int brojNiti, int broj, int brojMjesta,
                 const std::function<void(int, int, int)>& pripremi,
                 const std::function<bool(int, int)>& preuzmi) {
  if (brojNiti <= 1) {
    for (int dio = 0; dio < broj; ++dio) {
      pripremi(dio, 0, 0);
      if (!preuzmi(dio, 0)) return;
    }
    return;
  }
  TRedDijelova red;
  red.spremanDio.assign(static_cast<std::size_t>(brojMjesta), -1);
  red.greska.resize(static_cast<std::size_t>(brojMjesta));
  red.slobodno = std::vector<std::condition_variable>(static_cast<std::size_t>(brojMjesta));
  std::vector<std::jthread> pomocne;
  const TRedDijelova::TZaustavi zaustavi{red};  // before the helpers are joined
  try {
    for (int nit = 0; nit < brojNiti - 1; ++nit)
      pomocne.emplace_back([&, nit] { PripremajDijelove(red, broj, brojMjesta, nit, pripremi); });
  } catch (const std::system_error&) {
    // No more threads to be had: the ones started do the work, or this one alone.
    if (pomocne.empty()) return IzvrsiRedom(1, broj, brojMjesta, pripremi, preuzmi);
  }
  for (int dio = 0; dio < broj; ++dio) {
    const int mjesto = dio % brojMjesta;
    {
      std::unique_lock zakljucano(red.zastita);
      red.ceka = dio;
      red.spreman.wait(zakljucano, [&] { return red.spremanDio[static_cast<std::size_t>(mjesto)] == dio; });
      red.ceka = -1;
      if (red.greska[static_cast<std::size_t>(mjesto)]) std::rethrow_exception(red.greska[static_cast<std::size_t>(mjesto)]);
    }
    const bool dalje = preuzmi(dio, mjesto);
    {
      const std::lock_guard zakljucano(red.zastita);
      red.spremanDio[static_cast<std::size_t>(mjesto)] = -1;
      red.preuzeto = dio + 1;
      red.slobodno[static_cast<std::size_t>(mjesto)].notify_one();
    }
    if (!dalje) return;
  }
}
