// The help window's texts, word for word: the keys and clicks, the two ways to real
// sizes, and what the program is.
#pragma once

namespace tekst {

inline constexpr char NaslovPomoci[] = "Pomoc";
inline constexpr char KarticaTipki[] = "Tipke i klikovi";
inline constexpr char KarticaMjera[] = "Mjerilo i referentna linija";
inline constexpr char KarticaOProgramu[] = "O programu";

// Rows of the keys table: what is pressed or clicked, and what it does.
inline constexpr const char* TipkeIKlikovi[][2] = {
    {"klik na liniju u slici", "bira najblizu liniju do 5 piksela; jos jedan klik na istom mjestu bira "
                               "sljedecu liniju ispod, ukrug"},
    {"Shift+klik, desni klik", "ta linija postaje referentna"},
    {"Lijevo/Gore, Desno/Dolje", "prethodna, sljedeca linija (sa Shift: referentna)"},
    {"PageUp, PageDown", "deset linija nazad, naprijed (sa Shift: referentna)"},
    {"Home, End", "prva, zadnja linija (sa Shift: referentna)"},
    {"drzanje dugmeta strelice", "koraca dok se ne pusti"},
    {"Ctrl+G, klik u polje Linija ili Referentna linija", "upisite broj linije, Enter ide na nju, Escape odustaje"},
    {"tockic misa", "uvecava oko pokazivaca; + i - oko sredine slike"},
    {"povlacenje u slici", "pomjera pogled"},
    {"Z", "izabrana linija ispunjava sliku"},
    {"F, Ctrl+0", "cijeli crtez, kao poslije ucitavanja"},
    {"Ctrl+T, Tabela", "prikazuje ili skriva tabelu"},
    {"Ctrl+C u tabeli", "kopira izabrane redove"},
    {"Ctrl+S, Ctrl+P", "sprema sliku, stampa sliku"},
    {"Alt+U, Alt+K", "ucitavanje, kraj"},
    {"F1, ?", "ova pomoc"},
};

inline constexpr char ObjasnjenjeMjera[] =
    "<p><b>Referentna linija.</b> Izaberite liniju poznate duzine kao referentnu (akva boja) i "
    "upisite njenu pravu duzinu u <i>Duzina ref. linije</i>, u bilo kojoj jedinici. Duzina, "
    "povrsina i duzina srednje linije izabrane linije tada su u toj jedinici (povrsina u njenom "
    "kvadratu).</p>"
    "<p><b>Mjerilo 1:N.</b> Jedinica HP-GL plotera je 0,025 mm. Kad je crtez plotovan u mjerilu "
    "1:N, upisite N u <i>Mjerilo 1:</i>: dok duzina ref. linije nije upisana, rezultati su "
    "milimetri predmeta (jedinice x 0,025 x N, povrsina x (0,025 N)<sup>2</sup>), a natpisi "
    "kazu mm i mm<sup>2</sup>. Upisana duzina ref. linije ima prednost. Mjerilo vazi za HP-GL "
    "fajlove i za ploter fajlove zapisane u jedinicama HP-GL plotera.</p>";

// %1 the version.
inline constexpr char OProgramu[] =
    "<p><b>Plavora %1</b></p>"
    "<p>Mjeri crteze plotera: ploter fajlove (zapisi PU i PD) i HP-GL/HP-GL/2.</p>"
    "<p>Licenca: vlasnicka (proprietary); vidi /usr/share/doc/plavora/copyright.</p>"
    "<p>Formati fajlova su opisani u README.md programa (odjeljci o prozoru i o HP-GL "
    "fajlovima) i u <tt>man plavora-mjere</tt>.</p>";

}  // namespace tekst
