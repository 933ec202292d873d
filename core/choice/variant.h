// One variant of a `Choice`: its checks, its tag, and its four match arms.
#pragma once

#include <optional>

#include "attributes.h"

namespace qd {

// How a variant's tag is written: a tag from its attributes, or its inner type's `FixedTag`.
class TagOrPath {
 public:
  explicit TagOrPath(Tag tag) : tag_(tag) {}
  explicit TagOrPath(TokenStream path) : path_(std::move(path)) {}
  static Result<TagOrPath> from_variant(const Variant& variant);

  TokenStream to_tokens() const;

 private:
  std::optional<Tag> tag_;
  TokenStream path_;
};

class ChoiceVariant {
 public:
  static Result<ChoiceVariant> new_(const Variant& variant, const TypeAttrs& type_attrs);

  const TokenTree& ident() const { return ident_; }
  const FieldAttrs& attrs() const { return attrs_; }
  const TagOrPath& tag() const { return tag_; }
  TokenStream to_decode_tokens() const;
  TokenStream to_encode_value_tokens() const;
  TokenStream to_value_len_tokens() const;
  TokenStream to_tagged_tokens() const;

 private:
  ChoiceVariant(TokenTree ident, FieldAttrs attrs, TokenStream inner_type, TagOrPath tag)
      : ident_(std::move(ident)), attrs_(std::move(attrs)), inner_type_(std::move(inner_type)), tag_(std::move(tag)) {}

  TokenTree ident_;
  FieldAttrs attrs_;
  TokenStream inner_type_;  // the type of the one field, as written
  TagOrPath tag_;
};

}  // namespace qd
