#include <string>

#include "attributes.h"
#include "syntax/literal.h"

namespace qd {
namespace {

template <class T>
std::optional<T> value_from_str(std::string_view text) {
  return T::from_str(text);
}

template <>
std::optional<std::string> value_from_str<std::string>(std::string_view text) {
  return std::string(text);
}

template <>
std::optional<bool> value_from_str<bool>(std::string_view text) {
  if (text == "true") return true;
  if (text == "false") return false;
  return std::nullopt;
}

}  // namespace

template <class T>
Result<std::optional<T>> AttrNameValue::parse_value(std::string_view key) const {
  if (!name.is_ident(key)) return std::optional<T>();
  const std::optional<std::string> text = string_literal_value(value.text);
  std::optional<T> parsed = text ? value_from_str<T>(*text) : std::nullopt;
  if (!parsed) return error_at("error parsing attribute", name.span());
  return parsed;
}

template Result<std::optional<TagMode>> AttrNameValue::parse_value<TagMode>(std::string_view) const;
template Result<std::optional<TagNumber>> AttrNameValue::parse_value<TagNumber>(std::string_view) const;
template Result<std::optional<std::string>> AttrNameValue::parse_value<std::string>(std::string_view) const;
template Result<std::optional<bool>> AttrNameValue::parse_value<bool>(std::string_view) const;

}  // namespace qd
