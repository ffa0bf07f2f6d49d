// Work spread over the processors: how many there are, and jobs taken in index order.
#pragma once

#include <exception>
#include <functional>
#include <optional>

// The processors this process may run on (its affinity, so that `taskset -c 0` gives
// 1), at least 1.
int BrojProcesora();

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
