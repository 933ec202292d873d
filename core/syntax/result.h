// Errors are values here: a failure is one message placed on one span range,
// and it travels up unchanged until the entry point turns it into a compile error.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace qd {

// A handle into the span table that the Rust side keeps; 0 is the macro's call site.
using Span = std::uint32_t;
inline constexpr Span kCallSite = 0;
// The hygiene of `macro_rules!` output: the output's own local names cannot meet the user's,
// while items and paths still resolve where the derive was written.
inline constexpr Span kMixedSite = 0xffffffff;

// A syntax node's place: its first and its last token.
struct SpanRange {
  Span first = kCallSite;
  Span last = kCallSite;
};

struct Error {
  std::string message;
  SpanRange span;
};

inline Error error_at(std::string message, SpanRange span) { return Error{std::move(message), span}; }
inline Error error_at_call_site(std::string message) { return Error{std::move(message), {}}; }

struct Unit {};

template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : value_(std::move(value)) {}      // NOLINT(google-explicit-constructor)
  Result(Error error) : error_(std::move(error)) {}  // NOLINT(google-explicit-constructor)

  bool ok() const { return value_.has_value(); }
  T& value() & { return *value_; }
  const T& value() const& { return *value_; }
  T&& value() && { return std::move(*value_); }
  const Error& error() const& { return error_; }
  Error&& error() && { return std::move(error_); }

 private:
  std::optional<T> value_;
  Error error_;
};

using Status = Result<Unit>;
inline Status success() { return Unit{}; }

}  // namespace qd

#define QD_CONCAT_INNER(a, b) a##b
#define QD_CONCAT(a, b) QD_CONCAT_INNER(a, b)

// QD_TRY_ASSIGN(auto x, f()); binds the value or returns the error from the enclosing function.
#define QD_TRY_ASSIGN(lhs, expr) QD_TRY_ASSIGN_IMPL(QD_CONCAT(qd_result_, __LINE__), lhs, expr)
#define QD_TRY_ASSIGN_IMPL(tmp, lhs, expr)      \
  auto tmp = (expr);                            \
  if (!tmp.ok()) return std::move(tmp).error(); \
  lhs = std::move(tmp).value()

// QD_TRY(f()); returns the error of a failed result from the enclosing function.
#define QD_TRY(expr)                                            \
  do {                                                          \
    auto qd_result_ = (expr);                                   \
    if (!qd_result_.ok()) return std::move(qd_result_).error(); \
  } while (0)
