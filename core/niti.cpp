#include "core/niti.h"

#include <algorithm>
#include <atomic>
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
