/*
 * Lends shared worker threads to groups: Ponudi queues one pointer per place, Radi takes a place
 * and runs the group's work outside the lock, and Povuci withdraws the rest. All counters and the
 * queue are guarded by zastita_.
 */
#include "core/brzina/bazen_niti.h"

#include <algorithm>
#include <system_error>

TGrupaPomocnih::~TGrupaPomocnih() { TBazenNiti::Zajednicki().Povuci(*this); }

TBazenNiti& TBazenNiti::Zajednicki() {
  // Never deleted, so nothing joins the workers at program exit.
  static TBazenNiti* const bazen = new TBazenNiti;
  return *bazen;
}

TBazenNiti::~TBazenNiti() {
  {
    const std::lock_guard zakljucano(zastita_);
    stani_ = true;
  }
  imaPosla_.notify_all();
  niti_.clear();  // joins them
}

int TBazenNiti::Ponudi(TGrupaPomocnih& grupa, int broj) {
  std::unique_lock zakljucano(zastita_);
  // Queued places already claim idle workers: with 5 idle, 2 queued and broj 4, 3 are free and one
  // thread is started.
  const int besposlenih = besposlenih_ - static_cast<int>(mjesta_.size());
  int sigurnih = std::clamp(besposlenih, 0, broj);
  try {
    for (; sigurnih < broj; ++sigurnih) niti_.emplace_back([this] { Radi(); });
  } catch (const std::system_error&) {
    // No more threads to be had: the idle ones and those started take the places.
  } catch (const std::bad_alloc&) {
  }
  try {
    mjesta_.insert(mjesta_.end(), static_cast<std::size_t>(sigurnih), &grupa);
  } catch (const std::bad_alloc&) {
    return 0;  // the new threads stay idle for later calls
  }
  zakljucano.unlock();
  for (int i = 0; i < sigurnih; ++i) imaPosla_.notify_one();
  return sigurnih;
}

void TBazenNiti::Povuci(TGrupaPomocnih& grupa) {
  std::unique_lock zakljucano(zastita_);
  // Places not yet begun go first, so the wait covers only running work; afterwards no worker
  // refers to the group.
  mjesta_.erase(std::remove(mjesta_.begin(), mjesta_.end(), &grupa), mjesta_.end());
  gotovo_.wait(zakljucano, [&] { return grupa.uToku_ == 0; });
}

void TBazenNiti::Radi() {
  std::unique_lock zakljucano(zastita_);
  for (;;) {
    ++besposlenih_;
    imaPosla_.wait(zakljucano, [&] { return stani_ || !mjesta_.empty(); });
    --besposlenih_;
    if (mjesta_.empty()) return;  // the pool ends
    TGrupaPomocnih& grupa = *mjesta_.front();
    mjesta_.pop_front();
    const int nit = grupa.zapocetih_++;
    ++grupa.uToku_;
    zakljucano.unlock();
    // The group's work catches its own failures.
    grupa.posao_(nit);
    zakljucano.lock();
    // Done under the lock, as the group may be destroyed once Povuci sees zero.
    if (--grupa.uToku_ == 0) gotovo_.notify_all();
  }
}
