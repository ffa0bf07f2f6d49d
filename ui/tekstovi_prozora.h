// The texts of the window's controls and of its file-open dialog, word for word.
#pragma once

#include <QtGlobal>  // QT_TRANSLATE_NOOP: the texts are looked up in the translation

namespace tekst {

inline constexpr char DugmeUcitavanja[] = QT_TRANSLATE_NOOP("tekst", "&Ucitavanje");
inline constexpr char DugmeKraja[] = QT_TRANSLATE_NOOP("tekst", "&Kraj");
inline constexpr char NatpisLinije[] = QT_TRANSLATE_NOOP("tekst", "Linija");
inline constexpr char NatpisReferentne[] = QT_TRANSLATE_NOOP("tekst", "Referentna linija");
inline constexpr char NatpisDuzineReference[] = QT_TRANSLATE_NOOP("tekst", "Duzina ref. linije");
inline constexpr char NatpisDuzine[] = QT_TRANSLATE_NOOP("tekst", "Duzina:");
inline constexpr char NatpisPovrsine[] = QT_TRANSLATE_NOOP("tekst", "Povrsina:");
inline constexpr char NatpisSrednje[] = QT_TRANSLATE_NOOP("tekst", "Srednja linija:");
inline constexpr char NatpisOznaka[] = QT_TRANSLATE_NOOP("tekst", "Natpisi");
inline constexpr char SavjetOznaka[] =
    QT_TRANSLATE_NOOP("tekst", "Natpisi crteza (LB), kako ih ploter pise; ne mjere se.");
inline constexpr char NatpisMjerila[] = QT_TRANSLATE_NOOP("tekst", "Mjerilo 1:");
// The captions of the results while they are millimetres of the plot's scale.
inline constexpr char NatpisDuzineMm[] = QT_TRANSLATE_NOOP("tekst", "Duzina (mm):");
inline constexpr char NatpisPovrsineMm[] = QT_TRANSLATE_NOOP("tekst", "Povrsina (mm\u00b2):");
inline constexpr char NatpisSrednjeMm[] = QT_TRANSLATE_NOOP("tekst", "Srednja linija (mm):");
// The tooltip of the plot's scale, and of one that is no number.
inline constexpr char SavjetMjerila[] =
    QT_TRANSLATE_NOOP("tekst", "Mjerilo crteza 1:N: bez duzine ref. linije rezultati su milimetri predmeta "
    "(jedinica plotera je 0,025 mm).");
inline constexpr char NeispravnoMjerilo[] =
    QT_TRANSLATE_NOOP("tekst", "Mjerilo je pozitivan broj N iz 1:N: cifre s najvise jednim zarezom ili tackom, npr. 50 ili 2,5.");

// Pairs of a description and its pattern, separated by "|".
inline constexpr char FilterPltFajlova[] =
    QT_TRANSLATE_NOOP("tekst", "Ploter fajlovi (*.plt)|*.plt|"
    "HP-GL fajlovi (*.hpgl *.hpg *.hgl *.hp *.hp2 *.pcl *.plt)|*.hpgl;*.hpg;*.hgl;*.hp;*.hp2;*.pcl;*.plt|"
    "Svi fajlovi (*.*)|*.*");
inline constexpr char NastavakPltFajla[] = "PLT";
// Above the open dialog's pane of the files its own list cannot show.
inline constexpr char NatpisFajlovaIzvanUtf8[] = QT_TRANSLATE_NOOP("tekst", "Fajlovi cija imena nisu &UTF-8:");

// The results table: its button, its column headers, its rows' words and its file.
inline constexpr char DugmeTabele[] = QT_TRANSLATE_NOOP("tekst", "Tabela");
inline constexpr char DugmeSpremanja[] = QT_TRANSLATE_NOOP("tekst", "Spremi\u2026");
inline constexpr char KolonaLinije[] = QT_TRANSLATE_NOOP("tekst", "Linija");
inline constexpr char KolonaTjemena[] = QT_TRANSLATE_NOOP("tekst", "Tjemena");
inline constexpr char KolonaZatvorene[] = QT_TRANSLATE_NOOP("tekst", "Zatvorena");
inline constexpr char KolonaDuzine[] = QT_TRANSLATE_NOOP("tekst", "Duzina");
inline constexpr char KolonaPovrsine[] = QT_TRANSLATE_NOOP("tekst", "Povrsina");
inline constexpr char KolonaDuzineSrednje[] = QT_TRANSLATE_NOOP("tekst", "Duzina srednje");
inline constexpr char KolonaDuzineK[] = QT_TRANSLATE_NOOP("tekst", "Duzina (ref.)");
inline constexpr char KolonaPovrsineK[] = QT_TRANSLATE_NOOP("tekst", "Povrsina (ref.)");
inline constexpr char KolonaDuzineSrednjeK[] = QT_TRANSLATE_NOOP("tekst", "Duzina srednje (ref.)");
inline constexpr char KolonaDuzineMm[] = QT_TRANSLATE_NOOP("tekst", "Duzina (mm)");
inline constexpr char KolonaPovrsineMm[] = QT_TRANSLATE_NOOP("tekst", "Povrsina (mm\u00b2)");
inline constexpr char KolonaDuzineSrednjeMm[] = QT_TRANSLATE_NOOP("tekst", "Duzina srednje (mm)");
inline constexpr char RedUkupno[] = QT_TRANSLATE_NOOP("tekst", "Ukupno");
inline constexpr char Zatvorena[] = QT_TRANSLATE_NOOP("tekst", "da");
inline constexpr char Otvorena[] = QT_TRANSLATE_NOOP("tekst", "ne");
inline constexpr char FilterCsvFajlova[] = QT_TRANSLATE_NOOP("tekst", "CSV fajlovi (*.csv)|*.csv|Svi fajlovi (*.*)|*.*");
inline constexpr char NastavakCsvFajla[] = "csv";
// %1 the file's name, %2 the reason the system gives.
inline constexpr char GreskaSpremanja[] = QT_TRANSLATE_NOOP("tekst", "Fajl %1 nije spremljen: %2");

// Pictures out: the button, its menu, the save dialog's file types; the help button.
inline constexpr char DugmeSlike[] = QT_TRANSLATE_NOOP("tekst", "Slika");
inline constexpr char StavkaSpremanjaSlike[] = QT_TRANSLATE_NOOP("tekst", "Spremi sliku\u2026");
inline constexpr char StavkaStampanja[] = QT_TRANSLATE_NOOP("tekst", "Stampaj\u2026");
inline constexpr char FilterSlika[] =
    QT_TRANSLATE_NOOP("tekst", "PNG slika (*.png)|*.png|SVG slika (*.svg)|*.svg|PDF dokument (*.pdf)|*.pdf|Svi fajlovi (*.*)|*.*");
inline constexpr char NastavakSlike[] = "png";
inline constexpr char SavjetPomoci[] = QT_TRANSLATE_NOOP("tekst", "Pomoc (F1)");

// The progress dialog of a long load.
inline constexpr char NatpisNapretka[] = QT_TRANSLATE_NOOP("tekst", "Ucitavanje...");
inline constexpr char DugmeOtkazivanja[] = QT_TRANSLATE_NOOP("tekst", "Otkazi");

// The title: the file's name, the rules it was read by when they are HP-GL, the
// program's name, joined by a dash.
inline constexpr char RazdvojnikNaslova[] = " \u2014 ";
inline constexpr char NazivHpgl[] = "HP-GL";

// The tooltip of a reference length that is no number.
inline constexpr char NeispravnaDuzinaReference[] =
    QT_TRANSLATE_NOOP("tekst", "Duzina ref. linije je broj: cifre s najvise jednim zarezom ili tackom, npr. 12,5 ili 12.5.");

// The tooltip of the button of the files opened last.
inline constexpr char SavjetZadnjihFajlova[] = QT_TRANSLATE_NOOP("tekst", "Zadnji otvoreni fajlovi");

// The status bar: the pointer in plotter units (and mm), the zoom, the selected line,
// the pick among lines on one spot, the chosen rows' sums.
inline constexpr char StatusPolozaj[] = QT_TRANSLATE_NOOP("tekst", "x %1  y %2");
inline constexpr char StatusPolozajMm[] = QT_TRANSLATE_NOOP("tekst", "  (%1 mm, %2 mm)");
inline constexpr char StatusUvecanje[] = QT_TRANSLATE_NOOP("tekst", "Uvecanje %1 %");
inline constexpr char StatusLinija[] = QT_TRANSLATE_NOOP("tekst", "Linija %1, %2");
inline constexpr char StatusZatvorena[] = QT_TRANSLATE_NOOP("tekst", "zatvorena");
inline constexpr char StatusOtvorena[] = QT_TRANSLATE_NOOP("tekst", "otvorena");
inline constexpr char StatusBiranje[] = QT_TRANSLATE_NOOP("tekst", "Linija %1: %2. od %3 ispod pokazivaca");
inline constexpr char StatusZbir[] = QT_TRANSLATE_NOOP("tekst", "Izabrano redova: %1, duzina %2");
inline constexpr char StatusZbirPovrsine[] = QT_TRANSLATE_NOOP("tekst", ", povrsina %1");

// The tooltip of the line-number boxes.
inline constexpr char SavjetBrojaLinije[] = QT_TRANSLATE_NOOP("tekst", "Upisite broj linije i Enter (Ctrl+G)");

}  // namespace tekst
