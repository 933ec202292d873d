#include <algorithm>

#include "attributes.h"
#include "syntax/template.h"

namespace qd {
namespace {

TokenStream type_params(const FieldAttrs& attrs) {
  return attrs.asn1_type ? attrs.asn1_type->type_path() : TokenStream();
}

// An optional tagged field's value: absent when the field is not there, or, in the match form, when
// the one value read carries another tag number. The runtime takes the value out of its tag, so that
// the output needs no closure for it.
TokenStream tagged_read(const FieldAttrs& attrs, const TokenStream& tag_number) {
  static const Template implicit_read(
      "::quarn::asn1::#wrapper::<#type_params>::decode_implicit_field(reader, #tag_number)?");
  static const Template explicit_read(
      "::quarn::asn1::#wrapper::<#type_params>::decode_explicit_field(reader, #tag_number)?");
  static const Template explicit_match(
      "match ::quarn::asn1::#wrapper::<#type_params>::decode(reader)? {"
      "  field if field.tag_number == #tag_number => ::core::option::Option::Some(field.value),"
      "  _ => ::core::option::Option::None"
      "}");
  const TokenStream params = type_params(attrs);
  const Template& read = attrs.tag_mode.kind() == TagMode::Kind::Implicit ? implicit_read
                         : attrs.extensible || attrs.is_optional()        ? explicit_read
                                                                          : explicit_match;
  return read.expand(
      {{"wrapper", attrs.class_number->tag_class.wrapper()}, {"type_params", params}, {"tag_number", tag_number}});
}

TokenStream tagged_decoder(const FieldAttrs& attrs, const TokenStream& value_type) {
  static const Template with_default("reader.read_default(|reader| ::core::result::Result::Ok(#read), #maker)?");
  // A read that ends in `?` hands over its `Result` as it is, as `Ok(read?)` is what lints ask to
  // shorten.
  static const Template with_default_result("reader.read_default(|reader| #read, #maker)?");
  static const Template required_value(
      "#read.ok_or_else(|| {"
      "  ::quarn::Tag::#tag_variant { number: #tag_number, constructed: #constructed }.value_error()"
      "})?");
  const TokenStream tag_number = attrs.class_number->number.to_tokens();
  TokenStream read = tagged_read(attrs, tag_number);
  if (attrs.default_) {
    const bool hands_over_result = read.back().is_punct('?');
    if (hands_over_result) read.pop_back();
    return (hands_over_result ? with_default_result : with_default)
        .expand({{"read", std::move(read)}, {"maker", attrs.default_->maker()}});
  }
  if (attrs.optional) return read;
  return required_value.expand({{"read", std::move(read)},
                                {"tag_variant", attrs.class_number->tag_class.tag_variant()},
                                {"tag_number", tag_number},
                                {"constructed", attrs.tag_form(value_type).to_tokens()}});
}

bool returns_early(TokenStream::const_iterator begin, TokenStream::const_iterator end) {
  return std::any_of(begin, end, [](const TokenTree& token) {
    return token.is_punct('?') || token.is_ident("return") ||
           (token.is_group() && returns_early(token.stream.begin(), token.stream.end()));
  });
}

bool returns_early(const TokenStream& tokens) { return returns_early(tokens.begin(), tokens.end()); }

}  // namespace

TokenStream in_field(TokenStream result, const TokenStream& type_name, const TokenStream& field_name) {
  static const Template handed_over("::quarn::in_field(#result, #type_name, #field_name)");
  static const Template closure("::quarn::for_field(#type_name, #field_name, || #result)");
  const Template& form = returns_early(result) ? closure : handed_over;
  return form.expand({{"result", std::move(result)}, {"type_name", type_name}, {"field_name", field_name}});
}

TokenStream in_field_value(TokenStream value, const TokenStream& type_name, const TokenStream& field_name) {
  // The value is bound before it is wrapped in `Ok`, as `Ok(read?)` is what lints ask to shorten
  // where the read's error is the runtime's own.
  static const Template bound("{ let value = #value; ::core::result::Result::Ok(value) }");
  static const Template checked("#result?");
  if (!value.empty() && value.back().is_punct('?') && !returns_early(value.begin(), value.end() - 1)) {
    value.pop_back();
    return checked.expand({{"result", in_field(std::move(value), type_name, field_name)}});
  }
  return checked.expand({{"result", in_field(bound.expand({{"value", std::move(value)}}), type_name, field_name)}});
}

TokenStream decode_in_field(const TokenStream& type_name, const TokenStream& field_name) {
  static const Template read("::quarn::decode_field(reader, #type_name, #field_name)?");
  return read.expand({{"type_name", type_name}, {"field_name", field_name}});
}

TokenStream encode_in_field(TokenStream encoder, const TokenStream& type_name, const TokenStream& field_name) {
  static const Template by_reference("::quarn::encode_field(&#encoder, writer, #type_name, #field_name)");
  static const Template method("#encoder.encode(writer)");
  if (returns_early(encoder)) return in_field(method.expand({{"encoder", std::move(encoder)}}), type_name, field_name);
  return by_reference.expand({{"encoder", std::move(encoder)}, {"type_name", type_name}, {"field_name", field_name}});
}

TokenStream FieldAttrs::decoder(const TokenStream& value_type) const {
  static const Template with_default(
      "reader.read_default(|reader| ::core::option::Option::<>::decode(reader), #maker)?");
  static const Template plain("reader.decode()?");
  if (reads_by_type()) return plain.expand({});
  if (class_number) return tagged_decoder(*this, value_type);
  if (asn1_type) return asn1_type->decoder();
  return with_default.expand({{"maker", default_->maker()}});
}

TokenStream FieldAttrs::encoded_value(const TokenStream& binding) const {
  static const Template reference("&#value");
  if (!class_number) return asn1_type ? asn1_type->encoder(binding) : binding;
  const TokenStream value = asn1_type ? reference.expand({{"value", asn1_type->encoder(binding)}}) : binding;
  return tagged_ref(*class_number, tag_mode, value);
}

TokenStream FieldAttrs::value_encode(const TokenStream& binding) const {
  static const Template encode_value("#value.encode_value(encoder)");
  return encode_value.expand({{"value", encoded_value(binding)}});
}

}  // namespace qd
