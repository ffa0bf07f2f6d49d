#include "ui/slika.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>

TSlika::TSlika(QWidget* roditelj) : QWidget(roditelj) {
  // The bitmap covers the whole control: nothing behind it needs painting.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TSlika::paintEvent(QPaintEvent* dogadjaj) {
  if (platno_.Width() == 0 || platno_.Height() == 0) return;
  const QImage slika(reinterpret_cast<const uchar*>(platno_.Pikseli().data()), platno_.Width(),
                     platno_.Height(), platno_.Width() * 4, QImage::Format_RGB32);
  QPainter slikar(this);
  slikar.drawImage(dogadjaj->rect(), slika, dogadjaj->rect());
}
