// An array that grows without copying what it holds: a vector of plain values whose
// memory is grown with realloc. A block above the allocator's mapping threshold is a
// mapping of its own, which the system grows by moving its pages, not the bytes in
// them: a polygon buffer of a hundred million points (4.8 GB) doubled in one copy of
// 3.2 GB, over two seconds in which the load asked for no progress. A large one that
// goes while an exception passes (a load stopped or failed) is freed on a helper thread.
#pragma once

#include <algorithm>
#include <exception>
#include <functional>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <new>
#include <type_traits>
#include <utility>

#include "core/brzina/alokator.h"

template <typename T>
class TRastuciNiz {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                "its bytes are moved by realloc");

 public:
  TRastuciNiz() = default;
  TRastuciNiz(std::initializer_list<T> elementi) { insert(end(), elementi.begin(), elementi.end()); }
  TRastuciNiz(const TRastuciNiz& drugi) { insert(end(), drugi.begin(), drugi.end()); }
  TRastuciNiz(TRastuciNiz&& drugi) noexcept
      : p_(std::exchange(drugi.p_, nullptr)),
        broj_(std::exchange(drugi.broj_, 0)),
        mjesta_(std::exchange(drugi.mjesta_, 0)) {}
  TRastuciNiz& operator=(TRastuciNiz drugi) noexcept {
    std::swap(p_, drugi.p_);
    std::swap(broj_, drugi.broj_);
    std::swap(mjesta_, drugi.mjesta_);
    return *this;
  }
  ~TRastuciNiz() {
    if (mjesta_ * sizeof(T) >= VelikiBlok && std::uncaught_exceptions() > 0)
      OslobodiUPozadini(p_, mjesta_ * sizeof(T));
    else
      std::free(p_);
  }

  std::size_t size() const { return broj_; }
  std::size_t capacity() const { return mjesta_; }
  bool empty() const { return broj_ == 0; }
  T* begin() { return p_; }
  T* end() { return p_ + broj_; }
  const T* begin() const { return p_; }
  const T* end() const { return p_ + broj_; }
  T& operator[](std::size_t i) { return p_[i]; }
  const T& operator[](std::size_t i) const { return p_[i]; }
  T& front() { return p_[0]; }
  const T& front() const { return p_[0]; }
  T& back() { return p_[broj_ - 1]; }
  const T& back() const { return p_[broj_ - 1]; }

  void clear() { broj_ = 0; }
  void pop_back() { --broj_; }
  // `broj` more elements whose bytes are left as they are, for the caller to write: the
  // pages of a large block are then first touched by whichever threads write them.
  void Produzi(std::size_t broj) {
    if (broj_ + broj > mjesta_) Premjesti(std::max(2 * mjesta_, broj_ + broj));
    broj_ += broj;
  }
  // Empties it and gives its memory back, a large block a piece at a time with
  // `izmedju` (which may raise) called between the pieces.
  void Oslobodi(const std::function<void()>& izmedju) {
    VratiStranice(p_, mjesta_ * sizeof(T), izmedju);
    std::free(std::exchange(p_, nullptr));
    broj_ = 0;
    mjesta_ = 0;
  }
  void reserve(std::size_t mjesta) {
    if (mjesta > mjesta_) Premjesti(mjesta);
  }
  void push_back(const T& element) {
    if (broj_ == mjesta_) [[unlikely]] {
      const T kopija = element;  // it may lie in the memory that moves
      Premjesti(std::max<std::size_t>(2 * mjesta_, 4));
      p_[broj_++] = kopija;
      return;
    }
    p_[broj_++] = element;
  }
  // At the end only (`kraj` is end()), from memory that is not this array's.
  void insert([[maybe_unused]] T* kraj, const T* od, const T* doElementa) {
    const auto broj = static_cast<std::size_t>(doElementa - od);
    if (broj_ + broj > mjesta_) Premjesti(std::max(2 * mjesta_, broj_ + broj));
    if (broj > 0) std::memcpy(p_ + broj_, od, broj * sizeof(T));
    broj_ += broj;
  }

 private:
  static constexpr std::size_t VelikiBlok = std::size_t{64} << 20;

  void Premjesti(std::size_t mjesta) {
    if (mjesta > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_alloc();
    void* novi = std::realloc(p_, mjesta * sizeof(T));
    if (novi == nullptr) throw std::bad_alloc();
    p_ = static_cast<T*>(novi);
    mjesta_ = mjesta;
  }

  T* p_ = nullptr;
  std::size_t broj_ = 0;
  std::size_t mjesta_ = 0;
};
