// One variant of a `Choice`: its checks, its tag, and its four match arms.
#pragma once

#include <optional>

#include "attributes.h"
#include "syntax/output.h"

namespace qd {

// How a variant's tag is written in the output: from its attributes, or from its inner type. A type
// that the runtime gives one tag is asked for its `FixedTag`; any other type (a nested CHOICE, the
// user's own SEQUENCE, a type parameter) is asked through its `Choice` whether a tag is one of its
// own, which every fixed-tag type answers too.
class TagOrPath {
 public:
  explicit TagOrPath(Tag tag) : tag_(tag) {}
  TagOrPath(Output path, bool fixed_tag) : path_(std::move(path)), fixed_tag_(fixed_tag) {}
  // An `Any` under an implicit tag: the tag's number is known, its form is the value's.
  static TagOrPath any_form(ClassNumber class_number) { return TagOrPath(class_number); }
  static Result<TagOrPath> from_variant(const Variant& variant, const Type& value_type,
                                        const std::optional<RuntimeType>& runtime_type);

  // The tag is one expression, from the attributes or the inner type's `FixedTag`.
  bool is_fixed() const { return tag_ || fixed_tag_; }
  bool is_any_form() const { return any_form_.has_value(); }
  // That expression; for a fixed tag only.
  Output to_tokens() const;
  // `<«PATH» as ::quarn::Choice<«LT»>>::can_decode(tag)`, or the test of class and number for a
  // tag of either form; for a tag that is not fixed only.
  Output to_can_decode_tokens(const TokenStream& lifetime) const;
  // What the decode arm matches the place that `Tags::alternative` gives with: `place`, the
  // alternative's own among `TAGS`, where the tag is fixed, else any place guarded by the test of
  // the peeked `tag`.
  Output to_pattern_tokens(const TokenStream& lifetime, std::size_t place) const;
  // The tags of the variant's values, a `::quarn::Tags` constant: its one tag, or those that its
  // inner type's `Choice` gives.
  Output to_tags_tokens(const TokenStream& lifetime) const;
  // The tag of the inner value named by `binding`, for a tag that is not fixed.
  Output to_value_tag_tokens(const Output& binding) const;

 private:
  explicit TagOrPath(ClassNumber class_number) : any_form_(class_number) {}

  std::optional<Tag> tag_;
  Output path_;
  bool fixed_tag_ = false;
  std::optional<ClassNumber> any_form_;
};

class ChoiceVariant {
 public:
  static Result<ChoiceVariant> new_(const Variant& variant, const TypeAttrs& type_attrs);

  const TokenTree& ident() const { return ident_; }
  const FieldAttrs& attrs() const { return attrs_; }
  const TagOrPath& tag() const { return tag_; }
  // The tag as the derive knows it, for the test that no two alternatives share one.
  const std::optional<KnownTag>& known_tag() const { return known_tag_; }
  // The variant that takes every value whose tag no other variant has, as an `Any`.
  bool is_other() const { return attrs_.other; }
  // The arms of the decoder and of the content encoder, whose errors name this alternative of the
  // type `type_name` (a string literal). The decode arm is that of the variant's `place` among
  // the tags; for the `other` variant it ends the match, taking every tag left.
  Output to_decode_tokens(const TokenStream& lifetime, const Output& reader_type, const Output& type_name,
                          std::size_t place) const;
  Output to_encode_value_tokens(const Output& type_name) const;
  Output to_tagged_tokens() const;

 private:
  ChoiceVariant(TokenTree ident, FieldAttrs attrs, TokenStream inner_type, std::optional<TokenStream> box_path,
                TagOrPath tag, std::optional<KnownTag> known_tag)
      : ident_(std::move(ident)),
        attrs_(std::move(attrs)),
        inner_type_(std::move(inner_type)),
        box_path_(std::move(box_path)),
        tag_(std::move(tag)),
        known_tag_(std::move(known_tag)) {}

  // The content encode of a tagged alternative.
  Output tagged_encode() const;
  // The read of a required tagged alternative, typed by `held_type` where that is not empty.
  Output tagged_read(const Output& held_type, const Output& reader_type) const;
  // The bound value as the inner type's codecs take it, as an argument or as the receiver of a
  // method call.
  Output value_binding(bool method_receiver) const;
  // The variant's name as a string literal, for the path of an error.
  Output name_literal() const;

  TokenTree ident_;
  FieldAttrs attrs_;
  TokenStream inner_type_;               // the type of the one field as written, or what its box holds
  std::optional<TokenStream> box_path_;  // for a field written as a box: the box's path
  TagOrPath tag_;
  std::optional<KnownTag> known_tag_;
};

}  // namespace qd
