// The library's tag model: universal and context-specific tags, tagging modes and tag numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "asn1_type.h"
#include "syntax/token.h"

namespace qd {

class TagMode {
 public:
  enum class Kind { Explicit, Implicit };

  constexpr TagMode() = default;  // Explicit
  constexpr explicit TagMode(Kind kind) : kind_(kind) {}
  Kind kind() const { return kind_; }
  bool operator==(const TagMode&) const = default;

  // "EXPLICIT", "explicit", "IMPLICIT" or "implicit"; nothing otherwise.
  static std::optional<TagMode> from_str(std::string_view text);
  TokenStream to_tokens() const;  // ::quarn::TagMode::Explicit / ::quarn::TagMode::Implicit

 private:
  Kind kind_ = Kind::Explicit;
};

class TagNumber {
 public:
  // Decimal 0 to 30: digits with an optional single leading `+`, leading zeros allowed.
  static std::optional<TagNumber> from_str(std::string_view text);
  std::uint8_t value() const { return value_; }
  bool operator==(const TagNumber&) const = default;
  TokenStream to_tokens() const;  // ::quarn::TagNumber::N«k»

 private:
  explicit TagNumber(std::uint8_t value) : value_(value) {}
  std::uint8_t value_;
};

class Tag {
 public:
  static Tag Universal(Asn1Type type) { return Tag(type); }
  static Tag ContextSpecific(bool constructed, TagNumber number) { return Tag(constructed, number); }

  TokenStream to_tokens() const;

 private:
  explicit Tag(Asn1Type type) : universal_(type) {}
  Tag(bool constructed, TagNumber number) : constructed_(constructed), number_(number) {}

  std::optional<Asn1Type> universal_;
  bool constructed_ = false;
  std::optional<TagNumber> number_;
};

}  // namespace qd
