// Texts the program writes for other programs (CSV, JSON) are UTF-8; a file name is
// only bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The length of the well-formed UTF-8 character at tekst[i], or 0 when the byte there
// starts none.
std::size_t DuzinaUtf8Znaka(std::string_view tekst, std::size_t i);

// The text with every byte that starts no well-formed UTF-8 character (a stray
// continuation byte, an overlong form, a surrogate, beyond U+10FFFF, a cut end) replaced
// by U+FFFD; well-formed text comes back as it was.
std::string UUtf8(std::string_view tekst);
