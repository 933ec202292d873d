/*
 * Makes single tokens, joins and nests streams of them, and prints a stream as text. The `make_`
 * functions each fill one `TokenTree`, leaving at their defaults the fields its kind does not use.
 * `StreamBuilder` turns a flat run of openings, tokens and closings into nested streams by parking
 * the interrupted stream inside the group being filled. `to_string` runs a `Printer` down the
 * nested groups, which asks `prints_glued` about neighbouring tokens to decide where a space goes.
 */
#include "syntax/token.h"

#include <string_view>

namespace qd {

TokenTree::TokenTree(const TokenTree& other) = default;
TokenTree::TokenTree(TokenTree&& other) noexcept = default;
TokenTree& TokenTree::operator=(const TokenTree& other) = default;
TokenTree& TokenTree::operator=(TokenTree&& other) noexcept = default;
TokenTree::~TokenTree() = default;

TokenTree make_ident(std::string text, Span span, bool raw) {
  TokenTree t;
  t.kind = TokenKind::Ident;
  t.text = std::move(text);
  t.span = span;
  t.raw = raw;
  return t;
}

TokenTree make_punct(char c, Spacing spacing, Span span) {
  TokenTree t;
  t.kind = TokenKind::Punct;
  t.text.assign(1, c);
  t.spacing = spacing;
  t.span = span;
  return t;
}

TokenTree make_literal(std::string text, Span span) {
  TokenTree t;
  t.kind = TokenKind::Literal;
  t.text = std::move(text);
  t.span = span;
  return t;
}

// `open` and `close` must be set along with `span`, since `first_span` and `last_span` read them
// for a group and would otherwise report the call site.
TokenTree make_group(Delimiter delimiter, TokenStream stream, Span span) {
  TokenTree t;
  t.kind = TokenKind::Group;
  t.delimiter = delimiter;
  t.stream = std::move(stream);
  t.span = span;
  t.open = span;
  t.close = span;
  return t;
}

TokenTree make_string_literal(std::string_view value, Span span) {
  return make_literal(string_literal_text(value), span);
}

std::string string_literal_text(std::string_view value) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text = "\"";
  // Read as unsigned, so that bytes from 0x80 up fail the `< 0x20` test and UTF-8 text passes
  // through unchanged; byte 0x1b becomes `\x1b`.
  for (unsigned char c : value) {
    switch (c) {
      case '"': text += "\\\""; break;
      case '\\': text += "\\\\"; break;
      case '\n': text += "\\n"; break;
      case '\r': text += "\\r"; break;
      case '\t': text += "\\t"; break;
      case '\0': text += "\\0"; break;
      default:
        if (c < 0x20 || c == 0x7f) {
          text += "\\x";
          text += kHex[c >> 4];
          text += kHex[c & 0xf];
        } else {
          text += static_cast<char>(c);
        }
    }
  }
  text += '"';
  return text;
}

void append(TokenStream& to, const TokenStream& from) { to.insert(to.end(), from.begin(), from.end()); }

void append(TokenStream& to, TokenStream&& from) {
  to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

TokenStream join(std::vector<TokenStream> items, char separator) {
  // One separator fewer than items; the test for none keeps 0 - 1 from wrapping. Three items of
  // two tokens reserve 2 + 6 = 8.
  std::size_t size = items.empty() ? 0 : items.size() - 1;
  for (const TokenStream& item : items) size += item.size();
  TokenStream out;
  out.reserve(size);
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out.push_back(make_punct(separator));
    append(out, std::move(items[i]));
  }
  return out;
}

// Until `close`, the group's `stream` holds the tokens that came before the group, not its own;
// whatever stream the group arrived with is overwritten.
void StreamBuilder::open(TokenTree&& group) {
  open_.push_back(std::move(group));
  open_.back().stream = std::move(top_);
  top_.clear();
}

// For `a ( b )`, `open` parks [a] in the group and `b` goes to the emptied `top_`; the swap here
// gives the group [b] and `top_` [a] again, and the push makes it [a, (b)].
bool StreamBuilder::close() {
  if (open_.empty()) return false;
  TokenTree group = std::move(open_.back());
  open_.pop_back();
  std::swap(group.stream, top_);
  top_.push_back(std::move(group));
  return true;
}

SpanRange span_of(const TokenTree& token) { return {token.first_span(), token.last_span()}; }

SpanRange span_of(const TokenStream& tokens) {
  if (tokens.empty()) return {};
  return {tokens.front().first_span(), tokens.back().last_span()};
}

namespace {

// Joint spacing matters only where two characters make one operator (`::`, `->`, `=>`, ...) and in
// a lifetime; elsewhere the printed text ignores it, so that equal programs print alike. `>>` and
// `<<` are left out: the only ones the derives emit close or open generic arguments, which the
// compiler reads alike joined or not.
bool forms_operator(char first, char second) {
  // Longer operators print through their pairs: `..=` needs both `..` and `.=`, though the latter
  // is no operator by itself.
  static constexpr std::string_view kPairs[] = {"::", "->", "=>", "==", "!=", "<=", ">=", "&&", "||", "..",
                                                ".=", "+=", "-=", "*=", "/=", "%=", "^=", "&=", "|="};
  for (std::string_view pair : kPairs) {
    if (pair[0] == first && pair[1] == second) return true;
  }
  return false;
}

struct Printer {
  std::string out;
  const TokenTree* previous = nullptr;  // the last token printed; none right after an opening
  bool after_open = true;

  void print(const TokenStream& tokens) {
    for (const TokenTree& t : tokens) {
      // Leaves `previous` and `after_open` alone, so that spacing and gluing work across the edges
      // of an invisible group.
      if (t.kind == TokenKind::Group && t.delimiter == Delimiter::None) {
        print(t.stream);
        continue;
      }
      if (!after_open && !(previous != nullptr && prints_glued(*previous, t))) out += ' ';
      after_open = false;
      previous = &t;
      switch (t.kind) {
        case TokenKind::Ident:
          if (t.raw) out += "r#";
          out += t.text;
          break;
        case TokenKind::Literal: out += t.text; break;
        case TokenKind::Punct: out += t.text; break;
        case TokenKind::Group: {
          // Indexed by `Delimiter`, so the entries must keep the order of that enum.
          static constexpr const char* kOpen[] = {"(", "{", "[", ""};
          static constexpr const char* kClose[] = {")", "}", "]", ""};
          const auto d = static_cast<std::size_t>(t.delimiter);
          out += kOpen[d];
          after_open = true;
          print(t.stream);
          out += kClose[d];
          // Needed for an empty group, where no inner token cleared the flag: without it, the
          // token after `()` would lose its space.
          after_open = false;
          // The nested call left `previous` at an inner token; a joint one there could glue to
          // what follows the closing delimiter.
          previous = &t;
          break;
        }
      }
    }
  }
};

}  // namespace

bool prints_glued(const TokenTree& previous, const TokenTree& next) {
  if (previous.kind != TokenKind::Punct || previous.spacing != Spacing::Joint || previous.text.empty()) return false;
  const char first = previous.text[0];
  if (first == '\'') return next.kind == TokenKind::Ident;
  return next.kind == TokenKind::Punct && forms_operator(first, next.text[0]);
}

std::string to_string(const TokenStream& tokens) {
  Printer printer;
  printer.print(tokens);
  return std::move(printer.out);
}

}  // namespace qd
