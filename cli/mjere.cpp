#include "cli/mjere.h"

#include <algorithm>
#include <new>
#include <optional>
#include <ostream>

#include "cli/argumenti.h"
#include "core/ucitavanje.h"
#include "core/greske.h"
#include "cli/json.h"
#include "cli/poruke_komande.h"
#include "core/ref_duzina.h"
#include "core/rezultati.h"
#include "cli/tabela.h"
#include "core/tekstovi.h"
#include "cli/tekstovi_mjere.h"

namespace {

int PrijaviPogresnuUpotrebu(std::ostream& greske, std::string_view razlog) {
  greske << tekst_mjere::NazivKomande << ": " << razlog << '\n' << tekst_mjere::Upotreba << '\n';
  return StatusPogresnaUpotreba;
}

// As the window's error box: the error's text followed by ".".
int PrijaviNeuspjeh(std::ostream& greske, std::string_view tekstGreske) {
  greske << tekst_mjere::NazivKomande << ": " << tekstGreske << ".\n";
  return StatusNeuspjeh;
}

// The reference length of --duzina, set as the window's box sets it. A text that gives
// none is said on standard error; the files are read and measured all the same, without
// results in the user's unit.
Real48 UzmiRefDuzinu(std::string_view tekst, std::ostream& greske) {
  TSkladiste s;
  std::string razlog;
  try {
    PostaviRefDuzinu(s, tekst);
    if (UcitajReal48(s.RefDuzina) > 0) return s.RefDuzina;
    razlog = ProvjeriBroj(tekst).empty() ? tekst_mjere::DuzinaNijeBroj
                                         : tekst_mjere::DuzinaNijeVecaOdNule;
  } catch (const TGreska& g) {
    razlog = g.what();
  }
  greske << tekst_mjere::NazivKomande << ": --duzina " << tekst << ": " << razlog
         << tekst_mjere::BezRezultataUJedinici << '\n';
  return Real48{};
}

int Mjeri(const TOpcije& opcije, Real48 refDuzina, char decimalniZnak, std::ostream& izlaz,
          std::ostream& greske) {
  TSkladiste s;
  TPorukeKomande poruke(greske);
  const TFormat format = UcitajCrtez(s, poruke, opcije.Fajl, opcije.Format);

  // A file without lines still has index 1: the load command sets it all the same.
  const int najveci = std::max<int>(s.BrojLinija, 1);
  const std::string opseg = std::string(tekst_mjere::IzvanOpsega) + std::to_string(najveci);
  const auto izabrana = ProcitajIndeks(opcije.Linija, najveci);
  if (!izabrana) return PrijaviPogresnuUpotrebu(greske, "--linija " + opcije.Linija + opseg);
  const auto referentna = ProcitajIndeks(opcije.Ref, najveci);
  if (!referentna) return PrijaviPogresnuUpotrebu(greske, "--ref " + opcije.Ref + opseg);
  s.IzabranaLinija = *izabrana;
  s.ReferentnaLinija = *referentna;

  std::optional<TTekstoviRezultata> rezultati;
  if (opcije.Duzina) {
    s.RefDuzina = refDuzina;
    rezultati = IzracunajTekstove(s, decimalniZnak);
  }

  if (opcije.Json)
    IspisiJson(izlaz, format, s, poruke.Ishod(), opcije.Tjemena, rezultati);
  else
    IspisiTabelu(izlaz, s, decimalniZnak);
  return poruke.Ishod().GreskaCitanja ? StatusGreskaCitanja : StatusProcitan;
}

// Output that did not reach its file (a full disk, a closed stream, a pipe nobody reads)
// fails the command, whatever the load gave.
int ProvjeriIspis(std::ostream& izlaz, std::ostream& greske, int status) {
  izlaz.flush();
  return izlaz ? status : PrijaviNeuspjeh(greske, tekst::GreskaPisanjaDiska);
}

int Izvrsi(const TArgumenti& a, char decimalniZnak, std::ostream& izlaz, std::ostream& greske) {
  switch (a.Zahtjev) {
    case TZahtjev::Pomoc:
      izlaz << tekst_mjere::Upotreba << "\n\n" << tekst_mjere::Pomoc;
      return StatusProcitan;
    case TZahtjev::Verzija:
      izlaz << tekst_mjere::NazivKomande << ' ' << PLAVORA_VERZIJA << '\n';
      return StatusProcitan;
    case TZahtjev::PogresnaUpotreba:
      return PrijaviPogresnuUpotrebu(greske, a.Razlog);
    case TZahtjev::Mjerenje:
      break;
  }
  try {
    const Real48 refDuzina = a.Opcije.Duzina ? UzmiRefDuzinu(*a.Opcije.Duzina, greske) : Real48{};
    return Mjeri(a.Opcije, refDuzina, decimalniZnak, izlaz, greske);
  } catch (const TGreska& g) {
    return PrijaviNeuspjeh(greske, g.what());
  } catch (const std::bad_alloc&) {
    return PrijaviNeuspjeh(greske, tekst::NemaMemorije);
  }
}

}  // namespace

int IzvrsiMjere(std::span<const std::string> argumenti, char decimalniZnak, std::ostream& izlaz,
                std::ostream& greske) {
  const int status = Izvrsi(RaspoznajArgumente(argumenti), decimalniZnak, izlaz, greske);
  return ProvjeriIspis(izlaz, greske, status);
}
