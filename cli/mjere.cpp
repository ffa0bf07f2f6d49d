#include "cli/mjere.h"

#include <algorithm>
#include <new>
#include <optional>
#include <ostream>

#include <unistd.h>

#include "cli/argumenti.h"
#include "cli/ispis.h"
#include "core/osnova/greske.h"
#include "core/ucitavanje.h"
#include "cli/poruke_komande.h"
#include "cli/standardni_ulaz.h"
#include "core/izlaz/rezultati.h"
#include "core/mjerenje/ref_duzina.h"
#include "core/osnova/tekstovi.h"
#include "cli/tekstovi_mjere.h"

namespace {

int PrijaviPogresnuUpotrebu(std::ostream& greske, std::string_view razlog) {
  greske << tekst_mjere::NazivKomande << ": " << razlog << '\n' << tekst_mjere::Upotreba << '\n';
  return StatusPogresnaUpotreba;
}

// As the window's error box: the error's text followed by ".", after the file's name
// when it is about a file.
int PrijaviNeuspjeh(std::ostream& greske, std::optional<std::string_view> fajl,
                    std::string_view tekstGreske) {
  IspisiPocetakPoruke(greske, fajl);
  greske << tekstGreske << ".\n";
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

// The name "-" is standard input.
constexpr std::string_view ImeStandardnogUlaza = "-";

// Loads one file into the store and adds its part to the output. Returns the file's
// exit status; its failure is said on standard error, after its name.
int MjeriFajl(const std::string& fajl, const TOpcije& opcije, Real48 refDuzina,
              char decimalniZnak, TSkladiste& s, TIspis& ispis, std::ostream& greske,
              const TCrtacSlike& crtac) {
  try {
    TPorukeKomande poruke(greske, fajl);
    std::optional<TStandardniUlaz> ulaz;
    if (fajl == ImeStandardnogUlaza) ulaz.emplace(STDIN_FILENO);
    // Only a picture shows the plot's labels.
    TOznake oznake;
    const TFormat format = UcitajCrtez(s, poruke, ulaz ? ulaz->Put() : std::filesystem::path(fajl),
                                       opcije.Format, nullptr, opcije.Slika ? &oznake : nullptr);

    // A file without lines still has index 1: the load command sets it all the same.
    const int najveci = std::max<int>(s.BrojLinija, 1);
    const std::string opseg = std::string(tekst_mjere::IzvanOpsega) + std::to_string(najveci);
    const auto izabrana = ProcitajIndeks(opcije.Linija, najveci);
    const auto referentna = ProcitajIndeks(opcije.Ref, najveci);
    if (!izabrana || !referentna) {
      IspisiPocetakPoruke(greske, fajl);
      greske << (izabrana ? "--ref " + opcije.Ref : "--linija " + opcije.Linija) << opseg << '\n';
      if (opcije.Fajlovi.size() == 1) greske << tekst_mjere::Upotreba << '\n';
      return StatusPogresnaUpotreba;
    }
    s.IzabranaLinija = *izabrana;
    s.ReferentnaLinija = *referentna;
    s.RefDuzina = refDuzina;
    s.Mjerilo = opcije.Mjerilo.value_or(0.0L);

    std::optional<TTekstoviRezultata> rezultati;
    if (opcije.Duzina || opcije.Mjerilo) rezultati = IzracunajTekstove(s, decimalniZnak);
    // The picture first: a file whose picture was not written is a failure, with
    // nothing of it on standard output.
    if (opcije.Slika) {
      const std::optional<std::string> razlog =
          crtac ? crtac(s, oznake, opcije) : std::string(tekst_mjere::NemaCrtacaSlike) + std::string(tekst_mjere::CrtacSlike);
      if (razlog) {
        IspisiPocetakPoruke(greske, fajl);
        greske << "--slika " << *opcije.Slika << ": " << tekst_mjere::SlikaNijeSpremljena << *razlog << '\n';
        return StatusNeuspjeh;
      }
    }
    ispis.Dodaj(fajl, format, s, poruke.Ishod(), rezultati);
    return poruke.Ishod().GreskaCitanja ? StatusGreskaCitanja : StatusProcitan;
  } catch (const TGreska& g) {
    return PrijaviNeuspjeh(greske, fajl, g.what());
  } catch (const std::bad_alloc&) {
    return PrijaviNeuspjeh(greske, fajl, tekst::NemaMemorije);
  }
}

// Every file in order, one store reused; the status is the worst of the files'.
int Mjeri(const TOpcije& opcije, char decimalniZnak, std::ostream& izlaz, std::ostream& greske,
          const TCrtacSlike& crtac) {
  const Real48 refDuzina = opcije.Duzina ? UzmiRefDuzinu(*opcije.Duzina, greske) : Real48{};
  TSkladiste s;
  TIspis ispis(opcije, refDuzina, decimalniZnak, izlaz);
  int status = StatusProcitan;
  for (const std::string& fajl : opcije.Fajlovi) {
    status = std::max(status, MjeriFajl(fajl, opcije, refDuzina, decimalniZnak, s, ispis, greske, crtac));
    if (!izlaz) break;  // nothing more would arrive
  }
  ispis.Zavrsi();
  return status;
}

// Output that did not reach its file (a full disk, a closed stream, a pipe nobody reads)
// fails the command, whatever the load gave.
int ProvjeriIspis(std::ostream& izlaz, std::ostream& greske, int status) {
  izlaz.flush();
  return izlaz ? status : PrijaviNeuspjeh(greske, std::nullopt, tekst::GreskaPisanjaDiska);
}

int Izvrsi(const TArgumenti& a, char decimalniZnak, std::ostream& izlaz, std::ostream& greske,
           const TCrtacSlike& crtac) {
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
    return Mjeri(a.Opcije, decimalniZnak, izlaz, greske, crtac);
  } catch (const std::bad_alloc&) {
    return PrijaviNeuspjeh(greske, std::nullopt, tekst::NemaMemorije);
  }
}

}  // namespace

int IzvrsiMjere(std::span<const std::string> argumenti, char decimalniZnak, std::ostream& izlaz,
                std::ostream& greske, const TCrtacSlike& crtac) {
  const int status = Izvrsi(RaspoznajArgumente(argumenti), decimalniZnak, izlaz, greske, crtac);
  return ProvjeriIspis(izlaz, greske, status);
}
