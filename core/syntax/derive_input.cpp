/*
 * Turns the tokens of a Rust `struct`, `enum` or `union` item into a DeriveInput, and answers
 * questions about the result: how a type is spelled and how its generics are written in an impl.
 * Parsing is recursive descent: parse_derive_input moves one Cursor through attributes,
 * visibility, keyword, name and generics, then parse_body picks the reader for the kind. Fields,
 * variants and attribute contents are read through a Cursor over their own group. Types, bounds
 * and discriminants are not built into trees; their end is found and their tokens are kept as
 * written, so the skipping helpers decide how an item is split.
 */
#include "syntax/derive_input.h"

#include <string_view>
#include <utility>

#include "syntax/literal.h"

namespace qd {
namespace {

// The size test comes first because `text[0]` is read next.
bool is_punct_among(const TokenTree& token, std::string_view chars) {
  return token.kind == TokenKind::Punct && token.text.size() == 1 &&
         chars.find(token.text[0]) != std::string_view::npos;
}

Status skip_to_any_of(Cursor& cursor, std::string_view stops) {
  return skip_nested(cursor, [stops](const TokenTree& t) { return is_punct_among(t, stops); });
}

// The rest of an operator that begins with `token`: `<<` and `>>` are one operator (then `<<=`,
// `>>=`), so their second bracket is not read as one that opens or closes.
void consume_operator_rest(Cursor& cursor, const TokenTree& token) {
  // Joint spacing tells `<<` from two separate brackets such as `< <`. The `=` of `<<=` is left
  // for the caller's loop, where it counts as one more operator token.
  const bool doubled = (token.is_punct('<') || token.is_punct('>')) && token.spacing == Spacing::Joint &&
                       cursor.peek() != nullptr && cursor.peek()->is_punct(token.text[0]);
  if (doubled) cursor.next();
}

// The type after `as`, whose `<` opens its generic arguments as in any other path.
Status skip_cast_type(Cursor& cursor) {
  // A qualified type such as `<T as Trait>::Out`: the bracketed part is skipped first, and the
  // path after `::` is read below. Without a `::` the type ends at the closing bracket.
  if (cursor.peek() != nullptr && cursor.peek()->is_punct('<')) {
    QD_TRY(skip_angle_bracketed(cursor));
    if (!consume_path_separator(cursor)) return success();
  }
  // A failed parse_path may have moved the cursor, so it is put back. The tokens of a type that is
  // not a path are then read by the loop in skip_expression, and the failure is not an error here.
  const std::size_t start = cursor.position();
  if (!parse_path(cursor).ok()) cursor.reset(start);
  return success();
}

// An expression up to the next comma at its own level. The commas of `::<A, B>` and of a
// qualified path `<T as Trait>` belong to the expression: a `<` is an angle bracket after `::`,
// after `as`, or where an operand is due (at the start, after an operator), and an operator after
// an operand (`<`, `<=`, `<<`, `<<=`).
Status skip_expression(Cursor& cursor) {
  // Tells the two meanings of `<` apart. In `1 << 4, B` the literal clears it, so the first `<` is
  // an operator and takes the second with it; the flag is set again, `4` clears it, and the loop
  // stops at the comma. Were the second `<` left in place, it would stand where an operand is due
  // and be skipped as an opening bracket.
  bool operand_due = true;
  while (!cursor.at_end() && !cursor.peek()->is_punct(',')) {
    // Has to be tested before the general branch, which would take the colons as operators and set
    // operand_due.
    if (consume_path_separator(cursor)) {
      if (cursor.peek() != nullptr && cursor.peek()->is_punct('<')) QD_TRY(skip_angle_bracketed(cursor));
      operand_due = false;
    } else if (operand_due && cursor.peek()->is_punct('<')) {
      QD_TRY(skip_angle_bracketed(cursor));
      operand_due = false;
    } else if (consume_keyword(cursor, "as")) {
      QD_TRY(skip_cast_type(cursor));
      operand_due = false;
    } else {
      const TokenTree& token = cursor.next();
      if (token.kind == TokenKind::Punct) consume_operator_rest(cursor, token);
      // `?` is a postfix operator: the operand before it is complete, so in `a? < b` the `<` is
      // still a comparison. A delimited group is a single token here and counts as an operand, so
      // commas inside it do not end the expression.
      operand_due = token.kind == TokenKind::Punct && !token.is_punct('?');
    }
  }
  return success();
}

// Attribute paths are mod-style and take any identifier, keywords too (`#[unsafe(...)]`).
Result<Path> parse_attribute_path(Cursor& cursor) {
  // Segments get empty arguments, since generic arguments are not read here. The loop asks for an
  // identifier after each `::`, so a trailing `::` is an error. `path.tokens` includes a leading
  // `::`.
  const std::size_t start = cursor.position();
  Path path;
  path.leading_colon = consume_path_separator(cursor);
  do {
    if (cursor.peek() == nullptr || !cursor.peek()->is_ident()) return expected(cursor, "identifier");
    path.segments.push_back(PathSegment{cursor.next(), {}});
  } while (consume_path_separator(cursor));
  path.tokens = cursor.since(start);
  return path;
}

// What follows the path inside `#[...]`: nothing, `= tokens`, or one delimited group.
Status parse_attribute_arguments(Cursor& cursor, Attribute& attribute) {
  // The three branches set the style; input that fits none of them sets nothing and is rejected by
  // the check at the end.
  if (cursor.at_end()) {
    attribute.style = Attribute::Style::Word;
  } else if (consume_punct(cursor, '=')) {
    if (cursor.at_end()) return expected(cursor, "an expression");
    // Taken after the `=` is consumed, so the arguments hold the value alone. At least one token
    // is certain because of the test above.
    const std::size_t start = cursor.position();
    while (!cursor.at_end()) cursor.next();
    attribute.style = Attribute::Style::NameValue;
    // An invisible group is not a delimiter the user wrote, so it does not make a list.
    attribute.arguments = cursor.since(start);
  } else if (cursor.peek()->is_group() && !cursor.peek()->is_group(Delimiter::None)) {
    const TokenTree& group = cursor.next();
    attribute.style = Attribute::Style::List;
    attribute.arguments = group.stream;
    attribute.arguments_end = group.close;
  }
  // Catches both an unknown form, as in `#[a b]`, and tokens left after a complete list, as in
  // `#[a(b) c]`.
  if (!cursor.at_end()) return cursor.error_here("unexpected token");
  return success();
}

// Needs both tokens: `#` followed directly by a bracket group. An inner attribute `#![...]` has
// `!` in between and does not match.
bool at_outer_attribute(const Cursor& cursor) {
  return cursor.peek() != nullptr && cursor.peek()->is_punct('#') && cursor.peek(1) != nullptr &&
         cursor.peek(1)->is_group(Delimiter::Bracket);
}

// Consumes attributes as long as they follow one another and returns an empty list when there are
// none, so callers can call it without looking ahead.
Result<std::vector<Attribute>> parse_outer_attributes(Cursor& cursor) {
  std::vector<Attribute> attrs;
  while (at_outer_attribute(cursor)) {
    const std::size_t start = cursor.position();
    cursor.next();
    const TokenTree& brackets = cursor.next();
    // A `$m:meta` of macro_rules arrives as one invisible group inside the brackets.
    Cursor inside(look_through_invisible(brackets.stream), brackets.close);
    Attribute attribute;
    QD_TRY_ASSIGN(attribute.path, parse_attribute_path(inside));
    QD_TRY(parse_attribute_arguments(inside, attribute));
    // Measured on the outer cursor, so the place covers the `#` and the brackets, not just the
    // contents.
    attribute.place = cursor.span_since(start);
    attrs.push_back(std::move(attribute));
  }
  return attrs;
}

// `(crate)`, `(self)`, `(super)` or `(in path)` after `pub`; any other group is not a visibility.
bool is_restriction(const TokenTree& group) {
  // Matters in tuple structs, where the group after `pub` may be the field's type. In `pub
  // (crate::A, B)` the group has more than one token and does not begin with `in`, so it is left
  // for parse_type.
  if (!group.is_group(Delimiter::Parenthesis) || group.stream.empty()) return false;
  const TokenTree& first = group.stream[0];
  if (group.stream.size() == 1) return first.is_ident("crate") || first.is_ident("self") || first.is_ident("super");
  return first.is_ident("in");
}

// An empty stream means that no `pub` was written; nothing is consumed then.
TokenStream parse_visibility(Cursor& cursor) {
  const std::size_t start = cursor.position();
  if (!consume_keyword(cursor, "pub")) return {};
  if (cursor.peek() != nullptr && is_restriction(*cursor.peek())) cursor.next();
  return cursor.since(start);
}

// The path of a path type `a::B<C>` or a qualified one `<T as Trait>::X`, seen through invisible groups.
std::optional<TokenStream> path_of_type(const TokenStream& tokens) {
  // Gives nothing for a type that is not wholly a path, such as `&'a T` or `[u8; 4]`. For a
  // qualified type the returned tokens keep the `<T as Trait>` part, so later readers must not
  // expect them to begin with an identifier.
  const TokenStream& seen = look_through_invisible(tokens);
  Cursor cursor(seen, kCallSite);
  if (cursor.peek() != nullptr && cursor.peek()->is_punct('<')) {
    if (!skip_angle_bracketed(cursor).ok() || !consume_path_separator(cursor)) return std::nullopt;
  }
  if (!parse_path(cursor).ok() || !cursor.at_end()) return std::nullopt;
  return seen;
}

// The type runs to the next comma outside nested brackets, so `Map<A, B>, c` yields `Map<A, B>`.
// The tokens are not checked to be a valid type; only an empty run is an error.
Result<Type> parse_type(Cursor& cursor) {
  const std::size_t start = cursor.position();
  QD_TRY(skip_to_any_of(cursor, ","));
  if (cursor.position() == start) return expected(cursor, "type");
  Type type;
  type.tokens = cursor.since(start);
  type.path = path_of_type(type.tokens);
  return type;
}

// The steps follow the order in which Rust writes a field. An unnamed field skips the name and
// colon, and `ident` keeps its default. The place starts at the field's attributes.
Result<Field> parse_field(Cursor& cursor, FieldsStyle style) {
  const std::size_t start = cursor.position();
  Field field;
  QD_TRY_ASSIGN(field.attrs, parse_outer_attributes(cursor));
  field.visibility = parse_visibility(cursor);
  if (style == FieldsStyle::Named) {
    QD_TRY_ASSIGN(field.ident, parse_ident(cursor));
    QD_TRY(parse_punct(cursor, ':'));
  }
  QD_TRY_ASSIGN(field.type, parse_type(cursor));
  field.place = cursor.span_since(start);
  return field;
}

// `{ a: A, b: B }` or `(A, B)`, a trailing comma allowed.
Result<Fields> parse_fields(const TokenTree& group, FieldsStyle style) {
  Fields fields;
  fields.style = style;
  Cursor cursor(group.stream, group.close);
  QD_TRY_ASSIGN(fields.list,
                parse_comma_separated<Field>(cursor, [style](Cursor& item) { return parse_field(item, style); }));
  return fields;
}

// Named fields in braces, unnamed ones in parentheses, or none.
Result<Fields> parse_variant_fields(Cursor& cursor) {
  // Only looks ahead, so that for a variant without fields a following `=` or comma is still there
  // for parse_discriminant and the list reader.
  const TokenTree* next = cursor.peek();
  if (next != nullptr && next->is_group(Delimiter::Brace)) return parse_fields(cursor.next(), FieldsStyle::Named);
  if (next != nullptr && next->is_group(Delimiter::Parenthesis)) {
    return parse_fields(cursor.next(), FieldsStyle::Unnamed);
  }
  return Fields{};
}

Result<std::optional<Expr>> parse_discriminant(Cursor& cursor) {
  // No `=` means no discriminant, which is a success with an empty optional, while `=` with
  // nothing after it is an error. The extent is found by skip_expression because here, unlike in a
  // type, `<` can be an operator.
  if (!consume_punct(cursor, '=')) return std::optional<Expr>();
  const std::size_t start = cursor.position();
  QD_TRY(skip_expression(cursor));
  if (cursor.position() == start) return expected(cursor, "an expression");
  return std::optional<Expr>(Expr{cursor.since(start)});
}

// The optional parts consume nothing when absent, so `A`, `A(u8)` and `A = 3` all pass through the
// same sequence.
Result<Variant> parse_variant(Cursor& cursor) {
  const std::size_t start = cursor.position();
  Variant variant;
  QD_TRY_ASSIGN(variant.attrs, parse_outer_attributes(cursor));
  parse_visibility(cursor);  // allowed by the grammar, meaningless on a variant
  QD_TRY_ASSIGN(variant.ident, parse_ident(cursor));
  QD_TRY_ASSIGN(variant.fields, parse_variant_fields(cursor));
  QD_TRY_ASSIGN(variant.discriminant, parse_discriminant(cursor));
  variant.place = cursor.span_since(start);
  return variant;
}

Result<std::vector<Variant>> parse_variants(const TokenTree& braces) {
  Cursor cursor(braces.stream, braces.close);
  return parse_comma_separated<Variant>(cursor, parse_variant);
}

// A lifetime arrives as two tokens, the apostrophe and the name, which is why parse_param_head
// consumes two and keeps both in `name`.
bool at_lifetime(const Cursor& cursor) {
  return cursor.peek() != nullptr && cursor.peek()->is_punct('\'') && cursor.peek(1) != nullptr &&
         cursor.peek(1)->is_ident();
}

// The name, then `: bounds` (for a const `: type`); the default is left for the caller.
Status parse_param_head(Cursor& cursor, GenericParam& param) {
  const std::size_t name_start = cursor.position();
  if (at_lifetime(cursor)) {
    param.kind = GenericParam::Kind::Lifetime;
    cursor.next();
    cursor.next();
    param.name = cursor.since(name_start);
    // Lifetimes have no defaults, so `=` is not among the stops, as it is for type and const
    // parameters.
    return consume_punct(cursor, ':') ? skip_to_any_of(cursor, ",>") : success();
  }
  const bool is_const = consume_keyword(cursor, "const").has_value();
  param.kind = is_const ? GenericParam::Kind::Const : GenericParam::Kind::Type;
  QD_TRY_ASSIGN(TokenTree name, parse_ident(cursor));
  param.name = TokenStream{std::move(name)};
  // Bounds are optional and may be empty. Stopping at `=` leaves a default for
  // parse_generic_param.
  if (!is_const) return consume_punct(cursor, ':') ? skip_to_any_of(cursor, ",>=") : success();
  QD_TRY(parse_punct(cursor, ':'));
  // A const parameter must state its type, so the check looks for an immediate stop before
  // skipping; `const N: = 3` fails here.
  if (cursor.peek() == nullptr || is_punct_among(*cursor.peek(), ",>=")) return expected(cursor, "type");
  return skip_to_any_of(cursor, ",>=");
}

Result<GenericParam> parse_generic_param(Cursor& cursor) {
  const std::size_t start = cursor.position();
  GenericParam param;
  QD_TRY(parse_outer_attributes(cursor));
  QD_TRY(parse_param_head(cursor, param));
  // Cut before the default is read, because Rust does not accept parameter defaults in an impl
  // header. For `T: Copy = u8` the declaration is `T: Copy` and the name is `T`. Attributes on the
  // parameter are inside it, as `start` precedes them.
  param.declaration = cursor.since(start);
  if (consume_punct(cursor, '=')) {
    const std::size_t default_start = cursor.position();
    QD_TRY(skip_to_any_of(cursor, ",>"));
    // The default is checked for presence and then dropped; nothing in GenericParam is set from
    // it.
    if (cursor.position() == default_start) return expected(cursor, "type");
  }
  return param;
}

Result<std::vector<GenericParam>> parse_generic_params(Cursor& cursor) {
  std::vector<GenericParam> params;
  // No `<` and an empty `<>` both give an empty list.
  if (!consume_punct(cursor, '<')) return params;
  while (!consume_punct(cursor, '>')) {
    QD_TRY_ASSIGN(GenericParam param, parse_generic_param(cursor));
    params.push_back(std::move(param));
    // The `>` is only peeked at, since the loop condition is what consumes it. After a comma the
    // same condition ends the loop, which is how `<T,>` is accepted.
    if (!consume_punct(cursor, ',') && !(cursor.peek() != nullptr && cursor.peek()->is_punct('>'))) {
      return expected(cursor, "`,` or `>`");
    }
  }
  return params;
}

// `where ...` up to the body's braces or the closing `;`.
Result<TokenStream> parse_where_clause(Cursor& cursor) {
  const std::size_t start = cursor.position();
  // The result includes the word `where`, so an empty stream means that there was no clause;
  // parse_struct_body depends on this. A `;` within `[u8; 4]` does not end the clause, as it lies
  // inside a group.
  if (!consume_keyword(cursor, "where")) return TokenStream{};
  QD_TRY(skip_nested(cursor, [](const TokenTree& t) { return t.is_group(Delimiter::Brace) || t.is_punct(';'); }));
  return cursor.since(start);
}

Result<Fields> parse_braced_fields(Cursor& cursor) {
  if (cursor.peek() == nullptr || !cursor.peek()->is_group(Delimiter::Brace)) return expected(cursor, "curly braces");
  return parse_fields(cursor.next(), FieldsStyle::Named);
}

// `{ ... }`, `where ... { ... }`, `( ... ) where ... ;`, `;` or `where ... ;`.
Status parse_struct_body(Cursor& cursor, DeriveInput& input) {
  QD_TRY_ASSIGN(input.generics.where_clause, parse_where_clause(cursor));
  const TokenTree* next = cursor.peek();
  // Parentheses are a tuple body only if no clause came before them, since a tuple struct has its
  // clause after the fields. The clause assigned below therefore replaces an empty one.
  if (input.generics.where_clause.empty() && next != nullptr && next->is_group(Delimiter::Parenthesis)) {
    QD_TRY_ASSIGN(input.fields, parse_fields(cursor.next(), FieldsStyle::Unnamed));
    QD_TRY_ASSIGN(input.generics.where_clause, parse_where_clause(cursor));
    return parse_punct(cursor, ';');
  }
  if (next != nullptr && next->is_group(Delimiter::Brace)) {
    QD_TRY_ASSIGN(input.fields, parse_fields(cursor.next(), FieldsStyle::Named));
    return success();
  }
  // A unit struct: `input.fields` keeps its default value.
  if (consume_punct(cursor, ';')) return success();
  return expected(cursor, input.generics.where_clause.empty() ? "one of: `where`, parentheses, curly braces, `;`"
                                                              : "one of: curly braces, `;`");
}

Status parse_enum_body(Cursor& cursor, DeriveInput& input) {
  QD_TRY_ASSIGN(input.generics.where_clause, parse_where_clause(cursor));
  if (cursor.peek() == nullptr || !cursor.peek()->is_group(Delimiter::Brace)) return expected(cursor, "curly braces");
  QD_TRY_ASSIGN(input.variants, parse_variants(cursor.next()));
  return success();
}

Status parse_union_body(Cursor& cursor, DeriveInput& input) {
  QD_TRY_ASSIGN(input.generics.where_clause, parse_where_clause(cursor));
  QD_TRY_ASSIGN(input.fields, parse_braced_fields(cursor));
  return success();
}

// The keywords are tried in turn and the matching one is consumed, leaving the cursor at the
// item's name.
Result<DataKind> parse_data_kind(Cursor& cursor) {
  if (consume_keyword(cursor, "struct")) return DataKind::Struct;
  if (consume_keyword(cursor, "enum")) return DataKind::Enum;
  if (consume_keyword(cursor, "union")) return DataKind::Union;
  return expected(cursor, "one of: `struct`, `enum`, `union`");
}

Status parse_body(Cursor& cursor, DeriveInput& input) {
  switch (input.kind) {
    case DataKind::Struct: return parse_struct_body(cursor, input);
    case DataKind::Enum: return parse_enum_body(cursor, input);
    case DataKind::Union: return parse_union_body(cursor, input);
  }
  return success();
}

// Lifetimes first, as Rust requires them to stand.
std::vector<TokenStream> ordered(const std::vector<GenericParam>& params, TokenStream GenericParam::*part) {
  // `part` selects the declaration or the name, so both lists come out in the same order. Within
  // each of the two passes the written order is kept, which matters because generic arguments are
  // matched by position.
  std::vector<TokenStream> out;
  for (const GenericParam& p : params) {
    if (p.kind == GenericParam::Kind::Lifetime) out.push_back(p.*part);
  }
  for (const GenericParam& p : params) {
    if (p.kind != GenericParam::Kind::Lifetime) out.push_back(p.*part);
  }
  return out;
}

TokenStream angle_bracketed(const std::vector<TokenStream>& items) {
  // Without parameters the result is empty rather than `<>`, so it can be placed after `impl` or a
  // type name as it is.
  if (items.empty()) return {};
  TokenStream out{make_punct('<')};
  append(out, join(items, ','));
  out.push_back(make_punct('>'));
  return out;
}

}  // namespace

// Accepts exactly one literal token: `3` qualifies, while `-3` and `1 + 2` have several tokens and
// give null. The pointer leads into this expression's own tokens and must not outlive them.
const TokenTree* Expr::integer_literal() const {
  const TokenStream& seen = look_through_invisible(tokens);
  if (seen.size() != 1 || !seen[0].is_literal() || !is_integer_literal(seen[0].text)) return nullptr;
  return &seen[0];
}

namespace {

// A standard library type that the derives recognise by how it is written: `Name<…>`, or
// `root::module::Name<…>` with or without a leading `::` for one of its two crate roots. Only these
// spellings: an alias or a `use ... as` cannot be seen from here, and `::Name` names a crate.
struct StdTypeName {
  std::string_view name;
  std::string_view module;
  std::string_view roots[2];
};

// `Option` is defined in `core` and `Box` in `alloc`, and `std` re-exports both; hence the
// different first roots.
constexpr StdTypeName kOption{"Option", "option", {"core", "std"}};
constexpr StdTypeName kBox{"Box", "boxed", {"alloc", "std"}};

// Searches groups too, at any depth, because an invisible group may hide the name. A match proves
// little, as `Vec<Option<T>>` also mentions `Option`, so path_naming still examines the path
// itself.
bool mentions(const TokenStream& tokens, std::string_view name) {
  for (const TokenTree& token : tokens) {
    if (token.is_ident(name) || (token.is_group() && mentions(token.stream, name))) return true;
  }
  return false;
}

std::optional<Path> path_naming(const Type& type, const StdTypeName& std_type) {
  // Most types never name the standard one; they are told apart without parsing their path.
  if (!type.path || !mentions(*type.path, std_type.name)) return std::nullopt;
  Cursor cursor(*type.path, kCallSite);
  Result<Path> parsed = parse_path(cursor);
  if (!parsed.ok() || !cursor.at_end()) return std::nullopt;
  const std::vector<PathSegment>& segments = parsed.value().segments;
  const PathSegment& last = segments.back();
  // Requiring arguments rejects a bare `Option`, and also upholds what single_type_argument needs,
  // a segment whose arguments are not empty.
  if (!last.ident.is_ident(std_type.name) || last.arguments.empty()) return std::nullopt;
  if (segments.size() == 1) {
    if (parsed.value().leading_colon) return std::nullopt;
    return std::move(parsed).value();
  }
  const PathSegment& root = segments[0];
  const bool known_root = root.ident.is_ident(std_type.roots[0]) || root.ident.is_ident(std_type.roots[1]);
  // The length is tested before `segments[1]` is read. Three segments are required, so
  // `std::option::Option<u8>` passes and `option::Option<u8>` does not.
  if (segments.size() != 3 || !known_root || !root.arguments.empty() || !segments[1].ident.is_ident(std_type.module) ||
      !segments[1].arguments.empty()) {
    return std::nullopt;
  }
  return std::move(parsed).value();
}

// The one type in a segment's arguments, `<T>` or `::<T>`; nothing for several arguments.
std::optional<Type> single_type_argument(const PathSegment& segment) {
  const TokenStream& arguments = segment.arguments;
  // Index of the `<`, which follows two colon tokens in the `::<T>` form. The arguments must not
  // be empty. For `::<u8>` there are five tokens and `open` is 2, so the range below keeps just
  // `u8`; fewer than `open + 3` tokens means nothing stands between the brackets.
  const std::size_t open = arguments.front().is_punct(':') ? 2 : 0;
  if (arguments.size() < open + 3) return std::nullopt;
  const TokenStream inside(arguments.begin() + static_cast<std::ptrdiff_t>(open) + 1, arguments.end() - 1);
  Cursor cursor(inside, kCallSite);
  Result<Type> type = parse_type(cursor);
  // parse_type stops at a comma, so tokens left over mean more than a lone type.
  if (!type.ok() || !cursor.at_end()) return std::nullopt;
  return std::move(type).value();
}

}  // namespace

// Looks at the name alone, so `Option<A, B>` is true here although option_argument gives nothing
// for it.
bool Type::is_written_as_option() const { return path_naming(*this, kOption).has_value(); }

std::optional<Type> option_argument(const Type& type) {
  const std::optional<Path> path = path_naming(type, kOption);
  if (!path) return std::nullopt;
  return single_type_argument(path->segments.back());
}

std::optional<BoxedType> boxed_type(const Type& type) {
  const std::optional<Path> path = path_naming(type, kBox);
  if (!path) return std::nullopt;
  std::optional<Type> inner = single_type_argument(path->segments.back());
  if (!inner) return std::nullopt;
  // The arguments are the last tokens of the path, so dropping that many leaves the name as
  // written: `std::boxed::Box<T>` is split into `std::boxed::Box` and `T`.
  const auto arguments = static_cast<std::ptrdiff_t>(path->segments.back().arguments.size());
  return BoxedType{TokenStream(path->tokens.begin(), path->tokens.end() - arguments), std::move(*inner)};
}

// For `<'a, T: Copy = u8>` this gives `<'a, T: Copy>` and type_generics gives `<'a, T>`.
// impl_params and type_args give the same lists without brackets, for callers that put them among
// other parameters.
TokenStream Generics::impl_generics() const { return angle_bracketed(ordered(params, &GenericParam::declaration)); }

TokenStream Generics::type_generics() const { return angle_bracketed(ordered(params, &GenericParam::name)); }

TokenStream Generics::impl_params() const { return join(ordered(params, &GenericParam::declaration), ','); }

TokenStream Generics::type_args() const { return join(ordered(params, &GenericParam::name), ','); }

std::optional<TokenStream> Generics::first_lifetime() const {
  for (const GenericParam& p : params) {
    if (p.kind == GenericParam::Kind::Lifetime) return p.name;
  }
  return std::nullopt;
}

// The apostrophe must be Joint for Rust to read it and the name as one lifetime. Separate calls
// produce the same name, so their results refer to the same lifetime.
TokenStream default_lifetime() {
  return {make_punct('\'', Spacing::Joint, kCallSite), make_ident("__quarn_lifetime", kCallSite)};
}

// Uses the type's first lifetime if it has one, and otherwise adds the default in front: `<T>`
// becomes `<'__quarn_lifetime, T>`. In that case the returned generics suit an impl header, but
// the type itself does not declare the added lifetime, so its own arguments must come from the
// original generics.
DecodingLifetime decoding_lifetime(const Generics& generics) {
  if (auto first = generics.first_lifetime()) return {std::move(*first), generics};
  Generics with_default = generics;
  GenericParam lifetime{GenericParam::Kind::Lifetime, default_lifetime(), default_lifetime()};
  with_default.params.insert(with_default.params.begin(), std::move(lifetime));
  return {default_lifetime(), std::move(with_default)};
}

// The order of the calls is the order of the item's grammar, and each step starts where the one
// before stopped.
Result<DeriveInput> parse_derive_input(const TokenStream& tokens) {
  Cursor cursor(tokens, kCallSite);
  DeriveInput input;
  QD_TRY_ASSIGN(input.attrs, parse_outer_attributes(cursor));
  input.visibility = parse_visibility(cursor);
  QD_TRY_ASSIGN(input.kind, parse_data_kind(cursor));
  QD_TRY_ASSIGN(input.ident, parse_ident(cursor));
  QD_TRY_ASSIGN(input.generics.params, parse_generic_params(cursor));
  QD_TRY(parse_body(cursor, input));
  // One item is expected, so tokens after its body are an error rather than ignored.
  if (!cursor.at_end()) return cursor.error_here("unexpected token");
  return input;
}

}  // namespace qd
