// Files nobody meant to open: no permission, odd names, cut short, huge, endless junk,
// binary. Each gets its own answer, and none is held in memory whole. Every read runs
// in a forked child, so that its peak memory is its own and a change of user ends with it.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/brzina/alokator.h"
#include "core/citaci/citac.h"
#include "core/citaci/hpgl_lekser.h"
#include "core/osnova/greske.h"
#include "core/osnova/poruke.h"
#include "core/skladiste/linije.h"
#include "tests/pomocne.h"

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer keeps freed memory in a quarantine of 256 MB, which would count as
// the reader's own peak; a small one leaves the measured growth to the reader.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16"; }
#endif

namespace fs = std::filesystem;

namespace {

// The error box as the outcome's last part.
const std::string PaOkvirGreske = std::string("; ") + ZvukUpozorenja + "; " + OkvirGreske;
constexpr long NajveciRastMemorijeKb = 32 * 1024;
constexpr unsigned NajduzeCitanjeSekundi = 60;
constexpr uid_t Niko = 65534;

// One read as one line of text, so that a table row states the whole outcome: the
// error or the lines with their vertex counts and extent, then the messages.
std::string OpisiIshod(const TSkladiste& s, const std::optional<TGreska>& greska) {
  std::string opis = greska ? "greska: " + std::string(greska->what()) + "; " : "";
  opis += "linija " + std::to_string(s.BrojLinija);
  if (s.BrojLinija == 0 || greska) return opis;
  opis += " (tjemena";
  for (int i = 1; i <= s.BrojLinija; ++i)
    opis += (i > 1 ? ", " : " ") + std::to_string(s.Linija(i).BrojTjemena);
  return opis + "; MaxX " + std::to_string(s.MaxX) + ", MaxY " + std::to_string(s.MaxY) + ")";
}

std::string CitajFajl(const fs::path& ime) {
  TSkladiste s;
  TSnimacPoruka poruke;
  std::optional<TGreska> greska;
  try {
    ProcitajPltFajl(s, poruke, ime);
  } catch (const TGreska& g) {
    greska = g;
  } catch (const std::exception& e) {
    return std::string("an exception other than TGreska: ") + e.what();
  }
  return OpisiIshod(s, greska) + (poruke.Zapis.empty() ? "" : "; " + poruke.Spojeno());
}

long TrenutnaMemorijaKb() {
  std::ifstream statm("/proc/self/statm");
  long velicina = 0, rezidentno = 0;
  statm >> velicina >> rezidentno;
  return rezidentno * (sysconf(_SC_PAGESIZE) / 1024);
}

struct TIshod {
  std::string opis;
  long rastMemorijeKb = 0;  // the child's peak resident memory above the parent's at the fork
};

// Reads the file in a child, as user `korisnik` when given. A child that hangs is
// killed after `sekundi`; a child that dies says so in the outcome.
TIshod CitajUDjetetu(const fs::path& ime, std::optional<uid_t> korisnik = std::nullopt,
                     unsigned sekundi = NajduzeCitanjeSekundi, std::optional<rlim_t> adresniProstor = std::nullopt) {
  int cijev[2];
  if (pipe(cijev) != 0) return {"pipe failed", 0};
  const long memorijaPrije = TrenutnaMemorijaKb();
  const pid_t dijete = fork();
  if (dijete == 0) {
    close(cijev[0]);
    alarm(sekundi);
    std::string opis;
    // As the programs start: with the allocator set up first, under the limit of `ulimit -v`.
    ZadrziOslobodjenuMemoriju();
    const rlimit granica{adresniProstor.value_or(RLIM_INFINITY), adresniProstor.value_or(RLIM_INFINITY)};
    if (adresniProstor && setrlimit(RLIMIT_AS, &granica) != 0)
      opis = "no limit of the address space";
    else if (korisnik && (setgid(*korisnik) != 0 || setuid(*korisnik) != 0))
      opis = "no change of user";
    else
      opis = CitajFajl(ime);
    (void)!write(cijev[1], opis.data(), opis.size());
    _exit(0);
  }
  close(cijev[1]);
  TIshod ishod;
  char blok[4096];
  for (ssize_t n; (n = read(cijev[0], blok, sizeof blok)) > 0;) ishod.opis.append(blok, static_cast<std::size_t>(n));
  close(cijev[0]);
  int stanje = 0;
  rusage potrosnja{};
  wait4(dijete, &stanje, 0, &potrosnja);
  if (WIFSIGNALED(stanje) && WTERMSIG(stanje) == SIGALRM)
    ishod.opis += "no answer within " + std::to_string(sekundi) + " s";
  else if (WIFSIGNALED(stanje))
    ishod.opis += "child killed by signal " + std::to_string(WTERMSIG(stanje));
  ishod.rastMemorijeKb = potrosnja.ru_maxrss - memorijaPrije;
  return ishod;
}

// A fresh directory for the files of one test, removed with everything in it.
class LoseUlaze : public ::testing::Test {
 protected:
  void SetUp() override {
    // Another user must reach the files inside to be refused by their own permissions.
    fs::permissions(direktorij_, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  }
  fs::path Upisi(const std::string& ime, const std::string& sadrzaj) const {
    return privremeni_.Napisi(ime, sadrzaj);
  }

  // A big file written in blocks of `blok`, `ponavljanja` times between `pocetak` and `kraj`.
  fs::path UpisiVeliki(const std::string& ime, const std::string& pocetak, const std::string& blok,
                       std::size_t ponavljanja, const std::string& kraj) const {
    const fs::path put = direktorij_ / ime;
    std::ofstream fajl(put, std::ios::binary);
    fajl << pocetak;
    for (std::size_t i = 0; i < ponavljanja; ++i) fajl.write(blok.data(), static_cast<std::streamsize>(blok.size()));
    fajl << kraj;
    return put;
  }

  TPrivremeniDirektorij privremeni_{"plavora-lose"};
  const fs::path& direktorij_ = privremeni_.Put();
};

TEST_F(LoseUlaze, FajlBezDozvoleCitanjaJeOdbijen) {
  const fs::path put = Upisi("zakljucan.plt", "PU0 0;\rPD10 0;\r");
  fs::permissions(put, fs::perms::owner_write);
  // root reads whatever the permissions say, so the read is made as another user.
  std::optional<uid_t> korisnik;
  if (geteuid() == 0) korisnik = Niko;
  const TIshod ishod = CitajUDjetetu(put, korisnik);
  if (ishod.opis == "no change of user") GTEST_SKIP() << "running as root, and user " << Niko << " cannot be taken";
  EXPECT_EQ(ishod.opis, "greska: File access denied; linija 0");
}

// A read failure of the device itself: this process's own memory at address 0 is not
// mapped, so reading it fails as a bad disk or a vanished network share would.
TEST_F(LoseUlaze, GreskaUredjajaPriCitanju) {
  EXPECT_EQ(CitajUDjetetu("/proc/self/mem").opis, "greska: Disk read error; linija 0");
}

TEST_F(LoseUlaze, PredugoImeJeGreskaUlazaIzlaza) {
  const std::string opis = CitajUDjetetu(direktorij_ / std::string(300, 'x')).opis;
  EXPECT_TRUE(opis == "greska: File not found; linija 0" || opis == "greska: Path not found; linija 0") << opis;
}

// Names that are no files: a pipe nobody writes to would keep the open waiting, and a
// device without end the read. Both are refused, as a directory is.
TEST_F(LoseUlaze, CijevBezPiscaJeOdbijena) {
  const fs::path cijev = direktorij_ / "cijev.plt";
  ASSERT_EQ(mkfifo(cijev.c_str(), 0644), 0);
  EXPECT_EQ(CitajUDjetetu(cijev, std::nullopt, 5).opis, "greska: File access denied; linija 0");
}

TEST_F(LoseUlaze, UredjajBezKrajaJeOdbijen) {
  EXPECT_EQ(CitajUDjetetu("/dev/zero", std::nullopt, 5).opis, "greska: File access denied; linija 0");
}

struct TImeFajla {
  const char* ime;
  std::string imeFajla;
};

class ImenaFajlova : public LoseUlaze, public ::testing::WithParamInterface<TImeFajla> {};

// The name is bytes: the reader passes them to the system unchanged, whatever encoding
// they were written in, and a name that exists nowhere is "File not found" all the same.
TEST_P(ImenaFajlova, ImeSeKoristiKakvoJeste) {
  const fs::path put = Upisi(GetParam().imeFajla, "PU0 0;\rPD10 0;\r");
  EXPECT_EQ(CitajUDjetetu(put).opis, "linija 1 (tjemena 2; MaxX 10, MaxY 0)");
  fs::create_directory(direktorij_ / "prazan");
  EXPECT_EQ(CitajUDjetetu(direktorij_ / "prazan" / GetParam().imeFajla).opis, "greska: File not found; linija 0");
}

INSTANTIATE_TEST_SUITE_P(
    LoseUlaze, ImenaFajlova,
    ::testing::Values(TImeFajla{"NeispravanUtf8", "crte\xff\xfe\x80.plt"},
                      TImeFajla{"Latin1", "\xe8rte\xbe.plt"},
                      TImeFajla{"NoviRedURazmaku", "prvi\nred .plt"},
                      TImeFajla{"ZapisKaoIme", "PU0 0;\r.plt"},
                      TImeFajla{"ImeOd255Bajtova", std::string(251, 'd') + ".plt"}),
    ImeReda());

struct TSlucaj {
  const char* ime;
  std::string sadrzaj;
  std::string ishod;
};

class SadrzajFajla : public LoseUlaze, public ::testing::WithParamInterface<TSlucaj> {};

TEST_P(SadrzajFajla, DajeSvojIshod) {
  EXPECT_EQ(CitajUDjetetu(Upisi("ulaz.plt", GetParam().sadrzaj)).opis, GetParam().ishod);
}

// A file whose writer stopped short: the last record keeps what it has. Without its ";"
// or its blank it repeats the point before it and the error box follows; a command
// cut to one letter is no record at all.
INSTANTIATE_TEST_SUITE_P(
    PrekinutZapis, SadrzajFajla,
    ::testing::Values(
        TSlucaj{"UsredY", "PU10 20;\rPD30 4", std::string("linija 1 (tjemena 2; MaxX 0, MaxY 0)") + PaOkvirGreske},
        TSlucaj{"UsredX", "PU10 20;\rPD30 40;\rPD3", std::string("linija 1 (tjemena 3; MaxX 20, MaxY 20)") + PaOkvirGreske},
        TSlucaj{"IzaNaredbe", "PU10 20;\rPD30 40;\rPD", std::string("linija 1 (tjemena 3; MaxX 20, MaxY 20)") + PaOkvirGreske},
        TSlucaj{"UsredNaredbe", "PU10 20;\rPD30 40;\rP", "linija 1 (tjemena 2; MaxX 20, MaxY 20)"},
        TSlucaj{"IzaTackeZarezaBezKrajaReda", "PU10 20;\rPD30 40;", "linija 1 (tjemena 2; MaxX 20, MaxY 20)"},
        TSlucaj{"IzmedjuCrILf", "PU10 20;\r\nPD30 40;\r", "linija 1 (tjemena 2; MaxX 20, MaxY 20)"},
        TSlucaj{"IzaPodignutogPera", "PU10 20;\rPD30 40;\rPU50 60;", "linija 2 (tjemena 2, 1; MaxX 40, MaxY 40)"},
        TSlucaj{"UPrvomZapisu", "PU10", std::string("linija 1 (tjemena 1; MaxX 0, MaxY 0)") + PaOkvirGreske}),
    ImeReda());

// Bytes of any value, without CR and Ctrl-Z, none of them `izuzetak`: one endless text
// line of garbage, or several when CR is allowed.
std::string Smece(std::size_t velicina, bool saCr, char izuzetak) {
  std::minstd_rand generator(20240601);
  std::string s;
  s.reserve(velicina);
  while (s.size() < velicina) {
    const auto c = static_cast<char>(generator() & 0xFF);
    if (c == '\x1a' || c == izuzetak || (c == '\r' && !saCr)) continue;
    s += c;
  }
  return s;
}

std::string Utf16(const std::string& ascii) {
  std::string s = "\xff\xfe";
  for (char c : ascii) s += {c, '\0'};
  return s;
}

// A binary or a file in another encoding opened by mistake: nothing in it is a record,
// or its first record is a PD before any PU. What follows Ctrl-Z is never read.
INSTANTIATE_TEST_SUITE_P(
    BinarniFajl, SadrzajFajla,
    ::testing::Values(
        TSlucaj{"JedanRedSmeca", "\x7f" "ELF" + Smece(1 << 20, false, 'P'), "linija 0"},
        TSlucaj{"RedoviSmecaBezP", Smece(1 << 20, true, 'P'), "linija 0"},
        TSlucaj{"Nule", std::string(1 << 20, '\0'), "linija 0"},
        TSlucaj{"SmeceIzaPd", "PD" + Smece(1 << 16, true, '\0'), "greska: Range check error; linija 0"},
        TSlucaj{"SmeceIzaCtrlZ", "PU0 0;\rPD10 0;\r\x1a" + Smece(1 << 16, true, '\0') + "\x1aPD1 1;\r",
                "linija 1 (tjemena 2; MaxX 10, MaxY 0)"},
        TSlucaj{"Utf16", Utf16("PU0 0;\r\nPD10 0;\r\n"), "linija 0"},
        TSlucaj{"Utf8SaOznakom", "\xef\xbb\xbfPU0 0;\r\nPD10 0;\r\n", "greska: Range check error; linija 0"}),
    ImeReda());

// 200 MB in one text line without CR: of it only the first 255 characters count, so the
// ";" at character 256 is not seen and the record is malformed.
TEST_F(LoseUlaze, RedOd200MbCitaSamoPrvih255Znakova) {
  const std::string pocetak = "PU10 " + std::string(250, '0') + ";";
  const std::string blok(1 << 20, 'x');
  const fs::path put = UpisiVeliki("jedan-red.plt", pocetak, blok, 200, "");
  const TIshod ishod = CitajUDjetetu(put);
  fs::remove(put);
  EXPECT_EQ(ishod.opis, std::string("linija 1 (tjemena 1; MaxX 0, MaxY 0)") + PaOkvirGreske);
  EXPECT_LT(ishod.rastMemorijeKb, NajveciRastMemorijeKb);
}

// Two million text lines that are no records, about 80 MB, between the two records of
// one line: the read goes through all of them and keeps only what it needs.
TEST_F(LoseUlaze, DvaMilionaRedovaSmeca) {
  const std::string blok = "pu10 20; SP1; IN; PA10,20; *** smece ***\r\n";
  const fs::path put = UpisiVeliki("smece.plt", "PU0 0;\r", blok, 2'000'000, "PD10 0;\r");
  const TIshod ishod = CitajUDjetetu(put);
  fs::remove(put);
  EXPECT_EQ(ishod.opis, "linija 1 (tjemena 2; MaxX 10, MaxY 0)");
  EXPECT_LT(ishod.rastMemorijeKb, NajveciRastMemorijeKb);
}

// A text of more than 2^31 bytes held in a few megabytes: one block of '0' digits mapped
// side by side, `pocetak` just before them and `kraj` just after.
class TTekstOdNula {
 public:
  TTekstOdNula(std::string_view pocetak, std::string_view kraj) {
    const std::size_t stranica = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    velicina_ = stranica + BrojBlokova * Blok + stranica;
    auto* prostor = static_cast<char*>(
        mmap(nullptr, velicina_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0));
    if (prostor == MAP_FAILED) throw std::runtime_error("no address space for the text");
    prostor_ = prostor;
    const int nule = memfd_create("nule", MFD_CLOEXEC);
    if (nule < 0 || ftruncate(nule, Blok) != 0) throw std::runtime_error("no memory file");
    void* blok = mmap(nullptr, Blok, PROT_READ | PROT_WRITE, MAP_SHARED, nule, 0);
    if (blok == MAP_FAILED) throw std::runtime_error("no mapping of the memory file");
    std::memset(blok, '0', Blok);
    munmap(blok, Blok);
    for (std::size_t i = 0; i < BrojBlokova; ++i)
      if (mmap(prostor + stranica + i * Blok, Blok, PROT_READ, MAP_SHARED | MAP_FIXED, nule, 0) == MAP_FAILED)
        throw std::runtime_error("no mapping of a block");
    close(nule);
    char* nuleKraj = prostor + stranica + BrojBlokova * Blok;
    std::memcpy(nuleKraj - BrojBlokova * Blok - pocetak.size(), pocetak.data(), pocetak.size());
    std::memcpy(nuleKraj, kraj.data(), kraj.size());
    tekst_ = {nuleKraj - BrojBlokova * Blok - pocetak.size(), pocetak.size() + BrojBlokova * Blok + kraj.size()};
  }
  ~TTekstOdNula() { munmap(prostor_, velicina_); }
  TTekstOdNula(const TTekstOdNula&) = delete;
  TTekstOdNula& operator=(const TTekstOdNula&) = delete;

  static constexpr std::size_t Blok = 2 << 20;
  static constexpr std::size_t BrojBlokova = (std::size_t{1} << 31) / Blok;  // 2^31 zeros
  std::string_view Tekst() const { return tekst_; }

 private:
  void* prostor_ = nullptr;
  std::size_t velicina_ = 0;
  std::string_view tekst_;
};

// "0." and 2^31 + 2 zeros before a 1: the number is about 0, as any number with that
// many zeros after its point, and the command after it reads as usual.
TEST(LoseUlazeHpgl, RazlomakOd2Na31CifaraJeNula) {
  const TTekstOdNula nule("IN;PD0.", "001,5;PD10,10;");
  TLekserHpgl lekser(nule.Tekst());
  ASSERT_EQ(lekser.SljedecaKomanda(), Mnemonik("IN"));
  ASSERT_EQ(lekser.SljedecaKomanda(), Mnemonik("PD"));
  long double x = -1, y = -1;
  ASSERT_EQ(lekser.Parametar(x), TParametar::Broj);
  EXPECT_EQ(x, 0.0L);
  ASSERT_EQ(lekser.Parametar(y), TParametar::Broj);
  EXPECT_EQ(y, 5.0L);
  ASSERT_EQ(lekser.SljedecaKomanda(), Mnemonik("PD"));
  ASSERT_EQ(lekser.Parametar(x), TParametar::Broj);
  EXPECT_EQ(x, 10.0L);
}

// The largest drawing under ever larger limits of the address space, as `ulimit -v`
// sets them: short of memory it is "Out of memory" with nothing read, and once a limit
// is enough every larger one is too, whatever the helper threads take meanwhile.
TEST_F(LoseUlaze, VecaGranicaMemorijeNikadNeSmeta) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's shadow memory takes more address space than any limit";
#endif
  std::string linija = "PU0 0;\r\n";
  for (int i = 1; i < MaksTjemena; ++i)
    linija += "PD" + std::to_string(i % 2 * 30000) + " " + std::to_string(i) + ";\r\n";
  const fs::path put = UpisiVeliki("najveci.plt", "", linija, MaksLinija, "");
  const std::string procitano = "linija 1000";
  bool prosla = false;
  for (rlim_t megabajta = 100; megabajta <= 600; megabajta += 50) {
    const std::string opis = CitajUDjetetu(put, std::nullopt, NajduzeCitanjeSekundi, megabajta << 20).opis;
    SCOPED_TRACE(std::to_string(megabajta) + " MB: " + opis);
    const bool procitan = opis.rfind(procitano, 0) == 0;
    if (!procitan) {
      EXPECT_FALSE(prosla) << "a smaller limit was enough";
      EXPECT_EQ(opis, "greska: Out of memory; linija 0");
    }
    prosla = prosla || procitan;
  }
  EXPECT_TRUE(prosla);
  fs::remove(put);
}

}  // namespace
