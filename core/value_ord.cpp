#include "value_ord.h"

#include <string>

#include "syntax/template.h"

namespace qd {
namespace {

// The field of one side, built into the field's ASN.1 type when it names one: from a borrow of
// the field, which may be owned, or from what an optional field holds. A method call on a box
// finds the encoding of what it holds by auto-deref; an `Option` of a box does not.
Output compared_value(const Template& access, const TokenTree& field, const FieldAttrs& attrs, bool boxed_option) {
  static const Template unboxed("#value.as_deref().map(::quarn::EncodeRef)");
  Output value = access.expand({{"field", {field}}});
  if (boxed_option) return unboxed.expand({{"value", std::move(value)}});
  if (!attrs.asn1_type) return value;
  return attrs.asn1_type->field_encoder(std::move(value), attrs.optional);
}

TokenTree index_literal(std::size_t index) { return make_literal(std::to_string(index) + "usize"); }

}  // namespace

Result<ValueField> ValueField::new_struct(const Field& field, const TypeAttrs& type_attrs) {
  if (!field.ident) return error_at("tuple structs are not supported", field.span());
  QD_TRY_ASSIGN(FieldAttrs attrs, FieldAttrs::parse(field.attrs, type_attrs));
  const std::optional<FieldBox> box = FieldBox::of(attrs, field.type);
  const bool boxed_option = box && box->in_option;
  return ValueField(*field.ident, std::move(attrs), false, boxed_option);
}

Result<ValueField> ValueField::new_enum(const Variant& variant, const TypeAttrs& type_attrs) {
  QD_TRY_ASSIGN(FieldAttrs attrs, FieldAttrs::parse(variant.attrs, type_attrs));
  return ValueField(variant.ident, std::move(attrs), true);
}

Output ValueField::to_tokens() const {
  static const Template statement(R"(
    match #lhs.quarn_cmp(&#rhs)? {
      ::core::cmp::Ordering::Equal => (),
      other => return ::core::result::Result::Ok(other),
    }
  )");
  static const Template arm("(Self::#variant(this), Self::#variant(other)) => this.value_cmp(other),");
  static const Template self_field("self.#field");
  static const Template other_field("other.#field");
  if (is_enum_) return arm.expand({{"variant", {ident_}}});
  return statement.expand({{"lhs", compared_value(self_field, ident_, attrs_, boxed_option_)},
                           {"rhs", compared_value(other_field, ident_, attrs_, boxed_option_)}});
}

Output ValueField::to_variant_index_tokens(std::size_t index) const {
  // A braced pattern with `..` matches unit, tuple and struct variants alike.
  static const Template arm("Self::#variant { .. } => #index,");
  return arm.expand({{"variant", {ident_}}, {"index", {index_literal(index)}}});
}

Result<DeriveValueOrd> DeriveValueOrd::new_(DeriveInput input) {
  // A struct may carry its own tag for the `Sequence` derive beside this one; the order ignores it.
  const KeyPlace place = input.kind == DataKind::Struct ? KeyPlace::Struct : KeyPlace::Enum;
  QD_TRY_ASSIGN(TypeAttrs type_attrs, TypeAttrs::parse(input.attrs, place));
  DeriveValueOrd model;
  model.generics_ = std::move(input.generics);
  switch (input.kind) {
    case DataKind::Struct:
      for (const Field& field : input.fields.list) {
        QD_TRY_ASSIGN(ValueField member, ValueField::new_struct(field, type_attrs));
        model.fields_.push_back(std::move(member));
      }
      model.input_kind_ = InputKind::Struct;
      break;
    case DataKind::Enum:
      for (const Variant& variant : input.variants) {
        QD_TRY_ASSIGN(ValueField member, ValueField::new_enum(variant, type_attrs));
        model.fields_.push_back(std::move(member));
      }
      model.input_kind_ = InputKind::Enum;
      break;
    case DataKind::Union:
      return error_at("can't derive `ValueOrd` on this type: only `enum` and `struct` types are allowed",
                      span_of(input.ident));
  }
  model.ident_ = std::move(input.ident);
  return model;
}

Output DeriveValueOrd::to_tokens() const {
  static const Template impl(R"(
    #[automatically_derived]
    impl<#impl_params> ::quarn::ValueOrd for #ident<#type_args> #where_clause {
      fn value_cmp(&self, other: &Self) -> ::quarn::Result<::core::cmp::Ordering> {
        #body
      }
    }
  )");
  Output body = input_kind_ == InputKind::Enum ? to_enum_body_tokens() : to_struct_body_tokens();
  return impl.expand({{"impl_params", generics_.impl_params()},
                      {"type_args", generics_.type_args()},
                      {"where_clause", generics_.where_clause},
                      {"ident", {ident_}},
                      {"body", std::move(body)}});
}

// The fields compare by method calls, which find the order of what a box or a reference holds by
// auto-deref; a struct without fields has none to import the order's trait for.
Output DeriveValueOrd::to_struct_body_tokens() const {
  static const Template body(R"(
    use ::quarn::QuarnOrd as _;
    #statements
    ::core::result::Result::Ok(::core::cmp::Ordering::Equal)
  )");
  static const Template equal("::core::result::Result::Ok(::core::cmp::Ordering::Equal)");
  if (fields_.empty()) return equal.expand({});
  Output statements;
  for (const ValueField& field : fields_) append(statements, field.to_tokens());
  return body.expand({{"statements", std::move(statements)}});
}

// Values of two different variants compare by the variants' declaration order: total,
// antisymmetric, `Equal` only within one variant, and it never fails. The match inside the
// closure derefs the value so that an enum without variants still has an exhaustive match. The
// arms call the trait that the impl implements, which is in scope there.
Output DeriveValueOrd::to_enum_body_tokens() const {
  static const Template body(R"(
    match (self, other) {
      #arms
      _ => {
        let variant_index = |value: &Self| -> usize {
          match *value {
            #indexes
          }
        };
        ::core::result::Result::Ok(::core::cmp::Ord::cmp(&variant_index(self), &variant_index(other)))
      }
    }
  )");
  Output arms;
  Output indexes;
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    append(arms, fields_[i].to_tokens());
    append(indexes, fields_[i].to_variant_index_tokens(i));
  }
  return body.expand({{"arms", std::move(arms)}, {"indexes", std::move(indexes)}});
}

}  // namespace qd
