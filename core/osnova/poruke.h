// The three message operations the reader needs; the caller provides them (the window
// shows boxes, the batch command writes to standard error, tests record the calls).
#pragma once

#include <string>

inline constexpr unsigned MB_OK = 0;
inline constexpr unsigned MB_ICONEXCLAMATION = 48;  // the exclamation sound of MessageBeep

class TPoruke {
 public:
  virtual ~TPoruke() = default;
  // The system sound of the given kind; 48 is the exclamation.
  virtual void MessageBeep(unsigned vrsta) = 0;
  // A plain modal message with one OK button and no icon; returns when it is closed.
  virtual void PrikaziPoruku(const std::string& tekst) = 0;
  // A modal message box with a caption and flags (MB_OK: only an OK button, no icon).
  virtual void PrikaziOkvir(const std::string& tekst, const std::string& naslov,
                            unsigned zastavice) = 0;
};
