// TSlika: the picture control. It holds the canvas the drawing goes into and shows
// its bitmap, unscaled, at its top-left corner.
#pragma once

#include <QWidget>

#include "ui/platno.h"

class TSlika : public QWidget {
 public:
  explicit TSlika(QWidget* roditelj);

  TPlatno& Platno() { return platno_; }

 protected:
  // Repaints from the retained bitmap; the program is never called from here.
  void paintEvent(QPaintEvent* dogadjaj) override;

 private:
  TPlatno platno_;
};
