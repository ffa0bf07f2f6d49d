/*
 * Joins the window title from the file's name without its folder, a mark for files read as HP-GL,
 * and the program's name, which stands alone without a file.
 */
#include "ui/naslov.h"

#include <QFileInfo>

#include "core/osnova/tekstovi.h"
#include "ui/ime_fajla.h"
#include "ui/tekstovi_prozora.h"
#include "ui/u_qstring.h"
#include "ui/prevod.h"

QString NapraviNaslov(const std::optional<TPrikazaniFajl>& fajl) {
  const QString program = UQString(tekst::NazivPrograma);
  if (!fajl) return program;
  const QString razdvojnik = Prevedi(tekst::RazdvojnikNaslova);
  QString naslov = CitljivoIme(QFileInfo(fajl->Ime).fileName()) + razdvojnik;
  if (fajl->Format == TFormat::Hpgl) naslov += Prevedi(tekst::NazivHpgl) + razdvojnik;
  return naslov + program;
}
