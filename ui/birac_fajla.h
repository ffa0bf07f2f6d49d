// Choosing the plotter file to load: the settings of the file-open dialog and the
// chooser the load command asks.
#pragma once

#include <optional>

#include <QString>
#include <QStringList>

class QWidget;

// OpenDialog1. The dialog hides the read-only check box and accepts only an
// existing file in an existing folder; no title and no starting folder are set.
struct TPostavkeOtvaranja {
  QString PodrazumijevaniNastavak;  // added to a name typed without one
  QString Filter;                   // description|pattern pairs
  int IndeksFiltera = 1;            // 1-based: the entry selected when the dialog opens
};

class TBiracFajla {
 public:
  virtual ~TBiracFajla() = default;
  // The chosen file's full name, or nothing when the user cancels.
  virtual std::optional<QString> IzaberiFajl(const TPostavkeOtvaranja& postavke, QWidget* vlasnik) = 0;
};

// The modal file-open dialog.
class TDijalogOtvaranja final : public TBiracFajla {
 public:
  std::optional<QString> IzaberiFajl(const TPostavkeOtvaranja& postavke, QWidget* vlasnik) override;
};

// The dialog's entries of a description|pattern filter: each description, with its
// pattern added in parentheses unless it already shows it.
QStringList NaziviFiltera(const QString& filter);
