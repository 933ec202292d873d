#include "attributes.h"

#include <string>
#include <utility>

namespace qd {
namespace {

Error duplicate_error(std::string_view key, const AttrNameValue& entry) {
  return error_at("duplicate ASN.1 `" + std::string(key) + "` attribute", entry.name.span());
}

// Collects the entries of one field or variant. Every key is held as present or absent, so that a
// flag set to false still counts as given when the same key comes again.
class FieldAttrsReader {
 public:
  explicit FieldAttrsReader(const TypeAttrs& type_attrs) : type_attrs_(type_attrs) {}

  // The first key that names the entry decides; its value is read before the duplicate test.
  Status read(const AttrNameValue& entry) {
    if (auto done = read_key(entry, "context_specific", context_specific_)) return *done;
    if (auto done = read_default(entry)) return *done;
    if (auto done = read_key(entry, "extensible", extensible_)) return *done;
    if (auto done = read_key(entry, "optional", optional_)) return *done;
    if (auto done = read_key(entry, "tag_mode", tag_mode_)) return *done;
    if (auto done = read_key(entry, "type", asn1_type_)) return *done;
    if (auto done = read_key(entry, "constructed", constructed_)) return *done;
    return error_at("unknown field-level `asn1` attribute (valid options are `context_specific`, `type`)",
                    entry.name.span());
  }

  FieldAttrs finish() && {
    FieldAttrs attrs;
    attrs.asn1_type = asn1_type_;
    attrs.context_specific = context_specific_;
    attrs.default_ = std::move(default_);
    attrs.extensible = extensible_.value_or(false);
    attrs.optional = optional_.value_or(false);
    attrs.optional_given = optional_.has_value();
    attrs.tag_mode = tag_mode_.value_or(type_attrs_.tag_mode);
    attrs.constructed = constructed_.value_or(false);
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

  // The text is read only to recognise the key; the path comes from the literal itself so that
  // its tokens carry the literal's span.
  std::optional<Status> read_default(const AttrNameValue& entry) {
    Result<std::optional<std::string>> text = entry.parse_value<std::string>("default");
    if (!text.ok()) return Status(std::move(text).error());
    if (!text.value()) return std::nullopt;
    if (default_) return Status(duplicate_error("default", entry));
    Result<Path> path = parse_path_text(entry.value);
    if (!path.ok()) {
      return Status(error_at("error parsing ASN.1 `default` attribute: " + path.error().message, span_of(entry.value)));
    }
    default_ = std::move(path).value();
    return success();
  }

  const TypeAttrs& type_attrs_;
  std::optional<Asn1Type> asn1_type_;
  std::optional<TagNumber> context_specific_;
  std::optional<Path> default_;
  std::optional<bool> extensible_;
  std::optional<bool> optional_;
  std::optional<TagMode> tag_mode_;
  std::optional<bool> constructed_;
};

}  // namespace

Result<TypeAttrs> TypeAttrs::parse(const std::vector<Attribute>& attributes) {
  std::vector<AttrNameValue> entries;
  QD_TRY(AttrNameValue::from_attributes(attributes, entries));
  std::optional<TagMode> tag_mode;
  for (const AttrNameValue& entry : entries) {
    QD_TRY_ASSIGN(const std::optional<TagMode> mode, entry.parse_value<TagMode>("tag_mode"));
    if (!mode) return error_at("invalid `asn1` attribute (valid options are `tag_mode`)", entry.name.span());
    if (tag_mode) return duplicate_error("tag_mode", entry);
    tag_mode = mode;
  }
  return TypeAttrs{tag_mode.value_or(TagMode())};
}

Result<FieldAttrs> FieldAttrs::parse(const std::vector<Attribute>& attributes, const TypeAttrs& type_attrs) {
  std::vector<AttrNameValue> entries;
  QD_TRY(AttrNameValue::from_attributes(attributes, entries));
  FieldAttrsReader reader(type_attrs);
  for (const AttrNameValue& entry : entries) QD_TRY(reader.read(entry));
  return std::move(reader).finish();
}

bool FieldAttrs::is_optional() const { return optional || default_.has_value(); }

std::optional<std::string> FieldAttrs::tag_notation() const {
  if (!context_specific) return std::nullopt;
  return "[" + std::to_string(context_specific->value()) + "]";
}

// An explicit tag wraps a whole encoding, so it is constructed; an implicit tag takes the place of
// the tagged type's own and keeps its form (X.690 8.14). The types that `type` names are strings
// and times, all primitive.
TagForm FieldAttrs::tag_form(const TokenStream& value_type) const {
  if (tag_mode.kind() == TagMode::Kind::Explicit) return TagForm::Constructed();
  if (asn1_type) return TagForm::Primitive();
  return TagForm::Of(value_type);
}

Result<std::optional<Tag>> FieldAttrs::tag(const TokenStream& value_type) const {
  if (context_specific) return std::optional<Tag>(Tag::ContextSpecific(tag_form(value_type), *context_specific));
  if (tag_mode.kind() == TagMode::Kind::Implicit) {
    return error_at_call_site("implicit tagging requires a `tag_number`");
  }
  if (asn1_type) return std::optional<Tag>(Tag::Universal(*asn1_type));
  return std::optional<Tag>();
}

}  // namespace qd
