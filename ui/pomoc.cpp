/*
 * Builds the help dialog once, in its constructor: a tab with a read-only table, a tab of
 * explanatory text and a tab with program details above the language box. Texts pass through
 * Prevedi as the widgets are created, so a translation installed later leaves an existing dialog
 * unchanged. Qt's parent ownership frees the widgets with the dialog. Nothing here reacts to a
 * choice in Jezik; it is reached through the public pointer.
 */
#include "ui/pomoc.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/tekstovi_pomoci.h"
#include "ui/prevod.h"

namespace {

QTableWidget* NapraviTabeluTipki(QWidget* roditelj) {
  // The row count follows the array, so a new entry there needs no change here.
  const auto redova = static_cast<int>(std::size(tekst::TipkeIKlikovi));
  auto* tabela = new QTableWidget(redova, 2, roditelj);
  tabela->horizontalHeader()->hide();
  tabela->verticalHeader()->hide();
  tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tabela->setWordWrap(true);
  for (int i = 0; i < redova; ++i)
    for (int k = 0; k < 2; ++k)
      tabela->setItem(i, k, new QTableWidgetItem(Prevedi(tekst::TipkeIKlikovi[i][k])));
  // The rows follow the width the text wraps in.
  tabela->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  tabela->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  tabela->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  return tabela;
}

QLabel* NapraviTekst(const QString& html, QWidget* roditelj) {
  auto* natpis = new QLabel(html, roditelj);
  natpis->setWordWrap(true);
  natpis->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  natpis->setTextInteractionFlags(Qt::TextSelectableByMouse);
  natpis->setMargin(8);
  return natpis;
}

}  // namespace

TProzorPomoci::TProzorPomoci(QWidget* roditelj) : QDialog(roditelj) {
  setWindowTitle(Prevedi(tekst::NaslovPomoci));
  Kartice = new QTabWidget(this);
  Kartice->addTab(NapraviTabeluTipki(Kartice), Prevedi(tekst::KarticaTipki));
  Kartice->addTab(NapraviTekst(Prevedi(tekst::ObjasnjenjeMjera), Kartice),
                  Prevedi(tekst::KarticaMjera));
  auto* oProgramu = new QWidget(Kartice);
  auto* rasporedO = new QVBoxLayout(oProgramu);
  // arg puts the version in at the text's place marker, which a translation has to keep. Stretch 1
  // gives the spare height to the text, not to the language row.
  rasporedO->addWidget(NapraviTekst(Prevedi(tekst::OProgramu).arg(QStringLiteral(PLAVORA_VERZIJA)), oProgramu), 1);
  // Has no parent until addLayout below hands it to the page's layout.
  auto* redJezika = new QHBoxLayout;
  Jezik = new QComboBox(oProgramu);
  Jezik->addItem(QStringLiteral("hr \u2014 Plavora"), QStringLiteral("hr"));
  Jezik->addItem(QStringLiteral("en \u2014 English"), QStringLiteral("en"));
  auto* natpisJezika = new QLabel(Prevedi(tekst::NatpisJezika), oProgramu);
  natpisJezika->setBuddy(Jezik);
  redJezika->addWidget(natpisJezika);
  redJezika->addWidget(Jezik);
  redJezika->addStretch();
  rasporedO->addLayout(redJezika);
  Kartice->addTab(oProgramu, Prevedi(tekst::KarticaOProgramu));
  auto* dugmad = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // Close carries the reject role, so its click arrives as rejected, not accepted.
  connect(dugmad, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* raspored = new QVBoxLayout(this);
  raspored->addWidget(Kartice);
  raspored->addWidget(dugmad);
  resize(640, 520);
}
