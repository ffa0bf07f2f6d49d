/*
 * Gathers output in a fixed buffer and passes it to a write function in pieces that end, where
 * possible, after a line feed. A full buffer leads to overflow, which sends the finished rows and
 * keeps the one begun, while a flush leads to sync, which sends everything. Both go through
 * Isprazni, which chooses the pieces, and Napisi, which repeats short writes until a piece is out.
 */
#include "cli/izlaz_redova.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <utility>
#include <limits>
#include <string.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A descriptor that fstat cannot examine counts as no pipe and gets no limit.
std::size_t NajvisePoPisanju(int fd) {
  struct stat stanje {};
  const bool cijev = fstat(fd, &stanje) == 0 && S_ISFIFO(stanje.st_mode);
  return cijev ? PIPE_BUF : std::numeric_limits<std::size_t>::max();
}

// Just past the last row's end in [od, doBajta), or nullptr.
const char* PoslijeZadnjegReda(const char* od, const char* doBajta) {
  const void* red = memrchr(od, '\n', static_cast<std::size_t>(doBajta - od));
  return red ? static_cast<const char*>(red) + 1 : nullptr;
}

}  // namespace

TIzlazRedova::TIzlazRedova(int fd)
    : TIzlazRedova([fd](const char* bajtovi, std::size_t broj) { return write(fd, bajtovi, broj); },
                   NajvisePoPisanju(fd)) {}

TIzlazRedova::TIzlazRedova(TPisanje pisi, std::size_t najvisePoPisanju)
    : pisi_(std::move(pisi)), najvisePoPisanju_(najvisePoPisanju) {
  setp(bafer_, bafer_ + sizeof bafer_);
}

TIzlazRedova::int_type TIzlazRedova::overflow(int_type znak) {
  // Emptying a full buffer frees at least one byte, since either a finished row leaves or, with no
  // line feed held, everything does; the character below then has room.
  if (!Isprazni(false)) return traits_type::eof();
  if (traits_type::eq_int_type(znak, traits_type::eof())) return traits_type::not_eof(znak);
  *pptr() = traits_type::to_char_type(znak);
  pbump(1);
  return znak;
}

int TIzlazRedova::sync() { return Isprazni(true) ? 0 : -1; }

bool TIzlazRedova::Isprazni(bool sve) {
  const char* kraj = pptr();
  // A row that fills the whole buffer goes out as it is.
  if (!sve) {
    const char* redovi = PoslijeZadnjegReda(pbase(), kraj);
    if (redovi) kraj = redovi;
  }
  for (const char* od = pbase(); od < kraj;) {
    const char* doBajta = kraj;
    if (static_cast<std::size_t>(kraj - od) > najvisePoPisanju_) {
      // The rows that fit in one write, or the one row that does not, alone.
      const char* granica = od + najvisePoPisanju_;
      // With a limit of 4096 and rows of 3000, 1000 and 500 bytes, the first write takes 4000
      // bytes and the second 500.
      doBajta = PoslijeZadnjegReda(od, granica);
      if (!doBajta) {
        const void* red = std::memchr(granica, '\n', static_cast<std::size_t>(kraj - granica));
        doBajta = red ? static_cast<const char*>(red) + 1 : kraj;
      }
    }
    if (!Napisi(od, doBajta)) return false;
    od = doBajta;
  }
  // The row begun stays for the next write.
  const std::size_t ostatak = static_cast<std::size_t>(pptr() - kraj);
  // The begun row lies in this same buffer and may overlap its new place, so memcpy would not do.
  std::memmove(bafer_, kraj, ostatak);
  setp(bafer_, bafer_ + sizeof bafer_);
  pbump(static_cast<int>(ostatak));
  return true;
}

bool TIzlazRedova::Napisi(const char* od, const char* doBajta) {
  while (od < doBajta) {
    const ssize_t napisano = pisi_(od, static_cast<std::size_t>(doBajta - od));
    // An interrupted write took no bytes, so the same piece is tried again.
    if (napisano < 0 && errno == EINTR) continue;
    if (napisano <= 0) return false;
    od += napisano;
  }
  return true;
}

// Neither object flushes when it is destroyed, so the caller has to flush before the program ends
// or the rows still held are lost.
std::ostream& StandardniIzlaz() {
  static TIzlazRedova bafer(STDOUT_FILENO);
  static std::ostream izlaz(&bafer);
  return izlaz;
}
