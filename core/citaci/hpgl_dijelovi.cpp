#include "core/citaci/hpgl_dijelovi.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "core/brzina/bazen_niti.h"
#include "core/brzina/niti.h"
#include "core/brzina/podesavanja.h"
#include "core/citaci/hpgl_lekser.h"
#include "core/citaci/hpgl_tumac.h"
#include "core/citaci/hpgl_znakovi.h"
#include "core/skladiste/oznake.h"
#include "core/ulaz/tekst_fajl.h"

namespace {

// ---------------------------------------------------------------- table of contents

struct TGranice;
class TZajednickiNapredak;
class TNapredakDijela;
class TDio;

bool JePocetakDijela(const char* t);
bool GustaMjesta(const TUlazniFajl& fajl, std::uint64_t bajtovaPoMjestu);
TGranice NadjiGranice(const TUlazniFajl& fajl, std::uint64_t bajtovaDijela, int niti, bool paziNaCR);
void IzvrsiDijelove(int niti, int broj, const std::function<void(int)>& posao, TZajednickiNapredak& napredak);

// ---------------------------------------------------------------- where parts begin

// Where parts may begin, in file order, and whether the file's first CR or Ctrl-Z is
// a CR, when that was asked.
struct TGranice {
  std::vector<std::uint64_t> mjesta;
  bool crPrijeCtrlZ = false;
};

// ";PU" and a digit, sign or point: a pen-up move to a place the move names, which is
// where the pen is after it, whatever came before, when the plot is absolute. (The
// moves plotting libraries make to a new path in polygon mode, "EP;PA" and a place,
// are no place: their parts allocate the buffers' memory all the time, and on the one
// heap all threads share they read 2.5 times slower than one plotter.) t[-1] and
// t[0..2] are readable.
bool JePocetakDijela(const char* t) {
  const char c = t[2];
  return t[-1] == ';' && t[0] == 'P' && t[1] == 'U' && ((c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.');
}

// The first place in each piece of `bajtovaDijela` bytes, the pieces looked at side by
// side; with `paziNaCR` each piece's first CR or Ctrl-Z as well.
TGranice NadjiGranice(const TUlazniFajl& fajl, std::uint64_t bajtovaDijela, int niti, bool paziNaCR) {
  constexpr std::uint64_t Nema = std::numeric_limits<std::uint64_t>::max();
  const std::uint64_t velicina = fajl.Velicina();
  const auto komada = static_cast<int>(std::min<std::uint64_t>((velicina + bajtovaDijela - 1) / bajtovaDijela,
                                                               std::numeric_limits<int>::max()));
  std::vector<std::uint64_t> mjesta(static_cast<std::size_t>(komada), Nema);
  std::vector<char> krajeviReda(static_cast<std::size_t>(komada), 0);
  const auto neuspjeh = IzvrsiPoslove(niti, komada, [&](int k) {
    // Read a block at a time, the byte before each and two after it, so that a place at
    // its edges is seen; without `paziNaCR` only up to the first place.
    const std::uint64_t od = static_cast<std::uint64_t>(k) * bajtovaDijela;
    const std::uint64_t kraj = std::min(od + bajtovaDijela, velicina);
    std::unique_ptr<char[]> bajtovi(new char[BajtovaBlokaDijelaHpgl + 3]);
    char& prviKraj = krajeviReda[static_cast<std::size_t>(k)];
    std::uint64_t& mjesto = mjesta[static_cast<std::size_t>(k)];
    for (std::uint64_t blok = od; blok < kraj && (mjesto == Nema || (paziNaCR && prviKraj == 0));
         blok += BajtovaBlokaDijelaHpgl) {
      const std::size_t duzina = static_cast<std::size_t>(std::min<std::uint64_t>(BajtovaBlokaDijelaHpgl, kraj - blok));
      const std::size_t prije = blok == 0 ? 0 : 1;
      char* const pocetak = bajtovi.get() + 1;
      const std::size_t procitano = fajl.ProcitajNa(pocetak - prije, duzina + prije + 2, blok - prije);
      std::fill(pocetak - prije + procitano, pocetak + duzina + 2, '\0');
      for (std::size_t i = blok == 0 ? 1 : 0; mjesto == Nema && i < duzina; ++i)
        if (JePocetakDijela(pocetak + i)) mjesto = blok + i;
      if (paziNaCR && prviKraj == 0)
        prviKraj = PrviKrajReda(pocetak, std::min(duzina, procitano > prije ? procitano - prije : 0));
    }
  });
  if (neuspjeh) std::rethrow_exception(neuspjeh->greska);
  TGranice granice;
  for (const std::uint64_t mjesto : mjesta)
    if (mjesto != Nema) granice.mjesta.push_back(mjesto);
  const auto prvi = std::find_if(krajeviReda.begin(), krajeviReda.end(), [](char c) { return c != 0; });
  granice.crPrijeCtrlZ = prvi != krajeviReda.end() && *prvi == TTekstFajl::CR;
  return granice;
}

// Whether the file's first block holds a place at least every `bajtovaPoMjestu` bytes.
bool GustaMjesta(const TUlazniFajl& fajl, std::uint64_t bajtovaPoMjestu) {
  std::unique_ptr<char[]> bajtovi(new char[BajtovaBlokaDijelaHpgl + 3]());
  char* const pocetak = bajtovi.get() + 1;
  const std::size_t procitano = fajl.ProcitajNa(pocetak, BajtovaBlokaDijelaHpgl, 0);
  std::uint64_t mjesta = 0;
  for (std::size_t i = 1; i < procitano; ++i) mjesta += JePocetakDijela(pocetak + i) ? 1 : 0;
  return mjesta * bajtovaPoMjestu >= procitano;
}

// ---------------------------------------------------------------- the progress

// The bytes every part has read of its own, told on the calling thread only, never
// less than before and below the file's size until the end; said stop, every part
// stops at its next question.
class TZajednickiNapredak {
 public:
  TZajednickiNapredak(TNapredak* napredak, std::uint64_t ukupno)
      : napredak_(napredak), ukupno_(ukupno), pozivalac_(std::this_thread::get_id()) {}

  void Dodaj(std::uint64_t bajtova) { uradjeno_.fetch_add(bajtova, std::memory_order_relaxed); }
  bool Stani() const { return stani_.load(std::memory_order_relaxed); }
  // False once the load is to stop.
  bool Pitaj() {
    if (Stani()) return false;
    if (napredak_ == nullptr || std::this_thread::get_id() != pozivalac_) return true;
    const std::uint64_t dosad = std::min(uradjeno_.load(std::memory_order_relaxed), ukupno_ - 1);
    javljeno_ = std::max(javljeno_, dosad);
    if (napredak_->Nastavi(javljeno_, ukupno_)) return true;
    stani_.store(true, std::memory_order_relaxed);
    return false;
  }
  // The read is done: its size, once.
  void Zavrsi() {
    if (napredak_ != nullptr && javljeno_ < ukupno_ && !napredak_->Nastavi(ukupno_, ukupno_)) throw TPrekidUcitavanja{};
  }

 private:
  TNapredak* napredak_;
  std::uint64_t ukupno_;
  std::thread::id pozivalac_;
  std::uint64_t javljeno_ = 0;
  std::atomic<std::uint64_t> uradjeno_{0};
  std::atomic<bool> stani_{false};
};

// A part's lexer asks here: the bytes of the part's own range count once.
class TNapredakDijela final : public TNapredak {
 public:
  TNapredakDijela(TZajednickiNapredak& zajednicki, std::uint64_t od, std::uint64_t doBajta)
      : zajednicki_(zajednicki), od_(od), do_(doBajta), uracunato_(od) {}
  bool Nastavi(std::uint64_t procitano, std::uint64_t) override {
    const std::uint64_t dokle = std::clamp(procitano, od_, do_);
    if (dokle > uracunato_) {
      zajednicki_.Dodaj(dokle - uracunato_);
      uracunato_ = dokle;
    }
    return zajednicki_.Pitaj();
  }
  // The bytes of the part's own range.
  std::uint64_t Bajtova() const { return do_ - od_; }

 private:
  TZajednickiNapredak& zajednicki_;
  std::uint64_t od_;
  std::uint64_t do_;
  std::uint64_t uracunato_;
};

// ---------------------------------------------------------------- a part

// One plotter reading from a part's first command on. It stops at the first command
// that begins at a part's first byte or past it: a hit runs that command (the pen-up
// move where the next part begins) and stops after it; a miss (a place passed inside a
// command, a label, data) stops before it and runs it when the read goes on. Its store
// and writer lie within it, and it on cache lines of its own: the threads share one
// heap, and parts written side by side in one line took three times as long.
class alignas(64) TDio {
 public:
  enum class TKraj { Granica, Promasaj, KrajFajla, Neuspjeh };

  // The plot's first part, drawing with the caller's writer from the file's start.
  TDio(const TUlazniFajl& fajl, TPisacLinija& pisac, TZajednickiNapredak& napredak, std::uint64_t doBajta)
      : napredak_(napredak, 0, doBajta), pisac_(&pisac) {
    lekser_.emplace(fajl, &napredak_);
    tumac_.emplace(*lekser_, *pisac_);
  }

  // The part from place k, its plotter in `pocetak`, its lines into a store of its own.
  TDio(const TUlazniFajl& fajl, const TGranice& granice, std::size_t k, const TTumacHpgl::TStanje& pocetak,
       bool oznake, TZajednickiNapredak& napredak)
      : napredak_(napredak, granice.mjesta[k],
                  k + 1 < granice.mjesta.size() ? granice.mjesta[k + 1] : fajl.Velicina()),
        sljedeca_(k) {
    const std::uint64_t zapisa = napredak_.Bajtova() / BajtovaDijelaPoZapisu + 1;
    skladiste_.emplace(static_cast<std::int32_t>(
        std::min<std::uint64_t>(zapisa, std::numeric_limits<std::int32_t>::max())));
    vlastitiPisac_.emplace(*skladiste_, TPocetakPisanja::Nastavak);
    pisac_ = &*vlastitiPisac_;
    if (oznake) pisac_->PostaviOznake(&oznake_);
    lekser_.emplace(fajl, &napredak_, granice.mjesta[k], BajtovaBlokaDijelaHpgl);
    tumac_.emplace(pocetak, *lekser_, *pisac_);
  }

  // Runs the part's first command, its pen-up move, and keeps the state after it. That
  // command belongs to the part before, which runs it too: where it drew or failed here,
  // on a guessed state, the part stands nowhere. Whether a pen-up move can be taken
  // depends on its parameters alone.
  void Zapocni(const std::vector<std::uint64_t>& mjesta) {
    const std::size_t k = sljedeca_;
    Dalje(mjesta);
    if (kraj_ == TKraj::Granica && pogodak_ == k && pisac_->Prazan()) pocetak_ = tumac_->Stanje();
  }

  // Reads on to the next command that begins at a part's place or past it.
  void Dalje(const std::vector<std::uint64_t>& mjesta) {
    try {
      if (naCekanju_ != NemaKomande) tumac_->Izvrsi(std::exchange(naCekanju_, NemaKomande));
      for (;;) {
        const TMnemonik m = lekser_->SljedecaKomanda();
        if (m == NemaKomande) {
          tumac_->ZavrsiCrtez();
          kraj_ = TKraj::KrajFajla;
          return;
        }
        const std::uint64_t od = lekser_->Polozaj() - (m == BrojMnemonika ? 1 : 2);
        if (sljedeca_ < mjesta.size() && od >= mjesta[sljedeca_]) {
          const std::size_t prije = sljedeca_;
          while (sljedeca_ < mjesta.size() && mjesta[sljedeca_] < od) ++sljedeca_;
          if (sljedeca_ < mjesta.size() && mjesta[sljedeca_] == od && m == Mnemonik("PU")) {
            tumac_->Izvrsi(m);
            pogodak_ = sljedeca_++;
            kraj_ = TKraj::Granica;
            return;
          }
          if (sljedeca_ != prije) {
            naCekanju_ = m;
            kraj_ = TKraj::Promasaj;
            return;
          }
        }
        tumac_->Izvrsi(m);
      }
    } catch (...) {
      greska_ = std::current_exception();
      kraj_ = TKraj::Neuspjeh;
    }
  }

  TKraj Kraj() const { return kraj_; }
  std::size_t Pogodak() const { return pogodak_; }
  // The next place the part watches for: those before it are behind it.
  std::size_t Sljedeca() const { return sljedeca_; }
  const std::exception_ptr& Greska() const { return greska_; }
  // The state after the part's first command; nothing where the part stands nowhere.
  const TTumacHpgl::TStanje* Pocetak() const { return pocetak_.get(); }
  std::shared_ptr<const TTumacHpgl::TStanje> Stanje() const { return tumac_->Stanje(); }
  TPisacLinija& Pisac() { return *pisac_; }
  TTumacHpgl& Tumac() { return *tumac_; }
  TSkladiste* Skladiste() { return skladiste_ ? &*skladiste_ : nullptr; }
  // The part is read to its end: its lexer's memory goes.
  void Procitan() {
    greskaKomande_ = tumac_->Greska();
    tumac_.reset();
    lekser_.reset();
  }
  bool GreskaProcitanog() const { return greskaKomande_; }

 private:
  TNapredakDijela napredak_;
  std::optional<TSkladiste> skladiste_;  // nothing for the first part, which draws into the caller's
  TOznake oznake_;
  std::optional<TPisacLinija> vlastitiPisac_;
  TPisacLinija* pisac_ = nullptr;
  std::optional<TLekserHpgl> lekser_;
  std::optional<TTumacHpgl> tumac_;
  std::size_t sljedeca_ = 0;  // the next place watched for
  std::size_t pogodak_ = 0;
  TKraj kraj_ = TKraj::Neuspjeh;
  TMnemonik naCekanju_ = NemaKomande;  // the command a miss stopped before
  std::exception_ptr greska_;
  std::shared_ptr<const TTumacHpgl::TStanje> pocetak_;
  bool greskaKomande_ = false;
};

// ---------------------------------------------------------------- threads

// posao(0) .. posao(broj - 1) on up to `niti` threads, this one among them, each job
// catching its own failures; while the helpers finish, this thread asks the progress
// every twentieth of a second.
void IzvrsiDijelove(int niti, int broj, const std::function<void(int)>& posao, TZajednickiNapredak& napredak) {
  std::atomic<int> sljedeci{0};
  std::mutex zastita;
  std::condition_variable gotov;
  int gotovih = 0;
  const auto radi = [&] {
    for (int i = sljedeci.fetch_add(1); i < broj; i = sljedeci.fetch_add(1)) {
      posao(i);
      const std::lock_guard zakljucano(zastita);
      ++gotovih;
      gotov.notify_all();
    }
  };
  const std::function<void(int)> pomozi = [&](int) { radi(); };
  TGrupaPomocnih grupa(pomozi);
  if (niti > 1) TBazenNiti::Zajednicki().Ponudi(grupa, std::min(niti, broj) - 1);
  radi();
  std::unique_lock zakljucano(zastita);
  while (gotovih < broj) {
    if (gotov.wait_for(zakljucano, std::chrono::milliseconds(50)) != std::cv_status::timeout) continue;
    zakljucano.unlock();
    napredak.Pitaj();
    zakljucano.lock();
  }
}

}  // namespace

std::optional<bool> ProcitajHpglUDijelovima(const TUlazniFajl& fajl, TSkladiste& s, TPisacLinija& pisac,
                                            TNapredak* napredak, bool paziNaCR, const TDijeloviHpgl& nacin) {
  const int niti = nacin.niti;
  if (nacin.bajtovaPoMjestu != 0 && !GustaMjesta(fajl, nacin.bajtovaPoMjestu)) return std::nullopt;
  const TGranice granice = NadjiGranice(fajl, std::max<std::uint64_t>(nacin.bajtova, 1), niti, paziNaCR);
  if (granice.mjesta.empty() || granice.crPrijeCtrlZ) return std::nullopt;
  const std::vector<std::uint64_t>& mjesta = granice.mjesta;
  TZajednickiNapredak zajednicki(napredak, fajl.Velicina());

  // A round: while the part at hand reads on from the place it stands at, the next
  // `broj` parts are read from the state it stands in there. Its first `probnih` parts
  // are a probe: once two of them begin otherwise than the one before them ended, the
  // parts after the probe are no longer guessed at.
  std::vector<std::unique_ptr<TDio>> dijelovi(mjesta.size());
  const bool oznake = pisac.PrimaOznake();
  const auto Krug = [&](TDio& tekuci, std::size_t broj, std::size_t probnih) {
    const std::shared_ptr<const TTumacHpgl::TStanje> pocetak = tekuci.Stanje();
    const std::size_t od = tekuci.Pogodak() + 1;
    const std::size_t uKrugu = std::min(broj, mjesta.size() - od);
    probnih = std::min(probnih, uKrugu);
    std::mutex zastitaProbe;
    std::vector<char> procitanProbni(probnih, 0);
    int drukcijihUProbi = 0;
    std::atomic<bool> bezNagadjanja{false};
    // Under the lock: probe parts j - 1 and j, both read.
    const auto Provjeri = [&](std::size_t j) {
      const TDio* prije = dijelovi[od + j - 1].get();
      const TDio* dio = dijelovi[od + j].get();
      const bool stoji = prije != nullptr && dio != nullptr && dio->Pocetak() != nullptr &&
                         prije->Kraj() == TDio::TKraj::Granica && prije->Pogodak() == od + j &&
                         TTumacHpgl::Isto(*prije->Stanje(), *dio->Pocetak());
      if (!stoji && ++drukcijihUProbi >= 2) bezNagadjanja.store(true, std::memory_order_relaxed);
    };
    IzvrsiDijelove(
        niti, static_cast<int>(uKrugu) + 1,
        [&](int posao) {
          if (posao == 0) return tekuci.Dalje(mjesta);
          const auto j = static_cast<std::size_t>(posao) - 1;
          if (j >= probnih && bezNagadjanja.load(std::memory_order_relaxed)) return;
          const std::size_t k = od + j;
          try {
            dijelovi[k] = std::make_unique<TDio>(fajl, granice, k, *pocetak, oznake, zajednicki);
            dijelovi[k]->Zapocni(mjesta);
            if (dijelovi[k]->Pocetak() != nullptr) dijelovi[k]->Dalje(mjesta);
          } catch (...) {
            dijelovi[k].reset();  // no memory for the part: the part before reads on
          }
          if (j >= probnih) return;
          try {
            const std::lock_guard zakljucano(zastitaProbe);
            procitanProbni[j] = 1;
            if (j > 0 && procitanProbni[j - 1]) Provjeri(j);
            if (j + 1 < probnih && procitanProbni[j + 1]) Provjeri(j + 1);
          } catch (...) {
            bezNagadjanja.store(true, std::memory_order_relaxed);  // no memory to compare: guess no more
          }
        },
        zajednicki);
    if (zajednicki.Stani()) throw TPrekidUcitavanja{};
  };

  // The parts that began where the one before ended, in file order. Where the next began
  // otherwise, or not at a place at all, the part at hand reads on here. The first round
  // reads every part, its first as many as there are threads a probe of whether the plot
  // keeps its state from part to part (waiting for a round of only those left most
  // threads idle while its slowest part ended); a round that made two parts stand at
  // least is followed, where the chain comes to a part no round read or two parts in a
  // row began otherwise, by a round of every part after it; after one that made fewer,
  // the rest is read here, so that a plot whose state changes from part to part (a shape
  // before every pen-up move) costs little more than one plotter's reading. The parts
  // the chain passes go at once.
  TDio prvi(fajl, pisac, zajednicki, fajl.Velicina());
  std::vector<TDio*> lanac{&prvi};
  bool stranaImaLinija = true;  // the chain's page at hand, for a part that began a page at once
  const auto probnih = static_cast<std::size_t>(std::max(niti, 2));
  bool prviKrug = true;
  bool krugovi = true;
  std::size_t lanacKruga = 0;  // the chain's length when the last round began
  int drukcijih = 0;           // parts in a row that began otherwise
  std::size_t oslobodjeno = 0;  // the parts before it are in the chain or gone
  const auto Oslobodi = [&](std::size_t doDijela) {
    for (; oslobodjeno < std::min(doDijela, dijelovi.size()); ++oslobodjeno) dijelovi[oslobodjeno].reset();
  };
  prvi.Dalje(mjesta);
  for (TDio* tekuci = &prvi;;) {
    if (tekuci->Kraj() == TDio::TKraj::Neuspjeh) std::rethrow_exception(tekuci->Greska());
    if (tekuci->Kraj() == TDio::TKraj::KrajFajla) break;
    if (tekuci->Kraj() == TDio::TKraj::Granica) {
      TDio* sljedeci = dijelovi[tekuci->Pogodak()].get();
      const bool strana = tekuci->Pisac().StranaImaLinija().value_or(stranaImaLinija);
      // The state is copied only where a part waits to be held against it.
      const std::shared_ptr<const TTumacHpgl::TStanje> stanje =
          sljedeci != nullptr && sljedeci->Pocetak() != nullptr ? tekuci->Stanje() : nullptr;
      if (stanje && TTumacHpgl::Isto(*stanje, *sljedeci->Pocetak()) &&
          (!sljedeci->Pisac().PretpostavioStranu() || strana) && !sljedeci->Tumac().SpremioNepoznatBafer()) {
        tekuci->Pisac().ZavrsiPosljednjuLiniju();
        tekuci->Procitan();
        sljedeci->Pisac().ZnajStranu(strana);
        sljedeci->Tumac().ZnajBafer(*stanje);
        stranaImaLinija = strana;
        Oslobodi(tekuci->Pogodak());
        oslobodjeno = tekuci->Pogodak() + 1;
        lanac.push_back(sljedeci);
        tekuci = sljedeci;
        drukcijih = 0;
        continue;
      }
      if (krugovi && (sljedeci == nullptr || ++drukcijih >= 2)) {
        krugovi = lanacKruga == 0 || lanac.size() >= lanacKruga + 2;
        if (krugovi) {
          Oslobodi(tekuci->Pogodak() + 1);
          lanacKruga = lanac.size();
          Krug(*tekuci, mjesta.size(), std::exchange(prviKrug, false) ? probnih : 0);
          drukcijih = 0;
          continue;
        }
      }
    }
    Oslobodi(tekuci->Sljedeca());
    tekuci->Dalje(mjesta);
  }
  lanac.back()->Pisac().ZavrsiPosljednjuLiniju();
  lanac.back()->Procitan();
  zajednicki.Zavrsi();

  // The parts' lines after the first part's, then their pages and labels.
  std::vector<TSkladiste*> skladista;
  std::vector<int> prveLinije;
  int linija = s.BrojLinija + 1;
  for (std::size_t i = 1; i < lanac.size(); ++i) {
    skladista.push_back(lanac[i]->Skladiste());
    prveLinije.push_back(linija);
    linija += lanac[i]->Skladiste()->BrojLinija;
  }
  if (!skladista.empty()) s.PreuzmiLinije(skladista);
  bool greska = prvi.GreskaProcitanog();
  for (std::size_t i = 1; i < lanac.size(); ++i) {
    pisac.Pripoji(lanac[i]->Pisac(), prveLinije[i - 1]);
    greska = greska || lanac[i]->GreskaProcitanog();
  }
  return greska;
}
