#include "core/brzina/niti.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <mutex>
#include <vector>

#include <sched.h>

#include "core/brzina/bazen_niti.h"

int BrojProcesora() {
  cpu_set_t skup;
  CPU_ZERO(&skup);
  if (sched_getaffinity(0, sizeof skup, &skup) != 0) return 1;
  return std::max(1, CPU_COUNT(&skup));
}

int BrojNitiZa(long posla, long poNiti) {
  const long najvise = posla / std::max(poNiti, 1L);
  // A small job asks the system nothing.
  return najvise <= 1 ? 1 : static_cast<int>(std::min(najvise, static_cast<long>(BrojProcesora())));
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
  const int dodatnih = std::clamp(brojNiti, 1, std::max(broj, 1)) - 1;
  if (dodatnih == 0) {
    radi();
    return neuspjeh;
  }
  // Helpers that come late find the jobs taken; those that have not come by the end
  // are not waited for. Without any, this thread does all the jobs.
  const std::function<void(int)> pomozi = [&](int) { radi(); };
  {
    TGrupaPomocnih grupa(pomozi);
    TBazenNiti::Zajednicki().Ponudi(grupa, dodatnih);
    radi();
  }  // waits for the helpers that came
  return neuspjeh;
}

namespace {

// What the helpers and the calling thread of IzvrsiRedom share, without a lock: a
// helper waits only when its slot is still taken, the calling thread only when the next
// part is not ready, and a wake-up goes only to the one thread that waits for that
// slot. Parts are small, so that the progress can be told often; a lock taken and
// handed over for each, or every helper woken for each, would cost as much as the work.
struct TRedDijelova {
  explicit TRedDijelova(int brojMjesta)
      : spremanDio(static_cast<std::size_t>(brojMjesta)),
        slobodnoZa(static_cast<std::size_t>(brojMjesta)),
        greska(static_cast<std::size_t>(brojMjesta)),
        zaDovrsiti(static_cast<std::size_t>(brojMjesta), 0) {
    for (auto& dio : spremanDio) dio.store(-1, std::memory_order_relaxed);
    for (int mjesto = 0; mjesto < brojMjesta; ++mjesto)
      slobodnoZa[static_cast<std::size_t>(mjesto)].store(mjesto, std::memory_order_relaxed);
  }

  std::atomic<int> sljedeci{0};  // the next part a helper takes
  std::atomic<bool> stani{false};
  std::vector<std::atomic<int>> spremanDio;  // per slot: the part ready in it, or -1
  // Per slot: the part that may fill it; the parts before it there are taken.
  std::vector<std::atomic<int>> slobodnoZa;
  std::vector<std::exception_ptr> greska;    // per slot: the failure of that part
  // Per slot: taken, its finishing still to do. Written by the calling thread before it
  // counts the part taken, read by the one helper whose part goes into the slot next.
  std::vector<char> zaDovrsiti;

  // Stops the helpers however the calling thread leaves: every slot is freed for any
  // part, so that every waiting helper wakes and sees the stop.
  struct TZaustavi {
    TRedDijelova& red;
    ~TZaustavi() {
      red.stani.store(true);
      for (auto& slobodno : red.slobodnoZa) {
        slobodno.store(std::numeric_limits<int>::max());
        slobodno.notify_all();
      }
    }
  };
};

void PripremajDijelove(TRedDijelova& red, int broj, int brojMjesta, int nit,
                       const std::function<void(int, int, int)>& pripremi,
                       const std::function<void(int)>& dovrsi) {
  for (;;) {
    if (red.stani.load()) return;
    const int dio = red.sljedeci.fetch_add(1);
    if (dio >= broj) return;
    const int mjesto = dio % brojMjesta;
    std::atomic<int>& slobodno = red.slobodnoZa[static_cast<std::size_t>(mjesto)];
    for (int za = slobodno.load(); za < dio; za = slobodno.load()) slobodno.wait(za);
    if (red.stani.load()) return;
    if (red.zaDovrsiti[static_cast<std::size_t>(mjesto)]) {
      dovrsi(mjesto);
      red.zaDovrsiti[static_cast<std::size_t>(mjesto)] = 0;
    }
    try {
      pripremi(dio, mjesto, nit);
    } catch (...) {
      red.greska[static_cast<std::size_t>(mjesto)] = std::current_exception();
    }
    red.spremanDio[static_cast<std::size_t>(mjesto)].store(dio);
    red.spremanDio[static_cast<std::size_t>(mjesto)].notify_one();
  }
}

}  // namespace

void IzvrsiRedom(int brojNiti, int broj, int brojMjesta,
                 const std::function<void(int, int, int)>& pripremi,
                 const std::function<bool(int, int)>& preuzmi,
                 const std::function<void(int)>& dovrsi) {
  if (brojNiti <= 1) {
    for (int dio = 0; dio < broj; ++dio) {
      pripremi(dio, 0, 0);
      const bool dalje = preuzmi(dio, 0);
      dovrsi(0);
      if (!dalje) return;
    }
    return;
  }
  TRedDijelova red(brojMjesta);
  // Last of all, with the helpers done: the slots taken but not finished, side by side,
  // as the helpers would have finished them.
  struct TDovrsiOstale {
    TRedDijelova& red;
    int brojNiti;
    const std::function<void(int)>& dovrsi;
    ~TDovrsiOstale() {
      IzvrsiPoslove(brojNiti, static_cast<int>(red.zaDovrsiti.size()), [this](int mjesto) {
        if (red.zaDovrsiti[static_cast<std::size_t>(mjesto)]) dovrsi(mjesto);
      });
    }
  } const dovrsiOstale{red, brojNiti, dovrsi};
  const std::function<void(int)> pripremaj = [&](int nit) {
    PripremajDijelove(red, broj, brojMjesta, nit, pripremi, dovrsi);
  };
  TGrupaPomocnih grupa(pripremaj);  // waits for its helpers, once they are stopped
  const TRedDijelova::TZaustavi zaustavi{red};  // before the helpers are waited for
  // As many helpers as threads: the calling thread only takes the parts and waits
  // between them, so it leaves its processor to a helper. Without one it works alone.
  if (TBazenNiti::Zajednicki().Ponudi(grupa, brojNiti) == 0)
    return IzvrsiRedom(1, broj, brojMjesta, pripremi, preuzmi, dovrsi);
  for (int dio = 0; dio < broj; ++dio) {
    const auto mjesto = static_cast<std::size_t>(dio % brojMjesta);
    for (int spreman = red.spremanDio[mjesto].load(); spreman != dio; spreman = red.spremanDio[mjesto].load())
      red.spremanDio[mjesto].wait(spreman);
    if (red.greska[mjesto]) std::rethrow_exception(red.greska[mjesto]);
    const bool dalje = preuzmi(dio, static_cast<int>(mjesto));
    red.zaDovrsiti[mjesto] = 1;
    red.slobodnoZa[mjesto].store(dio + brojMjesta);
    red.slobodnoZa[mjesto].notify_all();
    if (!dalje) return;
  }
}
