// TSlika: the picture control. It holds the canvas the drawing goes into, in the
// screen's device pixels, and shows its bitmap unscaled at its top-left corner. The
// mouse and the keys on it go to the window's handlers, with positions in the
// canvas's pixels.
#pragma once

#include <functional>

#include <QPointF>
#include <QWidget>

#include "ui/platno.h"

class QKeyEvent;
class QMouseEvent;
class QWheelEvent;

class TSlika : public QWidget {
 public:
  explicit TSlika(QWidget* roditelj);

  TPlatno& Platno() { return platno_; }
  const TPlatno& Platno() const { return platno_; }
  // A size of the control in device pixels: on a screen scaled by 1.5 a control of
  // 100 x 100 needs a canvas of 150 x 150, so that a line is one screen pixel wide.
  QSize UPikselimaEkrana(QSize velicina) const;
  // A point of the control on the canvas.
  QPointF NaPlatnu(QPointF tacka) const;

  // The window's handlers; a missing one leaves the event to the toolkit.
  std::function<void(const QMouseEvent&, QPointF naPlatnu)> OnMouseDown;
  std::function<void(const QMouseEvent&, QPointF naPlatnu)> OnMouseMove;
  std::function<void(const QMouseEvent&, QPointF naPlatnu)> OnMouseUp;
  std::function<void(const QWheelEvent&, QPointF naPlatnu)> OnMouseWheel;
  std::function<void()> OnMouseLeave;
  // True when the key was taken.
  std::function<bool(const QKeyEvent&)> OnKeyDown;

 protected:
  // Repaints from the retained bitmap; the program is never called from here.
  void paintEvent(QPaintEvent* dogadjaj) override;
  void mousePressEvent(QMouseEvent* dogadjaj) override;
  void mouseMoveEvent(QMouseEvent* dogadjaj) override;
  void mouseReleaseEvent(QMouseEvent* dogadjaj) override;
  void wheelEvent(QWheelEvent* dogadjaj) override;
  void leaveEvent(QEvent* dogadjaj) override;
  void keyPressEvent(QKeyEvent* dogadjaj) override;

 private:
  TPlatno platno_;
};
