// Threads kept from one call to the next for the work that core spreads over the
// processors, so that a load does not start new threads for each of its steps.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// One call's helpers: posao(nit) runs once on each thread that takes one of its places,
// nit = 0, 1, ... in the order they are taken. Its end takes back its places in the
// shared pool and waits for the helpers that took one, so that none outlives the call.
class TGrupaPomocnih {
 public:
  explicit TGrupaPomocnih(const std::function<void(int nit)>& posao) : posao_(posao) {}
  ~TGrupaPomocnih();
  TGrupaPomocnih(const TGrupaPomocnih&) = delete;
  TGrupaPomocnih& operator=(const TGrupaPomocnih&) = delete;

 private:
  friend class TBazenNiti;
  const std::function<void(int)>& posao_;
  int zapocetih_ = 0;  // places taken so far
  int uToku_ = 0;      // places taken and not yet done
};

class TBazenNiti {
 public:
  // The one pool of the process; its threads wait idle between calls. It is never
  // destroyed: the threads end with the process, which spares each the giving back of its
  // stack (over a millisecond each, with the main thread waiting to join them).
  static TBazenNiti& Zajednicki();

  TBazenNiti() = default;
  ~TBazenNiti();
  TBazenNiti(const TBazenNiti&) = delete;
  TBazenNiti& operator=(const TBazenNiti&) = delete;

  // Offers `broj` places of the group to the pool's threads, starting threads where too
  // few wait idle. Returns how many places are sure to be taken: 0 when no thread
  // waits and none could be started (or no memory for the places), and then none is
  // offered.
  int Ponudi(TGrupaPomocnih& grupa, int broj);

  // Takes back the group's places that no thread has taken, and waits until the taken
  // ones are done: at the latest when the group ends, earlier where the caller needs it.
  void Povuci(TGrupaPomocnih& grupa);

 private:
  void Radi();

  std::mutex zastita_;
  std::condition_variable imaPosla_;
  std::condition_variable gotovo_;
  std::deque<TGrupaPomocnih*> mjesta_;  // one entry per place offered and not yet taken
  int besposlenih_ = 0;
  bool stani_ = false;
  std::vector<std::jthread> niti_;
};
