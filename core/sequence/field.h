// One named struct field of a `Sequence`: its checks, decode statement and encode expression.
#pragma once

#include "attributes.h"
#include "syntax/output.h"

namespace qd {

class SequenceField {
 public:
  static Result<SequenceField> new_(const Field& field, const TypeAttrs& type_attrs);
  // The decode statement, whose error names this field of the type `type_name` (a string literal).
  Output to_decode_tokens(const Output& type_name, const TokenStream& lifetime, const Output& reader_type) const;
  Output to_encode_tokens() const;
  // The field's encode expression, a `Result` whose error names this field of the type `type_name`.
  Output to_encode_in_field_tokens(const Output& type_name) const;
  const TokenTree& ident() const { return ident_; }
  const FieldAttrs& attrs() const { return attrs_; }
  const Type& field_type() const { return field_type_; }
  // The tag the field's value begins with, as the derive knows it.
  std::optional<KnownTag> known_tag() const;
  // OPTIONAL or DEFAULT in ASN.1. An untagged `Option` is too: it is read only when its tag is next.
  bool may_be_absent() const {
    return attrs_.is_optional() || (!attrs_.class_number && field_type_.is_written_as_option());
  }
  // The field that collects the components after the known ones.
  bool is_other() const { return attrs_.other; }
  // For a field that may be absent: whether it may take the value with the tag `tag`, a `bool`
  // expression.
  std::optional<Output> to_takes_tag_tokens() const;
  // The tags of the field's values, a `::quarn::Tags` constant: its own tag, its `type`'s, or the
  // tags that the `Choice` of its Rust type gives (of the value inside an `Option` or a box),
  // which for an untagged CHOICE are its alternatives'; `lifetime` is the one it decodes in.
  Output to_tags_tokens(const TokenStream& lifetime) const;
  // For an untagged field without `type`, the tag of the value it holds, an `Option<::quarn::Tag>`
  // expression that is `None` when the field is absent; nothing for the others, whose tag is fixed.
  std::optional<Output> to_value_tag_tokens() const;
  // The `other` field's decode statement; `known` tells, as a closure, the tags that the known
  // fields may take, and an error names the field of the type `type_name`.
  Output to_other_decode_tokens(Output known, const Output& type_name) const;

 private:
  SequenceField(TokenTree ident, FieldAttrs attrs, Type field_type, std::optional<FieldBox> box);
  Output held_type(const TokenStream& lifetime) const;

  TokenTree ident_;
  FieldAttrs attrs_;
  Type field_type_;
  std::optional<FieldBox> box_;
};

class LowerFieldDecoder {
 public:
  LowerFieldDecoder(const FieldAttrs& attrs, const Type& field_type, const Output& held_type);  // new
  void apply_asn1_type(bool optional);
  void apply_box(const FieldBox& box, const FieldAttrs& attrs);
  void apply_default(const DefaultValue& default_, const Type& field_type);
  Output into_tokens(const TokenTree& ident, const Type& field_type, const Output& type_name) &&;

 private:
  Output decoder_;
};

class LowerFieldEncoder {
 public:
  explicit LowerFieldEncoder(const TokenTree& ident);  // new
  void apply_asn1_type(const Asn1Type& asn1_type, bool optional);
  void apply_unbox(const FieldBox& box, bool tagged);
  void apply_tag(const ClassNumber& class_number, const TagMode& tag_mode, bool optional);
  void apply_borrow();
  void apply_default(const TokenTree& ident, const DefaultValue& default_, const Type& field_type);
  Output into_tokens() &&;

 private:
  Output encoder_;
  bool option_of_reference_ = false;  // the encoder gives an `Option<&T>` already
};

}  // namespace qd
