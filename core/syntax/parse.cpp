/*
 * Reads identifiers, string literals, punctuation and Rust paths from a token stream through a
 * cursor that borrows the stream and moves by position. The functions peek before they advance:
 * the consuming ones leave the cursor alone on a mismatch, and the parsing ones turn a mismatch
 * into an error placed on the token where reading stopped. `parse_path` builds on both kinds and
 * can fail with part of the path already consumed, so a caller that wants to try something else
 * must note the position first and reset to it.
 */
#include "syntax/parse.h"

#include <algorithm>
#include <string>

#include "syntax/lexer.h"
#include "syntax/literal.h"

namespace qd {
namespace {

bool is_path_segment_keyword(std::string_view word) {
  return word == "self" || word == "super" || word == "crate" || word == "Self";
}

// Judged by the opening characters alone: `"`, `r"` or `r#`. Byte strings such as `b"x"` start
// with another letter and are refused.
bool is_string_literal(const TokenTree& token) {
  if (!token.is_literal() || token.text.empty()) return false;
  const char first = token.text[0];
  const char second = token.text.size() > 1 ? token.text[1] : '\0';
  return first == '"' || (first == 'r' && (second == '"' || second == '#'));
}

Error expected_ident(const Cursor& cursor) {
  const TokenTree* token = cursor.peek();
  // Names the keyword in the message, since a bare "expected identifier" would puzzle someone who
  // did write a word there.
  if (token != nullptr && token->is_ident() && !token->raw && is_keyword(token->text)) {
    return cursor.error_here("expected identifier, found keyword `" + token->text + "`");
  }
  return expected(cursor, "identifier");
}

// A path segment's name: any identifier but a keyword, or one of the keywords that name a module.
std::optional<TokenTree> consume_segment_ident(Cursor& cursor) {
  const TokenTree* token = cursor.peek();
  if (token == nullptr || !token->is_ident() || token->text == "_") return std::nullopt;
  // The raw mark lifts the keyword test, so `r#type` can be a segment while `type` can't.
  if (!token->raw && is_keyword(token->text) && !is_path_segment_keyword(token->text)) return std::nullopt;
  return cursor.next();
}

bool at_punct(const Cursor& cursor, char c, std::size_t ahead = 0) {
  const TokenTree* token = cursor.peek(ahead);
  return token != nullptr && token->is_punct(c);
}

bool at_path_separator(const Cursor& cursor, std::size_t ahead = 0) {
  // The first colon must be joint: `: :` with a space is two separate tokens to Rust, not a path
  // separator.
  const TokenTree* first = cursor.peek(ahead);
  return first != nullptr && first->is_punct(':') && first->spacing == Spacing::Joint &&
         at_punct(cursor, ':', ahead + 1);
}

// `<` that opens generic arguments; `<=` does not.
bool at_generic_open(const Cursor& cursor, std::size_t ahead = 0) {
  const TokenTree* token = cursor.peek(ahead);
  return token != nullptr && token->is_punct('<') &&
         !(token->spacing == Spacing::Joint && at_punct(cursor, '=', ahead + 1));
}

}  // namespace

const TokenTree* Cursor::peek(std::size_t ahead) const {
  return pos_ + ahead < tokens_->size() ? &(*tokens_)[pos_ + ahead] : nullptr;
}

TokenStream Cursor::since(std::size_t begin) const {
  // After a `reset` to an earlier place `begin` can lie beyond the position; the clamp then gives
  // an empty run instead of a reversed range.
  const auto first = tokens_->begin() + static_cast<std::ptrdiff_t>(std::min(begin, pos_));
  return TokenStream(first, tokens_->begin() + static_cast<std::ptrdiff_t>(pos_));
}

SpanRange Cursor::span_since(std::size_t begin) const {
  const std::size_t first = std::min(begin, pos_);
  // An empty run has no tokens to point at and falls back to the default range, the call site.
  if (first == pos_) return {};
  return {(*tokens_)[first].first_span(), (*tokens_)[pos_ - 1].last_span()};
}

Error Cursor::error_here(std::string message) const {
  const TokenTree* token = peek();
  return error_at(std::move(message), token != nullptr ? span_of(*token) : SpanRange{end_, end_});
}

bool Path::is_ident(std::string_view name) const {
  return !leading_colon && segments.size() == 1 && segments[0].arguments.empty() && segments[0].ident.is_ident(name);
}

// Sees the bare word without its raw mark, so callers test `raw` themselves.
bool is_keyword(std::string_view word) {
  static constexpr std::string_view kKeywords[] = {
      "as",    "break",    "const",  "continue", "crate",   "else",     "enum",   "extern", "false", "fn",
      "for",   "if",       "impl",   "in",       "let",     "loop",     "match",  "mod",    "move",  "mut",
      "pub",   "ref",      "return", "self",     "Self",    "static",   "struct", "super",  "trait", "true",
      "type",  "unsafe",   "use",    "where",    "while",   "abstract", "become", "box",    "do",    "final",
      "macro", "override", "priv",   "typeof",   "unsized", "virtual",  "yield"};
  for (std::string_view keyword : kKeywords) {
    if (keyword == word) return true;
  }
  return false;
}

Error expected(const Cursor& cursor, std::string_view what) {
  const std::string message = "expected " + std::string(what);
  return cursor.error_here(cursor.at_end() ? "unexpected end of input, " + message : message);
}

Status skip_angle_bracketed(Cursor& cursor) {
  QD_TRY(parse_punct(cursor, '<'));
  // Starts inside the outer `<`, at depth 0. In `<A<B>>` the inner `<` raises the depth to 1, the
  // first `>` brings it back to 0, and the second stops the skip and is taken below. If the tokens
  // run out first, the skip still succeeds and the final `parse_punct` reports the missing `>`.
  QD_TRY(skip_nested(cursor, [](const TokenTree& t) { return t.is_punct('>'); }));
  return parse_punct(cursor, '>');
}

Result<Path> parse_path(Cursor& cursor) {
  const std::size_t start = cursor.position();
  Path path;
  path.leading_colon = consume_path_separator(cursor);
  do {
    std::optional<TokenTree> ident = consume_segment_ident(cursor);
    if (!ident) return expected_ident(cursor);
    PathSegment segment{std::move(*ident), {}};
    const std::size_t arguments_start = cursor.position();
    // Looking two tokens past the `::` tells `a::<T>` from `a::b`; in the second case the
    // separator is left for the loop condition. `arguments_start` was taken earlier, so the stored
    // arguments include the `::`.
    const bool turbofish = at_path_separator(cursor) && at_generic_open(cursor, 2);
    if (turbofish) consume_path_separator(cursor);
    if (turbofish || at_generic_open(cursor)) {
      QD_TRY(skip_angle_bracketed(cursor));
      segment.arguments = cursor.since(arguments_start);
    }
    path.segments.push_back(std::move(segment));
  } while (consume_path_separator(cursor));
  path.tokens = cursor.since(start);
  return path;
}

Result<TokenTree> parse_ident(Cursor& cursor) {
  const TokenTree* token = cursor.peek();
  if (token == nullptr || !token->is_ident() || token->text == "_" || (!token->raw && is_keyword(token->text))) {
    return expected_ident(cursor);
  }
  return cursor.next();
}

Result<TokenTree> parse_string_literal(Cursor& cursor) {
  const TokenTree* token = cursor.peek();
  if (token != nullptr && token->is_group(Delimiter::None)) {
    // The invisible group is one token to the cursor, so a single `next` steps over it however
    // deeply the literal is wrapped. `inner` refers into the stream, which `next` doesn't change.
    // A group holding anything else falls through to the error unconsumed.
    const TokenStream& inner = look_through_invisible(token->stream);
    if (inner.size() == 1 && is_string_literal(inner[0])) {
      cursor.next();
      return inner[0];
    }
  }
  if (token == nullptr || !is_string_literal(*token)) return expected(cursor, "string literal");
  return cursor.next();
}

Status parse_punct(Cursor& cursor, char c) {
  if (consume_punct(cursor, c)) return success();
  return expected(cursor, std::string("`") + c + "`");
}

std::optional<TokenTree> consume_keyword(Cursor& cursor, std::string_view keyword) {
  const TokenTree* token = cursor.peek();
  if (token == nullptr || !token->is_ident(keyword)) return std::nullopt;
  return cursor.next();
}

std::optional<TokenTree> consume_punct(Cursor& cursor, char c) {
  if (!at_punct(cursor, c)) return std::nullopt;
  return cursor.next();
}

bool consume_path_separator(Cursor& cursor) {
  if (!at_path_separator(cursor)) return false;
  cursor.next();
  cursor.next();
  return true;
}

Result<Path> parse_path_text(const TokenTree& string_literal) {
  const std::optional<std::string> text = string_literal_value(string_literal.text);
  if (!text) return error_at("expected string literal", span_of(string_literal));
  FixedSpan spans(string_literal.span);
  QD_TRY_ASSIGN(const TokenStream tokens, lex(*text, spans));
  // Ending the cursor at the literal's span places an "unexpected end of input" on the string
  // itself. The tokens are local, but the path keeps copies and outlives them.
  Cursor cursor(tokens, string_literal.span);
  QD_TRY_ASSIGN(Path path, parse_path(cursor));
  if (!cursor.at_end()) return cursor.error_here("unexpected token");
  return path;
}

const TokenStream& look_through_invisible(const TokenStream& stream) {
  // Walks by pointer and copies nothing, so the result lives only as long as `stream`.
  const TokenStream* inner = &stream;
  while (inner->size() == 1 && (*inner)[0].is_group(Delimiter::None)) inner = &(*inner)[0].stream;
  return *inner;
}

}  // namespace qd
