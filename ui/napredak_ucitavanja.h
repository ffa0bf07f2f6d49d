// The progress of a load in the window. A load that reads for more than about half a
// second shows a modal progress dialog with Cancel; from then on every question of the
// reader (between blocks and every so many commands) lets the window repaint, at least
// every twentieth of a second, and Cancel stops the load.
// While the dialog runs its events no other handler starts: the window's guard holds
// them (cuvar_rukovalaca.h) until the load has returned.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/osnova/napredak.h"

class QProgressDialog;
class QWidget;

class TNapredakUcitavanja final : public TNapredak {
 public:
  using TSat = std::function<std::chrono::steady_clock::time_point()>;
  static constexpr std::chrono::milliseconds KasnjenjePrikaza{500};
  static constexpr std::chrono::milliseconds RazmakDogadjaja{50};

  // Counts the time from here, on `sat`.
  explicit TNapredakUcitavanja(QWidget* vlasnik, TSat sat = std::chrono::steady_clock::now);
  ~TNapredakUcitavanja() override;

  bool Nastavi(std::uint64_t procitano, std::uint64_t ukupno) override;

  // The dialog once it is shown, nullptr before.
  QProgressDialog* Dijalog() const { return dijalog_.get(); }

 private:
  QWidget* vlasnik_;
  TSat sat_;
  std::chrono::steady_clock::time_point pocetak_;
  std::chrono::steady_clock::time_point dogadjaji_;  // when the dialog last ran its events
  std::unique_ptr<QProgressDialog> dijalog_;
};
