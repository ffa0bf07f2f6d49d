// What the window remembers from one run to the next: its size and place, whether the
// table is shown, the folder used last, the files opened last and the language. It
// lives in the user's configuration folder; a settings file that cannot be read, or
// is no settings file, is taken as none and written anew.
#pragma once

#include <memory>

#include <QByteArray>
#include <QString>
#include <QStringList>

class QSettings;

class TPamcenje {
 public:
  // The most files the recent list keeps.
  static constexpr int NajviseZadnjih = 10;

  // Over the given settings; nothing they hold is read when they are broken.
  explicit TPamcenje(std::unique_ptr<QSettings> postavke);
  ~TPamcenje();
  // The user's own: plavora/plavora.ini under the configuration folder.
  static std::unique_ptr<TPamcenje> Korisnikovo();

  QByteArray Geometrija() const;
  void SpremiGeometriju(const QByteArray& geometrija);
  bool TabelaPrikazana() const;
  void SpremiTabelu(bool prikazana);
  QString Folder() const;
  // The files opened last, the newest first; a file opened again moves to the top.
  QStringList ZadnjiFajlovi() const;
  void DodajZadnjiFajl(const QString& ime);
  // The interface's language, "" for the program's own texts.
  QString Jezik() const;
  void SpremiJezik(const QString& jezik);

 private:
  QVariant Procitaj(const QString& kljuc) const;
  void Spremi(const QString& kljuc, const QVariant& vrijednost);

  std::unique_ptr<QSettings> postavke_;
  bool citljive_ = false;
};
