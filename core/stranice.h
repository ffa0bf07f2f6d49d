// Memory about to be written, made present before the writes come.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>

#include "core/bazen_niti.h"

// Makes the whole pages within [pocetak, pocetak + duzina) present and writable in one
// call to the system, as a write to each would, and leaves their contents alone. On a
// virtual machine each page's own fault costs half as much again as the system's
// filling of it: the largest drawing's store takes 8,000 of them. Where the system
// cannot, nothing happens, and the writes fault the pages in as before.
void PripremiStranice(void* pocetak, std::size_t duzina);

// PripremiStranice on a helper of the shared pool while the caller goes on; on the
// calling thread at once when there is no other processor or no helper to be had. The
// memory must stay allocated until Sacekaj, which the next Pokreni and the end call too.
class TPripremaStranica {
 public:
  TPripremaStranica();
  ~TPripremaStranica() { Sacekaj(); }
  TPripremaStranica(const TPripremaStranica&) = delete;
  TPripremaStranica& operator=(const TPripremaStranica&) = delete;

  void Pokreni(void* pocetak, std::size_t duzina);
  // The helper is done, or gave up its place before starting.
  void Sacekaj() { grupa_.reset(); }

 private:
  void* pocetak_ = nullptr;
  std::size_t duzina_ = 0;
  const std::function<void(int)> posao_;
  std::optional<TGrupaPomocnih> grupa_;
};
