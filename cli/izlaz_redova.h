// Standard output of the batch commands in whole rows. Into a pipe every write ends at
// a row's end and holds at most PIPE_BUF bytes, which the system never splits: the
// rows of several runs writing into one pipe (`xargs -P`) never meet in the middle of
// one. A row longer than that goes out alone. Into a file or a terminal the rows go
// out 64 KiB at a time.
#pragma once

#include <cstddef>
#include <functional>
#include <ostream>
#include <streambuf>

#include <sys/types.h>

class TIzlazRedova final : public std::streambuf {
 public:
  // One write(2) of up to `broj` bytes: how many it took, or -1 with errno.
  using TPisanje = std::function<ssize_t(const char* bajtovi, std::size_t broj)>;

  // Onto the open file `fd`, in pieces of PIPE_BUF when it is a pipe.
  explicit TIzlazRedova(int fd);
  // Through `pisi`, in pieces of at most `najvisePoPisanju` bytes.
  TIzlazRedova(TPisanje pisi, std::size_t najvisePoPisanju);
  TIzlazRedova(const TIzlazRedova&) = delete;
  TIzlazRedova& operator=(const TIzlazRedova&) = delete;

 protected:
  int_type overflow(int_type znak) override;
  int sync() override;

 private:
  // Writes the whole rows held, or all that is held; false once a write fails.
  bool Isprazni(bool sve);
  bool Napisi(const char* od, const char* doBajta);

  TPisanje pisi_;
  std::size_t najvisePoPisanju_;
  // Held before the first row, so that writing the results allocates nothing.
  char bafer_[1 << 16];
};

// The batch commands' standard output through a TIzlazRedova, made at the first call.
std::ostream& StandardniIzlaz();
