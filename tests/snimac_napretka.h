// The progress hook as the tests use it: every report recorded, with its thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <thread>
#include <utility>
#include <vector>

#include "core/osnova/napredak.h"

// Records what it was told and on which thread; says stop after `dozvoljeno` calls.
class TSnimacNapretka : public TNapredak {
 public:
  explicit TSnimacNapretka(std::size_t dozvoljeno = std::numeric_limits<std::size_t>::max())
      : dozvoljeno_(dozvoljeno) {}
  bool Nastavi(std::uint64_t procitano, std::uint64_t ukupno) override {
    pozivi.emplace_back(procitano, ukupno);
    niti.push_back(std::this_thread::get_id());
    return pozivi.size() < dozvoljeno_;
  }
  std::vector<std::pair<std::uint64_t, std::uint64_t>> pozivi;
  std::vector<std::thread::id> niti;

 private:
  std::size_t dozvoljeno_;
};
