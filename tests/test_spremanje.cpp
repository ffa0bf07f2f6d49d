// Saving a whole file: the new content in place or the old file as it was, never a
// part, never a device or a pipe replaced, a symbolic link kept a link.
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <memory>

#include "core/izlaz/spremanje.h"
#include "tests/pomocne.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view Stari = "linija,duzina\r\n1,400\r\n";

// A new content larger than any room the tests leave for it.
std::string NoviSadrzaj() {
  std::string sadrzaj;
  for (int i = 1; sadrzaj.size() < 64 * 1024; ++i) sadrzaj += std::to_string(i) + ",9901.28625060618\r\n";
  return sadrzaj;
}

std::string Procitaj(const fs::path& ime) {
  std::ifstream ulaz(ime, std::ios::binary);
  return {std::istreambuf_iterator<char>(ulaz), std::istreambuf_iterator<char>()};
}

// Every name in the folder, so that a temporary file left behind shows.
std::vector<std::string> Imena(const fs::path& folder) {
  std::vector<std::string> imena;
  for (const auto& unos : fs::directory_iterator(folder)) imena.push_back(unos.path().filename());
  std::sort(imena.begin(), imena.end());
  return imena;
}

class SpremanjeFajla : public testing::Test {
 protected:
  TPrivremeniDirektorij dir_{"plavora-spremanje"};
  const fs::path& put_ = dir_.Put();
};

// ---------------------------------------------------------------------------
// Where the content goes

struct TRedOdredista {
  const char* ime;
  std::function<void(const fs::path&)> pripremi;  // what the folder holds before
  const char* spremiU;                            // the name saved under
  const char* sadrzajU;                           // the regular file that gets the content
  std::vector<std::string> imenaPoslije;          // every name in the folder after
};

class OdredisteSpremanja : public SpremanjeFajla, public testing::WithParamInterface<TRedOdredista> {};

TEST_P(OdredisteSpremanja, CijeliUFajluKamoImeVodi) {
  const TRedOdredista& red = GetParam();
  fs::create_directory(put_ / "drugi");
  red.pripremi(put_);
  const std::string novi = NoviSadrzaj();
  ASSERT_EQ(SpremiCijeliFajl(put_ / red.spremiU, novi), std::nullopt);
  EXPECT_EQ(Procitaj(put_ / red.sadrzajU), novi);
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(put_ / red.sadrzajU)));
  EXPECT_EQ(Imena(put_), red.imenaPoslije);
  EXPECT_EQ(Imena(put_ / "drugi"), std::vector<std::string>{"cilj.csv"});
}

INSTANTIATE_TEST_SUITE_P(
    , OdredisteSpremanja,
    testing::Values(
        TRedOdredista{"novi", [](const fs::path& p) { std::ofstream(p / "drugi/cilj.csv"); },
                      "novi.csv", "novi.csv", {"drugi", "novi.csv"}},
        TRedOdredista{"stari_zamijenjen",
                      [](const fs::path& p) {
                        std::ofstream(p / "stari.csv") << Stari;
                        std::ofstream(p / "drugi/cilj.csv");
                      },
                      "stari.csv", "stari.csv", {"drugi", "stari.csv"}},
        TRedOdredista{"kroz_vezu_u_drugi_folder",
                      [](const fs::path& p) {
                        std::ofstream(p / "drugi/cilj.csv") << Stari;
                        fs::create_symlink("drugi/cilj.csv", p / "veza.csv");
                      },
                      "veza.csv", "drugi/cilj.csv", {"drugi", "veza.csv"}},
        TRedOdredista{"veza_na_vezu",
                      [](const fs::path& p) {
                        std::ofstream(p / "drugi/cilj.csv") << Stari;
                        fs::create_symlink("drugi/cilj.csv", p / "prva");
                        fs::create_symlink(p / "prva", p / "druga");
                      },
                      "druga", "drugi/cilj.csv", {"druga", "drugi", "prva"}},
        TRedOdredista{"veza_bez_cilja_ga_stvara",
                      [](const fs::path& p) { fs::create_symlink("drugi/cilj.csv", p / "veza.csv"); },
                      "veza.csv", "drugi/cilj.csv", {"drugi", "veza.csv"}}),
    ImeReda());

// The old file's permissions stay; a new file gets those of any new file there.
TEST_F(SpremanjeFajla, DozvoleStarogFajlaOstaju) {
  const fs::path stari = dir_.Napisi("stari.csv", std::string(Stari));
  fs::permissions(stari, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_EQ(SpremiCijeliFajl(stari, "1\r\n"), std::nullopt);
  EXPECT_EQ(fs::status(stari).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  const mode_t maska = umask(022);
  ASSERT_EQ(SpremiCijeliFajl(put_ / "novi.csv", "1\r\n"), std::nullopt);
  umask(maska);
  EXPECT_EQ(fs::status(put_ / "novi.csv").permissions(), fs::perms(0644));
}

// ---------------------------------------------------------------------------
// What is never replaced

struct TRedNeobicnog {
  const char* ime;
  // Makes the name; false when this system does not let the test make it.
  std::function<bool(const fs::path&)> napravi;
  fs::file_type vrsta;
};

class NeobicanFajl : public SpremanjeFajla, public testing::WithParamInterface<TRedNeobicnog> {};

TEST_P(NeobicanFajl, OdbijenINetaknut) {
  const fs::path ime = put_ / "rezultati.csv";
  if (!GetParam().napravi(ime)) GTEST_SKIP() << "cannot make " << GetParam().ime << " here";
  EXPECT_EQ(SpremiCijeliFajl(ime, "1\r\n"), std::string(tekst::NijeObicanFajl));
  EXPECT_EQ(fs::symlink_status(ime).type(), GetParam().vrsta);
  EXPECT_EQ(Imena(put_), std::vector<std::string>{"rezultati.csv"});
}

INSTANTIATE_TEST_SUITE_P(
    , NeobicanFajl,
    testing::Values(
        TRedNeobicnog{"cijev", [](const fs::path& p) { return mkfifo(p.c_str(), 0644) == 0; }, fs::file_type::fifo},
        TRedNeobicnog{"folder", [](const fs::path& p) { return fs::create_directory(p); }, fs::file_type::directory},
        // The device that answers every write with "no space left".
        TRedNeobicnog{"uredjaj",
                      [](const fs::path& p) { return mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0; },
                      fs::file_type::character},
        TRedNeobicnog{"uticnica",
                      [](const fs::path& p) {
                        sockaddr_un adresa{};
                        adresa.sun_family = AF_UNIX;
                        if (p.native().size() >= sizeof adresa.sun_path) return false;
                        std::strcpy(adresa.sun_path, p.c_str());
                        const int s = socket(AF_UNIX, SOCK_STREAM, 0);
                        const bool ok = s >= 0 && bind(s, reinterpret_cast<sockaddr*>(&adresa), sizeof adresa) == 0;
                        if (s >= 0) close(s);
                        return ok;
                      },
                      fs::file_type::socket}),
    ImeReda());

// ---------------------------------------------------------------------------
// Writes that fail

// The old file stays byte for byte, nothing else is left, and the reason is the
// system's own.
void OcekujStariFajl(const fs::path& stari, const std::optional<std::string>& razlog, int greska) {
  EXPECT_EQ(razlog, std::string(std::strerror(greska)));
  EXPECT_EQ(Procitaj(stari), Stari);
  EXPECT_EQ(Imena(stari.parent_path()), std::vector<std::string>{stari.filename()});
}

// A disk with room for a few pages: the writes themselves fail, part way.
TEST_F(SpremanjeFajla, PunDiskOstavljaStariFajl) {
  const fs::path disk = put_ / "disk";
  fs::create_directory(disk);
  // In a mount namespace of this process alone, so that nothing outlives the test.
  if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
      mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=16k") != 0)
    GTEST_SKIP() << "no small file system can be mounted here: " << std::strerror(errno);
  const std::unique_ptr<const char, void (*)(const char*)> odmontiraj(disk.c_str(), [](const char* d) { umount(d); });
  const fs::path stari = disk / "stari.csv";
  std::ofstream(stari) << Stari;
  OcekujStariFajl(stari, SpremiCijeliFajl(stari, NoviSadrzaj()), ENOSPC);
}

// A limit on the size of files: the system takes the first 4 KiB, then refuses.
TEST_F(SpremanjeFajla, OgranicenaVelicinaOstavljaStariFajl) {
  const fs::path stari = dir_.Napisi("stari.csv", std::string(Stari));
  rlimit prije{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &prije), 0);
  rlimit malo = prije;
  malo.rlim_cur = 4096;
  const auto signal = ::signal(SIGXFSZ, SIG_IGN);  // the write then fails instead
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &malo), 0);
  const std::optional<std::string> razlog = SpremiCijeliFajl(stari, NoviSadrzaj());
  setrlimit(RLIMIT_FSIZE, &prije);
  ::signal(SIGXFSZ, signal);
  OcekujStariFajl(stari, razlog, EFBIG);
}

TEST_F(SpremanjeFajla, FolderKojegNema) {
  EXPECT_EQ(SpremiCijeliFajl(put_ / "nema" / "rezultati.csv", "1"), std::string(std::strerror(ENOENT)));
  EXPECT_TRUE(Imena(put_).empty());
}

}  // namespace
