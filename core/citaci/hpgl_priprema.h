// Blocks of a large HP-GL file read ahead on helper threads, with the long runs of
// whole coordinate pairs in them already turned into numbers, handed over in order to
// the one thread that reads the plot.
#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "core/brzina/bazen_niti.h"
#include "core/brzina/podesavanja.h"
#include "core/brzina/prepis_tjemena.h"
#include "core/skladiste/okvir.h"
#include "core/ulaz/ulazni_fajl.h"

// A run of whole coordinate pairs right after a mnemonic, as the lexer's CijeliParovi takes
// them one after the other from `od` on: they end just before `doBajta`.
struct TNizParova {
  std::uint64_t od;
  std::uint64_t doBajta;
  std::size_t prvi;  // index of its first pair in TBlokHpgl::x and y
  std::size_t brojParova;
  TOkvir okvir;  // of all its pairs
};

// One block of the file: bytes od .. od + duzina - 1, and the runs that begin in it.
struct TBlokHpgl {
  static constexpr std::size_t Velicina = BajtovaBlokaHpgl;
  std::uint64_t od = 0;
  std::size_t duzina = 0;
  char prviKrajReda = 0;  // PrviKrajReda of the block's bytes
  std::unique_ptr<char[]> bajtovi;  // two bytes before the block, the block, and room after it
  std::vector<TNizParova> nizovi;
  // The runs' pairs, brojParova of them, with room for as many as the bytes can hold.
  std::unique_ptr<std::int32_t[]> x;
  std::unique_ptr<std::int32_t[]> y;
  std::size_t brojParova = 0;
  // Vertices copied from the pairs into their lines, before the block's slot is filled
  // again: filled by the reading thread while it holds the block, emptied by whoever
  // copies them.
  std::vector<TPrepisTjemena> prepisi;
  std::exception_ptr greska;
  // The hand-over without a lock: the block ready in the slot (-1 before the first),
  // waited for only by the reading thread, and the block that may fill the slot next
  // (those before it there are given back), waited for only by the helper that took it.
  std::atomic<int> spreman{-1};
  std::atomic<int> slobodnoZa{0};
  const char* Pocetak() const { return bajtovi.get() + 2; }
};

// The search for runs in the bytes [od, od + duzina) of a buffer that holds `prije`
// bytes before them and `poslije` after; nizovi and the pairs of `blok` are filled.
void NadjiNizove(TBlokHpgl& blok, const char* bajtovi, std::size_t duzina, std::size_t prije,
                 std::size_t poslije);

class TPripremaHpgl {
 public:
  // Sets up to `brojPomocnih` helpers (at least one) reading `fajl`, which outlives
  // this, on the threads core keeps; std::system_error when not one thread can be had,
  // or when the file has more blocks than can be counted.
  TPripremaHpgl(const TUlazniFajl& fajl, int brojPomocnih);
  // Stops the helpers and waits for them.
  ~TPripremaHpgl();
  TPripremaHpgl(const TPripremaHpgl&) = delete;
  TPripremaHpgl& operator=(const TPripremaHpgl&) = delete;

  // The next block in file order, once it is ready, meanwhile filling blocks further on
  // as a helper would; the block taken before is given back for reuse, its copies left
  // to whoever fills its slot again. nullptr after the last. A failure of the thread
  // that read it (an input error, no memory) is raised here.
  TBlokHpgl* Sljedeci();
  int BrojPomocnih() const { return brojPomocnih_; }
  // Stops the helpers and makes the copies still left: every line then holds its vertices.
  void Dovrsi();

 private:
  void Pomozi();
  void Pripremi(TBlokHpgl& blok, int k);
  bool PripremiSam();
  void Zaustavi();
  TBlokHpgl& Mjesto(int k) { return mjesta_[static_cast<std::size_t>(k) % mjesta_.size()]; }

  const TUlazniFajl& fajl_;
  int brojBlokova_ = 0;
  std::vector<TBlokHpgl> mjesta_;
  int uzeto_ = 0;                  // the reading thread's: the next block it takes
  std::atomic<int> sljedeci_{0};  // the next block not yet being filled
  std::atomic<bool> stani_{false};
  const std::function<void(int)> pomozi_ = [this](int) { Pomozi(); };
  TGrupaPomocnih grupa_{pomozi_};
  int brojPomocnih_ = 0;
};
