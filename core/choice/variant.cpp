#include "choice/variant.h"

#include "syntax/template.h"

namespace qd {
namespace {

bool is_one_field_tuple(const Variant& variant) {
  return variant.fields.style == FieldsStyle::Unnamed && variant.fields.list.size() == 1;
}

TokenStream binding() { return {make_ident("variant")}; }

}  // namespace

Result<TagOrPath> TagOrPath::from_variant(const Variant& variant) {
  if (is_one_field_tuple(variant)) {
    const std::optional<TokenStream>& path = variant.fields.list.front().type.path;
    if (path) return TagOrPath(*path);
  }
  return error_at("no #[asn1(type=...)] specified for enum variant", span_of(variant.ident));
}

TokenStream TagOrPath::to_tokens() const {
  if (tag_) return tag_->to_tokens();
  static const Template fixed_tag("<#path as ::quarn::FixedTag>::TAG");
  return fixed_tag.expand({{"path", path_}});
}

Result<ChoiceVariant> ChoiceVariant::new_(const Variant& variant, const TypeAttrs& type_attrs) {
  TokenTree ident = variant.ident;
  QD_TRY_ASSIGN(FieldAttrs attrs, FieldAttrs::parse(variant.attrs, type_attrs));
  if (attrs.extensible) return error_at("`extensible` is not allowed on CHOICE", span_of(ident));
  if (!is_one_field_tuple(variant)) {
    return error_at("enum variant must be a 1-element tuple struct", span_of(ident));
  }
  TokenStream inner_type = variant.fields.list.front().type.tokens;
  QD_TRY_ASSIGN(std::optional<Tag> tag, attrs.tag(inner_type));
  if (tag) return ChoiceVariant(std::move(ident), std::move(attrs), std::move(inner_type), TagOrPath(*tag));
  QD_TRY_ASSIGN(TagOrPath path, TagOrPath::from_variant(variant));
  return ChoiceVariant(std::move(ident), std::move(attrs), std::move(inner_type), std::move(path));
}

TokenStream ChoiceVariant::to_decode_tokens() const {
  static const Template as_is("#tag => ::core::result::Result::Ok(Self::#variant(#decoder)),");
  static const Template converted(
      "#tag => ::core::result::Result::Ok(Self::#variant(::core::convert::TryInto::try_into(#decoder)?)),");
  const Template& arm = attrs_.asn1_type ? converted : as_is;
  return arm.expand({{"tag", tag_.to_tokens()}, {"variant", {ident_}}, {"decoder", attrs_.decoder(inner_type_)}});
}

TokenStream ChoiceVariant::to_encode_value_tokens() const {
  static const Template arm("Self::#variant(#binding) => #encode,");
  const TokenStream variant = binding();
  return arm.expand({{"variant", {ident_}}, {"binding", variant}, {"encode", attrs_.value_encode(variant)}});
}

// The length is that of what the encode arm writes: a variant with `type` is written as the ASN.1
// type it converts to, whose encoding may be longer than the inner value's own (a BIT STRING adds
// its unused-bits octet), or the header would announce a length the body does not have.
TokenStream ChoiceVariant::to_value_len_tokens() const {
  static const Template arm("Self::#variant(#binding) => #value.value_len(),");
  const TokenStream variant = binding();
  return arm.expand({{"variant", {ident_}}, {"binding", variant}, {"value", attrs_.encoded_value(variant)}});
}

TokenStream ChoiceVariant::to_tagged_tokens() const {
  static const Template arm("Self::#variant(_) => #tag,");
  return arm.expand({{"variant", {ident_}}, {"tag", tag_.to_tokens()}});
}

}  // namespace qd
