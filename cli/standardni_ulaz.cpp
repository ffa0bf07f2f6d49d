#include "cli/standardni_ulaz.h"

#include <cerrno>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>

#include "core/greske.h"
#include "core/tekstovi.h"

namespace {

[[noreturn]] void BaciGreskuUlaza(int broj) {
  // A closed standard input, or a directory given as one.
  if (broj == EBADF || broj == EISDIR)
    BaciGresku(TVrstaGreske::UlazIzlaz, tekst::PristupFajluOdbijen);
  BaciGresku(TVrstaGreske::UlazIzlaz, tekst::GreskaCitanjaDiska);
}

[[noreturn]] void BaciGreskuKopije(int broj) {
  if (broj == EMFILE || broj == ENFILE)
    BaciGresku(TVrstaGreske::UlazIzlaz, tekst::PrevisOtvorenihFajlova);
  BaciGresku(TVrstaGreske::Memorija, tekst::NemaMemorije);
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

}  // namespace

TStandardniUlaz::TStandardniUlaz(int izvor) {
  // A closed input is said as such, before the copy could take its descriptor.
  if (fcntl(izvor, F_GETFD) < 0) BaciGreskuUlaza(errno);
  kopija_ = memfd_create("plavora-mjere-ulaz", MFD_CLOEXEC);
  if (kopija_ < 0) BaciGreskuKopije(errno);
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
    close(kopija_);
    throw;
  }
}

TStandardniUlaz::~TStandardniUlaz() { close(kopija_); }

std::filesystem::path TStandardniUlaz::Put() const {
  return "/proc/self/fd/" + std::to_string(kopija_);
}
