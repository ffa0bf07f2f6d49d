#include "core/ucitavanje.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/citaci/citac.h"
#include "core/citaci/hpgl.h"
#include "core/mjerenje/mjerenje.h"
#include "core/osnova/greske.h"
#include "core/ulaz/ulazni_fajl.h"

namespace {

// Holds a reader's messages until it is known that its reading stands.
class TZadrzanePoruke final : public TPoruke {
 public:
  void MessageBeep(unsigned vrsta) override {
    poruke_.push_back([vrsta](TPoruke& p) { p.MessageBeep(vrsta); });
  }
  void PrikaziPoruku(const std::string& tekst) override {
    poruke_.push_back([tekst](TPoruke& p) { p.PrikaziPoruku(tekst); });
  }
  void PrikaziOkvir(const std::string& tekst, const std::string& naslov,
                    unsigned zastavice) override {
    greskaCitanja_ = true;
    poruke_.push_back(
        [tekst, naslov, zastavice](TPoruke& p) { p.PrikaziOkvir(tekst, naslov, zastavice); });
  }

  // Either reader's only box is the read-error box.
  bool GreskaCitanja() const { return greskaCitanja_; }

  void Prenesi(TPoruke& poruke) const {
    for (const auto& poruka : poruke_) poruka(poruke);
  }

 private:
  std::vector<std::function<void(TPoruke&)>> poruke_;
  bool greskaCitanja_ = false;
};

// A file whose first text line is no record and that holds HP-GL is read as HP-GL at
// once. While no CR comes before its first Ctrl-Z, that line is all the record rules
// would read, so they would find nothing good; this saves reading the file twice. False,
// with the store empty, once such a CR comes or the file fails: then the two readers
// are asked in turn, which tells the same failure.
bool ProcitajHpglJednogReda(TSkladiste& s, TPoruke& poruke, const TUlazniFajl& fajl,
                            TNapredak* napredak, TOznake* oznake) {
  TZadrzanePoruke zadrzane;
  try {
    if (PrviRedJeZapis(fajl) || !SadrziHpgl(fajl)) return false;
    if (!ProcitajHpglFajl(s, zadrzane, fajl, napredak, TRedoviHpgl::Jedan, oznake)) return false;
  } catch (const TPrekidUcitavanja&) {
    throw;  // the user stopped the load
  } catch (...) {
    return false;
  }
  zadrzane.Prenesi(poruke);
  return true;
}

// The record rules first; HP-GL when they found nothing good and the file holds it.
// When the record rules stand, their messages are shown, also those before a failure.
TFormat ProcitajPoIzboru(TSkladiste& s, TPoruke& poruke, const TUlazniFajl& fajl,
                         TNapredak* napredak, TOznake* oznake) {
  if (ProcitajHpglJednogReda(s, poruke, fajl, napredak, oznake)) return TFormat::Hpgl;
  TZadrzanePoruke zadrzane;
  std::exception_ptr greskaOpsega;
  try {
    ProcitajPltFajl(s, zadrzane, fajl, napredak);
  } catch (const TGreska& g) {
    if (g.Vrsta() != TVrstaGreske::Opseg) {
      zadrzane.Prenesi(poruke);
      throw;
    }
    greskaOpsega = std::current_exception();
  } catch (const TPrekidUcitavanja&) {
    throw;  // the user stopped the load: no box after that
  } catch (...) {
    zadrzane.Prenesi(poruke);
    throw;
  }
  const bool zapisiStoje = !greskaOpsega && s.BrojLinija > 0 && !zadrzane.GreskaCitanja();
  if (!zapisiStoje && SadrziHpgl(fajl)) {
    ProcitajHpglFajl(s, poruke, fajl, napredak, TRedoviHpgl::BiloKoliko, oznake);
    return TFormat::Hpgl;
  }
  zadrzane.Prenesi(poruke);
  if (greskaOpsega) std::rethrow_exception(greskaOpsega);
  return TFormat::Plt;
}

TFormat Procitaj(TSkladiste& s, TPoruke& poruke, const TUlazniFajl& fajl,
                 TIzborFormata izbor, TNapredak* napredak, TOznake* oznake) {
  switch (izbor) {
    case TIzborFormata::Plt:
      ProcitajPltFajl(s, poruke, fajl, napredak);
      return TFormat::Plt;
    case TIzborFormata::Hpgl:
      ProcitajHpglFajl(s, poruke, fajl, napredak, TRedoviHpgl::BiloKoliko, oznake);
      return TFormat::Hpgl;
    case TIzborFormata::Auto:
      break;
  }
  return ProcitajPoIzboru(s, poruke, fajl, napredak, oznake);
}

// The file opened once: the choice of rules and the reader it chooses read the same
// file, closed before the lines are measured. A file that does not open leaves the store
// empty, as a failed read does.
TFormat OtvoriIProcitaj(TSkladiste& s, TPoruke& poruke, const std::filesystem::path& ime, TIzborFormata izbor,
                        TNapredak* napredak, TOznake* oznake) {
  std::optional<TUlazniFajl> fajl;
  try {
    fajl.emplace(ime);
  } catch (...) {
    s.Isprazni();
    throw;
  }
  return Procitaj(s, poruke, *fajl, izbor, napredak, oznake);
}

// Passes the readers' questions on and keeps the last answer's figures, so that the
// measuring after the read asks at the point the read reached.
class TPosljednjiNapredak final : public TNapredak {
 public:
  explicit TPosljednjiNapredak(TNapredak& napredak) : napredak_(napredak) {}
  bool Nastavi(std::uint64_t procitano, std::uint64_t ukupno) override {
    procitano_ = procitano;
    ukupno_ = ukupno;
    return napredak_.Nastavi(procitano, ukupno);
  }
  bool Nastavi() { return napredak_.Nastavi(procitano_, ukupno_); }

 private:
  TNapredak& napredak_;
  std::uint64_t procitano_ = 0;
  std::uint64_t ukupno_ = 0;
};

// Measures the lines read; stopped, it leaves the store and the labels empty, as a
// stopped read does.
void IzmjeriProcitano(TSkladiste& s, TPosljednjiNapredak* napredak, TOznake* oznake) {
  if (napredak == nullptr) return IzmjeriNoveLinije(s);
  try {
    IzmjeriNoveLinije(s, [napredak] {
      if (!napredak->Nastavi()) throw TPrekidUcitavanja{};
    });
  } catch (const TPrekidUcitavanja&) {
    s.Isprazni();
    if (oznake) oznake->clear();
    throw;
  }
}

void IzaberiPrvuLiniju(TSkladiste& s) {
  s.IzabranaLinija = 1;
  s.ReferentnaLinija = 1;
}

}  // namespace

TFormat UcitajCrtez(TSkladiste& s, TPoruke& poruke, const std::filesystem::path& imeFajla,
                    TIzborFormata izbor, TNapredak* napredak, TOznake* oznake) {
  TFormat format{};
  if (oznake) oznake->clear();
  std::optional<TPosljednjiNapredak> posljednji;
  if (napredak) posljednji.emplace(*napredak);
  TPosljednjiNapredak* pitaj = posljednji ? &*posljednji : nullptr;
  try {
    format = OtvoriIProcitaj(s, poruke, imeFajla, izbor, pitaj, oznake);
    IzmjeriProcitano(s, pitaj, oznake);
  } catch (...) {
    // A failed or stopped load selects line 1 as well: the window then shows the empty store.
    IzaberiPrvuLiniju(s);
    throw;
  }
  IzaberiPrvuLiniju(s);
  return format;
}
