// The token model shared by the lexer, the parsers, the templates and the bridge.
// It mirrors the compiler's token trees so that input tokens go back out with their spans.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "syntax/result.h"

namespace qd {

enum class TokenKind : std::uint8_t { Ident, Punct, Literal, Group };
enum class Delimiter : std::uint8_t { Parenthesis, Brace, Bracket, None };
enum class Spacing : std::uint8_t { Alone, Joint };

// Groups nested deeper than this are refused where tokens come in (the lexer and the wire decoder),
// so that no walk over a stream recurses without bound.
inline constexpr std::size_t kMaxNesting = 128;

struct TokenTree;
using TokenStream = std::vector<TokenTree>;

// A lifetime is two tokens, as the compiler hands it over: `'` (Joint) and an identifier.
struct TokenTree {
  // The small members first, so that a token takes 72 bytes rather than 80.
  TokenKind kind = TokenKind::Punct;
  bool raw = false;  // identifier written `r#name`
  Spacing spacing = Spacing::Alone;
  Delimiter delimiter = Delimiter::None;
  Span span = kCallSite;   // for a group: the whole group
  Span open = kCallSite;   // group only
  Span close = kCallSite;  // group only
  std::string text;        // identifier (without `r#`), punctuation character, or literal as written
  TokenStream stream;      // group only: the tokens between the delimiters

  // Out of line, so that every place that moves, copies or destroys tokens calls these rather than
  // inlining their strings and nested streams: less machine code, and a shorter compile.
  TokenTree() = default;
  TokenTree(const TokenTree& other);
  TokenTree(TokenTree&& other) noexcept;
  TokenTree& operator=(const TokenTree& other);
  TokenTree& operator=(TokenTree&& other) noexcept;
  ~TokenTree();

  bool is_ident() const { return kind == TokenKind::Ident; }
  // A plain (not raw) identifier with this text.
  bool is_ident(std::string_view name) const { return kind == TokenKind::Ident && !raw && text == name; }
  bool is_punct(char c) const { return kind == TokenKind::Punct && text.size() == 1 && text[0] == c; }
  bool is_literal() const { return kind == TokenKind::Literal; }
  bool is_group() const { return kind == TokenKind::Group; }
  bool is_group(Delimiter d) const { return kind == TokenKind::Group && delimiter == d; }
  Span first_span() const { return kind == TokenKind::Group ? open : span; }
  Span last_span() const { return kind == TokenKind::Group ? close : span; }
};

// Tokens that the core writes itself carry the mixed site unless given a span, as those of its
// templates do, so that the output's own names never meet the user's.
TokenTree make_ident(std::string text, Span span = kMixedSite, bool raw = false);
TokenTree make_punct(char c, Spacing spacing = Spacing::Alone, Span span = kMixedSite);
TokenTree make_literal(std::string text, Span span = kMixedSite);
TokenTree make_group(Delimiter delimiter, TokenStream stream, Span span = kMixedSite);
// A string literal token whose value is `value`, escaped so that any text survives.
TokenTree make_string_literal(std::string_view value, Span span = kMixedSite);
// The text of that literal.
std::string string_literal_text(std::string_view value);

void append(TokenStream& to, const TokenStream& from);
void append(TokenStream& to, TokenStream&& from);
// `items` joined by one punctuation character (`,` or `|`), none before the first or after the last.
TokenStream join(std::vector<TokenStream> items, char separator);

// Builds nested streams from tokens read in order, a group's opening before its tokens and its
// closing after them, as the byte forms hold them.
class StreamBuilder {
 public:
  // The group's tokens follow until the matching `close`.
  void open(TokenTree&& group);
  // False when no group is open.
  bool close();
  void push(TokenTree&& token) { top_.push_back(std::move(token)); }
  std::size_t depth() const { return open_.size(); }
  TokenStream finish() && { return std::move(top_); }

 private:
  TokenStream top_;
  // The groups being filled, innermost last; each holds the stream it interrupted.
  std::vector<TokenTree> open_;
};

// From the first token to the last; the call site for an empty stream.
SpanRange span_of(const TokenStream& tokens);
SpanRange span_of(const TokenTree& token);

// Whether the printed text writes `next` right after `previous`, with no space between: `previous`
// is joint punctuation that makes one operator with `next`, or the `'` of a lifetime.
bool prints_glued(const TokenTree& previous, const TokenTree& next);

// Readable text of a stream: tokens separated by single spaces, joint punctuation glued to what
// follows, invisible groups shown by their contents. Used by tests and internal messages.
std::string to_string(const TokenStream& tokens);

}  // namespace qd
