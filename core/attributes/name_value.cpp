/*
 * Collects the `name = "value"` entries of all `asn1` attributes into one flat list, in source
 * order: `from_attributes` picks the attributes, `parse_attribute` splits the parenthesised
 * arguments at commas, and `parse` reads one entry. Whether a name is known or given twice is not
 * checked here.
 */
#include <utility>

#include "attributes.h"

namespace qd {
namespace {

// `type` is a keyword, so no path parse takes it; as an entry name it stands for the key `type`.
std::optional<Path> consume_type_keyword(Cursor& cursor) {
  std::optional<TokenTree> keyword = consume_keyword(cursor, "type");
  if (!keyword) return std::nullopt;
  Path path;
  path.tokens = {*keyword};
  path.segments = {PathSegment{*keyword, {}}};
  return path;
}

Result<Path> parse_entry_name(Cursor& cursor) {
  const std::size_t start = cursor.position();
  Result<Path> path = parse_path(cursor);
  if (path.ok()) return path;
  // The failed path parse may have moved the cursor, so it goes back before the keyword is tried.
  // If that fails too, the path's own error is the one returned.
  cursor.reset(start);
  if (std::optional<Path> keyword = consume_type_keyword(cursor)) return std::move(*keyword);
  return path;
}

}  // namespace

Result<AttrNameValue> AttrNameValue::parse(Cursor& cursor) {
  QD_TRY_ASSIGN(Path name, parse_entry_name(cursor));
  QD_TRY(parse_punct(cursor, '='));
  QD_TRY_ASSIGN(TokenTree value, parse_string_literal(cursor));
  return AttrNameValue{std::move(name), std::move(value)};
}

Result<std::vector<AttrNameValue>> AttrNameValue::parse_attribute(const Attribute& attribute) {
  if (attribute.style != Attribute::Style::List) {
    return error_at("expected attribute arguments in parentheses: #[asn1(...)]", attribute.path.span());
  }
  Cursor cursor(attribute.arguments, attribute.arguments_end);
  return parse_comma_separated<AttrNameValue>(cursor, parse);
}

Status AttrNameValue::from_attributes(const std::vector<Attribute>& attributes, std::vector<AttrNameValue>& entries) {
  for (const Attribute& attribute : attributes) {
    if (!attribute.path.is_ident("asn1")) continue;
    Result<std::vector<AttrNameValue>> parsed = parse_attribute(attribute);
    // Only the message is kept: the error is placed on the whole attribute instead of the token
    // that failed. Entries of earlier attributes stay in `entries`.
    if (!parsed.ok()) return error_at(std::move(parsed).error().message, attribute.span());
    for (AttrNameValue& entry : parsed.value()) entries.push_back(std::move(entry));
  }
  return success();
}

}  // namespace qd
