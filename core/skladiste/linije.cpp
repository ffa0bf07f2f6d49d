#include "core/skladiste/linije.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <limits>
#include <new>
#include <type_traits>

#include "core/brzina/niti.h"
#include "core/brzina/podesavanja.h"
#include "core/brzina/stranice.h"
#include "core/osnova/tekstovi.h"

TSkladiste Skladiste;

namespace {

// The first piece holds the first LinijaUBloku full lines, the second the rest of a full
// record file; each after them twice the one before.
std::size_t MjestaKomada(int indeks) {
  constexpr auto Prvi = static_cast<std::size_t>(TSkladiste::LinijaUBloku) * MaksTjemena;
  constexpr auto Drugi = static_cast<std::size_t>(MaksLinija - TSkladiste::LinijaUBloku) * MaksTjemena;
  return indeks == 0 ? Prvi : Drugi << (indeks - 1);
}

[[noreturn]] void BaciNemaMemorije() { BaciGresku(TVrstaGreske::Memorija, tekst::NemaMemorije); }

}  // namespace

// A line is given up without running anything: its memory stays with the store.
static_assert(std::is_trivially_destructible_v<TLinija>);

TSkladiste::TSkladiste() = default;
TSkladiste::TSkladiste(std::int32_t zapisaPrvogBloka) : zapisaPrvogBloka_(std::max(zapisaPrvogBloka, 1)) {}
TSkladiste::TSkladiste(TSkladiste&&) noexcept = default;
TSkladiste& TSkladiste::operator=(TSkladiste&&) noexcept = default;

TSkladiste::~TSkladiste() {
  if (priprema_) priprema_->Sacekaj();
}

void TSkladiste::OslobodiLinije() {
  if (priprema_) priprema_->Sacekaj();
  BrojLinija = 0;
  zadnja_ = nullptr;
  komad_ = 0;
  pripremljeno_ = 0;
  premjestanja_.clear();
  odlozeno_ = false;
  blokZapisa_ = 0;
  zapisaUBloku_ = 0;
  tjemenaPrije_ = 0;
  najduzaPrije_ = 0;
  zapisi_.clear();
  preuzetiZapisi_.clear();
  preuzeto_.clear();
}

void TSkladiste::Isprazni() {
  OslobodiLinije();
  MaxX = 0;
  MaxY = 0;
}

void TSkladiste::DodajLiniju(std::int32_t x, std::int32_t y) {
  if (BrojLinija >= MaksLinija) BaciGreskuOpsega();
  NapraviLiniju(x, y, true);
}

void TSkladiste::DodajLinijuBezGranica(std::int32_t x, std::int32_t y) {
  if (BrojLinija == std::numeric_limits<std::int32_t>::max()) BaciNemaMemorije();
  NapraviLiniju(x, y, false);
}

// Everything the line needs is taken first: no memory leaves the store as it was.
void TSkladiste::NapraviLiniju(std::int32_t x, std::int32_t y, bool ograniceno) {
  const int i = BrojLinija + 1;
  const auto Zapisa = [&](int b) { return static_cast<std::size_t>(zapisaPrvogBloka_) << b; };
  // The record's place: the next in the last line's block, or the next block's first.
  int blok = blokZapisa_;
  std::size_t mjestoZapisa = zapisaUBloku_;
  if (mjestoZapisa == Zapisa(blok)) {
    ++blok;
    mjestoZapisa = 0;
  }
  if (blok >= BrojBlokova) BaciNemaMemorije();
  const auto b = static_cast<std::size_t>(blok);
  if (!blokovi_[b]) {
    blokovi_[b].reset(new (std::nothrow) TMjestoLinije[Zapisa(blok)]);
    if (!blokovi_[b]) BaciNemaMemorije();
  }
  // The places of the records fill with the blocks: one allocation for each.
  if (zapisi_.size() == zapisi_.capacity()) {
    try {
      zapisi_.reserve(zapisi_.size() + Zapisa(blok) - mjestoZapisa);
    } catch (const std::bad_alloc&) {
      BaciNemaMemorije();
    }
  }
  // The new line starts where the last one ends, or at the next piece when fewer than
  // MaksTjemena vertices fit after it.
  int komad = 0;
  std::size_t vrh = 0;
  if (zadnja_ != nullptr) {
    komad = komad_;
    vrh = static_cast<std::size_t>(zadnja_->X.p_ - komadi_[static_cast<std::size_t>(komad)].X()) +
          static_cast<std::size_t>(zadnja_->BrojTjemena);
    if (komadi_[static_cast<std::size_t>(komad)].mjesta - vrh < MaksTjemena) {
      ++komad;
      vrh = 0;
    }
  }
  const TKomad& mjesto = UzmiKomad(komad, MaksTjemena);
  if (komad != komad_ || zadnja_ == nullptr) {
    komad_ = komad;
    pripremljeno_ = 0;
  }
  PripremiDo(vrh + MaksTjemena);
  // The record's other fields are left unset, as the program never reads them
  // before their writer sets them.
  if (BrojLinija > 0) {  // no longer the last
    const std::int32_t prije = MjestoZapisa(BrojLinija)->BrojTjemena;
    tjemenaPrije_ += prije;
    najduzaPrije_ = std::max(najduzaPrije_, prije);
  }
  TLinija* nova = new (&blokovi_[b][mjestoZapisa]) TLinija;
  zapisi_.push_back(nova);
  blokZapisa_ = blok;
  zapisaUBloku_ = mjestoZapisa + 1;
  const auto mjesta = ograniceno ? MaksTjemena
                                 : static_cast<std::int32_t>(std::min<std::size_t>(
                                       mjesto.mjesta - vrh, std::numeric_limits<std::int32_t>::max()));
  nova->X.p_ = mjesto.X() + vrh;
  nova->Y.p_ = mjesto.Y() + vrh;
  nova->X.mjesta_ = nova->Y.mjesta_ = mjesta;
  nova->BrojTjemena = 1;
  nova->X.p_[0] = x;
  nova->Y.p_[0] = y;
  zadnja_ = nova;
  ogranicena_ = ograniceno;
  BrojLinija = i;
}

// A piece no line lies in yet, of at least `najmanje` vertices: the one kept from before
// when it is large enough.
TSkladiste::TKomad& TSkladiste::UzmiKomad(int indeks, std::size_t najmanje) {
  if (indeks >= NajviseKomada) BaciNemaMemorije();
  TKomad& komad = komadi_[static_cast<std::size_t>(indeks)];
  if (komad.tjemena && komad.mjesta >= najmanje) return komad;
  const std::size_t mjesta = std::max(MjestaKomada(indeks), najmanje);
  if (mjesta > std::numeric_limits<std::size_t>::max() / 2 / sizeof(std::int32_t)) BaciNemaMemorije();
  // Left unset: only the pages the vertices fill are ever touched.
  std::unique_ptr<std::int32_t[]> tjemena(new (std::nothrow) std::int32_t[2 * mjesta]);
  if (!tjemena) BaciNemaMemorije();
  // A drawing of more than one piece may take all of this one: its pages come cheaper
  // large. The first piece's stay small, as a small drawing takes little.
  if (indeks > 0 && BrojProcesora() <= NajviseProcesoraZaVelikeStranice)
    TraziVelikeStranice(tjemena.get(), 2 * mjesta * sizeof(std::int32_t));
  komad.tjemena = std::move(tjemena);
  komad.mjesta = mjesta;
  return komad;
}

void TSkladiste::PripremiDo(std::size_t kraj) {
  // Its writes would fault the pages in one at a time, on whichever thread writes
  // first, while the helpers' processors are busy reading: made present meanwhile,
  // they cost less. Without memory for the helper's state the writes still fault them
  // in.
  if (kraj <= pripremljeno_) return;
  const TKomad& komad = komadi_[static_cast<std::size_t>(komad_)];
  constexpr std::size_t Grupa = std::size_t{LinijaPoPripremi} * MaksTjemena;
  const std::size_t od = pripremljeno_;
  pripremljeno_ = std::min((kraj + Grupa - 1) / Grupa * Grupa, komad.mjesta);
  if (pripremljeno_ <= od || BrojProcesora() > NajviseProcesoraZaPripremu) return;
  if (!priprema_) priprema_.reset(new (std::nothrow) TPripremaStranica);
  if (!priprema_) return;
  priprema_->Pokreni(komad.X() + od, (pripremljeno_ - od) * sizeof(std::int32_t), komad.Y() + od);
}

// Only an HP-GL line grows past its room: into the next piece, with room for as many
// again, so that a long line moves a few times only.
void TSkladiste::ProsiriZadnju(std::int64_t jos) {
  TLinija& linija = *zadnja_;
  const std::int64_t treba = std::int64_t{linija.BrojTjemena} + jos;
  if (ogranicena_) BaciGreskuOpsega();
  if (treba > std::numeric_limits<std::int32_t>::max()) BaciNemaMemorije();
  const TKomad& stari = komadi_[static_cast<std::size_t>(komad_)];
  const auto pocetak = static_cast<std::size_t>(linija.X.p_ - stari.X());
  if (pocetak + static_cast<std::size_t>(treba) <= stari.mjesta) {
    linija.X.mjesta_ = linija.Y.mjesta_ = static_cast<std::int32_t>(
        std::min<std::size_t>(stari.mjesta - pocetak, std::numeric_limits<std::int32_t>::max()));
    return;
  }
  if (odlozeno_) {
    try {
      premjestanja_.reserve(premjestanja_.size() + 1);
    } catch (const std::bad_alloc&) {
      BaciNemaMemorije();
    }
  }
  const TKomad& novi = UzmiKomad(komad_ + 1, 2 * static_cast<std::size_t>(treba));
  const auto broj = static_cast<std::size_t>(linija.BrojTjemena);
  if (odlozeno_) {
    // What is written into the old place meanwhile is carried over once it is there.
    premjestanja_.push_back({linija.X.p_, linija.Y.p_, novi.X(), novi.Y(), broj});
  } else {
    std::copy_n(linija.X.p_, broj, novi.X());
    std::copy_n(linija.Y.p_, broj, novi.Y());
  }
  ++komad_;
  pripremljeno_ = 0;
  linija.X.p_ = novi.X();
  linija.Y.p_ = novi.Y();
  linija.X.mjesta_ = linija.Y.mjesta_ =
      static_cast<std::int32_t>(std::min<std::size_t>(novi.mjesta, std::numeric_limits<std::int32_t>::max()));
  PripremiDo(static_cast<std::size_t>(treba));
}

void TSkladiste::DodajTjemena(const std::int32_t* x, const std::int32_t* y, int broj) {
  const auto [cx, cy] = ZauzmiMjesta(broj);
  std::copy_n(x, broj, cx);
  std::copy_n(y, broj, cy);
}

void TSkladiste::PripremiMjesta(std::int64_t broj) {
  if (zadnja_ == nullptr || broj < 0) BaciGreskuOpsega();
  if (broj > zadnja_->X.mjesta_ - zadnja_->BrojTjemena) ProsiriZadnju(broj);
}

std::pair<std::int32_t*, std::int32_t*> TSkladiste::UzmiMjesta(int broj) {
  const auto mjesta = ZauzmiMjesta(broj);
  odlozeno_ = true;
  return mjesta;
}

std::pair<std::int32_t*, std::int32_t*> TSkladiste::ZauzmiMjesta(int broj) {
  if (zadnja_ == nullptr || broj < 0) BaciGreskuOpsega();
  TLinija& linija = *zadnja_;
  const int n = linija.BrojTjemena;
  if (broj > linija.X.mjesta_ - n) ProsiriZadnju(broj);
  PripremiDo(static_cast<std::size_t>(linija.X.p_ - komadi_[static_cast<std::size_t>(komad_)].X()) +
             static_cast<std::size_t>(n + broj));
  linija.BrojTjemena = n + broj;
  return {linija.X.p_ + n, linija.Y.p_ + n};
}

void TSkladiste::DovrsiPremjestanja(const std::function<void()>& pitaj) {
  // In the order they came: a line moved twice takes along what its second place got.
  std::size_t doPitanja = TjemenaPoPitanju;
  for (const TPremjestanje& p : premjestanja_) {
    for (std::size_t od = 0; od < p.broj;) {
      if (doPitanja == 0) {
        if (pitaj) pitaj();
        doPitanja = TjemenaPoPitanju;
      }
      const std::size_t broj = std::min(p.broj - od, doPitanja);
      std::copy_n(p.odX + od, broj, p.x + od);
      std::copy_n(p.odY + od, broj, p.y + od);
      od += broj;
      doPitanja -= broj;
    }
  }
  premjestanja_.clear();
  odlozeno_ = false;
}

void TSkladiste::ZadrziTjemena(int i, int od, int doUkljucivo) {
  TLinija& linija = Linija(i);
  if (od < 0 || doUkljucivo < od || doUkljucivo >= linija.BrojTjemena) BaciGreskuOpsega();
  std::copy(linija.X.p_ + od, linija.X.p_ + doUkljucivo + 1, linija.X.p_);
  std::copy(linija.Y.p_ + od, linija.Y.p_ + doUkljucivo + 1, linija.Y.p_);
  if (i < BrojLinija) tjemenaPrije_ -= linija.BrojTjemena - (doUkljucivo - od + 1);
  linija.BrojTjemena = doUkljucivo - od + 1;
}

void TSkladiste::UkloniZadnjuLiniju() {
  --BrojLinija;
  zapisi_.pop_back();
  if (BrojLinija > 0) tjemenaPrije_ -= MjestoZapisa(BrojLinija)->BrojTjemena;  // the last again
  // The store's own blocks give the record's place back (a line taken over leaves
  // them as they are: none is made after it).
  if (zapisaUBloku_ == 0 && blokZapisa_ > 0) {  // the record was the last of the block before
    --blokZapisa_;
    zapisaUBloku_ = static_cast<std::size_t>(zapisaPrvogBloka_) << blokZapisa_;
  }
  if (zapisaUBloku_ > 0) --zapisaUBloku_;
  zadnja_ = BrojLinija > 0 ? MjestoZapisa(BrojLinija) : nullptr;
  if (zadnja_ == nullptr) return;
  // The pieces after the one the new last line lies in hold no line now.
  const auto uKomadu = [&](const TKomad& k) { return zadnja_->X.p_ >= k.X() && zadnja_->X.p_ < k.X() + k.mjesta; };
  const int prije = komad_;
  while (komad_ > 0 && !uKomadu(komadi_[static_cast<std::size_t>(komad_)])) --komad_;
  if (komad_ != prije) pripremljeno_ = 0;
}

TSkladiste::TObimPosla TSkladiste::Posao(std::int64_t zaLiniju) const {
  const std::int32_t zadnja = BrojLinija > 0 ? MjestoZapisa(BrojLinija)->BrojTjemena : 0;
  return {tjemenaPrije_ + zadnja + zaLiniju * BrojLinija, std::max(najduzaPrije_, zadnja)};
}

void TSkladiste::PomjeriLinije(std::span<const TPomak> pomaci) {
  const long tjemena = static_cast<long>(Posao(TjemenaZaLiniju).tjemena);
  const int poslova = BrojLinija / LinijaPomakaPoPoslu + 1;
  const auto neuspjeh = IzvrsiPoslove(BrojNitiZa(tjemena, TjemenaPomakaPoNiti), poslova, [&](int posao) {
    const int od = posao * LinijaPomakaPoPoslu + 1;
    const int kraj = std::min(BrojLinija, od + LinijaPomakaPoPoslu - 1);
    // The shift of line od, then of each next line as the shifts' first lines pass.
    auto pomak = std::upper_bound(pomaci.begin(), pomaci.end(), od,
                                  [](int linija, const TPomak& p) { return linija < p.prvaLinija; });
    for (int i = od; i <= kraj; ++i) {
      while (pomak != pomaci.end() && pomak->prvaLinija <= i) ++pomak;
      // The sums fit in 32 bits, so adding modulo 2^32 gives them exactly, in the width
      // the vertices have.
      const auto dx32 = static_cast<std::uint32_t>(std::prev(pomak)->dx);
      const auto dy32 = static_cast<std::uint32_t>(std::prev(pomak)->dy);
      TLinija& linija = Linija(i);
      std::int32_t* x = linija.X.Podaci();
      std::int32_t* y = linija.Y.Podaci();
      const int broj = linija.BrojTjemena;
      for (int j = 0; j < broj; ++j) {
        x[j] = static_cast<std::int32_t>(static_cast<std::uint32_t>(x[j]) + dx32);
        y[j] = static_cast<std::int32_t>(static_cast<std::uint32_t>(y[j]) + dy32);
      }
    }
  });
  if (neuspjeh) std::rethrow_exception(neuspjeh->greska);
}

void TSkladiste::PreuzmiLinije(std::span<TSkladiste* const> izvori) {
  std::size_t ukupno = zapisi_.size();
  std::size_t komada = preuzeto_.size();
  std::size_t blokova = preuzetiZapisi_.size();
  for (const TSkladiste* izvor : izvori) {
    ukupno += izvor->zapisi_.size();
    komada += izvor->preuzeto_.size();
    blokova += izvor->preuzetiZapisi_.size();
    for (const TKomad& komad : izvor->komadi_) komada += komad.tjemena ? 1 : 0;
    for (const auto& blok : izvor->blokovi_) blokova += blok ? 1 : 0;
  }
  if (ukupno > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) BaciNemaMemorije();
  // Everything is taken first: no memory leaves the stores as they were.
  const std::size_t svojih = zapisi_.size();
  std::vector<std::size_t> odIzvora;  // where each source's places go
  try {
    odIzvora.reserve(izvori.size());
    preuzeto_.reserve(komada);
    preuzetiZapisi_.reserve(blokova);
    zapisi_.Produzi(ukupno - svojih);
  } catch (const std::bad_alloc&) {
    BaciNemaMemorije();
  }
  for (std::size_t mjesto = svojih; const TSkladiste* izvor : izvori) {
    odIzvora.push_back(mjesto);
    mjesto += izvor->zapisi_.size();
  }
  // The places of the records, each source's on a thread, which first touches their
  // pages: one thread writing those of 200,000 lines, which the sources' threads had
  // written, took 0.65 ms in a fresh process.
  const int niti = BrojNitiZa(static_cast<long>(ukupno - svojih), ZapisaPreuzimanjaPoNiti);
  const auto neuspjeh = IzvrsiPoslove(niti, static_cast<int>(izvori.size()), [&](int k) {
    const auto i = static_cast<std::size_t>(k);
    const auto& izvorni = izvori[i]->zapisi_;
    std::copy(izvorni.begin(), izvorni.end(), zapisi_.begin() + odIzvora[i]);
  });
  if (neuspjeh) std::rethrow_exception(neuspjeh->greska);
  if (priprema_) priprema_->Sacekaj();
  TObimPosla obim = Posao(0);
  for (TSkladiste* izvor : izvori) {
    const TObimPosla dio = izvor->Posao(0);
    obim.tjemena += dio.tjemena;
    obim.najduza = std::max(obim.najduza, dio.najduza);
    if (izvor->priprema_) izvor->priprema_->Sacekaj();
    for (auto& blok : izvor->blokovi_)
      if (blok) preuzetiZapisi_.push_back(std::move(blok));
    for (auto& blok : izvor->preuzetiZapisi_) preuzetiZapisi_.push_back(std::move(blok));
    for (TKomad& komad : izvor->komadi_) {
      if (komad.tjemena) preuzeto_.push_back(std::move(komad.tjemena));
      komad.mjesta = 0;
    }
    for (auto& tjemena : izvor->preuzeto_) preuzeto_.push_back(std::move(tjemena));
    izvor->Isprazni();
  }
  BrojLinija = static_cast<std::int32_t>(ukupno);
  zadnja_ = nullptr;
  // The last line is counted apart.
  const std::int32_t zadnja = BrojLinija > 0 ? MjestoZapisa(BrojLinija)->BrojTjemena : 0;
  tjemenaPrije_ = obim.tjemena - zadnja;
  najduzaPrije_ = obim.najduza;
}
