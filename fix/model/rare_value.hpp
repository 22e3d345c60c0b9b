// A value most sights leave empty (a note, a time as typed, the lines of a
// run of shots), held on the heap only when it is not: one pointer in each
// sight in place of the value itself, so a log of many sights without them
// costs 8 bytes a field, not a string's or a vector's 24 to 32.
//
// It reads as a const T (conversion, empty(), size(), begin()/end(),
// operator[], front()) and is set by assignment of a T; an empty T is held as none.
// Copies copy the value.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <ostream>
#include <string_view>
#include <type_traits>
#include <utility>

namespace orbfix {

template <typename T>
class Rare {
 public:
  Rare() = default;
  // NOLINTNEXTLINE(google-explicit-constructor): set as the value it stands for
  Rare(T value) { set(std::move(value)); }
  template <typename U>
  requires(!std::same_as<std::remove_cvref_t<U>, Rare> && !std::same_as<std::remove_cvref_t<U>, T> &&
           std::constructible_from<T, U&&>) explicit Rare(U&& value) {
    set(T(std::forward<U>(value)));
  }
  Rare(const Rare& other) : value_(other.value_ ? std::make_unique<T>(*other.value_) : nullptr) {}
  Rare(Rare&&) noexcept = default;
  Rare& operator=(const Rare& other) {
    if (this != &other) value_ = other.value_ ? std::make_unique<T>(*other.value_) : nullptr;
    return *this;
  }
  Rare& operator=(Rare&&) noexcept = default;
  ~Rare() = default;

  [[nodiscard]] const T& get() const { return value_ ? *value_ : none(); }
  // NOLINTNEXTLINE(google-explicit-constructor): read as the value
  operator const T&() const { return get(); }
  // NOLINTNEXTLINE(google-explicit-constructor): text reads as text
  operator std::string_view() const requires std::convertible_to<const T&, std::string_view> { return get(); }
  [[nodiscard]] bool empty() const { return !value_; }
  [[nodiscard]] std::size_t size() const { return get().size(); }
  [[nodiscard]] auto begin() const { return get().begin(); }
  [[nodiscard]] auto end() const { return get().end(); }
  [[nodiscard]] decltype(auto) operator[](std::size_t i) const { return get()[i]; }
  [[nodiscard]] decltype(auto) front() const { return get().front(); }
  void clear() { value_.reset(); }

  friend bool operator==(const Rare& a, const T& b) { return a.get() == b; }
  friend T operator+(const Rare& a, const T& b) { return a.get() + b; }
  friend T operator+(const T& a, const Rare& b) { return a + b.get(); }
  friend std::ostream& operator<<(std::ostream& out, const Rare& r) requires requires(std::ostream& o, const T& v) {
    o << v;
  }
  { return out << r.get(); }

 private:
  void set(T value) { value_ = value.empty() ? nullptr : std::make_unique<T>(std::move(value)); }
  static const T& none() {
    static const T empty{};
    return empty;
  }
  std::unique_ptr<T> value_;
};

}  // namespace orbfix
