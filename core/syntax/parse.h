// Small parsers over a token stream, the building blocks of attribute and derive-input parsing.
// `parse_x` gives the value or an error; `consume_x` gives the value or nothing, and then
// consumes nothing.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "syntax/token.h"

namespace qd {

class Cursor {
 public:
  // `end` is where "unexpected end of input" is placed (usually the closing delimiter).
  Cursor(const TokenStream& tokens, Span end) : tokens_(&tokens), end_(end) {}

  bool at_end() const { return pos_ >= tokens_->size(); }
  // The token `ahead` places further on, or nullptr past the end.
  const TokenTree* peek(std::size_t ahead = 0) const;
  // Precondition: !at_end().
  const TokenTree& next() { return (*tokens_)[pos_++]; }
  std::size_t position() const { return pos_; }
  void reset(std::size_t position) { pos_ = position; }
  // Copies of the tokens from `begin` up to the current position.
  TokenStream since(std::size_t begin) const;
  // The place of the tokens from `begin` up to the current position, without copying them.
  SpanRange span_since(std::size_t begin) const;
  // An error placed on the next token, or at `end` when there is none.
  Error error_here(std::string message) const;

 private:
  const TokenStream* tokens_;
  Span end_;
  std::size_t pos_ = 0;
};

// A path as Rust writes one: optional leading `::`, segments joined by `::`, each an identifier
// (keywords other than `self`, `super`, `crate`, `Self` are refused) with optional generic
// arguments (`<...>` or `::<...>`).
struct PathSegment {
  TokenTree ident;
  TokenStream arguments;  // as written, `::<...>` or `<...>`, or empty
};

struct Path {
  TokenStream tokens;  // the whole path as written
  bool leading_colon = false;
  std::vector<PathSegment> segments;

  SpanRange span() const { return span_of(tokens); }
  // The path is exactly this one plain identifier: no `::`, no arguments, not raw.
  bool is_ident(std::string_view name) const;
};

// Keywords of every edition. Those that later editions added (`async`, `await`, `dyn`, `try`, `gen`)
// are not among them: an item that reaches a derive has passed the compiler, which rejects them
// only where its edition makes them keywords, so elsewhere they name things.
bool is_keyword(std::string_view word);

// "expected «what»" on the next token, or "unexpected end of input, expected «what»" at the end.
Error expected(const Cursor& cursor, std::string_view what);
// Steps over the tokens of a type, a bound or a where clause up to the first token at angle-bracket
// depth 0 for which `stops_at` holds, leaving it unconsumed. The `>` of `->` neither closes nor stops.
template <class StopsAt>
Status skip_nested(Cursor& cursor, StopsAt stops_at) {
  std::size_t depth = 0;
  bool after_minus = false;
  for (const TokenTree* token = cursor.peek(); token != nullptr; token = cursor.peek()) {
    const bool arrow_head = token->is_punct('>') && after_minus;
    if (depth == 0 && !arrow_head && stops_at(*token)) return success();
    if (token->is_punct('<')) ++depth;
    if (token->is_punct('>') && !arrow_head) {
      if (depth == 0) return cursor.error_here("unexpected token");
      --depth;
    }
    after_minus = token->is_punct('-') && token->spacing == Spacing::Joint;
    cursor.next();
  }
  return success();
}

// From `<` to its matching `>`, nested angle brackets counted; the `>` of `->` closes nothing.
Status skip_angle_bracketed(Cursor& cursor);

Result<Path> parse_path(Cursor& cursor);
Result<TokenTree> parse_ident(Cursor& cursor);           // a non-keyword identifier
Result<TokenTree> parse_string_literal(Cursor& cursor);  // "..." or r"...", message "expected string literal"
Status parse_punct(Cursor& cursor, char c);              // message "expected `c`"
std::optional<TokenTree> consume_keyword(Cursor& cursor, std::string_view keyword);
std::optional<TokenTree> consume_punct(Cursor& cursor, char c);
// `::` as two `:` tokens, the first joint.
bool consume_path_separator(Cursor& cursor);

// Items up to the end of the cursor, each read by `parse_item`, separated by commas with a trailing
// comma allowed: the fields of a struct, the variants of an enum, the entries of an attribute.
template <class T, class ParseItem>
Result<std::vector<T>> parse_comma_separated(Cursor& cursor, ParseItem parse_item) {
  std::vector<T> items;
  while (!cursor.at_end()) {
    QD_TRY_ASSIGN(T item, parse_item(cursor));
    items.push_back(std::move(item));
    if (!cursor.at_end()) QD_TRY(parse_punct(cursor, ','));
  }
  return items;
}

// The text of a string literal token lexed and parsed as one whole path; every token of the path
// carries the literal's span.
Result<Path> parse_path_text(const TokenTree& string_literal);

// The token inside invisible groups (`$x:ty` and the like arrive wrapped in them): while `stream`
// is one None-delimited group, its contents.
const TokenStream& look_through_invisible(const TokenStream& stream);

}  // namespace qd
