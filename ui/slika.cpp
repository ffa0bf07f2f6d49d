#include "ui/slika.h"

#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

namespace {

template <typename TDogadjaj>
void Proslijedi(const std::function<void(const TDogadjaj&, QPointF)>& rukovalac, TDogadjaj* dogadjaj,
                QPointF naPlatnu) {
  if (!rukovalac) {
    dogadjaj->ignore();
    return;
  }
  rukovalac(*dogadjaj, naPlatnu);
  dogadjaj->accept();
}

}  // namespace

TSlika::TSlika(QWidget* roditelj) : QWidget(roditelj) {
  // The bitmap covers the whole control: nothing behind it needs painting.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Clicked or tabbed to, the picture takes the keys that step the lines.
  setFocusPolicy(Qt::StrongFocus);
}

QSize TSlika::UPikselimaEkrana(QSize velicina) const {
  const qreal omjer = devicePixelRatioF();
  return {qRound(velicina.width() * omjer), qRound(velicina.height() * omjer)};
}

QPointF TSlika::NaPlatnu(QPointF tacka) const { return tacka * devicePixelRatioF(); }

void TSlika::paintEvent(QPaintEvent*) {
  if (platno_.Width() == 0 || platno_.Height() == 0) return;
  QImage slika(reinterpret_cast<const uchar*>(platno_.Pikseli().data()), platno_.Width(),
               platno_.Height(), platno_.Width() * 4, QImage::Format_RGB32);
  // One canvas pixel to one device pixel; the painter keeps to the region to repaint.
  slika.setDevicePixelRatio(devicePixelRatioF());
  QPainter slikar(this);
  slikar.drawImage(QPointF(0, 0), slika);
}

void TSlika::mousePressEvent(QMouseEvent* dogadjaj) {
  Proslijedi(OnMouseDown, dogadjaj, NaPlatnu(dogadjaj->position()));
}

void TSlika::mouseMoveEvent(QMouseEvent* dogadjaj) {
  Proslijedi(OnMouseMove, dogadjaj, NaPlatnu(dogadjaj->position()));
}

void TSlika::mouseReleaseEvent(QMouseEvent* dogadjaj) {
  Proslijedi(OnMouseUp, dogadjaj, NaPlatnu(dogadjaj->position()));
}

void TSlika::wheelEvent(QWheelEvent* dogadjaj) {
  Proslijedi(OnMouseWheel, dogadjaj, NaPlatnu(dogadjaj->position()));
}

void TSlika::leaveEvent(QEvent* dogadjaj) {
  if (OnMouseLeave) OnMouseLeave();
  QWidget::leaveEvent(dogadjaj);
}

void TSlika::keyPressEvent(QKeyEvent* dogadjaj) {
  if (OnKeyDown && OnKeyDown(*dogadjaj))
    dogadjaj->accept();
  else
    QWidget::keyPressEvent(dogadjaj);
}
