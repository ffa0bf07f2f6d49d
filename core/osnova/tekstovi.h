// Every text the program shows or raises, word for word, in one place.
#pragma once

#include <array>
#include <string_view>

namespace tekst {

inline constexpr std::string_view NazivPrograma = "Plavora";

// Texts of the errors that end a command; the error box adds the closing ".".
inline constexpr std::string_view GreskaOpsega = "Range check error";
inline constexpr std::string_view PreljevPokretnogZareza = "Floating point overflow";
inline constexpr std::string_view NeispravnaOperacija = "Invalid floating point operation";
inline constexpr std::string_view NemaMemorije = "Out of memory";
inline constexpr std::string_view FajlNijePronadjen = "File not found";
inline constexpr std::string_view PutanjaNijePronadjena = "Path not found";
inline constexpr std::string_view PrevisOtvorenihFajlova = "Too many open files";
inline constexpr std::string_view PristupFajluOdbijen = "File access denied";
inline constexpr std::string_view GreskaCitanjaDiska = "Disk read error";
inline constexpr std::string_view GreskaPisanjaDiska = "Disk write error";
// %s stands for the whole text that was converted.
inline constexpr std::string_view NeispravanRealanBroj = "'%s' is not a valid floating point value";

// Why a file was not saved, where the system gives no reason: its name is a device, a
// pipe, a socket or a folder, which a save never replaces.
inline constexpr std::string_view NijeObicanFajl = "to nije obican fajl";

// Messages of the plotter file reader.
inline constexpr std::string_view GreskaPltFajla = "Greska pri citanju PLT fajla!";
inline constexpr std::string_view NaslovUcitavanja = "Ucitavanje";
inline constexpr std::string_view MaksLinijaPocetak = "Maksimalan broj linija moze biti ";
inline constexpr std::string_view MaksLinijaKraj = ". Ostatak linija je ignorisan.";
inline constexpr std::string_view MaksTjemenaPocetak = "Maksimalan broj tjemena po liniji moze biti ";
inline constexpr std::string_view MaksTjemenaKraj = ". Visak tjemena ce biti ignorisan.";
// An HP-GL file that draws nothing, only labels for instance: said instead of a silent empty picture.
inline constexpr std::string_view HpglBezLinija = "Fajl je HP-GL, ali ne crta nijednu liniju.";
// A file the record rules read no line from and that holds no HP-GL: a program, an
// image, an archive, or an empty file.
inline constexpr std::string_view BezCrteza = "Fajl ne sadrzi crtez za ploter.";

// Column names of the results table, as the batch command and the CSV files write them.
inline constexpr std::string_view KolonaFajl = "fajl";
inline constexpr std::array<std::string_view, 6> KoloneMjera = {
    "linija", "tjemena", "zatvorena", "duzina", "povrsina", "duzina_srednje"};
inline constexpr std::array<std::string_view, 3> KoloneJedinice = {"duzina_k", "povrsina_k",
                                                                   "duzina_srednje_k"};

}  // namespace tekst
