// The library's tag model: universal and context-specific tags, tagging modes and tag numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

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

// Whether a tagged value is constructed: known to the derive, or the form of a type's own tag,
// which only the compiler knows and which the output reads from that type's `FixedTag`.
class TagForm {
 public:
  static TagForm Primitive() { return TagForm(false, {}); }
  static TagForm Constructed() { return TagForm(true, {}); }
  static TagForm Of(TokenStream type) { return TagForm(std::nullopt, std::move(type)); }

  // `false`, `true`, or `<«TYPE» as ::quarn::FixedForm>::CONSTRUCTED`, a constant that also
  // serves as a match pattern.
  TokenStream to_tokens() const;

 private:
  TagForm(std::optional<bool> constructed, TokenStream type) : constructed_(constructed), type_(std::move(type)) {}

  std::optional<bool> constructed_;  // absent: the form of `type_`
  TokenStream type_;
};

class Tag {
 public:
  static Tag Universal(Asn1Type type) { return Tag(type); }
  static Tag ContextSpecific(TagForm form, TagNumber number) { return Tag(std::move(form), number); }

  TokenStream to_tokens() const;

 private:
  explicit Tag(Asn1Type type) : universal_(type) {}
  Tag(TagForm form, TagNumber number) : form_(std::move(form)), number_(number) {}

  std::optional<Asn1Type> universal_;
  TagForm form_ = TagForm::Primitive();
  std::optional<TagNumber> number_;
};

}  // namespace qd
