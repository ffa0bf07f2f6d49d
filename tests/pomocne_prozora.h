// Stand-ins the window's tests give it: the message recorder with the window's error
// box, and file choosers that answer what the test says; the drawings as the records
// its tests write.
#pragma once

#include <optional>

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "tests/crtez_testa.h"
#include "tests/snimac_poruka.h"
#include "ui/birac_fajla.h"
#include "ui/platno.h"
#include "ui/poruke_prozora.h"
#include "ui/spremanje.h"

// The window's messages, its error box among them, recorded as every test records them.
class TSnimacProzora final : public TSnimacZa<TPorukeProzora> {
 public:
  void PrikaziGresku(const std::string& tekst) override { Zapis.push_back(ZapisGreske(tekst)); }
  // The records for QCOMPARE, which prints a QStringList that differs.
  QStringList Lista() const {
    QStringList lista;
    for (const auto& z : Zapis) lista.append(QString::fromStdString(z));
    return lista;
  }
};

class TZadaniBirac final : public TBiracFajla {
 public:
  std::optional<QString> IzaberiFajl(const TPostavkeOtvaranja& postavke, QWidget*) override {
    ++Pozivi;
    Postavke = postavke;
    return Ime;
  }
  std::optional<QString> Ime;
  int Pozivi = 0;
  TPostavkeOtvaranja Postavke;
};

class TZadaniBiracSpremanja final : public TBiracSpremanja {
 public:
  std::optional<QString> IzaberiFajlZaSpremanje(const TPostavkeOtvaranja& postavke, QWidget*) override {
    Postavke = postavke;
    return Ime;
  }
  std::optional<QString> Ime;
  TPostavkeOtvaranja Postavke;
};

// The colour line k is drawn in: yellow when selected, lime when it is the reference
// line too, aqua as the reference line only, gray otherwise.
inline TColor BojaLinije(int k, int izabrana, int referentna) {
  if (k == izabrana) return k == referentna ? clLime : clYellow;
  return k == referentna ? clAqua : clGray;
}

// Writes the records to the file `ime` in `dir`, each ended by CR LF as plotter files
// end their lines, and returns its path.
inline QString NapisiZapise(const QTemporaryDir& dir, const QString& ime, const QStringList& zapisi) {
  const QString putanja = dir.filePath(ime);
  QFile fajl(putanja);
  if (!fajl.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(putanja));
  for (const QString& z : zapisi) fajl.write((z + "\r\n").toLatin1());
  return putanja;
}

// The records of the lines ("PUx y;", "PDx y;"), one a list entry.
inline QStringList ZapisiLinijaZaProzor(const TLinije& linije) {
  QStringList zapisi;
  for (const auto& z : ZapisiLinija(linije)) zapisi.append(QString::fromStdString(z));
  return zapisi;
}

// The square's records: length 400, area 10000, mean-line length 98.
inline QStringList ZapisiKvadrata() { return ZapisiLinijaZaProzor({Kvadrat().tjemena}); }

// Three horizontal lines 600 long at y = 0, 50 and 100.
inline const QStringList TriLinije{"PU0 0;", "PD600 0;", "PU0 50;", "PD600 50;", "PU0 100;", "PD600 100;"};
