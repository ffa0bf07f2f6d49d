// Choosing the plotter file to load: the settings of the file-open dialog and the
// chooser the load command asks.
#pragma once

#include <optional>

#include <QString>
#include <QStringList>

class QFileDialog;
class QWidget;

// OpenDialog1. The dialog hides the read-only check box and accepts only an
// existing file in an existing folder; no title is set.
struct TPostavkeOtvaranja {
  QString PodrazumijevaniNastavak;  // added to a typed name that does not exist
  QString Filter;                   // description|pattern pairs, patterns split by ";"
  int IndeksFiltera = 1;            // 1-based: the entry selected when the dialog opens
  QString PocetniFolder = {};       // where the dialog opens; empty: the toolkit's choice
};

class TBiracFajla {
 public:
  virtual ~TBiracFajla() = default;
  // The chosen file's full name, or nothing when the user cancels.
  virtual std::optional<QString> IzaberiFajl(const TPostavkeOtvaranja& postavke, QWidget* vlasnik) = 0;
};

// The modal file-open dialog. A typed name that exists opens as typed; one that does
// not gets the default suffix (DopuniNastavak). The files of the folder whose names are
// not UTF-8 are listed beneath its own list, which does not show them, and open by
// their bytes.
class TDijalogOtvaranja final : public TBiracFajla {
 public:
  std::optional<QString> IzaberiFajl(const TPostavkeOtvaranja& postavke, QWidget* vlasnik) override;
};

// The patterns of each entry of a description|pattern filter, as the dialog matches
// names by them ("*.*", every file, becomes "*": names without a dot too).
QList<QStringList> UzorciFiltera(const QString& filter);
// The dialog's entries of a description|pattern filter: each description word for
// word, followed by its patterns (UzorciFiltera), which the dialog uses and does not show.
QStringList NaziviFiltera(const QString& filter);
// Gives a dialog the entries of the filter, the selected one first in view.
void PostaviFiltere(QFileDialog& dijalog, const TPostavkeOtvaranja& postavke);

// The file a typed name opens: the name itself when it exists, else the name with
// "." and the suffix in upper case, then in lower case, whichever exists first; else
// the name as typed, which the dialog then reports as not found.
QString DopuniNastavak(const QString& ime, const QString& nastavak);
