#include "core/tekst_fajl.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <new>

#include "core/greske.h"
#include "core/tekstovi.h"

namespace {

constexpr char CR = 13;
constexpr char LF = 10;
constexpr char CtrlZ = 26;

// The first CR in [od, granica), or granica. Plotter records are a dozen characters
// long, so eight bytes are tested at once instead of calling a search per line.
const char* NadjiCR(const char* od, const char* granica) {
  constexpr std::uint64_t Jedinice = 0x0101010101010101u;
  constexpr std::uint64_t Visoki = 0x8080808080808080u;
  for (; granica - od >= 8; od += 8) {
    std::uint64_t rijec;
    std::memcpy(&rijec, od, 8);
    const std::uint64_t x = rijec ^ (Jedinice * CR);
    // High bit of every byte that was CR; a false mark can stand only above a true one.
    const std::uint64_t oznake = (x - Jedinice) & ~x & Visoki;
    if (oznake != 0) {
      const int bit = std::endian::native == std::endian::little ? std::countr_zero(oznake)
                                                                   : std::countl_zero(oznake);
      return od + bit / 8;
    }
  }
  while (od != granica && *od != CR) ++od;
  return od;
}

// The block is taken before the file is opened: without memory no file is touched.
std::unique_ptr<char[]> NoviBlok(std::size_t velicina) {
  std::unique_ptr<char[]> blok(new (std::nothrow) char[velicina]());
  if (!blok) BaciGresku(TVrstaGreske::Memorija, tekst::NemaMemorije);
  return blok;
}

}  // namespace

TTekstFajl::TTekstFajl(const std::filesystem::path& ime, TNapredak* napredak)
    : blok_(NoviBlok(VelicinaBloka + ZalihaIzaReda)), fajl_(ime, napredak) {
  pozicija_ = granica_ = blok_.get();
}

std::string_view TTekstFajl::ProcitajRed() {
  // Nearly every line lies whole in the block and is handed out where it lies.
  if (pozicija_ != granica_) {
    const char* cr = NadjiCR(pozicija_, granica_);
    const auto duzina = static_cast<std::size_t>(cr - pozicija_);
    if (cr != granica_ && duzina <= MaksDuzinaReda) {
      const std::string_view red(pozicija_, duzina);
      ZavrsiRed(cr);
      return red;
    }
  }
  return ProcitajRedPrekoBloka();
}

// Kept out of ProcitajRed so that the common path stays small.
[[gnu::noinline]] std::string_view TTekstFajl::ProcitajRedPrekoBloka() {
  PreskociLF();
  std::size_t duzina = 0;
  while (ImaZnak()) {
    const char* cr = NadjiCR(pozicija_, granica_);
    const auto uzeti = std::min(static_cast<std::size_t>(cr - pozicija_), MaksDuzinaReda - duzina);
    std::memcpy(red_ + duzina, pozicija_, uzeti);
    duzina += uzeti;
    pozicija_ = cr;
    if (cr != granica_) {
      ZavrsiRed(cr);
      break;
    }
  }
  return {red_, duzina};
}

bool TTekstFajl::KrajIzaBloka() {
  PreskociLF();
  return !ImaZnak();
}

void TTekstFajl::ZavrsiRed(const char* cr) {
  pozicija_ = cr + 1;
  if (pozicija_ != granica_) {
    if (*pozicija_ == LF) ++pozicija_;
  } else {
    // The LF may open the next block; it is looked for only when needed, so that the
    // line handed out from this block stays valid until then.
    cekaLF_ = !ctrlZ_;
  }
}

bool TTekstFajl::ImaZnak() {
  while (pozicija_ == granica_) {
    if (ctrlZ_ || !DopuniBlok()) return false;
  }
  return true;
}

bool TTekstFajl::DopuniBlok() {
  if (fizickiKraj_) return false;
  const std::size_t procitano = fajl_.ProcitajBlok(blok_.get(), VelicinaBloka);
  if (procitano == 0) {
    fizickiKraj_ = true;
    return false;
  }
  pozicija_ = blok_.get();
  const auto* z = static_cast<const char*>(std::memchr(pozicija_, CtrlZ, procitano));
  ctrlZ_ = z != nullptr;
  granica_ = ctrlZ_ ? z : pozicija_ + procitano;
  return true;
}

void TTekstFajl::PreskociLF() {
  if (!cekaLF_) return;
  cekaLF_ = false;
  if (ImaZnak() && *pozicija_ == LF) ++pozicija_;
}
