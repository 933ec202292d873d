/*
 * Turns the string literal of one entry into a typed value: the literal's text is taken out first,
 * then the `value_from_str` chosen by the type reads it, and a failure of either step gives the
 * same error.
 */
#include <string>
#include <utility>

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

// Only the exact spellings count: `True` or an empty text gives nothing, and so the parse error.
template <>
std::optional<bool> value_from_str<bool>(std::string_view text) {
  if (text == "true") return true;
  if (text == "false") return false;
  return std::nullopt;
}

}  // namespace

template <class T>
Result<T> AttrNameValue::parse_value() const {
  const std::optional<std::string> text = string_literal_value(value.text);
  std::optional<T> parsed = text ? value_from_str<T>(*text) : std::nullopt;
  if (!parsed) return error_at("error parsing attribute", name.span());
  return std::move(*parsed);
}

// The template's body is visible in this file alone, so each further value type needs its own
// instantiation here to link.
template Result<TagMode> AttrNameValue::parse_value<TagMode>() const;
template Result<TagNumber> AttrNameValue::parse_value<TagNumber>() const;
template Result<std::string> AttrNameValue::parse_value<std::string>() const;
template Result<bool> AttrNameValue::parse_value<bool>() const;

}  // namespace qd
