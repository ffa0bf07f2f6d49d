// The batch command's writers on the largest drawing, loaded once: how fast each output
// is made, apart from the load. The stream keeps a 64 KiB buffer, as standard output
// has, and only counts what it is given.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <streambuf>

#include "bench/najveci_crtez.h"
#include "cli/json.h"
#include "cli/tabela.h"
#include "core/izlaz/csv.h"
#include "core/ucitavanje.h"

namespace {

class TBrojacBajtova : public std::streambuf {
 public:
  TBrojacBajtova() { setp(bafer_, bafer_ + sizeof bafer_); }
  std::int64_t Bajtova() const { return bajtova_ + (pptr() - pbase()); }

 protected:
  int_type overflow(int_type c) override {
    bajtova_ += pptr() - pbase();
    setp(bafer_, bafer_ + sizeof bafer_);
    if (!traits_type::eq_int_type(c, traits_type::eof())) sputc(traits_type::to_char_type(c));
    return traits_type::not_eof(c);
  }

 private:
  char bafer_[1 << 16];
  std::int64_t bajtova_ = 0;
};

// The largest drawing with a reference length, so that every unit column is filled.
const TSkladiste& UcitaniCrtez() {
  static const TSkladiste s = [] {
    TSkladiste ucitan;
    TTihePoruke poruke;
    UcitajCrtez(ucitan, poruke, NajveciFajl().ime);
    ucitan.RefDuzina = SpremiReal48(50.0L);
    return ucitan;
  }();
  return s;
}

void Ispisi(benchmark::State& stanje, auto&& pisi) {
  const TSkladiste& s = UcitaniCrtez();
  std::int64_t bajtova = 0;
  for (auto _ : stanje) {
    TBrojacBajtova brojac;
    std::ostream izlaz(&brojac);
    pisi(izlaz, s);
    bajtova += brojac.Bajtova();
  }
  stanje.SetBytesProcessed(bajtova);
}

// --json --tjemena: every vertex as an integer, the largest output there is (52 MB).
void BM_JsonSaTjemenima(benchmark::State& stanje) {
  const TIshodCitanja ishod;
  Ispisi(stanje, [&](std::ostream& izlaz, const TSkladiste& s) {
    IspisiJson(izlaz, TDokument{std::nullopt, TFormat::Plt, s, ishod, true, nullptr});
  });
}

// The default table with the unit columns: the result format for three cells a line.
void BM_Tabela(benchmark::State& stanje) {
  Ispisi(stanje, [](std::ostream& izlaz, const TSkladiste& s) {
    IspisiRedoveTabele(izlaz, {false, true, '.'}, s, "");
  });
}

// --csv of many files: the name in every row, "," as the decimal separator.
void BM_CsvSaFajlom(benchmark::State& stanje) {
  Ispisi(stanje, [](std::ostream& izlaz, const TSkladiste& s) {
    ZapisiCsvLinije(izlaz, {',', true, true}, s, "crtezi/najveci.plt");
  });
}

BENCHMARK(BM_JsonSaTjemenima)->Name("json+tjemena/1000x4096")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Tabela)->Name("tabela+jedinica/1000")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CsvSaFajlom)->Name("csv+fajl/1000")->Unit(benchmark::kMicrosecond);

}  // namespace
