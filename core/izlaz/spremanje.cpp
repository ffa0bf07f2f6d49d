#include "core/izlaz/spremanje.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <random>

#include "core/osnova/tekstovi.h"

namespace {

// The file a name leads to once its symbolic links are followed, and what it is.
struct TOdrediste {
  std::string Ime;
  bool Postoji = false;
  struct stat Stanje {};
};

std::string RazlogSistema(int broj);
std::string FolderImena(const std::string& ime);
std::optional<std::string> NadjiOdrediste(std::string ime, TOdrediste& odrediste);
int OtvoriPrivremeni(const std::string& odrediste, std::string& privremeni);
bool ZapisiSve(int opisnik, std::string_view sadrzaj);
void SpustiFolderNaDisk(const std::string& folder);

// The system's own words for an error number.
std::string RazlogSistema(int broj) {
  char prostor[256];
  return strerror_r(broj, prostor, sizeof prostor);
}

// The folder part of a name, "." for a name without one.
std::string FolderImena(const std::string& ime) {
  const std::size_t kosa = ime.rfind('/');
  if (kosa == std::string::npos) return ".";
  return kosa == 0 ? "/" : ime.substr(0, kosa);
}

// Follows the links from `ime` as the system would (at most 40 of them): a link to a
// name that does not exist leads to a new file of that name.
std::optional<std::string> NadjiOdrediste(std::string ime, TOdrediste& odrediste) {
  for (int skokova = 0;; ++skokova) {
    if (lstat(ime.c_str(), &odrediste.Stanje) != 0) {
      if (errno != ENOENT) return RazlogSistema(errno);
      odrediste.Ime = std::move(ime);
      odrediste.Postoji = false;
      return std::nullopt;
    }
    if (!S_ISLNK(odrediste.Stanje.st_mode)) {
      odrediste.Ime = std::move(ime);
      odrediste.Postoji = true;
      return std::nullopt;
    }
    if (skokova == 40) return RazlogSistema(ELOOP);
    std::string cilj(static_cast<std::size_t>(odrediste.Stanje.st_size) + 1, '\0');
    const ssize_t duzina = readlink(ime.c_str(), cilj.data(), cilj.size());
    if (duzina < 0) return RazlogSistema(errno);
    cilj.resize(static_cast<std::size_t>(duzina));
    ime = cilj.front() == '/' ? cilj : FolderImena(ime) + '/' + cilj;
  }
}

// Creates a file no one else has, beside `odrediste`, with the permissions a new file
// gets there; returns its descriptor, or -1 with errno.
int OtvoriPrivremeni(const std::string& odrediste, std::string& privremeni) {
  const std::string folder = FolderImena(odrediste);
  const std::size_t kosa = odrediste.rfind('/');
  // A dot first hides it; the name is cut so that it stays within the system's limit.
  std::string osnova(1, '.');
  osnova.append(odrediste, kosa == std::string::npos ? 0 : kosa + 1, 200).push_back('.');
  std::random_device izvor;
  std::minstd_rand slucajni(izvor());
  for (int pokusaj = 0; pokusaj < 100; ++pokusaj) {
    privremeni.assign(folder).append(1, '/').append(osnova).append(std::to_string(slucajni()));
    const int opisnik = open(privremeni.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (opisnik >= 0 || errno != EEXIST) return opisnik;
  }
  return -1;
}

// Writes every byte, a write the system took only in part continued where it stopped.
bool ZapisiSve(int opisnik, std::string_view sadrzaj) {
  while (!sadrzaj.empty()) {
    const ssize_t zapisano = write(opisnik, sadrzaj.data(), std::min<std::size_t>(sadrzaj.size(), 1 << 30));
    if (zapisano < 0 && errno == EINTR) continue;
    if (zapisano <= 0) {
      if (zapisano == 0) errno = EIO;
      return false;
    }
    sadrzaj.remove_prefix(static_cast<std::size_t>(zapisano));
  }
  return true;
}

// Makes the rename itself lasting. The new file is in place whatever this gives, so a
// failure here is no failure of the save.
void SpustiFolderNaDisk(const std::string& folder) {
  const int opisnik = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (opisnik < 0) return;
  (void)fsync(opisnik);
  (void)close(opisnik);
}

}  // namespace

std::optional<std::string> SpremiCijeliFajl(const std::filesystem::path& ime, std::string_view sadrzaj) {
  TOdrediste odrediste;
  if (std::optional<std::string> razlog = NadjiOdrediste(ime.native(), odrediste)) return razlog;
  if (odrediste.Postoji && !S_ISREG(odrediste.Stanje.st_mode)) return std::string(tekst::NijeObicanFajl);

  std::string privremeni;
  const int opisnik = OtvoriPrivremeni(odrediste.Ime, privremeni);
  if (opisnik < 0) return RazlogSistema(errno);
  // The old file's owner and permissions stay; an owner the user may not give is left.
  bool uspjelo = true;
  if (odrediste.Postoji) {
    if (fchown(opisnik, odrediste.Stanje.st_uid, odrediste.Stanje.st_gid) != 0) {
      // not the user's to give: the new file stays the user's
    }
    uspjelo = fchmod(opisnik, odrediste.Stanje.st_mode & 07777) == 0;
  }
  struct stat napisano {};
  uspjelo = uspjelo && ZapisiSve(opisnik, sadrzaj) && fstat(opisnik, &napisano) == 0;
  if (uspjelo && static_cast<std::size_t>(napisano.st_size) != sadrzaj.size()) {
    errno = EIO;
    uspjelo = false;
  }
  uspjelo = uspjelo && fsync(opisnik) == 0;
  int greska = errno;
  // A file system may report a failed write only when the file is closed.
  if (close(opisnik) != 0 && uspjelo) {
    greska = errno;
    uspjelo = false;
  }
  if (uspjelo && rename(privremeni.c_str(), odrediste.Ime.c_str()) != 0) {
    greska = errno;
    uspjelo = false;
  }
  if (!uspjelo) {
    (void)unlink(privremeni.c_str());
    return RazlogSistema(greska);
  }
  SpustiFolderNaDisk(FolderImena(odrediste.Ime));
  return std::nullopt;
}

void ZanemariSignalVelicineFajla() { std::signal(SIGXFSZ, SIG_IGN); }
