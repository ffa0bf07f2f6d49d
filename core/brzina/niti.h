// Work spread over the processors: how many there are, and jobs taken in index order.
#pragma once

#include <exception>
#include <functional>
#include <optional>

// The processors this process may run on (its affinity, so that `taskset -c 0` gives
// 1), at least 1.
int BrojProcesora();

// Threads for `posla` units of work, `poNiti` of them at least for each thread: below
// that starting a thread costs more than it saves. 1..BrojProcesora().
int BrojNitiZa(long posla, long poNiti);

// The failed job with the lowest index, and its exception.
struct TNeuspjeliPosao {
  int indeks;
  std::exception_ptr greska;
};

// Runs posao(0) .. posao(broj - 1) on `brojNiti` threads, the calling one among them;
// the indices are taken in increasing order. Once a job fails no further index is
// taken, so every job below the lowest failing index has run to its end. Returns the
// lowest failing job, or nothing when none failed. With one thread the jobs run in
// order on the calling thread and the first failure ends them.
std::optional<TNeuspjeliPosao> IzvrsiPoslove(int brojNiti, int broj,
                                            const std::function<void(int)>& posao);

// Parts 0 .. broj - 1 prepared on helper threads and handed over on the calling thread
// in increasing order, as in a pipeline: pripremi(dio, mjesto, nit) fills the slot
// `mjesto` (0 .. brojMjesta - 1) on helper `nit` (0 .. brojNiti - 1), preuzmi(dio,
// mjesto) takes it on the calling thread, and dovrsi(mjesto) finishes the taken slot on
// any thread, before the slot is filled again and at the latest before this returns.
// preuzmi returning false ends the work. A failure of pripremi is raised by the calling
// thread when the part's turn comes, as if it had prepared the part itself; a failure
// of preuzmi passes to the caller; dovrsi must not fail. Either way the helpers stop and
// are done before this returns. With one thread the calling thread prepares, takes
// and finishes each part in turn, in slot 0, as helper 0.
void IzvrsiRedom(int brojNiti, int broj, int brojMjesta,
                 const std::function<void(int dio, int mjesto, int nit)>& pripremi,
                 const std::function<bool(int dio, int mjesto)>& preuzmi,
                 const std::function<void(int mjesto)>& dovrsi);
