// The mapping of this process that holds an address, as /proc/self/smaps tells it, and
// whether huge pages were asked for it (its flag "hg").
#pragma once

#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

struct TMapiranje {
  std::uintptr_t od = 0, do_ = 0;
  bool velikeStranice = false;
};

inline std::optional<TMapiranje> MapiranjeAdrese(const void* adresa) {
  const auto a = reinterpret_cast<std::uintptr_t>(adresa);
  std::ifstream smaps("/proc/self/smaps");
  std::optional<TMapiranje> nadjeno;
  for (std::string red; std::getline(smaps, red);) {
    if (red.starts_with("VmFlags:")) {
      if (nadjeno) {
        nadjeno->velikeStranice = (red + ' ').find(" hg ") != std::string::npos;
        return nadjeno;
      }
      continue;
    }
    // A mapping's first line: "start-end perms offset ...", the bounds in hex.
    std::istringstream polja(red);
    std::uintptr_t od = 0, do_ = 0;
    char crtica = 0;
    if (polja >> std::hex >> od >> crtica >> do_ && crtica == '-' && od <= a && a < do_)
      nadjeno = TMapiranje{od, do_, false};
  }
  return std::nullopt;
}
