#include "syntax/token.h"

namespace qd {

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
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text = "\"";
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
  return make_literal(std::move(text), span);
}

void append(TokenStream& to, const TokenStream& from) { to.insert(to.end(), from.begin(), from.end()); }

void append(TokenStream& to, TokenStream&& from) {
  to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

TokenStream join(const std::vector<TokenStream>& items, char separator) {
  TokenStream out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out.push_back(make_punct(separator));
    append(out, items[i]);
  }
  return out;
}

SpanRange span_of(const TokenTree& token) { return {token.first_span(), token.last_span()}; }

SpanRange span_of(const TokenStream& tokens) {
  if (tokens.empty()) return {};
  return {tokens.front().first_span(), tokens.back().last_span()};
}

namespace {

// `glue` is set after joint punctuation, which stands against the next token.
void print(const TokenStream& tokens, std::string& out, bool& glue) {
  for (const TokenTree& t : tokens) {
    if (t.kind == TokenKind::Group && t.delimiter == Delimiter::None) {
      print(t.stream, out, glue);
      continue;
    }
    if (!out.empty() && !glue) out += ' ';
    glue = false;
    switch (t.kind) {
      case TokenKind::Ident:
        if (t.raw) out += "r#";
        out += t.text;
        break;
      case TokenKind::Literal: out += t.text; break;
      case TokenKind::Punct:
        out += t.text;
        glue = t.spacing == Spacing::Joint;
        break;
      case TokenKind::Group: {
        static constexpr const char* kOpen[] = {"(", "{", "[", ""};
        static constexpr const char* kClose[] = {")", "}", "]", ""};
        const auto d = static_cast<std::size_t>(t.delimiter);
        out += kOpen[d];
        glue = true;
        print(t.stream, out, glue);
        if (!t.stream.empty()) out += ' ';
        out += kClose[d];
        glue = false;
        break;
      }
    }
  }
}

}  // namespace

std::string to_string(const TokenStream& tokens) {
  std::string out;
  bool glue = false;
  print(tokens, out, glue);
  return out;
}

}  // namespace qd
