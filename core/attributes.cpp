#include "attributes.h"

#include <array>
#include <string>
#include <utility>

namespace qd {
namespace {

Error duplicate_error(std::string_view key, const AttrNameValue& entry) {
  return error_at("duplicate ASN.1 `" + std::string(key) + "` attribute", entry.name.span());
}

constexpr std::array<TagClass, 3> kTagClasses{TagClass(TagClass::Kind::ContextSpecific),
                                              TagClass(TagClass::Kind::Application), TagClass(TagClass::Kind::Private)};

// Nothing when the entry names no tag class; otherwise the outcome of reading its tag into `slot`.
// The same key twice is a duplicate; a second key of another class is `one_tag`.
std::optional<Status> read_tag(const AttrNameValue& entry, std::optional<ClassNumber>& slot, std::string_view one_tag) {
  for (const TagClass tag_class : kTagClasses) {
    Result<std::optional<TagNumber>> number = entry.parse_value<TagNumber>(tag_class.key());
    if (!number.ok()) return Status(std::move(number).error());
    if (!number.value()) continue;
    if (slot && slot->tag_class == tag_class) return Status(duplicate_error(tag_class.key(), entry));
    if (slot) return Status(error_at(std::string(one_tag), entry.name.span()));
    slot = ClassNumber{tag_class, *number.value()};
    return success();
  }
  return std::nullopt;
}

constexpr std::string_view kFieldOneTag = "a field takes one tag: `context_specific`, `application` or `private`";
constexpr std::string_view kTypeOneTag = "a type takes one tag: `context_specific`, `application` or `private`";

std::string_view invalid_type_key(TypeKeys keys) {
  return keys == TypeKeys::TagModeAndTag
             ? "invalid `asn1` attribute (valid options are `application`, `context_specific`, `private`, `tag_mode`)"
             : "invalid `asn1` attribute (valid options are `tag_mode`)";
}

// Collects the entries of one field or variant. Every key is held as present or absent, so that a
// flag set to false still counts as given when the same key comes again.
class FieldAttrsReader {
 public:
  explicit FieldAttrsReader(const TypeAttrs& type_attrs) : type_attrs_(type_attrs) {}

  // The first key that names the entry decides; its value is read before the duplicate test.
  Status read(const AttrNameValue& entry) {
    if (auto done = read_tag(entry, class_number_, kFieldOneTag)) return *done;
    if (auto done = read_default(entry)) return *done;
    if (auto done = read_key(entry, "extensible", extensible_)) return *done;
    if (auto done = read_key(entry, "optional", optional_)) return *done;
    if (auto done = read_key(entry, "tag_mode", tag_mode_)) {
      if (done->ok()) tag_mode_entry_ = SpanRange{entry.name.span().first, span_of(entry.value).last};
      return *done;
    }
    if (auto done = read_type(entry)) return *done;
    if (auto done = read_key(entry, "constructed", constructed_)) return *done;
    if (auto done = read_key(entry, "other", other_)) return *done;
    return error_at(
        "unknown field-level `asn1` attribute (valid options are `application`, `constructed`, `context_specific`, "
        "`default`, `extensible`, `optional`, `other`, `private`, `tag_mode`, `type`)",
        entry.name.span());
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
  // Nothing when the entry is not `key`; otherwise the outcome of reading it into `slot`.
  template <class T>
  static std::optional<Status> read_key(const AttrNameValue& entry, std::string_view key, std::optional<T>& slot) {
    Result<std::optional<T>> value = entry.parse_value<T>(key);
    if (!value.ok()) return Status(std::move(value).error());
    if (!value.value()) return std::nullopt;
    if (slot) return Status(duplicate_error(key, entry));
    slot = std::move(*value.value());
    return success();
  }

  // The text is read only to recognise the key; the value comes from the literal itself so that
  // its tokens carry the literal's span.
  std::optional<Status> read_default(const AttrNameValue& entry) {
    Result<std::optional<std::string>> text = entry.parse_value<std::string>("default");
    if (!text.ok()) return Status(std::move(text).error());
    if (!text.value()) return std::nullopt;
    if (default_) return Status(duplicate_error("default", entry));
    Result<DefaultValue> value = DefaultValue::parse(entry.value);
    if (!value.ok()) {
      return Status(error_at("error parsing ASN.1 `default` attribute: " + value.error().message +
                                 " (`default` takes the path of a function that gives the value, or `true`, "
                                 "`false` or an integer)",
                             span_of(entry.value)));
    }
    default_ = std::move(value).value();
    return success();
  }

  // A keyword that is not one gets the list of those that are, on the value.
  std::optional<Status> read_type(const AttrNameValue& entry) {
    Result<std::optional<std::string>> text = entry.parse_value<std::string>("type");
    if (!text.ok()) return Status(std::move(text).error());
    if (!text.value()) return std::nullopt;
    const std::optional<Asn1Type> type = Asn1Type::from_str(*text.value());
    if (!type) {
      return Status(error_at("unknown ASN.1 type `" + *text.value() + "` (valid types are " + Asn1Type::keywords() +
                                 "; the others, such as BOOLEAN and INTEGER, come from the Rust type itself)",
                             span_of(entry.value)));
    }
    if (asn1_type_) return Status(duplicate_error("type", entry));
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

Result<TypeAttrs> TypeAttrs::parse(const std::vector<Attribute>& attributes, TypeKeys keys) {
  std::vector<AttrNameValue> entries;
  QD_TRY(AttrNameValue::from_attributes(attributes, entries));
  std::optional<TagMode> tag_mode;
  std::optional<ClassNumber> class_number;
  for (const AttrNameValue& entry : entries) {
    QD_TRY_ASSIGN(const std::optional<TagMode> mode, entry.parse_value<TagMode>("tag_mode"));
    if (mode) {
      if (tag_mode) return duplicate_error("tag_mode", entry);
      tag_mode = mode;
      continue;
    }
    if (keys == TypeKeys::TagModeAndTag) {
      if (std::optional<Status> done = read_tag(entry, class_number, kTypeOneTag)) {
        QD_TRY(*done);
        continue;
      }
    }
    return error_at(std::string(invalid_type_key(keys)), entry.name.span());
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
TagForm FieldAttrs::tag_form(const TokenStream& value_type) const {
  if (tag_mode.kind() == TagMode::Kind::Explicit) return TagForm::Constructed();
  if (asn1_type) return TagForm::Primitive();
  return TagForm::Of(value_type);
}

Result<std::optional<Tag>> FieldAttrs::tag(const TokenStream& value_type) const {
  if (class_number) return std::optional<Tag>(Tag::InClass(tag_form(value_type), *class_number));
  if (tag_mode_entry && tag_mode.kind() == TagMode::Kind::Implicit) {
    return error_at(
        "an IMPLICIT tag_mode needs a tag on this member to apply to: `context_specific`, `application` or "
        "`private`",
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
