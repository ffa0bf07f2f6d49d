#include "core/ulaz/tekst_fajl.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>

#include "core/osnova/greske.h"
#include "core/osnova/tekstovi.h"

namespace {

// The block with room for the bytes that may be read after a line.
std::unique_ptr<char[]> NapraviBlok() {
  std::unique_ptr<char[]> blok(new (std::nothrow) char[TTekstFajl::VelicinaBloka + TTekstFajl::ZalihaIzaReda]());
  if (!blok) BaciGresku(TVrstaGreske::Memorija, tekst::NemaMemorije);
  return blok;
}

// Enough to reach the end of a line that begins just before a part's end.
constexpr std::size_t IzaDijela = TTekstFajl::MaksDuzinaReda + 2;

}  // namespace

TTekstFajl::TTekstFajl(const std::filesystem::path& ime)
    : blok_(NapraviBlok()), vlastiti_(std::in_place, ime), fajl_(&*vlastiti_) {
  CitajDio(0, UINT64_MAX);
}

TTekstFajl::TTekstFajl(const TUlazniFajl& fajl) : blok_(NapraviBlok()), fajl_(&fajl) {
  pozicija_ = granica_ = blok_.get();
}

void TTekstFajl::CitajDio(std::uint64_t od, std::uint64_t do_) {
  // Reading starts two bytes early: whether a line begins at `od` shows only in the CR,
  // or the CR and LF, before it.
  sljedeciPomak_ = od >= 2 ? od - 2 : 0;
  granicaDijela_ = do_;
  pozicija_ = granica_ = blok_.get();
  ctrlZ_ = fizickiKraj_ = cekaLF_ = izaDijela_ = false;
  if (od == 0) return;
  // The text up to the first line end is the tail of a line of the part before, as is
  // a line that begins at od - 1.
  while (!Kraj() && pomakBloka_ + static_cast<std::uint64_t>(pozicija_ - blok_.get()) < od) ProcitajRed();
}

std::string_view TTekstFajl::ProcitajRed() {
  // Nearly every line lies whole in the block and is handed out where it lies.
  if (pozicija_ != granica_) {
    const char* cr = NadjiCRUBloku(pozicija_, granica_);
    const auto duzina = static_cast<std::size_t>(cr - pozicija_);
    if (cr != granica_ && duzina <= MaksDuzinaReda) {
      const std::string_view red(pozicija_, duzina);
      ZavrsiRed(cr);
      return red;
    }
  }
  return ProcitajRedPrekoBloka();
}

std::string_view TTekstFajl::CijeliRedovi() {
  if (pozicija_ == granica_) return {};
  const char* const blok = blok_.get();
  // The last CR taken stands before the part's end and before the block's last byte.
  const std::uint64_t od = static_cast<std::uint64_t>(pozicija_ - blok);
  const std::uint64_t dokle = std::min(krajDijelaUBloku_, static_cast<std::uint64_t>(granica_ - 1 - blok));
  if (dokle <= od) return {};
  const void* cr = memrchr(pozicija_, CR, static_cast<std::size_t>(dokle - od));
  if (cr == nullptr) return {};
  const char* kraj = static_cast<const char*>(cr) + 1;
  if (*kraj == LF) ++kraj;
  const std::string_view redovi(pozicija_, static_cast<std::size_t>(kraj - pozicija_));
  pozicija_ = kraj;
  return redovi;
}

// Kept out of ProcitajRed so that the common path stays small.
[[gnu::noinline]] std::string_view TTekstFajl::ProcitajRedPrekoBloka() {
  PreskociLF();
  std::size_t duzina = 0;
  while (ImaZnak()) {
    const char* cr = NadjiCRUBloku(pozicija_, granica_);
    const auto uzeti = std::min(static_cast<std::size_t>(cr - pozicija_), MaksDuzinaReda - duzina);
    std::memcpy(red_ + duzina, pozicija_, uzeti);
    duzina += uzeti;
    pozicija_ = cr;
    if (cr != granica_) {
      ZavrsiRed(cr);
      break;
    }
    // A line that runs on past the part's end is the part's last (or the tail of the
    // line before it): its rest is only skipped, so it is not read. Without this a
    // file with no line ends would be read to its end for every part.
    if (duzina == MaksDuzinaReda && pomakBloka_ + static_cast<std::uint64_t>(granica_ - blok_.get()) >= granicaDijela_) {
      izaDijela_ = true;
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
  // Within the part whole blocks, then only what the part's last line may still need.
  std::size_t koliko = VelicinaBloka;
  if (sljedeciPomak_ < granicaDijela_ && granicaDijela_ - sljedeciPomak_ < VelicinaBloka - IzaDijela)
    koliko = static_cast<std::size_t>(granicaDijela_ - sljedeciPomak_) + IzaDijela;
  const std::size_t procitano = fajl_->ProcitajNa(blok_.get(), koliko, sljedeciPomak_);
  if (procitano == 0) {
    fizickiKraj_ = true;
    return false;
  }
  pomakBloka_ = sljedeciPomak_;
  sljedeciPomak_ += procitano;
  krajDijelaUBloku_ = granicaDijela_ > pomakBloka_ ? granicaDijela_ - pomakBloka_ : 0;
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

char PrviKrajReda(const char* bajtovi, std::size_t duzina) {
  const char* cr = NadjiCR(bajtovi, bajtovi + duzina);
  if (std::memchr(bajtovi, TTekstFajl::CtrlZ, static_cast<std::size_t>(cr - bajtovi)) != nullptr)
    return TTekstFajl::CtrlZ;
  return cr != bajtovi + duzina ? TTekstFajl::CR : 0;
}
