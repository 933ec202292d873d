#include "choice/variant.h"

#include "syntax/template.h"

namespace qd {
namespace {

bool is_one_field_tuple(const Variant& variant) {
  return variant.fields.style == FieldsStyle::Unnamed && variant.fields.list.size() == 1;
}

Output binding() { return ident_output("variant"); }

// `Any` or `OwnedAny`, which hold a value of any tag as read: the `other` variant's type, and under
// an implicit tag one that keeps either form.
bool names_any(const Type& type) {
  const std::optional<RuntimeType> runtime_type = RuntimeType::of(type);
  return runtime_type && runtime_type->takes_every_tag;
}

// The `other` variant has no tag: it takes the tags that the others leave.
Status check_other(const Variant& variant, const FieldAttrs& attrs, const Type& field_type) {
  if (attrs.class_number || attrs.asn1_type) {
    return error_at("the `other` variant takes every tag that no other variant has, so it has no tag of its own",
                    span_of(variant.ident));
  }
  if (!names_any(field_type)) {
    return error_at("the `other` variant holds the value as it came, so its type is `Any` or `OwnedAny`",
                    span_of(variant.ident));
  }
  return success();
}

}  // namespace

Result<TagOrPath> TagOrPath::from_variant(const Variant& variant, const Type& value_type,
                                          const std::optional<RuntimeType>& runtime_type) {
  // A runtime type's `Choice` answers for its `FixedTag` alone (`Any` too: as an alternative it
  // stands for a SEQUENCE), so comparing the tag is the same test.
  if (value_type.path) return TagOrPath(*value_type.path, runtime_type.has_value());
  return error_at("no #[asn1(type=...)] specified for enum variant", span_of(variant.ident));
}

Output TagOrPath::to_tokens() const {
  if (tag_) return tag_->to_tokens();
  static const Template fixed_tag("<#path as ::quarn::FixedTag>::TAG");
  return fixed_tag.expand({{"path", path_}});
}

Output TagOrPath::to_can_decode_tokens(const TokenStream& lifetime) const {
  static const Template can_decode("<#path as ::quarn::Choice<#lifetime>>::can_decode(tag)");
  if (any_form_) return any_form_->to_either_form_test_tokens();
  return can_decode.expand({{"path", path_}, {"lifetime", lifetime}});
}

// An `Any` under an implicit tag takes the tag in either form, and the form has no place in the
// order that the tags are for.
Output TagOrPath::to_tags_tokens(const TokenStream& lifetime) const {
  static const Template one("::quarn::Tags::One(#tag)");
  static const Template of_type("<#path as ::quarn::Choice<#lifetime>>::TAGS");
  if (any_form_) return one.expand({{"tag", Tag::InClass(TagForm::Primitive(), *any_form_).to_tokens()}});
  if (is_fixed()) return one.expand({{"tag", to_tokens()}});
  return of_type.expand({{"path", path_}, {"lifetime", lifetime}});
}

// The lookup gives a fixed tag's place among `TAGS`, where the tag is written once; a tag that is not
// fixed is tested in its arm, which keeps declaration order deciding between the alternatives.
Output TagOrPath::to_pattern_tokens(const TokenStream& lifetime, std::size_t place) const {
  static const Template guarded("_ if #can_decode");
  if (is_fixed()) return {make_literal(std::to_string(place))};
  return guarded.expand({{"can_decode", to_can_decode_tokens(lifetime)}});
}

Output TagOrPath::to_value_tag_tokens(const Output& binding) const {
  static const Template value_tag("::quarn::Tagged::tag(#binding)");
  return value_tag.expand({{"binding", binding}});
}

Result<ChoiceVariant> ChoiceVariant::new_(const Variant& variant, const TypeAttrs& type_attrs) {
  TokenTree ident = variant.ident;
  QD_TRY_ASSIGN(FieldAttrs attrs, FieldAttrs::parse(variant.attrs, type_attrs));
  if (attrs.extensible) return error_at("`extensible` is not allowed on CHOICE", span_of(ident));
  if (!is_one_field_tuple(variant)) {
    return error_at("enum variant must be a 1-element tuple struct", span_of(ident));
  }
  const Type& field_type = variant.fields.list.front().type;
  const std::optional<BoxedType> boxed = attrs.asn1_type ? std::nullopt : boxed_type(field_type);
  const Type& value_type = boxed ? boxed->inner : field_type;
  std::optional<TokenStream> box_path;
  if (boxed) box_path = boxed->box_path;
  if (attrs.other) {
    QD_TRY(check_other(variant, attrs, field_type));
    QD_TRY_ASSIGN(TagOrPath path, TagOrPath::from_variant(variant, value_type, RuntimeType::of(value_type)));
    return ChoiceVariant(std::move(ident), std::move(attrs), value_type.tokens, std::move(box_path), std::move(path),
                         std::nullopt);
  }
  if (attrs.class_number && attrs.tag_mode.kind() == TagMode::Kind::Implicit && !attrs.asn1_type &&
      names_any(value_type)) {
    const ClassNumber class_number = *attrs.class_number;
    return ChoiceVariant(std::move(ident), std::move(attrs), value_type.tokens, std::move(box_path),
                         TagOrPath::any_form(class_number), KnownTag::Of(class_number));
  }
  QD_TRY_ASSIGN(std::optional<Tag> tag, attrs.tag(value_type.tokens));
  const std::optional<RuntimeType> runtime_type = RuntimeType::of(value_type);
  std::optional<KnownTag> known_tag = attrs.known_tag(runtime_type, MemberOf::Choice);
  if (tag) {
    return ChoiceVariant(std::move(ident), std::move(attrs), value_type.tokens, std::move(box_path), TagOrPath(*tag),
                         std::move(known_tag));
  }
  QD_TRY_ASSIGN(TagOrPath path, TagOrPath::from_variant(variant, value_type, runtime_type));
  return ChoiceVariant(std::move(ident), std::move(attrs), value_type.tokens, std::move(box_path), std::move(path),
                       std::move(known_tag));
}

// A boxed value goes to the inner type's codecs as a reference to what the box holds, so that the
// inner type needs no impls for its box; only a method call on the box itself (the untagged encode
// arms) finds the content codecs that every box has.
Output ChoiceVariant::value_binding(bool method_receiver) const {
  static const Template unboxed("&**#binding");
  if (!box_path_ || method_receiver) return binding();
  return unboxed.expand({{"binding", binding()}});
}

// A required tagged alternative is read under the tag that was peeked, which the lookup or the arm's
// test has found to be its own, so that its class, number and form are not written out again.
Output ChoiceVariant::tagged_read(const Output& held_type, const Output& reader_type) const {
  static const Template typed("::quarn::asn1::#read::<#type, #reader_type>(reader, tag)?");
  static const Template inferred("::quarn::asn1::#read(reader, tag)?");
  const Output read = ident_output(attrs_.tag_mode.kind() == TagMode::Kind::Implicit ? "decode_implicit_alternative"
                                                                                     : "decode_explicit_alternative");
  const Output type = attrs_.asn1_type ? attrs_.asn1_type->type_path() : held_type;
  if (type.empty()) return inferred.expand({{"read", read}});
  return typed.expand({{"read", read}, {"type", type}, {"reader_type", reader_type}});
}

// Each arm's error names the alternative on its way out, which costs the arms that succeed nothing.
// The read's `Result` is mapped to the variant, which costs the compiler less than a `?` in `Ok`.
Output ChoiceVariant::to_decode_tokens(const TokenStream& lifetime, const Output& reader_type, const Output& type_name,
                                       std::size_t place) const {
  static const Template arm("#pattern => #read.map(Self::#variant),");
  static const Template any_tag("_");
  static const Template converted("::core::convert::TryInto::try_into(#decoder)?");
  static const Template boxed("#read.map(#box_path::new)");
  const bool named = names_read_type(inner_type_, lifetime);
  const Output held_type = named ? inner_type_ : Output();
  Output decoder = attrs_.reads_by_type() && named ? decode_by_type(inner_type_)
                   : attrs_.class_number && !attrs_.is_optional() && !attrs_.default_
                       ? tagged_read(held_type, reader_type)
                       : attrs_.decoder(inner_type_, held_type);
  if (attrs_.asn1_type) decoder = converted.expand({{"decoder", std::move(decoder)}});
  Output read = in_field_read(std::move(decoder), type_name, name_literal());
  if (box_path_ && !attrs_.asn1_type) read = boxed.expand({{"read", std::move(read)}, {"box_path", *box_path_}});
  return arm.expand({{"pattern", is_other() ? any_tag.expand({}) : tag_.to_pattern_tokens(lifetime, place)},
                     {"variant", {ident_}},
                     {"read", std::move(read)}});
}

// The `other` variant writes its value's content under the value's own tag, whatever it is; an
// `Any`'s own content codecs write it only under the SEQUENCE tag that it stands for elsewhere.
Output ChoiceVariant::to_encode_value_tokens(const Output& type_name) const {
  static const Template arm("Self::#variant(#binding) => #encode,");
  static const Template content("::quarn::Encode::encode_content(#binding, encoder)");
  Output encode = is_other()            ? content.expand({{"binding", binding()}})
                  : attrs_.class_number ? tagged_encode()
                                        : attrs_.value_encode(value_binding(true));
  return arm.expand({{"variant", {ident_}},
                     {"binding", binding()},
                     {"encode", in_field(std::move(encode), type_name, name_literal())}});
}

// Under its tag an alternative's content is its value's whole encoding (explicit) or the value's own
// content (implicit), which is what the tagged wrapper would write; the tag itself is `Tagged`'s.
Output ChoiceVariant::tagged_encode() const {
  static const Template encode("::quarn::Encode::#method(#value, encoder)");
  static const Template reference("&#value");
  const Output method = ident_output(attrs_.tag_mode.kind() == TagMode::Kind::Implicit ? "encode_content" : "encode");
  Output value = attrs_.asn1_type ? reference.expand({{"value", attrs_.asn1_type->encoder(value_binding(false))}})
                                  : value_binding(false);
  return encode.expand({{"method", method}, {"value", std::move(value)}});
}

Output ChoiceVariant::name_literal() const { return string_literal_output(ident_.text); }

// Under an implicit tag an `Any` gives the form and the tag its number, as its encode arm does.
Output ChoiceVariant::to_tagged_tokens() const {
  static const Template fixed("Self::#variant(_) => #tag,");
  static const Template of_value("Self::#variant(#binding) => #tag,");
  static const Template of_tagged_value("Self::#variant(#binding) => ::quarn::Tagged::tag(&#tagged),");
  if (tag_.is_fixed() && !is_other()) return fixed.expand({{"variant", {ident_}}, {"tag", tag_.to_tokens()}});
  if (tag_.is_any_form()) {
    return of_tagged_value.expand(
        {{"variant", {ident_}}, {"binding", binding()}, {"tagged", attrs_.encoded_value(value_binding(false))}});
  }
  return of_value.expand(
      {{"variant", {ident_}}, {"binding", binding()}, {"tag", tag_.to_value_tag_tokens(value_binding(false))}});
}

}  // namespace qd
