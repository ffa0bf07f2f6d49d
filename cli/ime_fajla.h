// A file's name in the output. A name is only bytes: any but "/" and NUL, in no
// particular encoding. Two names that differ stay different in every form.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

// The table's and the messages' form, one field on one line: a tab, CR, LF and backslash
// as \t, \r, \n and \\, and every byte that starts no well-formed UTF-8 character as \xHH
// (two lowercase hex digits).
void IspisiImeURedu(std::ostream& izlaz, std::string_view ime);

// The form for JSON and CSV, which quote what they need themselves: UTF-8, with every byte
// that starts no well-formed character written as the four characters \xHH.
std::string ImeUUtf8(std::string_view ime);
