/*
 * Turns an enum whose variants stand for numbers into Rust impls that decode it, encode it, give
 * its tag and convert it from its `#[repr]` type. `DeriveEnumerated::new_` does all the checking:
 * it reads the enum's attributes, builds one `EnumeratedVariant` per variant and stops at the
 * first error. `DeriveEnumerated::to_tokens` cannot fail and relies on that checked model, filling
 * one template with match arms that the variants write. The index of the `other` variant, if there
 * is one, decides both the last decode arm and how a value is turned back into its number.
 */
#include "enumerated.h"

#include <array>
#include <string>
#include <string_view>

#include "attributes.h"
#include "syntax/literal.h"
#include "syntax/template.h"

namespace qd {
namespace {

// Both the check and the error text read this list, so a type added here is accepted and listed at
// once.
constexpr std::array<std::string_view, 3> kReprTypes = {"u8", "u16", "u32"};

bool is_allowed_repr(const TokenTree& ident) {
  for (std::string_view allowed : kReprTypes) {
    if (ident.is_ident(allowed)) return true;
  }
  return false;
}

// `["u8", "u16", "u32"]`, as the messages list them.
std::string repr_list() {
  std::string list = "[";
  for (std::string_view allowed : kReprTypes) {
    // The opening bracket is already one character, so a longer list means that an entry came
    // before and a comma is due.
    if (list.size() > 1) list += ", ";
    list += "\"" + std::string(allowed) + "\"";
  }
  return list + "]";
}

// The one identifier inside `#[repr(...)]`; the parser's own message is not kept.
Result<TokenTree> parse_repr(const Attribute& attribute) {
  // One error serves an attribute that is no list, one without an identifier and one with tokens
  // left over. `#[repr(C, u8)]` ends here because the comma remains after `C`, while `#[repr(C)]`
  // parses and gets the message that lists the allowed types.
  const Error failure = error_at("error parsing `#[repr]` attribute", attribute.span());
  if (attribute.style != Attribute::Style::List) return failure;
  Cursor cursor(attribute.arguments, attribute.arguments_end);
  auto ident = parse_ident(cursor);
  if (!ident.ok() || !cursor.at_end()) return failure;
  if (!is_allowed_repr(ident.value())) {
    return error_at("invalid `#[repr]` type: allowed types are " + repr_list(), attribute.span());
  }
  return std::move(ident).value();
}

// The `type` entries of one `#[asn1(...)]` on the enum; the last one wins, other keys are ignored.
Status read_asn1_type(const Attribute& attribute, bool& integer) {
  auto entries = AttrNameValue::parse_attribute(attribute);
  // The parser's message is kept, but it is placed at the whole attribute.
  if (!entries.ok()) return error_at(entries.error().message, attribute.span());
  for (const AttrNameValue& entry : entries.value()) {
    const std::optional<AttributeKey> key = AttributeKey::of(entry.name);
    if (!key || !key->is_taken_at(KeyPlace::Enumerated)) continue;
    const std::string value = string_literal_value(entry.value.text).value_or("");
    if (value == "ENUMERATED") {
      // The flag is carried over from earlier `asn1` attributes, so ENUMERATED has to clear it:
      // `INTEGER` followed by `ENUMERATED` ends as false.
      integer = false;
    } else if (value == "INTEGER") {
      integer = true;
    } else {
      return error_at("`type = \"" + value + "\"` is unsupported", span_of(entry.value));
    }
  }
  return success();
}

// Whether the variant's `asn1` attributes mark it `other`, the one key that a variant takes.
Result<bool> read_other(const Variant& variant) {
  bool other = false;
  for (const Attribute& attribute : variant.attrs) {
    if (!attribute.path.is_ident("asn1")) continue;
    // Unlike on the enum itself, a key that does not belong here is refused, with the same error
    // as an attribute that does not parse. Only a bad value for an accepted key reports its own
    // error.
    const Error not_allowed =
        error_at("`asn1` attribute is not allowed on fields of `Enumerated` types", attribute.span());
    auto entries = AttrNameValue::parse_attribute(attribute);
    if (!entries.ok()) return not_allowed;
    for (const AttrNameValue& entry : entries.value()) {
      const std::optional<AttributeKey> key = AttributeKey::of(entry.name);
      if (!key || !key->is_taken_at(KeyPlace::EnumeratedVariant)) return not_allowed;
      QD_TRY_ASSIGN(other, entry.parse_value<bool>());
    }
  }
  return other;
}

// The `other` variant holds the number as the `#[repr]` type, which every number decodes into.
Status check_other_type(const EnumeratedVariant& other, const TokenTree& repr) {
  // Reading the type is valid for the `other` variant only, since the accessor dereferences an
  // optional. The comparison is of tokens, not of resolved types: under `#[repr(u16)]`,
  // `Other(u16)` passes, while `Other(u32)` or a path of several tokens that names the same type
  // does not.
  const TokenStream& type = other.other_type();
  if (type.size() == 1 && type.front().is_ident(repr.text)) return success();
  return error_at("the `other` variant holds the number as the `#[repr]` type, `" + repr.text + "`", span_of(type));
}

}  // namespace

Result<EnumeratedVariant> EnumeratedVariant::new_(const Variant& variant) {
  QD_TRY_ASSIGN(const bool other, read_other(variant));
  if (other) {
    if (variant.fields.style != FieldsStyle::Unnamed || variant.fields.list.size() != 1) {
      return error_at(
          "the `other` variant holds the number that no variant lists: a tuple variant of the `#[repr]` type, such as "
          "`Other(u32)`",
          span_of(variant.ident));
    }
    EnumeratedVariant result;
    // Setting `other_type_` is what makes `is_other()` true; `discriminant_` stays empty, so the
    // arm writers test `is_other()` before they use it.
    result.ident_ = variant.ident;
    result.other_type_ = variant.fields.list.front().type.tokens;
    return result;
  }
  // Each listed variant must write its number out; none is counted on from the variant before it,
  // as Rust itself would do.
  if (!variant.discriminant) return error_at("`Enumerated` variant has no discriminant", variant.span());
  const TokenTree* literal = variant.discriminant->integer_literal();
  if (literal == nullptr) return error_at("invalid discriminant for `Enumerated`", variant.discriminant->span());
  EnumeratedVariant result;
  result.ident_ = variant.ident;
  result.discriminant_ = *literal;
  return result;
}

// The literal is reused as written: `Low = 1` gives `1 => Ok(Self::Low),` with the full path of
// `Ok`. For `other`, `n` has the `#[repr]` type, which is why the field must have it too.
Output EnumeratedVariant::to_try_from_tokens() const {
  static const Template arm("#discriminant => ::core::result::Result::Ok(Self::#variant),");
  static const Template any_number("n => ::core::result::Result::Ok(Self::#variant(n)),");
  if (is_other()) return any_number.expand({{"variant", {ident_}}});
  return arm.expand({{"discriminant", {discriminant_}}, {"variant", {ident_}}});
}

Output EnumeratedVariant::to_number_tokens() const {
  static const Template arm("Self::#variant => #discriminant,");
  static const Template held("Self::#variant(n) => n,");
  if (is_other()) return held.expand({{"variant", {ident_}}});
  return arm.expand({{"discriminant", {discriminant_}}, {"variant", {ident_}}});
}

Result<DeriveEnumerated> DeriveEnumerated::new_(DeriveInput input) {
  if (input.kind != DataKind::Enum) {
    return error_at("can't derive `Enumerated` on this type: only `enum` types are allowed", span_of(input.ident));
  }
  DeriveEnumerated model;
  std::optional<TokenTree> repr;
  for (const Attribute& attribute : input.attrs) {
    if (attribute.path.is_ident("asn1")) {
      QD_TRY(read_asn1_type(attribute, model.integer_));
    } else if (attribute.path.is_ident("repr")) {
      if (repr) return error_at("multiple `#[repr]` attributes encountered on `Enumerated`", attribute.span());
      QD_TRY_ASSIGN(repr, parse_repr(attribute));
    }
  }
  for (const Variant& variant : input.variants) {
    QD_TRY_ASSIGN(EnumeratedVariant member, EnumeratedVariant::new_(variant));
    if (member.is_other() && model.other_) {
      return error_at("an `Enumerated` type has one `other` variant: `" +
                          to_string(TokenStream{model.variants_[*model.other_].ident()}) + "` already is",
                      span_of(member.ident()));
    }
    // The index is taken before the push, so it is the place that this member is about to get. An
    // index stays valid when the vector grows, where a pointer might not.
    if (member.is_other()) model.other_ = model.variants_.size();
    model.variants_.push_back(std::move(member));
  }
  model.ident_ = std::move(input.ident);
  // This is tested after the variants, so an error in a variant is reported ahead of a missing
  // `#[repr]`. The name is read from the model because `input.ident` has been moved from.
  if (!repr) {
    return error_at("no `#[repr]` attribute on enum: must be one of " + repr_list(), span_of(model.ident_));
  }
  model.repr_ = std::move(*repr);
  // This check needs the `other` variant and the `#[repr]` type together, so it waits until both
  // are known.
  if (model.other_) QD_TRY(check_other_type(model.variants_[*model.other_], model.repr_));
  return model;
}

// The same number expression goes into `value_len` and `encode_value`, so the length written in a
// header agrees with the content that follows.
Output DeriveEnumerated::to_tokens() const {
  static const Template impls(R"(
    #[automatically_derived]
    impl<#lt> ::quarn::DecodeValue<#lt> for #ident {
      fn decode_value<R: ::quarn::Reader<#lt>>(reader: &mut R, header: ::quarn::Header) -> ::quarn::Result<Self> {
        #decode
      }
    }
    #[automatically_derived]
    impl ::quarn::EncodeValue for #ident {
      fn value_len(&self) -> ::quarn::Result<::quarn::Length> {
        ::quarn::EncodeValue::value_len(&#number)
      }
      fn encode_value(&self, encoder: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        ::quarn::EncodeValue::encode_value(&#number, encoder)
      }
    }
    #[automatically_derived]
    impl ::quarn::FixedTag for #ident {
      const TAG: ::quarn::Tag = #tag;
    }
    #[automatically_derived]
    impl ::core::convert::TryFrom<#repr> for #ident {
      type Error = ::quarn::Error;
      fn try_from(n: #repr) -> ::quarn::Result<Self> {
        match n {
          #arms
        }
      }
    }
  )");
  static const Template enumerated_tag("::quarn::Tag::Enumerated");
  static const Template integer_tag("::quarn::Tag::Integer");
  // A number that no variant lists is an error placed at its first content octet, where the
  // number starts, not after it, where the conversion runs.
  static const Template decode("::quarn::decode_number::<#repr, Self, R>(reader, header)");
  // Rust requires a match on an integer to be exhaustive, so without an `other` variant this arm
  // closes it and carries the unlisted number into the error.
  static const Template unlisted(
      "_ => ::core::result::Result::Err(::quarn::ErrorKind::UnknownVariant {"
      "  tag: #tag, value: ::core::convert::From::from(n), type_name: #type_name,"
      "}.into())");
  // Rust allows this cast only for an enum without fields, and reading `*self` by value needs the
  // enum to be `Copy`. An `other` variant has a field, so such an enum goes through the match
  // below instead.
  static const Template cast("(*self as #repr)");
  static const Template by_variant("(match *self { #arms })");
  const Output tag = (integer_ ? integer_tag : enumerated_tag).expand({});
  Output arms;
  Output numbers;
  // The `other` variant's arm takes every number, so it comes after the listed ones wherever the
  // variant is declared.
  for (const EnumeratedVariant& variant : variants_) {
    if (!variant.is_other()) append(arms, variant.to_try_from_tokens());
    // The arms that give numbers are needed only where the cast is not possible. Their patterns
    // are distinct variants, so declaration order does for them.
    if (other_) append(numbers, variant.to_number_tokens());
  }
  // Rust tries arms from the top, so a catch-all placed earlier would hide the listed numbers.
  // With `Other(u32)` declared before `Low = 1`, the arms still come out as `1`, then `n`.
  append(arms, other_ ? variants_[*other_].to_try_from_tokens()
                      : unlisted.expand({{"tag", tag}, {"type_name", string_literal_output(ident_.text)}}));
  const Output repr{repr_};
  return impls.expand(
      {{"lt", default_lifetime()},
       {"ident", {ident_}},
       {"repr", repr},
       {"tag", tag},
       {"arms", std::move(arms)},
       {"decode", decode.expand({{"repr", repr}})},
       {"number", other_ ? by_variant.expand({{"arms", std::move(numbers)}}) : cast.expand({{"repr", repr}})}});
}

}  // namespace qd
