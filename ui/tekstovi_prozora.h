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

// Pairs of a description and its pattern, separated by "|".
inline constexpr char FilterPltFajlova[] = "Ploter fajlovi (*.plt)|*.plt|Svi fajlovi (*.*)|*.*";
inline constexpr char NastavakPltFajla[] = "PLT";

}  // namespace tekst
