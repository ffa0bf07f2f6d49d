// A main for the fuzz targets built without libFuzzer: feeds every file of the folders
// (and every file) named on the command line to LLVMFuzzerTestOneInput once, in name
// order, so that the seeds are checked in every test run with any compiler. A broken
// promise aborts; no input at all is a failure too, so that a moved seed folder is seen.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* podaci, std::size_t velicina);

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> SkupiUlaze(int argc, char** argv) {
  std::vector<fs::path> ulazi;
  for (int i = 1; i < argc; ++i) {
    const fs::path put = argv[i];
    if (!fs::is_directory(put)) {
      ulazi.push_back(put);
      continue;
    }
    std::vector<fs::path> fajlovi;
    for (const auto& stavka : fs::directory_iterator(put))
      if (stavka.is_regular_file()) fajlovi.push_back(stavka.path());
    std::sort(fajlovi.begin(), fajlovi.end());
    ulazi.insert(ulazi.end(), fajlovi.begin(), fajlovi.end());
  }
  return ulazi;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<fs::path> ulazi = SkupiUlaze(argc, argv);
  if (ulazi.empty()) {
    std::fprintf(stderr, "no inputs: name seed folders or files\n");
    return 1;
  }
  for (const fs::path& ulaz : ulazi) {
    std::ifstream fajl(ulaz, std::ios::binary);
    if (!fajl) {
      std::fprintf(stderr, "cannot read %s\n", ulaz.c_str());
      return 1;
    }
    const std::vector<std::uint8_t> podaci((std::istreambuf_iterator<char>(fajl)), std::istreambuf_iterator<char>());
    std::printf("%s\n", ulaz.filename().c_str());
    std::fflush(stdout);  // the last name printed is the input of an abort
    LLVMFuzzerTestOneInput(podaci.data(), podaci.size());
  }
  std::printf("%zu inputs\n", ulazi.size());
  return 0;
}
