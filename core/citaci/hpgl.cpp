#include "core/citaci/hpgl.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "core/brzina/niti.h"
#include "core/brzina/podesavanja.h"
#include "core/citaci/hpgl_dijelovi.h"
#include "core/citaci/hpgl_lekser.h"
#include "core/citaci/hpgl_pisac.h"
#include "core/citaci/hpgl_priprema.h"
#include "core/citaci/hpgl_tumac.h"
#include "core/citaci/hpgl_znakovi.h"
#include "core/osnova/tekstovi.h"
#include "core/ulaz/ulazni_fajl.h"

namespace {

// Enough of a file's opening to see what it holds.
constexpr std::size_t DuzinaPocetka = 16 * 1024;

bool JeParametar(char c) { return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == ',' || c == ' '; }

TMnemonik MnemonikOd(char a, char b) {
  const auto Veliko = [](char c) { return c >= 'a' ? c - 32 : c; };
  return (Veliko(a) - 'A') * 26 + (Veliko(b) - 'A');
}

// The control bytes a plot may hold outside escape sequences and their data: the label
// terminator ETX, tab, line and page ends, the character set shifts, Ctrl-Z and ESC.
// Any other, NUL above all, is a program, an image or an archive.
bool JeDozvoljenaKontrola(unsigned char c) {
  return c == 3 || c == '\t' || c == '\n' || c == 11 || c == 12 || c == '\r' || c == 14 || c == 15 || c == 26 ||
         c == ESC;
}

// Where the escape sequence at t[i] (ESC) ends, past the data it announces, and whether
// it hands the bytes after it to HP-GL/2 (ESC % ... B) or to the printer (ESC % ... A,
// the universal exit, ESC E).
struct TEscape {
  std::size_t kraj;
  std::optional<bool> hpgl;
};

TEscape PreskociEscape(std::string_view t, std::size_t i) {
  std::size_t j = i + 1;
  if (j >= t.size()) return {j, std::nullopt};
  const char znak = t[j];
  if (znak == 'E') return {j + 1, false};
  if (znak < '!' || znak > '/') return {j + 1, std::nullopt};
  ++j;
  char grupa = 0;
  if (j < t.size() && t[j] >= '`' && t[j] <= '~') grupa = t[j++];
  std::optional<bool> hpgl;
  while (j < t.size()) {
    std::size_t k = j;
    while (k < t.size() && (JeParametar(t[k]) && t[k] != ',' && t[k] != ' ')) ++k;
    const std::string_view broj = t.substr(j, k - j);
    if (k >= t.size() || t[k] < '@' || t[k] > '~') return {k, hpgl};
    const char slovo = static_cast<char>(t[k] >= 'a' ? t[k] - 32 : t[k]);
    j = k + 1;
    if (znak == '%') hpgl = slovo == 'B';
    if (NajavljujePodatke(znak, grupa, slovo)) {
      std::size_t podataka = 0;
      for (const char c : broj)
        if (c >= '0' && c <= '9') podataka = std::min<std::size_t>(podataka * 10 + static_cast<std::size_t>(c - '0'), t.size());
      if (broj.find('-') == std::string_view::npos) j = std::min(t.size(), j + podataka);
    }
    if (t[k] <= '^') break;
  }
  return {j, hpgl};
}

// Files that say what they are in their first bytes and are never plots: PDF and
// PostScript, whose text may hold two letters that look like a command.
bool JeDrugiJezik(std::string_view t) { return t.starts_with("%PDF-") || t.starts_with("%!"); }

// HP-GL is a known command with its parameters where the bytes are HP-GL, and, to
// tell it from one PU or PD record a text line, an escape sequence (a PCL or HP-GL/2
// preamble, device control), a known command other than PU and PD, commas between
// numbers, or two commands on one text line. A command counts only where it stands as
// one: not inside a word, and ended by ";", a line end, the file's end or, after
// parameters, the next command. A control byte outside escapes and their data means
// the file is something else.
bool PrepoznajHpgl(std::string_view t) {
  if (JeDrugiJezik(t)) return false;
  bool komanda = false;  // a known command with its parameters
  bool znak = false;     // a sign of HP-GL beyond a record a line
  bool hpgl = true;      // the bytes are HP-GL, not the printer's text
  int komandeURedu = 0;
  std::size_t posleEscapea = 0;  // a command may follow an escape's last letter
  for (std::size_t i = 0; i < t.size(); ++i) {
    const auto c = static_cast<unsigned char>(t[i]);
    if (c < ' ' && !JeDozvoljenaKontrola(c)) return false;
    if (c == ESC) {
      const TEscape escape = PreskociEscape(t, i);
      znak = true;
      if (escape.hpgl) hpgl = *escape.hpgl;
      posleEscapea = escape.kraj;
      i = escape.kraj - 1;
      continue;
    }
    if (c == '\r' || c == '\n') {
      komandeURedu = 0;
      continue;
    }
    if (!hpgl || i + 1 >= t.size() || !JeSlovo(t[i]) || !JeSlovo(t[i + 1]) || (i > posleEscapea && JeSlovo(t[i - 1]))) continue;
    const TMnemonik m = MnemonikOd(t[i], t[i + 1]);
    if (!JeKomandaHpgl(m)) continue;
    std::size_t j = i + 2;
    while (j < t.size() && JeParametar(t[j])) ++j;
    const std::string_view parametri = t.substr(i + 2, j - i - 2);
    const bool zavrsena = j == t.size() || t[j] == ';' || t[j] == '\r' || t[j] == '\n' ||
                          (JeSlovo(t[j]) && parametri.find_first_of("0123456789") != std::string_view::npos);
    if (!zavrsena) continue;
    komanda = true;
    const std::size_t zarez = parametri.find(',');
    if (m != Mnemonik("PU") && m != Mnemonik("PD")) znak = true;
    if (zarez != std::string_view::npos && parametri.find_first_of("0123456789") < zarez) znak = true;
    if (++komandeURedu >= 2) znak = true;
    i = j - 1;
  }
  return komanda && znak;
}

}  // namespace

bool ProcitajHpglFajl(TSkladiste& s, TPoruke& poruke, const std::filesystem::path& imeFajla,
                      TNapredak* napredak, TRedoviHpgl redovi, TOznake* oznake) {
  std::optional<TUlazniFajl> fajl;
  try {
    fajl.emplace(imeFajla);
  } catch (...) {
    s.Isprazni();
    if (oznake) oznake->clear();
    throw;
  }
  return ProcitajHpglFajl(s, poruke, *fajl, napredak, redovi, oznake);
}

namespace {

// How a file is read in parts: none where it is small or one processor reads it.
std::optional<TDijeloviHpgl> DijeloviZa(const TUlazniFajl& fajl) {
  const int procesora = BrojProcesora();
  if (procesora <= 1 || fajl.Velicina() < BajtovaHpglZaDijelove) return std::nullopt;
  const std::uint64_t dijelova = static_cast<std::uint64_t>(procesora) * DijelovaHpglPoNiti;
  return TDijeloviHpgl{std::max(fajl.Velicina() / dijelova, NajmanjeBajtovaDijelaHpgl), procesora,
                       NajviseBajtovaPoMjestuDijela};
}

}  // namespace

bool ProcitajHpglFajl(TSkladiste& s, TPoruke& poruke, const TUlazniFajl& fajl, TNapredak* napredak,
                      TRedoviHpgl redovi, TOznake* oznake) {
  return ProcitajHpglFajl(s, poruke, fajl, napredak, redovi, oznake, DijeloviZa(fajl));
}

bool ProcitajHpglFajl(TSkladiste& s, TPoruke& poruke, const TUlazniFajl& fajl, TNapredak* napredak,
                      TRedoviHpgl redovi, TOznake* oznake, std::optional<TDijeloviHpgl> dijelovi) {
  s.Isprazni();
  if (oznake) oznake->clear();
  bool greska = false;
  bool drugiRed = false;
  try {
    TPisacLinija pisac(s);
    pisac.PostaviOznake(oznake);
    const auto procitaj = [&](TLekserHpgl& lekser) {
      if (redovi == TRedoviHpgl::Jedan) lekser.StaniNaCR();
      greska = ProtumaciHpgl(lekser, pisac);
      drugiRed = redovi == TRedoviHpgl::Jedan && lekser.CRPrijeCtrlZ();
    };
    std::optional<bool> poDijelovima;
    if (dijelovi)
      poDijelovima = ProcitajHpglUDijelovima(fajl, s, pisac, napredak, redovi == TRedoviHpgl::Jedan, *dijelovi);
    // Else a large file is read ahead on helper threads, which turn its long runs of
    // pairs into numbers; the plot itself is read on this thread, in file order.
    const int pomocnih = std::min(BrojNitiZa(static_cast<long>(fajl.Velicina()), BajtovaHpglPoNiti) - 1, NajvisePomocnihHpgl);
    std::optional<TPripremaHpgl> priprema;
    if (!poDijelovima && pomocnih > 0) {
      try {
        priprema.emplace(fajl, pomocnih);
      } catch (const std::system_error&) {
        // No thread to be had: this one reads alone.
      }
    }
    if (poDijelovima) {
      greska = *poDijelovima;
    } else if (priprema) {
      TLekserHpgl lekser(*priprema, fajl.Velicina(), napredak);
      procitaj(lekser);
      priprema->Dovrsi();
    } else {
      TLekserHpgl lekser(fajl, napredak);
      procitaj(lekser);
    }
    if (!drugiRed)
      pisac.Zavrsi([&] {
        if (napredak && !napredak->Nastavi(fajl.Velicina(), fajl.Velicina())) throw TPrekidUcitavanja{};
      });
  } catch (...) {
    s.Isprazni();
    if (oznake) oznake->clear();
    throw;
  }
  if (drugiRed) {
    s.Isprazni();
    if (oznake) oznake->clear();
    return false;
  }
  if (greska) {
    poruke.MessageBeep(MB_ICONEXCLAMATION);
    poruke.PrikaziOkvir(std::string(tekst::GreskaPltFajla), std::string(tekst::NaslovUcitavanja), MB_OK);
  }
  return true;
}

bool SadrziHpgl(const std::filesystem::path& imeFajla) {
  try {
    return SadrziHpgl(TUlazniFajl(imeFajla));
  } catch (const TGreska&) {
    return false;  // what cannot be opened holds nothing
  }
}

bool SadrziHpgl(const TUlazniFajl& fajl) {
  std::string pocetak(DuzinaPocetka, '\0');
  std::size_t procitano = 0;
  try {
    for (std::size_t n = 1; n != 0 && procitano < pocetak.size(); procitano += n)
      n = fajl.ProcitajNa(pocetak.data() + procitano, pocetak.size() - procitano, procitano);
  } catch (const TGreska&) {
    return false;  // what cannot be read holds nothing
  }
  pocetak.resize(procitano);
  return PrepoznajHpgl(pocetak);
}
