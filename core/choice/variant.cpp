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
  QD_TRY_ASSIGN(std::optional<Tag> tag, attrs.tag());
  if (tag) return ChoiceVariant(std::move(ident), std::move(attrs), TagOrPath(*tag));
  QD_TRY_ASSIGN(TagOrPath path, TagOrPath::from_variant(variant));
  return ChoiceVariant(std::move(ident), std::move(attrs), std::move(path));
}

TokenStream ChoiceVariant::to_decode_tokens() const {
  static const Template as_is("#tag => ::core::result::Result::Ok(Self::#variant(#decoder)),");
  static const Template converted(
      "#tag => ::core::result::Result::Ok(Self::#variant(::core::convert::TryInto::try_into(#decoder)?)),");
  const Template& arm = attrs_.asn1_type ? converted : as_is;
  return arm.expand({{"tag", tag_.to_tokens()}, {"variant", {ident_}}, {"decoder", attrs_.decoder()}});
}

TokenStream ChoiceVariant::to_encode_value_tokens() const {
  static const Template arm("Self::#variant(#binding) => #encode,");
  const TokenStream variant = binding();
  return arm.expand({{"variant", {ident_}}, {"binding", variant}, {"encode", attrs_.value_encode(variant)}});
}

// A variant with `type` is written as the ASN.1 type it converts to, whose encoding may be longer
// than the inner value's own (a BIT STRING adds its unused-bits octet), so its length must come from
// that same converted value or the header would announce a length the body does not have.
TokenStream ChoiceVariant::to_value_len_tokens() const {
  const TokenStream variant = binding();
  if (attrs_.context_specific) {
    static const Template context_specific(
        "Self::#variant(#binding) => ::quarn::asn1::ContextSpecificRef {"
        "  tag_number: #tag_number, tag_mode: #tag_mode, value: #binding,"
        "}.value_len(),");
    return context_specific.expand({{"variant", {ident_}},
                                    {"binding", variant},
                                    {"tag_number", attrs_.context_specific->to_tokens()},
                                    {"tag_mode", attrs_.tag_mode.to_tokens()}});
  }
  static const Template of_value("Self::#variant(#binding) => #value.value_len(),");
  const TokenStream value = attrs_.asn1_type ? attrs_.asn1_type->encoder(variant) : variant;
  return of_value.expand({{"variant", {ident_}}, {"binding", variant}, {"value", value}});
}

TokenStream ChoiceVariant::to_tagged_tokens() const {
  static const Template arm("Self::#variant(_) => #tag,");
  return arm.expand({{"variant", {ident_}}, {"tag", tag_.to_tokens()}});
}

}  // namespace qd
