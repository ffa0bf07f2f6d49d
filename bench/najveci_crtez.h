// The largest drawing the store can hold, written as a plotter file for the benchmarks.
#pragma once

#include <cstdint>
#include <filesystem>

// Writes 1000 closed lines of 4096 vertices each (wavy rings spread over the drawing),
// one record a text line with CR LF, about 65 MB. Returns the file's size in bytes.
std::uintmax_t NapisiNajveciCrtez(const std::filesystem::path& ime);
