<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tekst</name>
    <message>
        <source>&amp;Ucitavanje</source>
        <translation>&amp;Load</translation>
    </message>
    <message>
        <source>&amp;Kraj</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Linija</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Referentna linija</source>
        <translation>Reference line</translation>
    </message>
    <message>
        <source>Duzina ref. linije</source>
        <translation>Reference length</translation>
    </message>
    <message>
        <source>Duzina:</source>
        <translation>Length:</translation>
    </message>
    <message>
        <source>Povrsina:</source>
        <translation>Area:</translation>
    </message>
    <message>
        <source>Srednja linija:</source>
        <translation>Mean line:</translation>
    </message>
    <message>
        <source>Mjerilo 1:</source>
        <translation>Scale 1:</translation>
    </message>
    <message>
        <source>Duzina (mm):</source>
        <translation>Length (mm):</translation>
    </message>
    <message>
        <source>Povrsina (mm²):</source>
        <translation>Area (mm²):</translation>
    </message>
    <message>
        <source>Srednja linija (mm):</source>
        <translation>Mean line (mm):</translation>
    </message>
    <message>
        <source>Mjerilo crteza 1:N: bez duzine ref. linije rezultati su milimetri predmeta (jedinica plotera je 0,025 mm).</source>
        <translation>The plot&apos;s scale 1:N: without a reference length the results are millimetres of the real object (a plotter unit is 0.025 mm).</translation>
    </message>
    <message>
        <source>Mjerilo je pozitivan broj N iz 1:N: cifre s najvise jednim zarezom ili tackom, npr. 50 ili 2,5.</source>
        <translation>The scale is a positive number N of 1:N: digits with at most one comma or point, e.g. 50 or 2.5.</translation>
    </message>
    <message>
        <source>Ploter fajlovi (*.plt)|*.plt|HP-GL fajlovi (*.hpgl *.hpg *.hgl *.hp *.hp2 *.pcl *.plt)|*.hpgl;*.hpg;*.hgl;*.hp;*.hp2;*.pcl;*.plt|Svi fajlovi (*.*)|*.*</source>
        <translation>Plotter files (*.plt)|*.plt|HP-GL files (*.hpgl *.hpg *.hgl *.hp *.hp2 *.pcl *.plt)|*.hpgl;*.hpg;*.hgl;*.hp;*.hp2;*.pcl;*.plt|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Fajlovi cija imena nisu &amp;UTF-8:</source>
        <translation>Files whose names are not &amp;UTF-8:</translation>
    </message>
    <message>
        <source>Tabela</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Spremi…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>Tjemena</source>
        <translation>Vertices</translation>
    </message>
    <message>
        <source>Zatvorena</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>Duzina</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Povrsina</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Duzina srednje</source>
        <translation>Mean-line length</translation>
    </message>
    <message>
        <source>Duzina (ref.)</source>
        <translation>Length (ref.)</translation>
    </message>
    <message>
        <source>Povrsina (ref.)</source>
        <translation>Area (ref.)</translation>
    </message>
    <message>
        <source>Duzina srednje (ref.)</source>
        <translation>Mean-line length (ref.)</translation>
    </message>
    <message>
        <source>Duzina (mm)</source>
        <translation>Length (mm)</translation>
    </message>
    <message>
        <source>Povrsina (mm²)</source>
        <translation>Area (mm²)</translation>
    </message>
    <message>
        <source>Duzina srednje (mm)</source>
        <translation>Mean-line length (mm)</translation>
    </message>
    <message>
        <source>Ukupno</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>da</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>ne</source>
        <translation>no</translation>
    </message>
    <message>
        <source>CSV fajlovi (*.csv)|*.csv|Svi fajlovi (*.*)|*.*</source>
        <translation>CSV files (*.csv)|*.csv|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Fajl %1 nije spremljen: %2</source>
        <translation>The file %1 was not saved: %2</translation>
    </message>
    <message>
        <source>Slika</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Spremi sliku…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>Stampaj…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>PNG slika (*.png)|*.png|SVG slika (*.svg)|*.svg|PDF dokument (*.pdf)|*.pdf|Svi fajlovi (*.*)|*.*</source>
        <translation>PNG picture (*.png)|*.png|SVG picture (*.svg)|*.svg|PDF document (*.pdf)|*.pdf|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Pomoc (F1)</source>
        <translation>Help (F1)</translation>
    </message>
    <message>
        <source>Ucitavanje...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>Otkazi</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Duzina ref. linije je broj: cifre s najvise jednim zarezom ili tackom, npr. 12,5 ili 12.5.</source>
        <translation>The reference length is a number: digits with at most one comma or point, e.g. 12,5 or 12.5.</translation>
    </message>
    <message>
        <source>Zadnji otvoreni fajlovi</source>
        <translation>Files opened last</translation>
    </message>
    <message>
        <source>x %1  y %2</source>
        <translation>x %1  y %2</translation>
    </message>
    <message>
        <source>  (%1 mm, %2 mm)</source>
        <translation>  (%1 mm, %2 mm)</translation>
    </message>
    <message>
        <source>Uvecanje %1 %</source>
        <translation>Zoom %1 %</translation>
    </message>
    <message>
        <source>Linija %1, %2</source>
        <translation>Line %1, %2</translation>
    </message>
    <message>
        <source>zatvorena</source>
        <translation>closed</translation>
    </message>
    <message>
        <source>otvorena</source>
        <translation>open</translation>
    </message>
    <message>
        <source>Linija %1: %2. od %3 ispod pokazivaca</source>
        <translation>Line %1: %2 of %3 under the pointer</translation>
    </message>
    <message>
        <source>Izabrano redova: %1, duzina %2</source>
        <translation>Rows chosen: %1, length %2</translation>
    </message>
    <message>
        <source>, povrsina %1</source>
        <translation>, area %1</translation>
    </message>
    <message>
        <source>Upisite broj linije i Enter (Ctrl+G)</source>
        <translation>Type a line&apos;s number and Enter (Ctrl+G)</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Tipke i klikovi</source>
        <translation>Keys and clicks</translation>
    </message>
    <message>
        <source>Mjerilo i referentna linija</source>
        <translation>Plot scale and reference line</translation>
    </message>
    <message>
        <source>O programu</source>
        <translation>About</translation>
    </message>
    <message>
        <source>klik na liniju u slici</source>
        <translation>click on a line in the picture</translation>
    </message>
    <message>
        <source>bira najblizu liniju do 5 piksela; jos jedan klik na istom mjestu bira sljedecu liniju ispod, ukrug</source>
        <translation>selects the nearest line within 5 pixels; another click on the same spot selects the next line beneath, round and round</translation>
    </message>
    <message>
        <source>Shift+klik, desni klik</source>
        <translation>Shift+click, right click</translation>
    </message>
    <message>
        <source>ta linija postaje referentna</source>
        <translation>that line becomes the reference line</translation>
    </message>
    <message>
        <source>Lijevo/Gore, Desno/Dolje</source>
        <translation>Left/Up, Right/Down</translation>
    </message>
    <message>
        <source>prethodna, sljedeca linija (sa Shift: referentna)</source>
        <translation>the previous, the next line (with Shift: the reference line)</translation>
    </message>
    <message>
        <source>PageUp, PageDown</source>
        <translation>PageUp, PageDown</translation>
    </message>
    <message>
        <source>deset linija nazad, naprijed (sa Shift: referentna)</source>
        <translation>ten lines back, forward (with Shift: the reference line)</translation>
    </message>
    <message>
        <source>Home, End</source>
        <translation>Home, End</translation>
    </message>
    <message>
        <source>prva, zadnja linija (sa Shift: referentna)</source>
        <translation>the first, the last line (with Shift: the reference line)</translation>
    </message>
    <message>
        <source>drzanje dugmeta strelice</source>
        <translation>holding a step button</translation>
    </message>
    <message>
        <source>koraca dok se ne pusti</source>
        <translation>steps on until it is let go</translation>
    </message>
    <message>
        <source>Ctrl+G, klik u polje Linija ili Referentna linija</source>
        <translation>Ctrl+G, a click into the Line or Reference line box</translation>
    </message>
    <message>
        <source>upisite broj linije, Enter ide na nju, Escape odustaje</source>
        <translation>type a line&apos;s number, Enter goes there, Escape leaves it</translation>
    </message>
    <message>
        <source>tockic misa</source>
        <translation>the wheel</translation>
    </message>
    <message>
        <source>uvecava oko pokazivaca; + i - oko sredine slike</source>
        <translation>zooms about the pointer; + and - about the picture&apos;s middle</translation>
    </message>
    <message>
        <source>povlacenje u slici</source>
        <translation>dragging in the picture</translation>
    </message>
    <message>
        <source>pomjera pogled</source>
        <translation>moves the view</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>izabrana linija ispunjava sliku</source>
        <translation>the selected line fills the picture</translation>
    </message>
    <message>
        <source>F, Ctrl+0</source>
        <translation>F, Ctrl+0</translation>
    </message>
    <message>
        <source>cijeli crtez, kao poslije ucitavanja</source>
        <translation>the whole drawing, as after a load</translation>
    </message>
    <message>
        <source>Ctrl+T, Tabela</source>
        <translation>Ctrl+T, Table</translation>
    </message>
    <message>
        <source>prikazuje ili skriva tabelu</source>
        <translation>shows or hides the table</translation>
    </message>
    <message>
        <source>Ctrl+C u tabeli</source>
        <translation>Ctrl+C in the table</translation>
    </message>
    <message>
        <source>kopira izabrane redove</source>
        <translation>copies the chosen rows</translation>
    </message>
    <message>
        <source>Ctrl+S, Ctrl+P</source>
        <translation>Ctrl+S, Ctrl+P</translation>
    </message>
    <message>
        <source>sprema sliku, stampa sliku</source>
        <translation>saves the picture, prints it</translation>
    </message>
    <message>
        <source>Alt+U, Alt+K</source>
        <translation>Alt+L, Alt+X</translation>
    </message>
    <message>
        <source>ucitavanje, kraj</source>
        <translation>load, exit</translation>
    </message>
    <message>
        <source>F1, ?</source>
        <translation>F1, ?</translation>
    </message>
    <message>
        <source>ova pomoc</source>
        <translation>this help</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Referentna linija.&lt;/b&gt; Izaberite liniju poznate duzine kao referentnu (akva boja) i upisite njenu pravu duzinu u &lt;i&gt;Duzina ref. linije&lt;/i&gt;, u bilo kojoj jedinici. Duzina, povrsina i duzina srednje linije izabrane linije tada su u toj jedinici (povrsina u njenom kvadratu).&lt;/p&gt;&lt;p&gt;&lt;b&gt;Mjerilo 1:N.&lt;/b&gt; Jedinica HP-GL plotera je 0,025 mm. Kad je crtez plotovan u mjerilu 1:N, upisite N u &lt;i&gt;Mjerilo 1:&lt;/i&gt;: dok duzina ref. linije nije upisana, rezultati su milimetri predmeta (jedinice x 0,025 x N, povrsina x (0,025 N)&lt;sup&gt;2&lt;/sup&gt;), a natpisi kazu mm i mm&lt;sup&gt;2&lt;/sup&gt;. Upisana duzina ref. linije ima prednost. Mjerilo vazi za HP-GL fajlove i za ploter fajlove zapisane u jedinicama HP-GL plotera.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Reference line.&lt;/b&gt; Choose a line of known length as the reference line (aqua) and type its true length into &lt;i&gt;Reference length&lt;/i&gt;, in any unit. The selected line&apos;s length, area and mean-line length are then in that unit (the area in its square).&lt;/p&gt;&lt;p&gt;&lt;b&gt;Scale 1:N.&lt;/b&gt; The unit of an HP-GL plotter is 0.025 mm. When the drawing was plotted at 1:N, type N into &lt;i&gt;Scale 1:&lt;/i&gt;: while no reference length is typed, the results are millimetres of the real object (units x 0.025 x N, areas x (0.025 N)&lt;sup&gt;2&lt;/sup&gt;), and the captions say mm and mm&lt;sup&gt;2&lt;/sup&gt;. A typed reference length wins. The scale holds for HP-GL files and for plotter files written in an HP-GL plotter&apos;s units.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Plavora %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Mjeri crteze plotera: ploter fajlove (zapisi PU i PD) i HP-GL/HP-GL/2.&lt;/p&gt;&lt;p&gt;Licenca: vlasnicka (proprietary); vidi /usr/share/doc/plavora/copyright.&lt;/p&gt;&lt;p&gt;Formati fajlova su opisani u README.md programa (odjeljci o prozoru i o HP-GL fajlovima) i u &lt;tt&gt;man plavora-mjere&lt;/tt&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Plavora %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Measures plotter drawings: plotter files (PU and PD records) and HP-GL/HP-GL/2.&lt;/p&gt;&lt;p&gt;Licence: proprietary; see /usr/share/doc/plavora/copyright.&lt;/p&gt;&lt;p&gt;The file formats are described in the program&apos;s README.md (the sections on the window and on HP-GL files) and in &lt;tt&gt;man plavora-mjere&lt;/tt&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Jezik (od sljedeceg pokretanja):</source>
        <translation>&amp;Language (from the next start):</translation>
    </message>
    <message>
        <source>Natpisi</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>Natpisi crteza (LB), kako ih ploter pise; ne mjere se.</source>
        <translation>The plot&apos;s labels (LB), as the plotter writes them; they are not measured.</translation>
    </message>
    <message>
        <source>Greska pri citanju PLT fajla!</source>
        <translation>Error reading the PLT file!</translation>
    </message>
    <message>
        <source>Ucitavanje</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>Fajl je HP-GL, ali ne crta nijednu liniju.</source>
        <translation>The file is HP-GL, but it draws no line.</translation>
    </message>
    <message>
        <source>Fajl ne sadrzi crtez za ploter.</source>
        <translation>The file holds no plotter drawing.</translation>
    </message>
    <message>
        <source>to nije obican fajl</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>Maksimalan broj linija moze biti %1. Ostatak linija je ignorisan.</source>
        <translation>At most %1 lines can be kept. The remaining lines were ignored.</translation>
    </message>
    <message>
        <source>Maksimalan broj tjemena po liniji moze biti %1. Visak tjemena ce biti ignorisan.</source>
        <translation>A line can have at most %1 vertices. The extra vertices will be ignored.</translation>
    </message>
</context>
</TS>
