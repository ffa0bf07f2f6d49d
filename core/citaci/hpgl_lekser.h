// The HP-GL lexer: mnemonics, numeric parameters, terminators, escape sequences and
// label text, read from a file block by block or from text in memory.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "core/brzina/hpgl_parovi.h"
#include "core/brzina/podesavanja.h"
#include "core/citaci/hpgl_priprema.h"
#include "core/citaci/hpgl_znakovi.h"
#include "core/osnova/napredak.h"
#include "core/ulaz/ulazni_fajl.h"

// What the next parameter of a command turned out to be.
enum class TParametar {
  Broj,    // a number, in the value
  Kraj,    // the command ended: ";" (taken), the next mnemonic, an escape or the file's end
  Greska,  // a sign or a point without digits, or a quoted string
};

// Outside HP-GL, between a PCL reset and the escape that enters HP-GL/2, bytes are the
// printer's text and data: they are passed over until HP-GL comes back.
class TLekserHpgl {
 public:
  static constexpr int KrajFajla = -1;
  static constexpr int ETX = 3;  // the label terminator until DT changes it
  static constexpr unsigned KomandiPoNapretku = 1024;

  // The bytes of `fajl` block by block, or the blocks as `priprema` hands them over.
  // `napredak` is asked where each block starts, every KomandiPoNapretku commands
  // within it, and once at the end: a block of many commands, each costing much, is
  // stopped within a fraction of a second.
  // A lexer that starts at byte `od` reads on from there as if it had come to it, its
  // blocks of `bajtovaBloka` bytes.
  TLekserHpgl(const TUlazniFajl& fajl, TNapredak* napredak, std::uint64_t od = 0,
              std::size_t bajtovaBloka = BajtovaBlokaHpgl);
  TLekserHpgl(TPripremaHpgl& priprema, std::uint64_t ukupno, TNapredak* napredak);
  explicit TLekserHpgl(std::string_view tekst);

  // The next command's mnemonic: separators, stray characters, escape sequences and
  // whatever the previous command left unread are passed over. A letter that is not
  // followed by another gives a mnemonic no command has.
  TMnemonik SljedecaKomanda();

  // The current command's next parameter, after blanks and commas.
  TParametar Parametar(long double& vrijednost);
  // The next parameters while they are plain pairs of whole numbers of at most nine
  // digits each, as nearly every coordinate pair is: up to `najvise` pairs taken at once
  // from the block into xs and ys; how many. What stops them is left for Parametar to
  // read.
  std::size_t CijeliParovi(std::int32_t* xs, std::int32_t* ys, std::size_t najvise);
  // The run of whole pairs that a helper has already read from here on, if any; its
  // numbers stay valid until PreskociNiz.
  const TNizParova* NizOvdje();
  const std::int32_t* X(const TNizParova& niz) const { return blok_->x.get() + niz.prvi; }
  const std::int32_t* Y(const TNizParova& niz) const { return blok_->y.get() + niz.prvi; }
  // Where the vertices of a run from NizOvdje may be left for a helper to copy into their
  // line, or nullptr when they are to be copied at once: with fewer helpers than that,
  // the helpers have enough to do and this thread copies.
  std::vector<TPrepisTjemena>* OdlozeniPrepisi() { return odlazu_ ? &blok_->prepisi : nullptr; }
  // Moves past the run.
  void PreskociNiz(const TNizParova& niz);
  // Passes over what is left of the current command: numbers, quoted strings, stray
  // characters, up to ";" (taken), a letter, an escape or the file's end.
  void PreskociParametre();
  // Passes over label text up to its terminator (taken) or the file's end, giving
  // `tekst` the text's bytes a run at a time; true when the terminator came.
  bool PreskociTekst(int terminator, const std::function<void(std::string_view)>& tekst);
  // Passes over a comment up to ";" (taken), also when the ";" stands in a quoted string.
  void PreskociKomentar();

  // Asks `napredak` again how far the read is, for a command that works long on what
  // it has read: said stop, the read raises TPrekidUcitavanja.
  void PitajNapredak();

  // The raw bytes of the current command, for the commands whose parameters are not
  // numbers (PE, DT, SM): the next byte or KrajFajla, and moving past it.
  int Vidi() { return p_ != e_ ? static_cast<unsigned char>(*p_) : Dopuni(); }
  void Uzmi() { ++p_; }
  // A command that read its own raw parameters says where it ended.
  void ZavrsiKomandu() { krajKomande_ = true; }

  // From the first bytes on: the bytes end, as at the file's end, where a CR comes
  // before the file's first Ctrl-Z, so that the plot is read only while the record
  // rules would see one text line.
  void StaniNaCR() { paziNaCR_ = true; }
  // After the plot: whether it ended at such a CR. What the plot left unread is read
  // on to tell.
  bool CRPrijeCtrlZ();

  // How far into the file the next byte lies: right after SljedecaKomanda, its
  // mnemonic began two bytes before (one, for a letter alone).
  std::uint64_t Polozaj() const;
  // What of the lexer bears on the bytes it reads next, where it stands.
  struct TStanje {
    std::uint64_t polozaj;
    bool pcl, krajKomande, paziNaCR, naCR;
    bool operator==(const TStanje&) const = default;
  };
  TStanje Stanje() const { return {Polozaj(), pcl_, krajKomande_, paziNaCR_, naCR_}; }

 private:
  int Dopuni();
  void JaviNapredak(std::uint64_t procitano);
  bool StajeNaCR(char prviKrajReda);
  bool ProcitajBroj(long double& vrijednost);
  void PreskociNavodnike();
  void PreskociEscape();
  void PreskociPodatke(std::uint64_t broj);

  std::unique_ptr<char[]> bajtovi_;
  std::size_t bajtovaBloka_ = BajtovaBlokaHpgl;
  const TUlazniFajl* fajl_ = nullptr;
  TPripremaHpgl* priprema_ = nullptr;
  TBlokHpgl* blok_ = nullptr;  // the block at hand, when a helper read it
  bool odlazu_ = false;        // runs' vertices are left to the helpers
  std::size_t sljedeciNiz_ = 0;      // the first of its runs not yet behind p_
  std::uint64_t ukupno_ = 0;
  std::uint64_t odBloka_ = 0;  // of the file's bytes, those before the block at hand
  TNapredak* napredak_ = nullptr;
  std::uint64_t javljeno_ = 0;      // how far napredak_ was told: each question is further on
  unsigned komandiDoNapretka_ = KomandiPoNapretku;
  const char* p_ = nullptr;  // next byte
  const char* e_ = nullptr;  // end of the bytes at hand
  bool pcl_ = false;         // between a PCL reset and the return to HP-GL/2
  bool krajKomande_ = true;  // the current command's parameters are used up
  bool paziNaCR_ = false;    // StaniNaCR, until a Ctrl-Z has come first
  bool naCR_ = false;        // the bytes ended at the CR
};
