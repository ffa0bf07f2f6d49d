// What plavora-mjere writes to standard output, file after file, in the form the
// options ask for: the tab-separated table, CSV or JSON.
#pragma once

#include <iosfwd>
#include <optional>
#include <string_view>

#include "cli/argumenti.h"
#include "cli/poruke_komande.h"
#include "core/izlaz/rezultati.h"
#include "core/skladiste/linije.h"
#include "core/ucitavanje.h"

// The output of a run, file after file. What opens and closes the whole (the header
// row, the JSON array) is written with the first file that loads: when none does,
// nothing reaches standard output.
class TIspis {
 public:
  TIspis(const TOpcije& opcije, Real48 refDuzina, char decimalniZnak, std::ostream& izlaz)
      : opcije_(opcije),
        viseFajlova_(opcije.Fajlovi.size() > 1),
        uJedinici_(UcitajReal48(refDuzina) > 0 || opcije.Mjerilo),
        decimalniZnak_(decimalniZnak),
        izlaz_(izlaz) {}

  // A loaded file's part.
  void Dodaj(std::string_view fajl, TFormat format, const TSkladiste& s,
             const TIshodCitanja& ishod, const std::optional<TTekstoviRezultata>& rezultati);
  // Closes the JSON array of many files.
  void Zavrsi();

 private:
  const TOpcije& opcije_;
  const bool viseFajlova_;
  const bool uJedinici_;
  const char decimalniZnak_;
  std::ostream& izlaz_;
  bool pocet_ = false;
};
