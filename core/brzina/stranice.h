// Memory about to be written, made present before the writes come.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

#include "core/brzina/bazen_niti.h"

// Makes the whole pages within [pocetak, pocetak + duzina) present and writable in one
// call to the system, as a write to each would, and leaves their contents alone. On a
// virtual machine each page's own fault costs half as much again as the system's
// filling of it: the largest drawing's store takes 8,000 of them. Where the system
// cannot, nothing happens, and the writes fault the pages in as before.
void PripremiStranice(void* pocetak, std::size_t duzina);

// Asks that the whole huge pages within [pocetak, pocetak + duzina) be huge pages, when
// the system holds free at least twice as many blocks of that size as the range takes.
// A huge page costs one fault and one clearing in place of 512 faults: the largest
// drawing's lines are made present in 2 ms in place of 10. Where the free blocks are
// too few the system would make them by moving memory first, which stalled loads for
// 30 to 330 ms on a busy machine: there the pages stay small.
void TraziVelikeStranice(void* pocetak, std::size_t duzina);

// The size of a huge page of plain memory in bytes, 0 where the system has none.
std::size_t VelicinaVelikeStranice();

// The free blocks of memory the size of a huge page that the system holds now.
long SlobodnihVelikihStranica();

// The free blocks of at least 2^red pages, each of 2^(red + k) pages counted as 2^k,
// in the text of /proc/buddyinfo; 0 for text of another form.
long SlobodnihBlokova(std::string_view buddyinfo, int red);

// PripremiStranice on a helper of the shared pool while the caller goes on; on the
// calling thread at once when there is no other processor or no helper to be had. The
// memory must stay allocated until Sacekaj, which the next Pokreni and the end call too.
// A second range of the same length, `drugi`, is made present after the first.
class TPripremaStranica {
 public:
  TPripremaStranica();
  ~TPripremaStranica() { Sacekaj(); }
  TPripremaStranica(const TPripremaStranica&) = delete;
  TPripremaStranica& operator=(const TPripremaStranica&) = delete;

  void Pokreni(void* pocetak, std::size_t duzina, void* drugi = nullptr);
  // The helper is done, or gave up its place before starting.
  void Sacekaj() { grupa_.reset(); }

 private:
  void* pocetak_ = nullptr;
  void* drugi_ = nullptr;
  std::size_t duzina_ = 0;
  const std::function<void(int)> posao_;
  std::optional<TGrupaPomocnih> grupa_;
};
