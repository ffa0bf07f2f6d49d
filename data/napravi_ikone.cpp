// napravi_ikone FOLDER ID SIZE...: writes the program's icon for the hicolor theme, as
// FOLDER/scalable/apps/ID.svg and FOLDER/NxN/apps/ID.png for every SIZE. Run by the
// build; needs no display.
#include <cstdio>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include "data/ikone_teme.h"
#include "ui/glifovi.h"

namespace {

// Writes `sadrzaj` to `putanja`, creating its folder; says on stderr what failed.
bool ZapisiFajl(const QString& putanja, const QByteArray& sadrzaj) {
  QFile fajl(putanja);
  if (QDir().mkpath(QFileInfo(putanja).path()) && fajl.open(QIODevice::WriteOnly) &&
      fajl.write(sadrzaj) == sadrzaj.size() && fajl.flush()) {
    return true;
  }
  std::fprintf(stderr, "napravi_ikone: cannot write %s\n", qPrintable(putanja));
  return false;
}

QByteArray KodirajPng(const QImage& slika) {
  QByteArray png;
  QBuffer izlaz(&png);
  izlaz.open(QIODevice::WriteOnly);
  slika.save(&izlaz, "PNG");
  return png;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: napravi_ikone FOLDER ID SIZE...\n");
    return 64;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  const QString id = QString::fromLocal8Bit(argv[2]);
  const QImage ikona = NacrtajIkonuPrograma();

  bool uspjeh = ZapisiFajl(folder + "/scalable/apps/" + id + ".svg", NapisiSvgIkone(ikona));
  for (int i = 3; i < argc; ++i) {
    const int strana = QString::fromLocal8Bit(argv[i]).toInt();
    if (strana <= 0) {
      std::fprintf(stderr, "napravi_ikone: not a size: %s\n", argv[i]);
      return 64;
    }
    const QString png = QStringLiteral("%1/%2x%2/apps/%3.png").arg(folder).arg(strana).arg(id);
    uspjeh = ZapisiFajl(png, KodirajPng(PovecajIkonu(ikona, strana))) && uspjeh;
  }
  return uspjeh ? 0 : 1;
}
