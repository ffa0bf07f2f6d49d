#include "ui/jezik.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

const QString Engleski = QStringLiteral("en");
const QString Hrvatski = QStringLiteral("hr");

void Instaliraj(QCoreApplication& program, const QString& ime, const QString& folder) {
  auto* prevod = new QTranslator(&program);
  if (prevod->load(ime, folder))
    QCoreApplication::installTranslator(prevod);
  else
    delete prevod;
}

}  // namespace

bool JeJezikPrograma(const QString& jezik) { return jezik.isEmpty() || jezik == Hrvatski || jezik == Engleski; }

void PostaviJezik(QCoreApplication& program, const QString& jezik) {
  const bool engleski = jezik == Engleski;
  // The program's texts are its own language; English comes from its translation.
  if (engleski) Instaliraj(program, QStringLiteral("plavora_en"), QStringLiteral(":/prevodi"));
  // Qt's dialogs speak English without a translation.
  if (!engleski)
    Instaliraj(program, QStringLiteral("qtbase_") + Hrvatski, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
