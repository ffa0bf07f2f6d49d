#include "core/ulaz/ulazni_fajl.h"

#include <cerrno>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/osnova/greske.h"
#include "core/osnova/tekstovi.h"

namespace {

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

}  // namespace

TUlazniFajl::TUlazniFajl(const std::filesystem::path& ime) {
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
  struct stat podaci {};
  if (fstat(opisnik_, &podaci) != 0 || !S_ISREG(podaci.st_mode)) {
    close(opisnik_);
    BaciGresku(TVrstaGreske::UlazIzlaz, tekst::PristupFajluOdbijen);
  }
  ukupno_ = static_cast<std::uint64_t>(podaci.st_size);
}

TUlazniFajl::~TUlazniFajl() { close(opisnik_); }

std::size_t TUlazniFajl::ProcitajNa(char* blok, std::size_t velicina, std::uint64_t od) const {
  ssize_t procitano;
  do {
    procitano = pread(opisnik_, blok, velicina, static_cast<off_t>(od));
  } while (procitano < 0 && errno == EINTR);
  if (procitano < 0) BaciGreskuFajla(errno, tekst::GreskaCitanjaDiska);
  return static_cast<std::size_t>(procitano);
}
