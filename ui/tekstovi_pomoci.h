// The help window's texts, word for word: the keys and clicks, the two ways to real
// sizes, and what the program is.
#pragma once

#include <QtGlobal>  // QT_TRANSLATE_NOOP: the texts are looked up in the translation

namespace tekst {

// QT_TRANSLATE_NOOP leaves the plain literal and only marks it for lupdate under the context
// "tekst", so these constants hold the source wording and need a lookup at the place of use. The
// wording is also the lookup key: after a change here, even of one letter, an existing translation
// no longer matches until the translation files are updated.
inline constexpr char NaslovPomoci[] = QT_TRANSLATE_NOOP("tekst", "Pomoc");
// Names the subject of the rows in TipkeIKlikovi. Each row there is a pair, the input first and
// its effect second, and both halves are separate messages for the translator.
inline constexpr char KarticaTipki[] = QT_TRANSLATE_NOOP("tekst", "Tipke i klikovi");
inline constexpr char KarticaMjera[] = QT_TRANSLATE_NOOP("tekst", "Mjerilo i referentna linija");
inline constexpr char KarticaOProgramu[] = QT_TRANSLATE_NOOP("tekst", "O programu");

// Rows of the keys table: what is pressed or clicked, and what it does.
inline constexpr const char* TipkeIKlikovi[][2] = {
    {QT_TRANSLATE_NOOP("tekst", "klik na liniju u slici"),
     QT_TRANSLATE_NOOP("tekst", "bira najblizu liniju do 5 piksela; jos jedan klik na istom mjestu bira "
                               "sljedecu liniju ispod, ukrug")},
    {QT_TRANSLATE_NOOP("tekst", "Shift+klik, desni klik"),
     QT_TRANSLATE_NOOP("tekst", "ta linija postaje referentna")},
    {QT_TRANSLATE_NOOP("tekst", "Lijevo/Gore, Desno/Dolje"),
     QT_TRANSLATE_NOOP("tekst", "prethodna, sljedeca linija (sa Shift: referentna)")},
    {QT_TRANSLATE_NOOP("tekst", "PageUp, PageDown"),
     QT_TRANSLATE_NOOP("tekst", "deset linija nazad, naprijed (sa Shift: referentna)")},
    {QT_TRANSLATE_NOOP("tekst", "Home, End"),
     QT_TRANSLATE_NOOP("tekst", "prva, zadnja linija (sa Shift: referentna)")},
    {QT_TRANSLATE_NOOP("tekst", "drzanje dugmeta strelice"),
     QT_TRANSLATE_NOOP("tekst", "koraca dok se ne pusti")},
    {QT_TRANSLATE_NOOP("tekst", "Ctrl+G, klik u polje Linija ili Referentna linija"),
     QT_TRANSLATE_NOOP("tekst", "upisite broj linije, Enter ide na nju, Escape odustaje")},
    {QT_TRANSLATE_NOOP("tekst", "tockic misa"),
     QT_TRANSLATE_NOOP("tekst", "uvecava oko pokazivaca; + i - oko sredine slike")},
    {QT_TRANSLATE_NOOP("tekst", "povlacenje u slici"),
     QT_TRANSLATE_NOOP("tekst", "pomjera pogled")},
    {QT_TRANSLATE_NOOP("tekst", "Z"),
     QT_TRANSLATE_NOOP("tekst", "izabrana linija ispunjava sliku")},
    {QT_TRANSLATE_NOOP("tekst", "F, Ctrl+0"),
     QT_TRANSLATE_NOOP("tekst", "cijeli crtez, kao poslije ucitavanja")},
    {QT_TRANSLATE_NOOP("tekst", "Ctrl+T, Tabela"),
     QT_TRANSLATE_NOOP("tekst", "prikazuje ili skriva tabelu")},
    {QT_TRANSLATE_NOOP("tekst", "Ctrl+C u tabeli"),
     QT_TRANSLATE_NOOP("tekst", "kopira izabrane redove")},
    {QT_TRANSLATE_NOOP("tekst", "Ctrl+S, Ctrl+P"),
     QT_TRANSLATE_NOOP("tekst", "sprema sliku, stampa sliku")},
    {QT_TRANSLATE_NOOP("tekst", "Alt+U, Alt+K"),
     QT_TRANSLATE_NOOP("tekst", "ucitavanje, kraj")},
    {QT_TRANSLATE_NOOP("tekst", "F1, ?"),
     QT_TRANSLATE_NOOP("tekst", "ova pomoc")},
};

// The adjacent pieces join into one literal, so the translator gets a single message, and the
// space at the end of a piece is what separates the words across the break. The tags are part of
// the message and must survive translation. The formulas in numbers: at 1:10 a unit stands for
// 0.025 x 10 = 0.25 mm of the object, so a length of 1000 units is 250 mm, and an area of 400
// square units is 400 x 0.0625 = 25 square millimetres. A change to how the results are scaled has
// to be repeated in this text.
inline constexpr char ObjasnjenjeMjera[] =
    QT_TRANSLATE_NOOP("tekst", "<p><b>Referentna linija.</b> Izaberite liniju poznate duzine kao referentnu (akva boja) i "
    "upisite njenu pravu duzinu u <i>Duzina ref. linije</i>, u bilo kojoj jedinici. Duzina, "
    "povrsina i duzina srednje linije izabrane linije tada su u toj jedinici (povrsina u njenom "
    "kvadratu).</p>"
    "<p><b>Mjerilo 1:N.</b> Jedinica HP-GL plotera je 0,025 mm. Kad je crtez plotovan u mjerilu "
    "1:N, upisite N u <i>Mjerilo 1:</i>: dok duzina ref. linije nije upisana, rezultati su "
    "milimetri predmeta (jedinice x 0,025 x N, povrsina x (0,025 N)<sup>2</sup>), a natpisi "
    "kazu mm i mm<sup>2</sup>. Upisana duzina ref. linije ima prednost. Mjerilo vazi za HP-GL "
    "fajlove i za ploter fajlove zapisane u jedinicama HP-GL plotera.</p>");

// The ampersand is Qt's mark for a mnemonic and is not shown as a character where mnemonics are
// handled; it makes J the letter here, and a translation may put it before another one. The words
// in brackets tell the user that the choice takes effect at the next start, so they must change if
// the language is ever switched at once.
inline constexpr char NatpisJezika[] = QT_TRANSLATE_NOOP("tekst", "&Jezik (od sljedeceg pokretanja):");

// %1 the version.
inline constexpr char OProgramu[] =
    QT_TRANSLATE_NOOP("tekst", "<p><b>Plavora %1</b></p>"
    "<p>Mjeri crteze plotera: ploter fajlove (zapisi PU i PD) i HP-GL/HP-GL/2.</p>"
    "<p>Licenca: vlasnicka (proprietary); vidi /usr/share/doc/plavora/copyright.</p>"
    "<p>Formati fajlova su opisani u README.md programa (odjeljci o prozoru i o HP-GL "
    "fajlovima) i u <tt>man plavora-mjere</tt>.</p>");

}  // namespace tekst
