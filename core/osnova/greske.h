// The errors that end a running command, each carrying the text the user is shown.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

enum class TVrstaGreske {
  Opseg,                   // an index or a value outside its declared range
  PokretniZarez,           // floating-point overflow, division by zero, invalid operation
  Memorija,                // no memory for a new line
  UlazIzlaz,               // the file cannot be opened or read
  NeispravanRealanBroj,    // a text that is not a number
};

// Nothing in core/ catches these: they end the command, and the window or the
// batch command reports the text.
class TGreska : public std::runtime_error {
 public:
  TGreska(TVrstaGreske vrsta, std::string_view tekst)
      : std::runtime_error(std::string(tekst)), vrsta_(vrsta) {}
  TVrstaGreske Vrsta() const { return vrsta_; }

 private:
  TVrstaGreske vrsta_;
};

[[noreturn]] void BaciGreskuOpsega();
[[noreturn]] void BaciPreljev();
[[noreturn]] void BaciGresku(TVrstaGreske vrsta, std::string_view tekst);
