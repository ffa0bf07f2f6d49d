// Writing a whole file so that no failure loses the old one.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Writes `sadrzaj` as the whole of the file `ime`: into a new file beside it, every write
// and the size it ends with checked, flushed to the disk, then renamed over the old one,
// whose permissions it takes. On any failure the old file is as it was, no temporary file
// is left, and the result is the reason: the system's (no space left on device, ...), or
// tekst::NijeObicanFajl for a name that is a device, a pipe, a socket or a folder, which
// is never replaced. A symbolic link stays one: the file it leads to is replaced, in its
// own folder. Short of memory for the names it raises std::bad_alloc.
std::optional<std::string> SpremiCijeliFajl(const std::filesystem::path& ime, std::string_view sadrzaj);

// A write past the limit on the size of files (ulimit -f) fails with EFBIG, which
// SpremiCijeliFajl and the batch command's output report ("File too large") keeping the
// old file, instead of SIGXFSZ ending the program with nothing said. Called once, at the
// start of each program.
void ZanemariSignalVelicineFajla();
