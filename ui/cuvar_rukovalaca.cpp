#include "ui/cuvar_rukovalaca.h"

#include <utility>

void TCuvarRukovalaca::Pokreni(TRukovalac rukovalac) {
  cekaju_.push_back(std::move(rukovalac));
  if (radi_) return;
  radi_ = true;
  // What the handlers hold while they run waits behind them and runs in this loop too.
  struct TKraj {
    TCuvarRukovalaca& cuvar;
    ~TKraj() {
      cuvar.radi_ = false;
      cuvar.cekaju_.clear();
      cuvar.prilagodjavanjeCeka_ = false;
    }
  } kraj{*this};
  while (!cekaju_.empty()) {
    const TRukovalac sljedeci = std::move(cekaju_.front());
    cekaju_.pop_front();
    sljedeci();
  }
}

void TCuvarRukovalaca::PokreniPrilagodjavanje(TRukovalac prilagodi) {
  if (prilagodjavanjeCeka_) return;
  prilagodjavanjeCeka_ = true;
  Pokreni([this, prilagodi = std::move(prilagodi)] {
    // A resize during this re-fit's own box asks for one more.
    prilagodjavanjeCeka_ = false;
    prilagodi();
  });
}
