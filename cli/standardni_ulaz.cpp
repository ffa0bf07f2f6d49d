#include "cli/standardni_ulaz.h"

#include <cerrno>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>

#include "core/osnova/greske.h"
#include "core/osnova/tekstovi.h"

namespace {

[[noreturn]] void BaciGreskuUlaza(int broj) {
  // A closed standard input, or a directory given as one.
  if (broj == EBADF || broj == EISDIR)
    BaciGresku(TVrstaGreske::UlazIzlaz, tekst::PristupFajluOdbijen);
  BaciGresku(TVrstaGreske::UlazIzlaz, tekst::GreskaCitanjaDiska);
}

[[noreturn]] void BaciGreskuKopije(int broj) {
  switch (broj) {
    case EMFILE:
    case ENFILE:
      BaciGresku(TVrstaGreske::UlazIzlaz, tekst::PrevisOtvorenihFajlova);
    case ENOMEM:
      BaciGresku(TVrstaGreske::Memorija, tekst::NemaMemorije);
    case ENOSPC:
    case EDQUOT:
      BaciGresku(TVrstaGreske::UlazIzlaz, tekst::GreskaPisanjaDiska);
    case ENOENT:
    case ENOTDIR:
      BaciGresku(TVrstaGreske::UlazIzlaz, tekst::PutanjaNijePronadjena);
    default:
      BaciGresku(TVrstaGreske::UlazIzlaz, tekst::PristupFajluOdbijen);
  }
}

// All of `n` bytes into the copy.
void Zapisi(int kopija, const char* bajtovi, std::size_t n) {
  while (n > 0) {
    const ssize_t zapisano = write(kopija, bajtovi, n);
    if (zapisano < 0) {
      if (errno == EINTR) continue;
      BaciGreskuKopije(errno);
    }
    bajtovi += zapisano;
    n -= static_cast<std::size_t>(zapisano);
  }
}

// A file in memory, named through /proc; -1 where there is no memory file or no /proc.
int NapraviUMemoriji(std::filesystem::path& put) {
  const int kopija = memfd_create("plavora-mjere-ulaz", MFD_CLOEXEC);
  if (kopija < 0) return -1;
  put = "/proc/self/fd/" + std::to_string(kopija);
  if (access(put.c_str(), R_OK) == 0) return kopija;
  close(kopija);
  return -1;
}

// A new file of its own in TMPDIR, or in /tmp.
int NapraviPrivremeni(std::filesystem::path& put) {
  const char* direktorij = std::getenv("TMPDIR");
  std::string ime = std::string(direktorij && *direktorij ? direktorij : "/tmp") +
                    "/plavora-mjere-ulaz-XXXXXX";
  const int kopija = mkostemp(ime.data(), O_CLOEXEC);
  if (kopija < 0) BaciGreskuKopije(errno);
  put = ime;
  return kopija;
}

}  // namespace

TStandardniUlaz::TStandardniUlaz(int izvor) {
  // A closed input is said as such, before the copy could take its descriptor.
  if (fcntl(izvor, F_GETFD) < 0) BaciGreskuUlaza(errno);
  kopija_ = NapraviUMemoriji(put_);
  if (kopija_ < 0) {
    kopija_ = NapraviPrivremeni(put_);
    privremeni_ = true;
  }
  try {
    char blok[64 * 1024];
    for (;;) {
      const ssize_t procitano = read(izvor, blok, sizeof blok);
      if (procitano == 0) break;
      if (procitano < 0) {
        if (errno == EINTR) continue;
        // An input left non-blocking by whoever opened it is waited for.
        if (errno == EAGAIN) {
          pollfd ceka{izvor, POLLIN, 0};
          poll(&ceka, 1, -1);
          continue;
        }
        BaciGreskuUlaza(errno);
      }
      Zapisi(kopija_, blok, static_cast<std::size_t>(procitano));
    }
  } catch (...) {
    Oslobodi();
    throw;
  }
}

TStandardniUlaz::~TStandardniUlaz() { Oslobodi(); }

void TStandardniUlaz::Oslobodi() {
  close(kopija_);
  if (privremeni_) unlink(put_.c_str());
}
