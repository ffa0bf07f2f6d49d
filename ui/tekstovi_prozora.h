// The texts of the window's controls and of its file-open dialog, word for word.
#pragma once

namespace tekst {

inline constexpr char DugmeUcitavanja[] = "&Ucitavanje";
inline constexpr char DugmeKraja[] = "&Kraj";
inline constexpr char NatpisLinije[] = "Linija";
inline constexpr char NatpisReferentne[] = "Referentna linija";
inline constexpr char NatpisDuzineReference[] = "Duzina ref. linije";
inline constexpr char NatpisDuzine[] = "Duzina:";
inline constexpr char NatpisPovrsine[] = "Povrsina:";
inline constexpr char NatpisSrednje[] = "Srednja linija:";
inline constexpr char NatpisMjerila[] = "Mjerilo 1:";
// The captions of the results while they are millimetres of the plot's scale.
inline constexpr char NatpisDuzineMm[] = "Duzina (mm):";
inline constexpr char NatpisPovrsineMm[] = "Povrsina (mm\u00b2):";
inline constexpr char NatpisSrednjeMm[] = "Srednja linija (mm):";
// The tooltip of the plot's scale, and of one that is no number.
inline constexpr char SavjetMjerila[] =
    "Mjerilo crteza 1:N: bez duzine ref. linije rezultati su milimetri predmeta "
    "(jedinica plotera je 0,025 mm).";
inline constexpr char NeispravnoMjerilo[] =
    "Mjerilo je pozitivan broj N iz 1:N: cifre s najvise jednim zarezom ili tackom, npr. 50 ili 2,5.";

// Pairs of a description and its pattern, separated by "|".
inline constexpr char FilterPltFajlova[] =
    "Ploter fajlovi (*.plt)|*.plt|"
    "HP-GL fajlovi (*.hpgl *.hpg *.hgl *.hp *.hp2 *.pcl *.plt)|*.hpgl;*.hpg;*.hgl;*.hp;*.hp2;*.pcl;*.plt|"
    "Svi fajlovi (*.*)|*.*";
inline constexpr char NastavakPltFajla[] = "PLT";

// The results table: its button, its column headers, its rows' words and its file.
inline constexpr char DugmeTabele[] = "Tabela";
inline constexpr char DugmeSpremanja[] = "Spremi\u2026";
inline constexpr char KolonaLinije[] = "Linija";
inline constexpr char KolonaTjemena[] = "Tjemena";
inline constexpr char KolonaZatvorene[] = "Zatvorena";
inline constexpr char KolonaDuzine[] = "Duzina";
inline constexpr char KolonaPovrsine[] = "Povrsina";
inline constexpr char KolonaDuzineSrednje[] = "Duzina srednje";
inline constexpr char KolonaDuzineK[] = "Duzina (ref.)";
inline constexpr char KolonaPovrsineK[] = "Povrsina (ref.)";
inline constexpr char KolonaDuzineSrednjeK[] = "Duzina srednje (ref.)";
inline constexpr char KolonaDuzineMm[] = "Duzina (mm)";
inline constexpr char KolonaPovrsineMm[] = "Povrsina (mm\u00b2)";
inline constexpr char KolonaDuzineSrednjeMm[] = "Duzina srednje (mm)";
inline constexpr char RedUkupno[] = "Ukupno";
inline constexpr char Zatvorena[] = "da";
inline constexpr char Otvorena[] = "ne";
inline constexpr char FilterCsvFajlova[] = "CSV fajlovi (*.csv)|*.csv|Svi fajlovi (*.*)|*.*";
inline constexpr char NastavakCsvFajla[] = "csv";
// %1 the file's name, %2 the reason the system gives.
inline constexpr char GreskaSpremanja[] = "Fajl %1 nije spremljen: %2";

// Pictures out: the button, its menu, the save dialog's file types; the help button.
inline constexpr char DugmeSlike[] = "Slika";
inline constexpr char StavkaSpremanjaSlike[] = "Spremi sliku\u2026";
inline constexpr char StavkaStampanja[] = "Stampaj\u2026";
inline constexpr char FilterSlika[] =
    "PNG slika (*.png)|*.png|SVG slika (*.svg)|*.svg|PDF dokument (*.pdf)|*.pdf|Svi fajlovi (*.*)|*.*";
inline constexpr char NastavakSlike[] = "png";
inline constexpr char SavjetPomoci[] = "Pomoc (F1)";

// The progress dialog of a long load.
inline constexpr char NatpisNapretka[] = "Ucitavanje...";
inline constexpr char DugmeOtkazivanja[] = "Otkazi";

// The title: the file's name, the rules it was read by when they are HP-GL, the
// program's name, joined by a dash.
inline constexpr char RazdvojnikNaslova[] = " \u2014 ";
inline constexpr char NazivHpgl[] = "HP-GL";

// The tooltip of a reference length that is no number.
inline constexpr char NeispravnaDuzinaReference[] =
    "Duzina ref. linije je broj: cifre s najvise jednim zarezom ili tackom, npr. 12,5 ili 12.5.";

// The tooltip of the button of the files opened last.
inline constexpr char SavjetZadnjihFajlova[] = "Zadnji otvoreni fajlovi";

// The status bar: the pointer in plotter units (and mm), the zoom, the selected line,
// the pick among lines on one spot, the chosen rows' sums.
inline constexpr char StatusPolozaj[] = "x %1  y %2";
inline constexpr char StatusPolozajMm[] = "  (%1 mm, %2 mm)";
inline constexpr char StatusUvecanje[] = "Uvecanje %1 %";
inline constexpr char StatusLinija[] = "Linija %1, %2";
inline constexpr char StatusZatvorena[] = "zatvorena";
inline constexpr char StatusOtvorena[] = "otvorena";
inline constexpr char StatusBiranje[] = "Linija %1: %2. od %3 ispod pokazivaca";
inline constexpr char StatusZbir[] = "Izabrano redova: %1, duzina %2";
inline constexpr char StatusZbirPovrsine[] = ", povrsina %1";

// The tooltip of the line-number boxes.
inline constexpr char SavjetBrojaLinije[] = "Upisite broj linije i Enter (Ctrl+G)";

// The window's command line.
inline constexpr char UpotrebaPrograma[] =
    "Upotreba: plavora [OPCIJA]... [FAJL]\n"
    "Mjeri crtez plotera: otvara FAJL u prozoru.\n"
    "\n"
    "  -h, --help     ispisuje ovu pomoc i izlazi\n"
    "  -V, --version  ispisuje verziju i izlazi\n";
// An unknown option stands between the two parts.
inline constexpr char NepoznataOpcijaPocetak[] = "plavora: nepoznata opcija '";
inline constexpr char NepoznataOpcijaKraj[] = "'\nZa vise: 'plavora --help'.\n";
inline constexpr char ViseFajlova[] = "plavora: samo jedan FAJL\n"
                                      "Za vise: 'plavora --help'.\n";

}  // namespace tekst
