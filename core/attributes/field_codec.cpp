#include <algorithm>

#include "attributes.h"
#include "syntax/template.h"

namespace qd {
namespace {

// The type that the tag holds: the runtime type of a `type`, else the value's own where it is named.
Output type_params(const FieldAttrs& attrs, const Output& held_type) {
  return attrs.asn1_type ? attrs.asn1_type->type_path() : held_type;
}

// A tagged field's read: its value, or for a field that may be absent an `Option` of it, which is
// `None` when the next value has another tag. The runtime takes the value out of its tag and names
// the tag that a required field lacks, so that the output needs no closure for either. A required
// field that is not extensible takes the next value of the class, whatever its number, so that
// another number is the error that names the field's tag.
Output tagged_read(const FieldAttrs& attrs, const Output& value_type, const Output& held_type) {
  static const Template implicit_read(
      "::quarn::asn1::#wrapper::<#type_params>::decode_implicit_field(reader, #tag_number)?");
  static const Template explicit_read(
      "::quarn::asn1::#wrapper::<#type_params>::decode_explicit_field(reader, #tag_number)?");
  static const Template implicit_value(
      "::quarn::asn1::#wrapper::<#type_params>::decode_implicit_value(reader, #tag_number, #constructed)?");
  static const Template explicit_value(
      "::quarn::asn1::#wrapper::<#type_params>::decode_explicit_value(reader, #tag_number)?");
  static const Template extensible_value(
      "::quarn::asn1::#wrapper::<#type_params>::decode_explicit_field(reader, #tag_number)?.ok_or_else(|| {"
      "  ::quarn::Tag::#tag_variant { number: #tag_number, constructed: true }.value_error()"
      "})?");
  const bool implicit = attrs.tag_mode.kind() == TagMode::Kind::Implicit;
  const Template& read = attrs.is_optional() ? (implicit ? implicit_read : explicit_read)
                         : implicit          ? implicit_value
                         : attrs.extensible  ? extensible_value
                                             : explicit_value;
  return read.expand({{"wrapper", attrs.class_number->tag_class.wrapper()},
                      {"type_params", type_params(attrs, held_type)},
                      {"tag_number", attrs.class_number->number.to_tokens()},
                      {"tag_variant", attrs.class_number->tag_class.tag_variant()},
                      {"constructed", attrs.tag_form(value_type).to_tokens()}});
}

Output tagged_decoder(const FieldAttrs& attrs, const Output& value_type, const Output& held_type) {
  static const Template with_default("reader.read_default(|reader| #read, #maker)?");
  Output read = tagged_read(attrs, value_type, held_type);
  if (!attrs.default_) return read;
  // The read's `?` goes, as `read_default` takes the `Result` as it is.
  read.truncate(read.last_at());
  return with_default.expand({{"read", std::move(read)}, {"maker", attrs.default_->maker()}});
}

// Whether a `?` or a `return` comes before the byte `end` of the records, in a group or not.
bool returns_early(const Output& tokens, std::size_t end) {
  const std::string_view records = tokens.bytes().substr(0, end);
  for (std::size_t at = 0; at < records.size(); at += record::size_at(records, at)) {
    if (record::is_punct_at(records, at, '?') || record::is_ident_at(records, at, "return")) return true;
  }
  return false;
}

bool returns_early(const Output& tokens) { return returns_early(tokens, tokens.size()); }

bool is_question_mark_at(const Output& tokens, std::size_t at) {
  return at < tokens.size() && record::is_punct_at(tokens.bytes(), at, '?');
}

}  // namespace

Output in_field(Output result, const Output& type_name, const Output& field_name) {
  static const Template handed_over("::quarn::in_field(#result, #type_name, #field_name)");
  static const Template closure("::quarn::for_field(#type_name, #field_name, || #result)");
  const Template& form = returns_early(result) ? closure : handed_over;
  return form.expand({{"result", std::move(result)}, {"type_name", type_name}, {"field_name", field_name}});
}

Output in_field_read(Output value, const Output& type_name, const Output& field_name) {
  // The value is bound before it is wrapped in `Ok`, as `Ok(read?)` is what lints ask to shorten
  // where the read's error is the runtime's own.
  static const Template bound("{ let value = #value; ::core::result::Result::Ok(value) }");
  const std::size_t last = value.last_at();
  if (is_question_mark_at(value, last) && !returns_early(value, last)) {
    value.truncate(last);
    return in_field(std::move(value), type_name, field_name);
  }
  return in_field(bound.expand({{"value", std::move(value)}}), type_name, field_name);
}

Output in_field_value(Output value, const Output& type_name, const Output& field_name) {
  static const Template checked("#result?");
  return checked.expand({{"result", in_field_read(std::move(value), type_name, field_name)}});
}

bool names_read_type(const TokenStream& value_type, const TokenStream& lifetime) {
  const std::string& decoding = lifetime.back().text;
  for (auto token = value_type.begin(); token != value_type.end(); ++token) {
    if (token->is_group() && !names_read_type(token->stream, lifetime)) return false;
    if (token->is_punct('\'') && token + 1 != value_type.end() && (token + 1)->text != decoding) return false;
  }
  return true;
}

Output decode_in_field(const Output& type_name, const Output& field_name) {
  static const Template read("::quarn::decode_field(reader, #type_name, #field_name)?");
  return read.expand({{"type_name", type_name}, {"field_name", field_name}});
}

Output decode_in_field(const TypedRead& read, const Output& type_name, const Output& field_name) {
  static const Template typed("::quarn::decode_field::<#value_type, #reader_type>(reader, #type_name, #field_name)?");
  return typed.expand({{"value_type", read.value_type},
                       {"reader_type", read.reader_type},
                       {"type_name", type_name},
                       {"field_name", field_name}});
}

Output decode_by_type(const Output& value_type) {
  static const Template typed("reader.decode::<#value_type>()?");
  return typed.expand({{"value_type", value_type}});
}

Output encode_in_field(Output encoder, const Output& type_name, const Output& field_name) {
  static const Template by_reference("::quarn::encode_field(&#encoder, writer, #type_name, #field_name)");
  static const Template by_trait("::quarn::Encode::encode(&#encoder, writer)");
  if (returns_early(encoder)) {
    return in_field(by_trait.expand({{"encoder", std::move(encoder)}}), type_name, field_name);
  }
  return by_reference.expand({{"encoder", std::move(encoder)}, {"type_name", type_name}, {"field_name", field_name}});
}

Output FieldAttrs::decoder(const Output& value_type, const Output& held_type) const {
  static const Template with_default("reader.read_default(|reader| reader.decode(), #maker)?");
  static const Template plain("reader.decode()?");
  if (reads_by_type()) return plain.expand({});
  if (class_number) return tagged_decoder(*this, value_type, held_type);
  if (asn1_type) return asn1_type->decoder();
  return with_default.expand({{"maker", default_->maker()}});
}

Output FieldAttrs::encoded_value(const Output& binding) const {
  static const Template reference("&#value");
  if (!class_number) return asn1_type ? asn1_type->encoder(binding) : binding;
  const Output value = asn1_type ? reference.expand({{"value", asn1_type->encoder(binding)}}) : binding;
  return tagged_ref(*class_number, tag_mode, value);
}

Output FieldAttrs::value_encode(const Output& binding) const {
  static const Template encode_value("#value.encode_value(encoder)");
  return encode_value.expand({{"value", encoded_value(binding)}});
}

}  // namespace qd
