// Fuzz target of the load: arbitrary bytes as a plotter file, read into a fresh store,
// measured and written out as result texts, with the store's promises checked after
// every step and the read and the measurements compared with the plain models.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/citac.h"
#include "core/linije.h"
#include "core/mjerenje.h"
#include "fuzz/pravila.h"
#include "fuzz/provjere.h"
#include "core/rezultati.h"
#include "core/tekstovi.h"

namespace {

// Extreme coordinates are -32768..32767, so a shifted drawing spans at most this.
constexpr std::int32_t NajveciPomak = 65535;

// The input as a file that lives in memory only, opened by name like any other.
class TMemorijskiFajl {
 public:
  TMemorijskiFajl() : fd_(memfd_create("plt", MFD_CLOEXEC)) {
    PROVJERI(fd_ >= 0);
    ime_ = "/proc/self/fd/" + std::to_string(fd_);
  }
  void Upisi(const std::uint8_t* podaci, std::size_t velicina) const {
    PROVJERI(ftruncate(fd_, 0) == 0);
    PROVJERI(pwrite(fd_, podaci, velicina, 0) == static_cast<ssize_t>(velicina));
  }
  const std::string& Ime() const { return ime_; }
  // The lowest free descriptor: a file left open by the reader would take it.
  int NajmanjiSlobodanFd() const {
    const int fd = fcntl(fd_, F_DUPFD_CLOEXEC, 0);
    close(fd);
    return fd;
  }

 private:
  int fd_;
  std::string ime_;
};

const std::string UpozorenjeLinija = std::string(tekst::MaksLinijaPocetak) +
                                     std::to_string(MaksLinija) + std::string(tekst::MaksLinijaKraj);
const std::string UpozorenjeTjemena = std::string(tekst::MaksTjemenaPocetak) +
                                      std::to_string(MaksTjemena) + std::string(tekst::MaksTjemenaKraj);

// The reader's messages as they may come: each right after the exclamation sound, each
// limit warning at most once, nothing after the line-limit warning but the error box,
// and the error box once and last.
class TProvjeraPoruka : public TPoruke {
 public:
  void MessageBeep(unsigned vrsta) override {
    PROVJERI(vrsta == MB_ICONEXCLAMATION);
    PROVJERI(!zvukBezPoruke_ && !okvir_);
    zvukBezPoruke_ = true;
  }
  void PrikaziPoruku(const std::string& t) override {
    PROVJERI(zvukBezPoruke_ && !okvir_ && !upozorenjeLinija_);
    zvukBezPoruke_ = false;
    if (t == UpozorenjeLinija) {
      upozorenjeLinija_ = true;
    } else {
      PROVJERI(t == UpozorenjeTjemena);
      PROVJERI(!upozorenjeTjemena_);
      upozorenjeTjemena_ = true;
    }
  }
  void PrikaziOkvir(const std::string& t, const std::string& naslov, unsigned zastavice) override {
    PROVJERI(zvukBezPoruke_ && !okvir_);
    PROVJERI(t == tekst::GreskaPltFajla && naslov == tekst::NaslovUcitavanja && zastavice == MB_OK);
    zvukBezPoruke_ = false;
    okvir_ = true;
  }

  bool ZvukBezPoruke() const { return zvukBezPoruke_; }
  bool UpozorenjeLinijaPrikazano() const { return upozorenjeLinija_; }
  bool UpozorenjeTjemenaPrikazano() const { return upozorenjeTjemena_; }
  bool OkvirPrikazan() const { return okvir_; }

 private:
  bool zvukBezPoruke_ = false;
  bool upozorenjeLinija_ = false;
  bool upozorenjeTjemena_ = false;
  bool okvir_ = false;
};

// Holds after every read, also one ended by an error: at most 1000 lines of 1..4096
// vertices, and only the last line may have a single vertex.
void ProvjeriBrojeve(const TSkladiste& s) {
  PROVJERI(s.BrojLinija >= 0 && s.BrojLinija <= MaksLinija);
  for (int i = 1; i <= s.BrojLinija; ++i) {
    const int n = s.Linija(i).BrojTjemena;
    PROVJERI(n >= 1 && n <= MaksTjemena);
    PROVJERI(n >= 2 || i == s.BrojLinija);
  }
}

// Holds after a completed read: the drawing is shifted into 0..MaxX × 0..MaxY, exact
// in 32 bits, and a warning shown means its limit was reached.
void ProvjeriPomak(const TSkladiste& s, const TProvjeraPoruka& poruke) {
  if (poruke.UpozorenjeLinijaPrikazano()) PROVJERI(s.BrojLinija == MaksLinija);
  bool imaPunu = false;
  for (int i = 1; i <= s.BrojLinija; ++i) {
    const TLinija& l = s.Linija(i);
    imaPunu = imaPunu || l.BrojTjemena == MaksTjemena;
    for (int j = 1; j <= l.BrojTjemena; ++j) {
      PROVJERI(l.X[j] >= 0 && l.X[j] <= s.MaxX);
      PROVJERI(l.Y[j] >= 0 && l.Y[j] <= s.MaxY);
    }
  }
  if (s.BrojLinija > 0) PROVJERI(s.MaxX <= NajveciPomak && s.MaxY <= NajveciPomak);
  if (poruke.UpozorenjeTjemenaPrikazano()) PROVJERI(imaPunu);
}

// The store and the messages are what the rules give for the same bytes.
void UporediSPravilom(const TSkladiste& s, const TProvjeraPoruka& poruke, bool greskaOpsega,
                      const TCitanjePoPravilu& pravilo) {
  PROVJERI(greskaOpsega == pravilo.greskaOpsega);
  PROVJERI(s.BrojLinija == static_cast<int>(pravilo.linije.size()));
  for (int i = 1; i <= s.BrojLinija; ++i) {
    const TLinija& l = s.Linija(i);
    const auto& tjemena = pravilo.linije[static_cast<std::size_t>(i - 1)];
    PROVJERI(l.BrojTjemena == static_cast<int>(tjemena.size()));
    for (int j = 1; j <= l.BrojTjemena; ++j)
      PROVJERI(l.X[j] == tjemena[static_cast<std::size_t>(j - 1)].first &&
               l.Y[j] == tjemena[static_cast<std::size_t>(j - 1)].second);
  }
  if (greskaOpsega) return;
  PROVJERI(s.MaxX == pravilo.MaxX && s.MaxY == pravilo.MaxY);
  PROVJERI(poruke.UpozorenjeLinijaPrikazano() == pravilo.upozorenjeLinija);
  PROVJERI(poruke.UpozorenjeTjemenaPrikazano() == pravilo.upozorenjeTjemena);
  PROVJERI(poruke.OkvirPrikazan() == pravilo.okvirGreske);
}

// Lengths are finite and at least 0 and lie between the straight distance from the
// first to the last vertex and the sum of |dx| + |dy| (with room for the rounding to
// 40 bits after every term); only closed lines have an area and a mean line, whose
// points stay within the line's bounds, from 1 above the lowest to 1 below the highest.
void ProvjeriMjere(const TSkladiste& s) {
  for (int i = 1; i <= s.BrojLinija; ++i) {
    const TLinija& l = s.Linija(i);
    const long double duzina = UcitajReal48(l.Duzina);
    const long double povrsina = UcitajReal48(l.Povrsina);
    const long double srednja = UcitajReal48(l.DuzinaSrednje);
    PROVJERI(std::isfinite(duzina) && duzina >= 0);
    PROVJERI(std::isfinite(povrsina) && povrsina >= 0);
    PROVJERI(std::isfinite(srednja) && srednja >= 0);

    const int n = l.BrojTjemena;
    long double gornjaGranica = 0;
    for (int j = 2; j <= n; ++j)
      gornjaGranica += std::abs(l.X[j] - l.X[j - 1]) + std::abs(l.Y[j] - l.Y[j - 1]);
    const long double tetiva = std::hypot(static_cast<long double>(l.X[n] - l.X[1]),
                                          static_cast<long double>(l.Y[n] - l.Y[1]));
    PROVJERI(duzina >= tetiva * (1 - 1e-9L));
    PROVJERI(duzina <= gornjaGranica * (1 + 1e-9L));

    if (!JeZatvorena(l)) {
      PROVJERI(povrsina == 0 && srednja == 0);
      continue;
    }
    std::int32_t xmin = l.X[1], xmax = l.X[1], ymin = l.Y[1], ymax = l.Y[1];
    for (int j = 2; j <= n; ++j) {
      xmin = std::min(xmin, l.X[j]);
      xmax = std::max(xmax, l.X[j]);
      ymin = std::min(ymin, l.Y[j]);
      ymax = std::max(ymax, l.Y[j]);
    }
    PROVJERI(l.SrY[1] == ymin + 1 && l.SrY[BrojTacakaSrednje] == ymax - 1);
    for (int k = 1; k <= BrojTacakaSrednje; ++k) {
      PROVJERI(l.SrX[k] >= xmin && l.SrX[k] <= xmax);
      PROVJERI(l.SrY[k] >= ymin - 1 && l.SrY[k] <= ymax + 1);
    }
  }
}

// SrX and SrY are written only for closed lines: this marks what was not written.
constexpr std::int32_t Nepisano = -777;

void OznaciSrednjeLinije(TLinija& l) {
  for (int k = 1; k <= BrojTacakaSrednje; ++k) l.SrX[k] = l.SrY[k] = Nepisano;
}

// Every line measured exactly as the plain model measures it, to the last bit, and the
// mean line of an open line left unwritten. The store's mean lines are marked before
// the measurement.
void UporediMjereSPravilom(const TSkladiste& s) {
  static TLinija model;
  for (int i = 1; i <= s.BrojLinija; ++i) {
    const TLinija& l = s.Linija(i);
    model = l;
    OznaciSrednjeLinije(model);
    IzmjeriPoPravilu(model);
    PROVJERI(l.Duzina == model.Duzina && l.Povrsina == model.Povrsina &&
             l.DuzinaSrednje == model.DuzinaSrednje);
    for (int k = 1; k <= BrojTacakaSrednje; ++k) PROVJERI(l.SrX[k] == model.SrX[k] && l.SrY[k] == model.SrY[k]);
  }
}

// The five texts for one selection and one reference length: positions "i / n", and
// results exactly when there is a reference length and the reference line has length.
void ProvjeriTekstove(TSkladiste& s, int izabrana, int referentna, long double refDuzina, char znak) {
  s.IzabranaLinija = static_cast<std::int16_t>(izabrana);
  s.ReferentnaLinija = static_cast<std::int16_t>(referentna);
  s.RefDuzina = SpremiReal48(refDuzina);
  TTekstoviRezultata t;
  PROVJERI(!IzvrsiKorak([&] { t = IzracunajTekstove(s, znak); }));
  const std::string n = std::to_string(s.BrojLinija);
  PROVJERI(t.Edit1 == std::to_string(izabrana) + " / " + n);
  PROVJERI(t.Edit2 == std::to_string(referentna) + " / " + n);

  const TLinija& l = s.Linija(izabrana);
  const long double duzinaRef = UcitajReal48(s.Linija(referentna).Duzina);
  const bool imaRezultata = refDuzina > 0 && duzinaRef > 0;
  PROVJERI(t.Edit4.empty() == !imaRezultata);
  const bool imaPovrsinu = imaRezultata && UcitajReal48(l.Povrsina) > 0;
  PROVJERI(t.Edit5.empty() == !imaPovrsinu && t.Edit6.empty() == !imaPovrsinu);
  if (!imaRezultata) return;
  const long double k = UcitajReal48(s.RefDuzina) / duzinaRef;
  ProvjeriRezultat(t.Edit4, UcitajReal48(l.Duzina) * k, znak);
  if (!imaPovrsinu) return;
  ProvjeriRezultat(t.Edit5, UcitajReal48(l.Povrsina) * (k * k), znak);
  ProvjeriRezultat(t.Edit6, UcitajReal48(l.DuzinaSrednje) * k, znak);
}

// First, last and a middle line against each other, with no reference length, an
// ordinary one and extreme ones that reach the scientific form and the tiny values.
void ProvjeriSveTekstove(TSkladiste& s) {
  if (s.BrojLinija == 0) {
    s.IzabranaLinija = s.ReferentnaLinija = 1;
    s.RefDuzina = SpremiReal48(1);
    TTekstoviRezultata t;
    PROVJERI(!IzvrsiKorak([&] { t = IzracunajTekstove(s, '.'); }));
    PROVJERI(t.Edit1.empty() && t.Edit2.empty() && t.Edit4.empty() && t.Edit5.empty() &&
             t.Edit6.empty());
    return;
  }
  const int n = s.BrojLinija;
  const int parovi[][2] = {{1, 1}, {n, 1}, {1, n}, {(n + 1) / 2, n}};
  const long double duzine[] = {0, 1, 1e30L, 1e-30L};
  int korak = 0;
  for (const auto& par : parovi)
    for (long double refDuzina : duzine)
      ProvjeriTekstove(s, par[0], par[1], refDuzina, ++korak % 2 ? '.' : ',');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* podaci, std::size_t velicina) {
  static const TMemorijskiFajl fajl;
  fajl.Upisi(podaci, velicina);

  TSkladiste s;
  TProvjeraPoruka poruke;
  const int slobodanFd = fajl.NajmanjiSlobodanFd();
  const auto greska = IzvrsiKorak([&] { ProcitajPltFajl(s, poruke, fajl.Ime()); });
  PROVJERI(fajl.NajmanjiSlobodanFd() == slobodanFd);
  PROVJERI(!poruke.ZvukBezPoruke());
  ProvjeriBrojeve(s);
  UporediSPravilom(s, poruke, greska && greska->Vrsta() == TVrstaGreske::Opseg,
                   CitajPoPravilu(std::string_view(reinterpret_cast<const char*>(podaci), velicina)));
  if (greska) {
    // A record the reader cannot take (a PD before any PU, a coordinate outside
    // -32768..32767) ends the read; nothing else may.
    PROVJERI(greska->Vrsta() == TVrstaGreske::Opseg || greska->Vrsta() == TVrstaGreske::Memorija);
    PROVJERI(TekstPripadaVrsti(*greska));
    return 0;
  }
  ProvjeriPomak(s, poruke);

  // Shifted coordinates stay within 0..65535 and heights within 32 bits: measuring
  // a completed read never fails.
  for (int i = 1; i <= s.BrojLinija; ++i) OznaciSrednjeLinije(s.Linija(i));
  PROVJERI(!IzvrsiKorak([&] { IzmjeriLinije(s); }));
  ProvjeriMjere(s);
  UporediMjereSPravilom(s);
  ProvjeriSveTekstove(s);
  return 0;
}
