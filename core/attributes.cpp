#include "attributes.h"

#include <string>
#include <utility>

namespace qd {
namespace {

Error duplicate_error(AttributeKey key, const AttrNameValue& entry) {
  return error_at("duplicate ASN.1 `" + std::string(key.name()) + "` attribute", entry.name.span());
}

// Reads the number of a tag key into `slot`. The same key twice is a duplicate; a second key of
// another class fails with `one_tag` followed by the tag keys.
Status read_tag(const AttrNameValue& entry, AttributeKey key, std::optional<ClassNumber>& slot,
                std::string_view one_tag) {
  QD_TRY_ASSIGN(const TagNumber number, entry.parse_value<TagNumber>());
  const TagClass tag_class = *key.tag_class();
  if (slot && slot->tag_class == tag_class) return duplicate_error(key, entry);
  if (slot) return error_at(std::string(one_tag) + AttributeKey::tag_keys(), entry.name.span());
  slot = ClassNumber{tag_class, number};
  return success();
}

// The value of `key` into `slot`, read before the duplicate test.
template <class T>
Status read_value(const AttrNameValue& entry, AttributeKey key, std::optional<T>& slot) {
  QD_TRY_ASSIGN(T value, entry.parse_value<T>());
  if (slot) return duplicate_error(key, entry);
  slot = std::move(value);
  return success();
}

// Collects the entries of one field or variant. Every key is held as present or absent, so that a
// flag set to false still counts as given when the same key comes again.
class FieldAttrsReader {
 public:
  explicit FieldAttrsReader(const TypeAttrs& type_attrs) : type_attrs_(type_attrs) {}

  Status read(const AttrNameValue& entry) {
    const std::optional<AttributeKey> key = AttributeKey::of(entry.name);
    if (!key || !key->is_taken_at(KeyPlace::Member)) {
      return error_at("unknown field-level `asn1` attribute (valid options are " +
                          AttributeKey::valid_options(KeyPlace::Member) + ")",
                      entry.name.span());
    }
    switch (key->kind()) {
      case AttributeKey::Kind::Default: return read_default(entry, *key);
      case AttributeKey::Kind::Extensible: return read_value(entry, *key, extensible_);
      case AttributeKey::Kind::Optional: return read_value(entry, *key, optional_);
      case AttributeKey::Kind::TagMode: return read_tag_mode(entry, *key);
      case AttributeKey::Kind::Type: return read_type(entry, *key);
      case AttributeKey::Kind::Constructed: return read_value(entry, *key, constructed_);
      case AttributeKey::Kind::Other: return read_value(entry, *key, other_);
      case AttributeKey::Kind::ContextSpecific:
      case AttributeKey::Kind::Application:
      case AttributeKey::Kind::Private:
      case AttributeKey::Kind::Universal: break;
    }
    return read_tag(entry, *key, class_number_, "a field takes one tag: ");
  }

  FieldAttrs finish() && {
    FieldAttrs attrs;
    attrs.asn1_type = asn1_type_;
    attrs.class_number = class_number_;
    attrs.default_ = std::move(default_);
    attrs.extensible = extensible_.value_or(false);
    attrs.optional = optional_.value_or(false);
    attrs.optional_given = optional_.has_value();
    attrs.tag_mode = tag_mode_.value_or(type_attrs_.tag_mode);
    attrs.tag_mode_entry = tag_mode_entry_;
    attrs.constructed = constructed_.value_or(false);
    attrs.other = other_.value_or(false);
    return attrs;
  }

 private:
  // The text is read only for its own error; the value comes from the literal itself so that its
  // tokens carry the literal's span.
  Status read_default(const AttrNameValue& entry, AttributeKey key) {
    QD_TRY(entry.parse_value<std::string>());
    if (default_) return duplicate_error(key, entry);
    Result<DefaultValue> value = DefaultValue::parse(entry.value);
    if (!value.ok()) {
      return error_at("error parsing ASN.1 `default` attribute: " + value.error().message +
                          " (`default` takes the path of a function that gives the value, or `true`, "
                          "`false` or an integer)",
                      span_of(entry.value));
    }
    default_ = std::move(value).value();
    return success();
  }

  // The member's own mode, kept with the place of its entry for the message on an implicit mode
  // without a tag.
  Status read_tag_mode(const AttrNameValue& entry, AttributeKey key) {
    QD_TRY(read_value(entry, key, tag_mode_));
    tag_mode_entry_ = SpanRange{entry.name.span().first, span_of(entry.value).last};
    return success();
  }

  // A keyword that is not one gets the list of those that are, on the value.
  Status read_type(const AttrNameValue& entry, AttributeKey key) {
    QD_TRY_ASSIGN(const std::string text, entry.parse_value<std::string>());
    const std::optional<Asn1Type> type = Asn1Type::from_str(text);
    if (!type) {
      return error_at("unknown ASN.1 type `" + text + "` (valid types are " + Asn1Type::keywords() +
                          "; the others, such as BOOLEAN and INTEGER, come from the Rust type itself)",
                      span_of(entry.value));
    }
    if (asn1_type_) return duplicate_error(key, entry);
    asn1_type_ = type;
    return success();
  }

  const TypeAttrs& type_attrs_;
  std::optional<Asn1Type> asn1_type_;
  std::optional<ClassNumber> class_number_;
  std::optional<DefaultValue> default_;
  std::optional<bool> extensible_;
  std::optional<bool> optional_;
  std::optional<TagMode> tag_mode_;
  std::optional<SpanRange> tag_mode_entry_;
  std::optional<bool> constructed_;
  std::optional<bool> other_;
};

}  // namespace

Result<TypeAttrs> TypeAttrs::parse(const std::vector<Attribute>& attributes, KeyPlace place) {
  std::vector<AttrNameValue> entries;
  QD_TRY(AttrNameValue::from_attributes(attributes, entries));
  std::optional<TagMode> tag_mode;
  std::optional<ClassNumber> class_number;
  for (const AttrNameValue& entry : entries) {
    const std::optional<AttributeKey> key = AttributeKey::of(entry.name);
    if (key && key->is_taken_at(place) && key->tag_class()) {
      QD_TRY(read_tag(entry, *key, class_number, "a type takes one tag: "));
    } else if (key && key->is_taken_at(place) && key->kind() == AttributeKey::Kind::TagMode) {
      QD_TRY(read_value(entry, *key, tag_mode));
    } else {
      return error_at("invalid `asn1` attribute (valid options are " + AttributeKey::valid_options(place) + ")",
                      entry.name.span());
    }
  }
  return TypeAttrs{tag_mode.value_or(TagMode()), class_number};
}

Result<FieldAttrs> FieldAttrs::parse(const std::vector<Attribute>& attributes, const TypeAttrs& type_attrs) {
  std::vector<AttrNameValue> entries;
  QD_TRY(AttrNameValue::from_attributes(attributes, entries));
  FieldAttrsReader reader(type_attrs);
  for (const AttrNameValue& entry : entries) QD_TRY(reader.read(entry));
  return std::move(reader).finish();
}

bool FieldAttrs::is_optional() const { return optional || default_.has_value(); }

// An explicit tag wraps a whole encoding, so it is constructed; an implicit tag takes the place of
// the tagged type's own and keeps its form (X.690 8.14). The types that `type` names are strings
// and times, all primitive.
TagForm FieldAttrs::tag_form(const Output& value_type) const {
  if (tag_mode.kind() == TagMode::Kind::Explicit) return TagForm::Constructed();
  if (asn1_type) return TagForm::Primitive();
  return TagForm::Of(value_type);
}

Result<std::optional<Tag>> FieldAttrs::tag(const Output& value_type) const {
  if (class_number) return std::optional<Tag>(Tag::InClass(tag_form(value_type), *class_number));
  if (tag_mode_entry && tag_mode.kind() == TagMode::Kind::Implicit) {
    return error_at("an IMPLICIT tag_mode needs a tag on this member to apply to: " + AttributeKey::tag_keys(),
                    *tag_mode_entry);
  }
  if (asn1_type) return std::optional<Tag>(Tag::Universal(*asn1_type));
  return std::optional<Tag>();
}

std::optional<KnownTag> FieldAttrs::known_tag(const std::optional<RuntimeType>& runtime_type,
                                              MemberOf member_of) const {
  if (class_number) return KnownTag::Of(*class_number);
  if (asn1_type) return KnownTag::Of(asn1_type->universal_tag());
  if (!runtime_type) return std::nullopt;
  if (runtime_type->takes_every_tag && member_of == MemberOf::Sequence) return KnownTag::Every();
  return KnownTag::Of(runtime_type->tag);
}

}  // namespace qd
