// `#[derive(ValueOrd)]`: the value ordering of a struct or enum, used to sort SET OF elements.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "attributes.h"
#include "syntax/output.h"

namespace qd {

class ValueField {
 public:
  static Result<ValueField> new_struct(const Field& field, const TypeAttrs& type_attrs);
  static Result<ValueField> new_enum(const Variant& variant, const TypeAttrs& type_attrs);
  Output to_tokens() const;
  // The arm that maps a value of this variant to its declaration index `index`.
  Output to_variant_index_tokens(std::size_t index) const;

 private:
  ValueField(TokenTree ident, FieldAttrs attrs, bool is_enum, bool boxed_option = false)
      : ident_(std::move(ident)), attrs_(std::move(attrs)), is_enum_(is_enum), boxed_option_(boxed_option) {}

  TokenTree ident_;
  FieldAttrs attrs_;
  bool is_enum_;
  bool boxed_option_;  // an `Option<Box<T>>`, compared by the encodings of what the boxes hold
};

class DeriveValueOrd {
 public:
  static Result<DeriveValueOrd> new_(DeriveInput input);
  Output to_tokens() const;

 private:
  enum class InputKind { Struct, Enum };

  Output to_struct_body_tokens() const;
  Output to_enum_body_tokens() const;

  TokenTree ident_;
  Generics generics_;
  std::vector<ValueField> fields_;
  InputKind input_kind_ = InputKind::Struct;
};

}  // namespace qd
