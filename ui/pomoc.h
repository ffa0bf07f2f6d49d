// The help window, F1 and "?": the keys and clicks, how the plot scale and the
// reference line give real sizes, and about the program.
#pragma once

#include <QDialog>

class QComboBox;
class QTabWidget;

class TProzorPomoci : public QDialog {
 public:
  explicit TProzorPomoci(QWidget* roditelj);

  QTabWidget* Kartice;
  // The interface's language from the next start on: its code ("hr", "en") as data.
  QComboBox* Jezik;
};
