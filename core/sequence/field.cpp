#include "sequence/field.h"

#include "syntax/template.h"

namespace qd {
namespace {

Output name_of(const TokenTree& ident) { return string_literal_output(ident.text); }

// `let «FIELD»: «TYPE» = «READ»;`, where `read` is an expression of the field's value whose error
// names the field. The type written out leaves the compiler less to infer; a read of a longer-lived
// value still coerces to it.
Output decode_statement(const TokenTree& ident, const Type& field_type, Output read) {
  static const Template statement("let #field: #field_type = #read;");
  return statement.expand({{"field", ident}, {"field_type", field_type.tokens}, {"read", std::move(read)}});
}

// A typed optional field outside context-specific tagging has no optional read of its own, so
// it reads an optional value of the runtime type; the `type` step then converts what is present.
Output base_decoder(const FieldAttrs& attrs, const Type& field_type, const Output& held_type) {
  if (!attrs.asn1_type || !attrs.optional || attrs.class_number) return attrs.decoder(field_type.tokens, held_type);
  static const Template optional_read("reader.decode::<::core::option::Option<#type_path>>()?");
  return optional_read.expand({{"type_path", attrs.asn1_type->type_path()}});
}

// What a value of the field is read as: what an `Option` holds, and what a box holds.
Type value_type(const Type& field_type) {
  Type held = option_argument(field_type).value_or(field_type);
  if (std::optional<BoxedType> boxed = boxed_type(held)) return std::move(boxed->inner);
  return held;
}

}  // namespace

SequenceField::SequenceField(TokenTree ident, FieldAttrs attrs, Type field_type, std::optional<FieldBox> box)
    : ident_(std::move(ident)), attrs_(std::move(attrs)), field_type_(std::move(field_type)), box_(std::move(box)) {}

Result<SequenceField> SequenceField::new_(const Field& field, const TypeAttrs& type_attrs) {
  if (!field.ident) return error_at("no name on struct field i.e. tuple structs unsupported", field.span());
  const SpanRange name = span_of(*field.ident);
  QD_TRY_ASSIGN(FieldAttrs attrs, FieldAttrs::parse(field.attrs, type_attrs));
  if (attrs.asn1_type && attrs.default_) {
    return error_at("ASN.1 `type` and `default` options cannot be combined", name);
  }
  if (attrs.default_ && attrs.optional) {
    return error_at("`optional` and `default` field qualifiers are mutually exclusive", name);
  }
  // Under a context-specific tag an `Option` would be written as a tag around nothing, and an
  // absent field could not be read; as an optional field, `None` is left out instead.
  if (attrs.class_number && !attrs.optional_given && !attrs.default_ && field.type.is_written_as_option()) {
    attrs.optional = true;
  }
  if (attrs.other && (attrs.class_number || attrs.asn1_type || attrs.optional_given || attrs.default_)) {
    return error_at(
        "the `other` field takes every component after the known ones as it is, so it has no tag, `type`, "
        "`optional` or `default`",
        name);
  }
  std::optional<FieldBox> box = FieldBox::of(attrs, field.type);
  return SequenceField(*field.ident, std::move(attrs), field.type, std::move(box));
}

std::optional<KnownTag> SequenceField::known_tag() const {
  return attrs_.known_tag(RuntimeType::of(value_type(field_type_)), MemberOf::Sequence);
}

Output SequenceField::to_decode_tokens(const Output& type_name, const TokenStream& lifetime,
                                       const Output& reader_type) const {
  static const Template typed_read("let #field = #read;");
  if (!box_ && attrs_.reads_by_type() && names_read_type(field_type_.tokens, lifetime)) {
    Output read = decode_in_field(TypedRead{field_type_.tokens, reader_type}, type_name, name_of(ident_));
    return typed_read.expand({{"field", ident_}, {"read", std::move(read)}});
  }
  if (!box_ && attrs_.reads_by_type()) {
    return decode_statement(ident_, field_type_, decode_in_field(type_name, name_of(ident_)));
  }
  LowerFieldDecoder decoder(attrs_, box_ ? box_->boxed.inner : field_type_, held_type(lifetime));
  if (box_) decoder.apply_box(*box_, attrs_);
  if (attrs_.asn1_type) decoder.apply_asn1_type(attrs_.optional);
  // A tagged field applies its default inside the tagged read.
  if (attrs_.default_ && !attrs_.class_number) decoder.apply_default(*attrs_.default_, field_type_);
  return std::move(decoder).into_tokens(ident_, field_type_, type_name);
}

// What a tag around the field holds: what a box holds, or what an optional field's `Option` holds.
// Empty where it cannot be named (see `names_read_type`), or where an optional field's type is not
// written as an `Option`.
Output SequenceField::held_type(const TokenStream& lifetime) const {
  std::optional<Type> held = box_ ? box_->boxed.inner : attrs_.optional ? option_argument(field_type_) : field_type_;
  if (!held || !names_read_type(held->tokens, lifetime)) return {};
  return std::move(held->tokens);
}

// A tagged field takes its tag in either form, as the form is the reader's to check.
std::optional<Output> SequenceField::to_takes_tag_tokens() const {
  static const Template universal("tag == #tag");
  static const Template of_type("<#type as ::quarn::Choice<'_>>::can_decode(tag)");
  if (!may_be_absent() || is_other()) return std::nullopt;
  if (attrs_.class_number) return attrs_.class_number->to_either_form_test_tokens();
  if (attrs_.asn1_type) return universal.expand({{"tag", attrs_.asn1_type->tag()}});
  const Type& value_type = box_ ? box_->boxed.inner : field_type_;
  const std::optional<Type> present = option_argument(value_type);
  return of_type.expand({{"type", present ? present->tokens : value_type.tokens}});
}

Output SequenceField::to_tags_tokens(const TokenStream& lifetime) const {
  static const Template one("::quarn::Tags::One(#tag)");
  static const Template of_type("<#type as ::quarn::Choice<#lifetime>>::TAGS");
  const Type& value_type = box_ ? box_->boxed.inner : field_type_;
  const std::optional<Type> present = option_argument(value_type);
  const Output& type = present ? present->tokens : value_type.tokens;
  if (attrs_.class_number) {
    return one.expand({{"tag", Tag::InClass(attrs_.tag_form(type), *attrs_.class_number).to_tokens()}});
  }
  if (attrs_.asn1_type) return one.expand({{"tag", Tag::Universal(*attrs_.asn1_type).to_tokens()}});
  return of_type.expand({{"type", type}, {"lifetime", lifetime}});
}

std::optional<Output> SequenceField::to_value_tag_tokens() const {
  static const Template present("::core::option::Option::Some(::quarn::Tagged::tag(&self.#field))");
  static const Template boxed("::core::option::Option::Some(::quarn::Tagged::tag(&*self.#field))");
  static const Template if_present("self.#field.as_ref().map(::quarn::Tagged::tag)");
  static const Template boxed_if_present("self.#field.as_deref().map(::quarn::Tagged::tag)");
  if (attrs_.class_number || attrs_.asn1_type) return std::nullopt;
  const TokenTree& field = ident_;
  if (box_) return (box_->in_option ? boxed_if_present : boxed).expand({{"field", field}});
  return (option_argument(field_type_) ? if_present : present).expand({{"field", field}});
}

Output SequenceField::to_other_decode_tokens(Output known, const Output& type_name) const {
  static const Template read("::quarn::asn1::Components::decode_remaining(reader, #known)?");
  return decode_statement(ident_, field_type_,
                          in_field_value(read.expand({{"known", std::move(known)}}), type_name, name_of(ident_)));
}

Output SequenceField::to_encode_in_field_tokens(const Output& type_name) const {
  return encode_in_field(to_encode_tokens(), type_name, name_of(ident_));
}

Output SequenceField::to_encode_tokens() const {
  static const Template components("::quarn::asn1::Components(&self.#field)");
  if (is_other()) return components.expand({{"field", ident_}});
  LowerFieldEncoder encoder(ident_);
  if (attrs_.asn1_type) encoder.apply_asn1_type(*attrs_.asn1_type, attrs_.optional);
  if (box_) encoder.apply_unbox(*box_, attrs_.class_number.has_value());
  if (attrs_.class_number) encoder.apply_tag(*attrs_.class_number, attrs_.tag_mode, attrs_.optional);
  if (attrs_.default_) {
    // The default's `Some` holds the field itself only when no tag wraps it, and a field of a type
    // that is not `Copy` cannot move out of `self` into it.
    if (!attrs_.class_number) encoder.apply_borrow();
    encoder.apply_default(ident_, *attrs_.default_, field_type_);
  }
  return std::move(encoder).into_tokens();
}

LowerFieldDecoder::LowerFieldDecoder(const FieldAttrs& attrs, const Type& field_type, const Output& held_type)
    : decoder_(base_decoder(attrs, field_type, held_type)) {}

void LowerFieldDecoder::apply_asn1_type(bool optional) {
  static const Template conversion("::core::convert::TryInto::try_into(#decoder)?");
  static const Template optional_conversion("#decoder.map(::core::convert::TryInto::try_into).transpose()?");
  decoder_ = (optional ? optional_conversion : conversion).expand({{"decoder", std::move(decoder_)}});
}

// An untagged `Option` is read by the `Option` of what the box holds, as a box has no `Choice`
// unless it holds a SEQUENCE; a tagged read gives that `Option` already.
void LowerFieldDecoder::apply_box(const FieldBox& box, const FieldAttrs& attrs) {
  static const Template boxed("#box_path::new(#decoder)");
  static const Template boxed_if_present("#decoder.map(#box_path::new)");
  static const Template read_option("reader.decode::<::core::option::Option<#inner>>()?");
  if (box.in_option && !attrs.class_number) decoder_ = read_option.expand({{"inner", box.boxed.inner.tokens}});
  decoder_ = (box.in_option ? boxed_if_present : boxed)
                 .expand({{"decoder", std::move(decoder_)}, {"box_path", box.boxed.box_path}});
}

void LowerFieldDecoder::apply_default(const DefaultValue& default_, const Type& field_type) {
  static const Template read_or_default(
      "reader.read_default(|reader| reader.decode::<::core::option::Option<#field_type>>(), #maker)?");
  decoder_ = read_or_default.expand({{"field_type", field_type.tokens}, {"maker", default_.maker()}});
}

Output LowerFieldDecoder::into_tokens(const TokenTree& ident, const Type& field_type, const Output& type_name) && {
  return decode_statement(ident, field_type, in_field_value(std::move(decoder_), type_name, name_of(ident)));
}

LowerFieldEncoder::LowerFieldEncoder(const TokenTree& ident) {
  static const Template own_field("self.#field");
  encoder_ = own_field.expand({{"field", ident}});
}

void LowerFieldEncoder::apply_asn1_type(const Asn1Type& asn1_type, bool optional) {
  encoder_ = asn1_type.field_encoder(std::move(encoder_), optional);
}

// The inner value is encoded, not the box: a box has an `Encode` only when it holds a SEQUENCE.
void LowerFieldEncoder::apply_unbox(const FieldBox& box, bool tagged) {
  static const Template inner("*#encoder");
  static const Template inner_if_present("#encoder.as_deref()");
  static const Template borrowed_if_present("#encoder.as_deref().map(::quarn::EncodeRef)");
  if (!box.in_option) {
    encoder_ = inner.expand({{"encoder", std::move(encoder_)}});
    return;
  }
  encoder_ = (tagged ? inner_if_present : borrowed_if_present).expand({{"encoder", std::move(encoder_)}});
  option_of_reference_ = tagged;
}

void LowerFieldEncoder::apply_borrow() {
  static const Template borrowed("::quarn::EncodeRef(&#encoder)");
  encoder_ = borrowed.expand({{"encoder", std::move(encoder_)}});
}

void LowerFieldEncoder::apply_tag(const ClassNumber& class_number, const TagMode& tag_mode, bool optional) {
  static const Template borrowed("&#encoder");
  static const Template borrowed_if_present("#encoder.as_ref()");
  if (!optional) {
    encoder_ = tagged_ref(class_number, tag_mode, borrowed.expand({{"encoder", std::move(encoder_)}}));
    return;
  }
  if (!option_of_reference_) encoder_ = borrowed_if_present.expand({{"encoder", std::move(encoder_)}});
  encoder_ = optional_tagged_ref(class_number, tag_mode, std::move(encoder_));
}

void LowerFieldEncoder::apply_default(const TokenTree& ident, const DefaultValue& default_, const Type& field_type) {
  // Compared on the field itself, so that a value equal to its default is left out of the encoding.
  static const Template unless_default(
      "{ let default_value: #field_type = #default; if &self.#field == &default_value { ::core::option::Option::None "
      "} else { "
      "::core::option::Option::Some(#encoder) } }");
  encoder_ = unless_default.expand({{"field_type", field_type.tokens},
                                    {"default", default_.value()},
                                    {"field", ident},
                                    {"encoder", std::move(encoder_)}});
}

Output LowerFieldEncoder::into_tokens() && { return std::move(encoder_); }

}  // namespace qd
