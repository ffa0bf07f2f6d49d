// The largest drawing the store can hold, written once per run as a plotter file for
// the benchmarks.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/linije.h"
#include "core/poruke.h"

// Writes 1000 closed lines of 4096 vertices each (wavy rings spread over the drawing),
// one record a text line with CR LF, about 65 MB. Returns the file's size in bytes.
std::uintmax_t NapisiNajveciCrtez(const std::filesystem::path& ime);

// The file, written on first use into the temporary directory and removed at the end.
struct TNajveciFajl {
  TNajveciFajl();
  ~TNajveciFajl();
  std::filesystem::path ime;
  std::uintmax_t velicina;
};
const TNajveciFajl& NajveciFajl();

// The reader's messages, which the largest drawing never raises.
class TTihePoruke : public TPoruke {
 public:
  void MessageBeep(unsigned) override {}
  void PrikaziPoruku(const std::string&) override {}
  void PrikaziOkvir(const std::string&, const std::string&, unsigned) override {}
};
