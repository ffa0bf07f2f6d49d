// The band of controls above the picture: two rows whose boxes are as wide as the
// longest texts they can show in the window's font, in their fixed order and
// groups, spread over the window's width.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

class QLineEdit;
class TGlavniForm;

// The width a box needs to show the text whole, without scrolling it.
int SirinaPoljaZa(const QLineEdit& polje, const QString& tekst);
// The longest texts of the line-number boxes (a position among seven-digit counts)
// and of the result boxes: every digit in every place of the longest fixed and
// scientific forms the result format writes.
QString NajduziBrojLinije();
QStringList NajduziRezultati(char decimalniZnak);

// Places the band's controls for the form's width: the boxes take the widths their
// longest texts need; with room to spare the gaps between the groups grow, so that
// "Kraj" and the mean-line box end at the right edge, and with less room they shrink
// to a few pixels. Returns the smallest client size that keeps every control whole,
// with some picture below.
QSize RasporediTraku(TGlavniForm& forma, char decimalniZnak);
