// The library's tag model: universal tags and tags of the application, context-specific and
// private classes, tagging modes and tag numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "asn1_type.h"
#include "syntax/output.h"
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
  Output to_tokens() const;  // ::quarn::TagMode::Explicit / ::quarn::TagMode::Implicit

 private:
  Kind kind_ = Kind::Explicit;
};

class TagNumber {
 public:
  // Decimal 0 to 4294967295: digits with an optional single leading `+`, leading zeros allowed.
  static std::optional<TagNumber> from_str(std::string_view text);
  std::uint32_t value() const { return value_; }
  bool operator==(const TagNumber&) const = default;
  // ::quarn::TagNumber::N«k» for the runtime's named constants 0 to 30, ::quarn::TagNumber(«k»)
  // above; both serve as patterns.
  Output to_tokens() const;

 private:
  explicit TagNumber(std::uint32_t value) : value_(value) {}
  std::uint32_t value_;
};

// The classes that a tag in an `asn1` attribute can have; a universal tag also comes from `type`.
class TagClass {
 public:
  enum class Kind { Application, ContextSpecific, Private, Universal };

  constexpr explicit TagClass(Kind kind) : kind_(kind) {}
  Kind kind() const { return kind_; }
  bool operator==(const TagClass&) const = default;

  Output wrapper() const;      // the runtime's wrapper type under `::quarn::asn1`: ContextSpecific, ...
  Output wrapper_ref() const;  // its borrowing encoder: ContextSpecificRef, ...
  Output tag_variant() const;  // the runtime `Tag` variant: ContextSpecific, ...

 private:
  Kind kind_;
};

// What one tag key gives: the class that the key names and the number that its value holds.
struct ClassNumber {
  TagClass tag_class;
  TagNumber number;

  std::string notation() const;  // as ASN.1 writes the tag: `[0]`, `[APPLICATION 1]`, `[UNIVERSAL 12]`
  // Whether the runtime `Tag` named `tag` is this one in either form, a `bool` expression:
  // `(tag.class() == ::quarn::Class::«CLASS» && tag.number() == «N»)`.
  Output to_either_form_test_tokens() const;
  // The runtime's own variant for a universal tag that it names, which it compares unequal to
  // `Tag::Universal` of the same number; nothing for the other classes and unnamed numbers.
  std::optional<UniversalTag> named_universal() const;
};

// Whether a tagged value is constructed: known to the derive, or the form of a type's own tag,
// which only the compiler knows and which the output reads from that type's `FixedTag`.
class TagForm {
 public:
  static TagForm Primitive() { return TagForm(false, {}); }
  static TagForm Constructed() { return TagForm(true, {}); }
  static TagForm Of(Output type) { return TagForm(std::nullopt, std::move(type)); }

  // `false`, `true`, or `<«TYPE» as ::quarn::FixedForm>::CONSTRUCTED`, a constant that also
  // serves as a match pattern.
  Output to_tokens() const;

 private:
  TagForm(std::optional<bool> constructed, Output type) : constructed_(constructed), type_(std::move(type)) {}

  std::optional<bool> constructed_;  // absent: the form of `type_`
  Output type_;
};

// A member's tag as far as the derive knows it without the compiler, for telling members apart: a
// tag of a class and number (the form is no part of a tag's identity), or every tag at once, for
// a value that reads whatever comes next.
class KnownTag {
 public:
  static KnownTag Of(const ClassNumber& class_number) { return KnownTag(class_number.notation(), {}); }
  static KnownTag Of(UniversalTag tag) { return KnownTag(tag.notation(), tag.type_name()); }
  static KnownTag Every() { return KnownTag({}, {}); }

  bool is_every_tag() const { return notation_.empty(); }
  // `[0]`, `[APPLICATION 1]`, `[UNIVERSAL 2]`: what two members that cannot be told apart share.
  const std::string& notation() const { return notation_; }
  // The notation for a message, with the type that X.680 gives a universal tag to:
  // `[UNIVERSAL 2]` (INTEGER).
  std::string described() const;

 private:
  KnownTag(std::string notation, std::string_view type_name) : notation_(std::move(notation)), type_name_(type_name) {}

  std::string notation_;        // empty for every tag
  std::string_view type_name_;  // of a universal tag, from the table of universal tags
};

class Tag {
 public:
  static Tag Universal(Asn1Type type) { return Tag(type); }
  static Tag InClass(TagForm form, ClassNumber class_number) { return Tag(std::move(form), class_number); }

  Output to_tokens() const;

 private:
  explicit Tag(Asn1Type type) : universal_(type) {}
  Tag(TagForm form, ClassNumber class_number) : form_(std::move(form)), class_number_(class_number) {}

  std::optional<Asn1Type> universal_;
  TagForm form_ = TagForm::Primitive();
  std::optional<ClassNumber> class_number_;
};

// `::quarn::asn1::ContextSpecificRef { tag_number: .., tag_mode: .., value: «value», }` (or the
// class's other wrapper): the wrapper through which a tagged value is encoded and measured.
Output tagged_ref(const ClassNumber& class_number, const TagMode& mode, const Output& value);

// `::quarn::asn1::ContextSpecificRef::optional(.., .., «value»)`: the wrapper of an optional field,
// `None` when `value`, an `Option` of a reference, is.
Output optional_tagged_ref(const ClassNumber& class_number, const TagMode& mode, Output value);

}  // namespace qd
