// Texts the program writes for other programs (CSV, JSON) are UTF-8; a file name is
// only bytes.
#pragma once

#include <string>
#include <string_view>

// The text with every byte that starts no well-formed UTF-8 character (a stray
// continuation byte, an overlong form, a surrogate, beyond U+10FFFF, a cut end) replaced
// by U+FFFD; well-formed text comes back as it was.
std::string UUtf8(std::string_view tekst);
