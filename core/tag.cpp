/*
 * Reads tagging modes and tag numbers from attribute text, and writes tags, their parts and their
 * wrappers as Rust output. Output is made from function-local static templates, lexed on first use
 * and then expanded for each call with the pieces that the smaller `to_tokens` methods return.
 * Whatever depends on the tag class comes from one table, indexed by the class's kind.
 * `Tag::to_tokens` and the two wrapper functions sit at the top and combine the class, number and
 * mode or form.
 */
#include "tag.h"

#include <array>
#include <cstddef>
#include <string>

#include "syntax/template.h"

namespace qd {
namespace {

// The runtime names one constant per tag number from N0 to N30, the numbers that fit the first
// identifier octet.
constexpr std::uint32_t kMaxNamedTagNumber = 30;

// An unsigned 32-bit decimal as Rust's integer parse reads one: one optional `+`, then at least
// one ASCII digit and nothing else.
std::optional<std::uint32_t> parse_u32(std::string_view text) {
  // `+5` reads as 5; a lone `+` leaves nothing and is refused by the next test, and the second
  // sign of `++5` fails as a non-digit.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
    // Tested after each digit, so that `value` is at most 4294967295 before the next
    // multiplication and the 64 bits cannot overflow, however long the text. 4294967296 is refused
    // at its last digit.
    if (value > UINT32_MAX) return std::nullopt;
  }
  return static_cast<std::uint32_t>(value);
}

// The names that one tag class goes by in the runtime, where its wrapper type and its `Tag`
// variant share one name and the wrapper's borrowing encoder adds `Ref`.
struct TagClassRow {
  TagClass::Kind kind;
  std::string_view runtime_name;
  std::string_view notation;  // what ASN.1 writes before the number
};

// The rows stand in the order of `TagClass::Kind`. A filled notation ends in a space, which parts
// it from the number; the context-specific one is empty, as in `[0]`.
constexpr std::array<TagClassRow, 4> kTagClassRows{{
    {TagClass::Kind::Application, "Application", "APPLICATION "},
    {TagClass::Kind::ContextSpecific, "ContextSpecific", ""},
    {TagClass::Kind::Private, "Private", "PRIVATE "},
    {TagClass::Kind::Universal, "Universal", "UNIVERSAL "},
}};

constexpr bool class_rows_follow_kinds() {
  for (std::size_t i = 0; i < kTagClassRows.size(); ++i) {
    if (static_cast<std::size_t>(kTagClassRows[i].kind) != i) return false;
  }
  return true;
}
static_assert(class_rows_follow_kinds(), "row_of indexes the table by kind");

const TagClassRow& row_of(TagClass::Kind kind) { return kTagClassRows[static_cast<std::size_t>(kind)]; }

}  // namespace

// Only these four spellings match: `Explicit` or text with spaces around it gives nothing.
std::optional<TagMode> TagMode::from_str(std::string_view text) {
  if (text == "EXPLICIT" || text == "explicit") return TagMode(Kind::Explicit);
  if (text == "IMPLICIT" || text == "implicit") return TagMode(Kind::Implicit);
  return std::nullopt;
}

Output TagMode::to_tokens() const {
  static const Template explicit_mode("::quarn::TagMode::Explicit");
  static const Template implicit_mode("::quarn::TagMode::Implicit");
  return kind_ == Kind::Implicit ? implicit_mode.expand({}) : explicit_mode.expand({});
}

std::optional<TagNumber> TagNumber::from_str(std::string_view text) {
  const std::optional<std::uint32_t> value = parse_u32(text);
  if (!value) return std::nullopt;
  return TagNumber(*value);
}

Output TagNumber::to_tokens() const {
  const std::string number = std::to_string(value_);
  // 30 becomes `::quarn::TagNumber::N30`, and 31 becomes `::quarn::TagNumber(31)`.
  if (value_ > kMaxNamedTagNumber) {
    static const Template high("::quarn::TagNumber(#number)");
    return high.expand({{"number", {make_literal(number)}}});
  }
  static const Template constant("::quarn::TagNumber::#constant");
  return constant.expand({{"constant", {make_ident("N" + number)}}});
}

Output TagForm::to_tokens() const {
  // The condition asks whether the form is known, not whether it is constructed: a primitive form
  // holds a present `false` and is written as `false`.
  if (constructed_) return ident_output(*constructed_ ? "true" : "false");
  static const Template of_type("<#type as ::quarn::FixedForm>::CONSTRUCTED");
  return of_type.expand({{"type", type_}});
}

Output TagClass::wrapper() const { return ident_output(row_of(kind_).runtime_name); }
Output TagClass::wrapper_ref() const { return ident_output(std::string(row_of(kind_).runtime_name) + "Ref"); }
Output TagClass::tag_variant() const { return ident_output(row_of(kind_).runtime_name); }

// The class must be tested first, as the number alone does not identify a tag: `[2]` and
// `[UNIVERSAL 2]` share theirs.
std::optional<UniversalTag> ClassNumber::named_universal() const {
  if (tag_class.kind() != TagClass::Kind::Universal) return std::nullopt;
  return UniversalTag::of_number(number.value());
}

std::string ClassNumber::notation() const {
  return "[" + std::string(row_of(tag_class.kind()).notation) + std::to_string(number.value()) + "]";
}

// The output around this test must bind a local named `tag`. The template's own `tag` carries the
// mixed site, so a variable of that name from the user's input does not serve.
Output ClassNumber::to_either_form_test_tokens() const {
  static const Template test("(tag.class() == ::quarn::Class::#class && tag.number() == #number)");
  return test.expand({{"class", tag_class.tag_variant()}, {"number", number.to_tokens()}});
}

// The type name is added only when there is one, as for a tag made from a `UniversalTag`; a class
// and number give the notation alone, such as `[0]` in backquotes.
std::string KnownTag::described() const {
  std::string text = "`" + notation_ + "`";
  if (!type_name_.empty()) text += " (" + std::string(type_name_) + ")";
  return text;
}

Output tagged_ref(const ClassNumber& class_number, const TagMode& mode, const Output& value) {
  static const Template wrapper(
      "::quarn::asn1::#wrapper_ref { tag_number: #tag_number, tag_mode: #tag_mode, value: #value, }");
  // A `Hole` points at its filling without owning it. The temporaries made here last until the
  // whole return expression is done, so `expand` must be called within it; holes kept in a
  // variable for later would dangle.
  return wrapper.expand({{"wrapper_ref", class_number.tag_class.wrapper_ref()},
                         {"tag_number", class_number.number.to_tokens()},
                         {"tag_mode", mode.to_tokens()},
                         {"value", value}});
}

Output optional_tagged_ref(const ClassNumber& class_number, const TagMode& mode, Output value) {
  static const Template wrapper("::quarn::asn1::#wrapper_ref::optional(#tag_number, #tag_mode, #value)");
  return wrapper.expand({{"wrapper_ref", class_number.tag_class.wrapper_ref()},
                         {"tag_number", class_number.number.to_tokens()},
                         {"tag_mode", mode.to_tokens()},
                         {"value", std::move(value)}});
}

// A universal tag that the runtime names is its variant, whatever form a tag over it asks for.
Output Tag::to_tokens() const {
  // The constructors set either `universal_` or `class_number_`, so past this return
  // `class_number_` can be dereferenced. A constructed context-specific 0 then gives
  // `::quarn::Tag::ContextSpecific { constructed: true, number: ::quarn::TagNumber::N0, }`.
  if (universal_) return universal_->tag();
  if (const std::optional<UniversalTag> named = class_number_->named_universal()) return named->to_tokens();
  static const Template in_class("::quarn::Tag::#variant { constructed: #constructed, number: #number, }");
  return in_class.expand({{"variant", class_number_->tag_class.tag_variant()},
                          {"constructed", form_.to_tokens()},
                          {"number", class_number_->number.to_tokens()}});
}

}  // namespace qd
