/*
 * Prepares memory ranges for coming writes through madvise hints, either populating their ordinary
 * pages or asking for huge ones. The huge page request goes ahead only after the system's own text
 * files have given the huge page size and the count of free blocks. Populating can also be handed
 * to one helper of the shared pool, with the range kept in the object's fields until that helper
 * is done. A refused hint is ignored, since it changes only the cost of the later writes.
 */
#include "core/brzina/stranice.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <string>

#include "core/brzina/niti.h"

void PripremiStranice(void* pocetak, std::size_t duzina) {
#if defined(MADV_POPULATE_WRITE)
  static const auto stranica = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  // The start is rounded up and the end down, so no page shared with neighbouring memory is
  // touched. With 4096-byte pages, 5000 bytes long 10000 gives 8192 to 12288, one page; a range
  // holding no whole page gives od >= do_.
  const auto od = (reinterpret_cast<std::uintptr_t>(pocetak) + stranica - 1) / stranica * stranica;
  const auto do_ = (reinterpret_cast<std::uintptr_t>(pocetak) + duzina) / stranica * stranica;
  // A refusal (an older system, no memory left) leaves the pages to the writes.
  if (od < do_) (void)madvise(reinterpret_cast<void*>(od), do_ - od, MADV_POPULATE_WRITE);
#else
  (void)pocetak;
  (void)duzina;
#endif
}

namespace {

// A small file of the system's, whole; empty where it cannot be read.
std::string ProcitajSistemskiFajl(const char* ime) {
  std::string tekst;
  const int fd = open(ime, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return tekst;
  char dio[4096];
  ssize_t procitano;
  while ((procitano = read(fd, dio, sizeof dio)) > 0) tekst.append(dio, static_cast<std::size_t>(procitano));
  close(fd);
  return tekst;
}

}  // namespace

std::size_t VelicinaVelikeStranice() {
  static const std::size_t velicina = [] {
    const std::string tekst = ProcitajSistemskiFajl("/sys/kernel/mm/transparent_hugepage/hpage_pmd_size");
    std::size_t v = 0;
    std::from_chars(tekst.data(), tekst.data() + tekst.size(), v);
    // Text that is empty or no number leaves v at 0, which has no single bit. Callers rely on a
    // power of two, as its trailing zeros become the block order.
    return std::has_single_bit(v) ? v : 0;
  }();
  return velicina;
}

long SlobodnihVelikihStranica() {
  const std::size_t velika = VelicinaVelikeStranice();
  if (velika == 0) return 0;
  static const auto stranica = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  // The sizes are kept after the first call, but the counts change and are read anew. Huge pages
  // of 2 MiB over pages of 4 KiB give 512, so order 9.
  return SlobodnihBlokova(ProcitajSistemskiFajl("/proc/buddyinfo"), std::countr_zero(velika / stranica));
}

long SlobodnihBlokova(std::string_view buddyinfo, int red) {
  long ukupno = 0;
  while (!buddyinfo.empty()) {
    const auto krajReda = buddyinfo.find('\n');
    std::string_view linija = buddyinfo.substr(0, krajReda);
    buddyinfo.remove_prefix(krajReda == std::string_view::npos ? buddyinfo.size() : krajReda + 1);
    // "Node 0, zone   Normal  42060  51834 ...": the counts of blocks of 2^0, 2^1, ... pages.
    const auto zona = linija.find("zone");
    if (!linija.starts_with("Node") || zona == std::string_view::npos) continue;
    linija.remove_prefix(zona + 4);
    // find gives npos when nothing is left, and min turns that into an empty line, which adds
    // nothing.
    linija.remove_prefix(std::min(linija.find_first_not_of(' '), linija.size()));
    linija.remove_prefix(std::min(linija.find(' '), linija.size()));  // the zone's name
    for (int r = 0;; ++r) {
      const auto pocetak = linija.find_first_not_of(' ');
      if (pocetak == std::string_view::npos) break;
      linija.remove_prefix(pocetak);
      long broj = 0;
      const auto [kraj, greska] = std::from_chars(linija.data(), linija.data() + linija.size(), broj);
      if (greska != std::errc{} || r - red >= 40) break;
      // With red 9, a count of 3 in column 10 adds 6.
      if (r >= red) ukupno += broj << (r - red);
      linija.remove_prefix(static_cast<std::size_t>(kraj - linija.data()));
    }
  }
  return ukupno;
}

void TraziVelikeStranice(void* pocetak, std::size_t duzina) {
#if defined(MADV_HUGEPAGE)
  const std::size_t velika = VelicinaVelikeStranice();
  if (velika == 0) return;
  const auto od = (reinterpret_cast<std::uintptr_t>(pocetak) + velika - 1) / velika * velika;
  const auto do_ = (reinterpret_cast<std::uintptr_t>(pocetak) + duzina) / velika * velika;
  if (od >= do_ || SlobodnihVelikihStranica() < 2 * static_cast<long>((do_ - od) / velika)) return;
  (void)madvise(reinterpret_cast<void*>(od), do_ - od, MADV_HUGEPAGE);
#else
  (void)pocetak;
  (void)duzina;
#endif
}

namespace {

void PripremiObje(void* pocetak, void* drugi, std::size_t duzina) {
  PripremiStranice(pocetak, duzina);
  if (drugi != nullptr) PripremiStranice(drugi, duzina);
}

}  // namespace

TPripremaStranica::TPripremaStranica() : posao_([this](int) { PripremiObje(pocetak_, drugi_, duzina_); }) {}

void TPripremaStranica::Pokreni(void* pocetak, std::size_t duzina, void* drugi) {
  // An earlier helper may still be reading the fields, so it must end before they change.
  Sacekaj();
  pocetak_ = pocetak;
  drugi_ = drugi;
  duzina_ = duzina;
  if (BrojProcesora() > 1) {
    grupa_.emplace(posao_);
    if (TBazenNiti::Zajednicki().Ponudi(*grupa_, 1) == 1) return;
    grupa_.reset();
  }
  PripremiObje(pocetak, drugi, duzina);
}
