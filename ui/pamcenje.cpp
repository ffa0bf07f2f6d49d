/*
 * Keeps a few values in a QSettings store, with the getters going through Procitaj and the setters
 * through Spremi. Settings that report an error at construction read as empty until the first
 * write, after which the getters use the store again.
 */
#include "ui/pamcenje.h"

#include <QFileInfo>
#include <QSettings>

namespace {

const QString KljucGeometrije = QStringLiteral("prozor/geometrija");
const QString KljucTabele = QStringLiteral("prozor/tabela");
const QString KljucJezika = QStringLiteral("prozor/jezik");
const QString KljucFoldera = QStringLiteral("fajlovi/folder");
const QString KljucZadnjih = QStringLiteral("fajlovi/zadnji");

}  // namespace

// The status is asked through the member, since the parameter is already moved from; postavke_
// therefore has to stay declared before citljive_.
TPamcenje::TPamcenje(std::unique_ptr<QSettings> postavke)
    : postavke_(std::move(postavke)), citljive_(postavke_->status() == QSettings::NoError) {}

TPamcenje::~TPamcenje() = default;

std::unique_ptr<TPamcenje> TPamcenje::Korisnikovo() {
  return std::make_unique<TPamcenje>(std::make_unique<QSettings>(
      QSettings::IniFormat, QSettings::UserScope, QStringLiteral("plavora"), QStringLiteral("plavora")));
}

QVariant TPamcenje::Procitaj(const QString& kljuc) const { return citljive_ ? postavke_->value(kljuc) : QVariant(); }

// Written at once, so that a run that ends abruptly keeps what came before.
void TPamcenje::Spremi(const QString& kljuc, const QVariant& vrijednost) {
  postavke_->setValue(kljuc, vrijednost);
  postavke_->sync();
  citljive_ = true;  // what is read from now on is what this run wrote
}

QByteArray TPamcenje::Geometrija() const { return Procitaj(KljucGeometrije).toByteArray(); }
void TPamcenje::SpremiGeometriju(const QByteArray& geometrija) { Spremi(KljucGeometrije, geometrija); }

// Only what this program writes: any other text is no.
bool TPamcenje::TabelaPrikazana() const { return Procitaj(KljucTabele).toString() == u"true"; }
void TPamcenje::SpremiTabelu(bool prikazana) { Spremi(KljucTabele, prikazana); }

QString TPamcenje::Folder() const { return Procitaj(KljucFoldera).toString(); }

QStringList TPamcenje::ZadnjiFajlovi() const {
  QStringList fajlovi = Procitaj(KljucZadnjih).toStringList();
  // Empty entries and those beyond the limit are dropped on reading, so a list edited by hand
  // still keeps to it.
  fajlovi.removeAll(QString());
  if (fajlovi.size() > NajviseZadnjih) fajlovi.resize(NajviseZadnjih);
  return fajlovi;
}

void TPamcenje::DodajZadnjiFajl(const QString& ime) {
  // Made absolute first, so that a file named once by a relative and once by a full path is not
  // listed twice.
  const QString putanja = QFileInfo(ime).absoluteFilePath();
  QStringList fajlovi = ZadnjiFajlovi();
  fajlovi.removeAll(putanja);
  fajlovi.prepend(putanja);
  // With 10 files kept, a new one makes 11 and the oldest goes; one already listed was removed
  // above, so the count stays 10.
  if (fajlovi.size() > NajviseZadnjih) fajlovi.resize(NajviseZadnjih);
  Spremi(KljucZadnjih, fajlovi);
  Spremi(KljucFoldera, QFileInfo(putanja).absolutePath());
}

QString TPamcenje::Jezik() const { return Procitaj(KljucJezika).toString(); }
void TPamcenje::SpremiJezik(const QString& jezik) { Spremi(KljucJezika, jezik); }
