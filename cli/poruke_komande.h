// The reader's messages as the batch command gives them: one line each on standard error,
// recorded for the JSON document.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "core/poruke.h"

struct TIshodCitanja {
  std::vector<std::string> Upozorenja;  // the limit warnings, in order
  bool GreskaCitanja = false;           // the read ended with the read-error box
};

class TPorukeKomande final : public TPoruke {
 public:
  explicit TPorukeKomande(std::ostream& greske) : greske_(greske) {}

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
  TIshodCitanja ishod_;
};
