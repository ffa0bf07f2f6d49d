// The reader's messages as the batch command gives them: one line each on standard error,
// recorded for the JSON document.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/osnova/poruke.h"

struct TIshodCitanja {
  std::vector<std::string> Upozorenja;  // the limit warnings, in order
  bool GreskaCitanja = false;           // the read ended with the read-error box
};

// How every message line begins: "plavora-mjere: ", and the file's name when the message
// is about a file ("plavora-mjere: b.plt: "), written as the table writes it.
void IspisiPocetakPoruke(std::ostream& greske, std::optional<std::string_view> fajl);

class TPorukeKomande final : public TPoruke {
 public:
  // `fajl` is the name the messages are about.
  TPorukeKomande(std::ostream& greske, std::string_view fajl)
      : greske_(greske), fajl_(fajl) {}

  // A batch run makes no sound.
  void MessageBeep(unsigned) override {}
  // A limit warning: a line on standard error, recorded.
  void PrikaziPoruku(const std::string& tekst) override;
  // The read-error box: a line on standard error, recorded as GreskaCitanja.
  void PrikaziOkvir(const std::string& tekst, const std::string& naslov,
                    unsigned zastavice) override;

  const TIshodCitanja& Ishod() const { return ishod_; }

 private:
  std::ostream& greske_;
  std::string_view fajl_;
  TIshodCitanja ishod_;
};
