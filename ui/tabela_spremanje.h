// Saving the results table: the chooser of the file's name, which the tests replace,
// and the write that never leaves half a file.
#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

#include "ui/birac_fajla.h"

class TBiracSpremanja {
 public:
  virtual ~TBiracSpremanja() = default;
  // The name to save under, or nothing when the user cancels.
  virtual std::optional<QString> IzaberiFajlZaSpremanje(const TPostavkeOtvaranja& postavke,
                                                        QWidget* vlasnik) = 0;
};

// The modal save dialog; it asks before replacing an existing file.
class TDijalogSpremanja final : public TBiracSpremanja {
 public:
  std::optional<QString> IzaberiFajlZaSpremanje(const TPostavkeOtvaranja& postavke,
                                                QWidget* vlasnik) override;
};

// Writes `sadrzaj` into a temporary file beside `ime` and renames it to `ime`, so that
// a failed write leaves the old file, or none, never a part of the new one. Returns
// the system's reason when the write failed.
std::optional<QString> SpremiFajl(const QString& ime, const QByteArray& sadrzaj);
