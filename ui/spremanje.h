// Saving a file the window writes (the table's CSV, the pictures): the chooser of the
// file's name, which the tests replace, and the write that never leaves half a file.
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

// SpremiCijeliFajl for a name the window holds: `sadrzaj` replaces the file `ime` whole
// or not at all. Returns the reason when it was not saved.
std::optional<QString> SpremiFajl(const QString& ime, const QByteArray& sadrzaj);
