#include "core/tekst_fajl.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <new>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/greske.h"
#include "core/tekstovi.h"

namespace {

constexpr char CR = 13;
constexpr char LF = 10;
constexpr char CtrlZ = 26;

// A missing file in an existing directory is "File not found"; a missing directory on
// the way to it is "Path not found".
bool PostojiDirektorij(const std::filesystem::path& ime) {
  const std::filesystem::path direktorij = ime.parent_path();
  if (direktorij.empty()) return true;
  struct stat podaci {};
  return stat(direktorij.c_str(), &podaci) == 0 && S_ISDIR(podaci.st_mode);
}

// The system's error numbers as the user is told them; `ostalo` is the text of any
// number not named here.
[[noreturn]] void BaciGreskuFajla(int broj, std::string_view ostalo) {
  switch (broj) {
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      BaciGresku(TVrstaGreske::UlazIzlaz, tekst::PutanjaNijePronadjena);
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
      BaciGresku(TVrstaGreske::UlazIzlaz, tekst::PristupFajluOdbijen);
    case EMFILE:
    case ENFILE:
      BaciGresku(TVrstaGreske::UlazIzlaz, tekst::PrevisOtvorenihFajlova);
    case ENOMEM:
      BaciGresku(TVrstaGreske::Memorija, tekst::NemaMemorije);
    case EIO:
      BaciGresku(TVrstaGreske::UlazIzlaz, tekst::GreskaCitanjaDiska);
    default:
      BaciGresku(TVrstaGreske::UlazIzlaz, ostalo);
  }
}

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

}  // namespace

TTekstFajl::TTekstFajl(const std::filesystem::path& ime, TNapredak* napredak)
    : blok_(new (std::nothrow) char[VelicinaBloka + ZalihaIzaReda]()), napredak_(napredak) {
  if (!blok_) BaciGresku(TVrstaGreske::Memorija, tekst::NemaMemorije);
  do {
    // Non-blocking, so that opening a pipe without a writer does not wait.
    opisnik_ = open(ime.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  } while (opisnik_ < 0 && errno == EINTR);
  if (opisnik_ < 0) {
    const int broj = errno;
    if (broj == ENOENT) {
      BaciGresku(TVrstaGreske::UlazIzlaz,
                 PostojiDirektorij(ime) ? tekst::FajlNijePronadjen : tekst::PutanjaNijePronadjena);
    }
    BaciGreskuFajla(broj, tekst::PristupFajluOdbijen);
  }
  // Only a regular file has an end: a pipe or a device could keep the read waiting
  // forever, or without end.
  struct stat podaci {};
  if (fstat(opisnik_, &podaci) != 0 || !S_ISREG(podaci.st_mode)) {
    close(opisnik_);
    BaciGresku(TVrstaGreske::UlazIzlaz, tekst::PristupFajluOdbijen);
  }
  ukupno_ = static_cast<std::uint64_t>(podaci.st_size);
  pozicija_ = granica_ = blok_.get();
}

TTekstFajl::~TTekstFajl() { close(opisnik_); }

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
  ssize_t procitano;
  do {
    procitano = read(opisnik_, blok_.get(), VelicinaBloka);
  } while (procitano < 0 && errno == EINTR);
  if (procitano < 0) BaciGreskuFajla(errno, tekst::GreskaCitanjaDiska);
  if (procitano == 0) {
    fizickiKraj_ = true;
    return false;
  }
  procitano_ += static_cast<std::uint64_t>(procitano);
  if (napredak_ && !napredak_->Nastavi(procitano_, ukupno_)) throw TPrekidUcitavanja{};
  pozicija_ = blok_.get();
  const auto* z = static_cast<const char*>(
      std::memchr(pozicija_, CtrlZ, static_cast<std::size_t>(procitano)));
  ctrlZ_ = z != nullptr;
  granica_ = ctrlZ_ ? z : pozicija_ + procitano;
  return true;
}

void TTekstFajl::PreskociLF() {
  if (!cekaLF_) return;
  cekaLF_ = false;
  if (ImaZnak() && *pozicija_ == LF) ++pozicija_;
}
