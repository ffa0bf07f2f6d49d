#include "core/linije.h"

#include <algorithm>
#include <exception>
#include <new>
#include <type_traits>

#include "core/niti.h"
#include "core/stranice.h"
#include "core/tekstovi.h"

TSkladiste Skladiste;

namespace {

// Moving a vertex costs next to nothing: a thread must get many of them.
constexpr long TjemenaPomakaPoNiti = 1 << 20;

// The pages of the lines are made present in one call, which costs less than their
// faults, only where the processors are few: on four the largest record file loaded
// 15 % faster with it. With more, the reading thread waited for the call block after
// block, and the faults it would have saved are spread over threads that have the
// time: on 15 the largest HP-GL/2 drawing loaded in 12.8 ms without it, 16.0 with it.
constexpr int NajviseProcesoraZaPripremu = 4;

// Huge pages for the lines only on one processor: there the largest drawings loaded a
// fifth faster with them, and every load as fast as the next. With threads faulting
// them in side by side, on two processors and on 15, the median was faster still, but
// one load in six or eight waited 10 to 55 ms longer, on the system.
constexpr int NajviseProcesoraZaVelikeStranice = 1;

}  // namespace

// A line is given up without running anything: its memory stays with the store.
static_assert(std::is_trivially_destructible_v<TLinija>);

TSkladiste::TSkladiste() = default;
TSkladiste::TSkladiste(TSkladiste&&) noexcept = default;
TSkladiste& TSkladiste::operator=(TSkladiste&&) noexcept = default;

TSkladiste::~TSkladiste() {
  if (priprema_) priprema_->Sacekaj();
}

void TSkladiste::OslobodiLinije() {
  if (priprema_) priprema_->Sacekaj();
  for (int i = BrojLinija; i >= 1; --i) Linije[i] = nullptr;
  BrojLinija = 0;
}

void TSkladiste::Isprazni() {
  OslobodiLinije();
  MaxX = 0;
  MaxY = 0;
}

void TSkladiste::DodajLiniju(std::int32_t x, std::int32_t y) {
  auto& mjesto = Linije[BrojLinija + 1];
  const bool uPrvomBloku = BrojLinija < LinijaUBloku;
  auto& soba = uPrvomBloku ? prviBlok_ : ostaliBlokovi_;
  if (!soba) {
    soba.reset(new (std::nothrow) TMjestoLinije[uPrvomBloku ? LinijaUBloku : MaksLinija - LinijaUBloku]);
    if (!soba) BaciGresku(TVrstaGreske::Memorija, tekst::NemaMemorije);
    pripremljeneGrupe_ = BrojLinija / LinijaPoPripremi;
    // A drawing of more than one block may take all of this room: its pages come
    // cheaper large. The first block's stay small, as a small drawing takes little.
    if (!uPrvomBloku && BrojProcesora() <= NajviseProcesoraZaVelikeStranice)
      TraziVelikeStranice(soba.get(), sizeof(TMjestoLinije) * static_cast<std::size_t>(MaksLinija - LinijaUBloku));
  }
  const int grupa = BrojLinija / LinijaPoPripremi;
  if (grupa == pripremljeneGrupe_) {
    if (BrojProcesora() <= NajviseProcesoraZaPripremu) PripremiGrupu(grupa);
    ++pripremljeneGrupe_;
  }
  // The record's other fields are left unset, as the program never reads them
  // before their writer sets them.
  TLinija* nova = new (MjestoLinije(BrojLinija)) TLinija;
  mjesto = nova;
  nova->BrojTjemena = 1;
  nova->X[1] = x;
  nova->Y[1] = y;
  ++BrojLinija;
}

TMjestoLinije* TSkladiste::MjestoLinije(int indeks) {
  return indeks < LinijaUBloku ? &prviBlok_[indeks] : &ostaliBlokovi_[indeks - LinijaUBloku];
}

void TSkladiste::PripremiGrupu(int grupa) {
  // Its writes would fault the pages in one at a time, on whichever thread writes
  // first, while the helpers' processors are busy reading: made present meanwhile,
  // they cost less. Without memory for the helper's state the writes still fault them
  // in.
  if (!priprema_) priprema_.reset(new (std::nothrow) TPripremaStranica);
  if (!priprema_) return;
  // A group lies in one room: LinijaUBloku is a multiple of LinijaPoPripremi.
  static_assert(LinijaUBloku % LinijaPoPripremi == 0);
  const int prvaLinija = grupa * LinijaPoPripremi;
  const int linija = std::min(LinijaPoPripremi, MaksLinija - prvaLinija);
  priprema_->Pokreni(MjestoLinije(prvaLinija), sizeof(TMjestoLinije) * static_cast<std::size_t>(linija));
}

void TSkladiste::DodajTjemena(const std::int32_t* x, const std::int32_t* y, int broj) {
  TLinija& linija = Linija(BrojLinija);
  const int n = linija.BrojTjemena;
  if (broj < 0 || broj > MaksTjemena - n) BaciGreskuOpsega();
  std::copy_n(x, broj, linija.X.Podaci() + n);
  std::copy_n(y, broj, linija.Y.Podaci() + n);
  linija.BrojTjemena = static_cast<std::int16_t>(n + broj);
}

void TSkladiste::UkloniZadnjuLiniju() {
  Linije[BrojLinija] = nullptr;
  --BrojLinija;
}

void TSkladiste::PomjeriLinije(const std::function<std::pair<std::int64_t, std::int64_t>(int)>& pomak) {
  long tjemena = 0;
  for (int i = 1; i <= BrojLinija; ++i) tjemena += Linija(i).BrojTjemena;
  const auto neuspjeh = IzvrsiPoslove(BrojNitiZa(tjemena, TjemenaPomakaPoNiti), BrojLinija, [&](int indeks) {
    // The sums fit in 32 bits, so adding modulo 2^32 gives them exactly, in the width
    // the vertices have.
    const auto [dx, dy] = pomak(indeks + 1);
    const auto dx32 = static_cast<std::uint32_t>(dx);
    const auto dy32 = static_cast<std::uint32_t>(dy);
    TLinija& linija = Linija(indeks + 1);
    std::int32_t* x = linija.X.Podaci();
    std::int32_t* y = linija.Y.Podaci();
    const int broj = linija.BrojTjemena;
    for (int j = 0; j < broj; ++j) {
      x[j] = static_cast<std::int32_t>(static_cast<std::uint32_t>(x[j]) + dx32);
      y[j] = static_cast<std::int32_t>(static_cast<std::uint32_t>(y[j]) + dy32);
    }
  });
  if (neuspjeh) std::rethrow_exception(neuspjeh->greska);
}
