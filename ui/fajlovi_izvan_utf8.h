// The files of a folder whose names are not UTF-8, in the open dialog. The toolkit's
// listing of a folder passes over every name it cannot turn into text and back, so the
// dialog reads such names as bytes and lists them in a pane of their own beneath its own
// list, shown only while the folder has them.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QGridLayout;
class QLabel;
class QListWidget;

// The regular files in `folder` (through links), hidden ones aside, whose names the
// toolkit's listing passes over, as the window holds names (ImeIzBajtova), in the order
// of their bytes; nothing when the folder cannot be read.
QStringList NadjiFajloveIzvanUtf8(const QString& folder);

// The pane: the files of NadjiFajloveIzvanUtf8 that match the dialog's filter, each
// shown readably, its bytes in its tooltip (ImeSKodovimaBajtova), and holding its full
// name (Qt::UserRole) for the load.
class TFajloviIzvanUtf8 final : public QWidget {
 public:
  explicit TFajloviIzvanUtf8(QWidget* vlasnik);
  // Lists `folder`'s files that match one of `uzorci`; hides the pane when there is none.
  void PrikaziFolder(const QString& folder, const QStringList& uzorci);
  QListWidget* Popis;

 private:
  QLabel* natpis_;
};

// Puts `novi` into `mreza` on a row of its own right beneath `iznad`, across every column.
void UmetniIspod(QGridLayout& mreza, QWidget* iznad, QWidget* novi);
