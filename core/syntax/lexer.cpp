#include "syntax/lexer.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace qd {
namespace {

bool is_punct_char(char c) { return c != '\0' && std::strchr("=<>!~+-*/%^&|@.,;:#$?", c) != nullptr; }

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool is_hex_digit(char c) { return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Every non-ASCII character counts as an identifier character; the compiler's side checks the
// identifiers that go back to it.
bool is_ident_start(char c) {
  const auto u = static_cast<unsigned char>(c);
  return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_' || u >= 0x80;
}

bool is_ident_continue(char c) { return is_ident_start(c) || is_digit(c); }

bool is_ascii(char c) { return static_cast<unsigned char>(c) < 0x80; }

bool is_reserved_raw_name(std::string_view name) {
  return name == "_" || name == "crate" || name == "self" || name == "super" || name == "Self";
}

Delimiter delimiter_of(char c) {
  switch (c) {
    case '(':
    case ')': return Delimiter::Parenthesis;
    case '[':
    case ']': return Delimiter::Bracket;
    default: return Delimiter::Brace;
  }
}

constexpr std::size_t kMaxRawHashes = 255;

class Lexer {
 public:
  Lexer(std::string_view source, SpanSource& spans) : src_(source), spans_(spans) { frames_.emplace_back(); }

  Result<TokenStream> run() {
    pos_ = prelude_end();
    while (pos_ < src_.size()) QD_TRY(lex_next());
    if (frames_.size() > 1) {
      const std::size_t open = frames_.back().begin;
      return error("this file contains an unclosed delimiter", open, open + 1);
    }
    return std::move(frames_.back().tokens);
  }

 private:
  // A group being read: its tokens so far and where its opening delimiter stands.
  struct Frame {
    TokenStream tokens;
    Delimiter delimiter = Delimiter::None;
    std::size_t begin = 0;
  };

  char at(std::size_t i) const { return i < src_.size() ? src_[i] : '\0'; }

  // Where the tokens start: after a byte-order mark and then after a shebang line, which is `#!`
  // not followed (past whitespace) by the `[` of an inner attribute.
  std::size_t prelude_end() const {
    static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::size_t i = src_.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    if (src_.substr(i, 2) != "#!") return i;
    std::size_t next = i + 2;
    while (next < src_.size() && whitespace_length(next) > 0) next += whitespace_length(next);
    if (at(next) == '[') return i;
    const std::size_t line_end = src_.find('\n', i);
    return line_end == std::string_view::npos ? src_.size() : line_end;
  }

  Error error(std::string message, std::size_t begin, std::size_t end) {
    const Span span = spans_.span(begin, end);
    return error_at(std::move(message), {span, span});
  }

  void push(TokenTree token) { frames_.back().tokens.push_back(std::move(token)); }

  Status lex_next() {
    const char c = src_[pos_];
    if (const std::size_t n = whitespace_length(pos_)) {
      pos_ += n;
      return success();
    }
    if (c == '/' && (at(pos_ + 1) == '/' || at(pos_ + 1) == '*')) return lex_comment();
    if (c == '(' || c == '[' || c == '{') return open_group();
    if (c == ')' || c == ']' || c == '}') return close_group();
    if (c == '\'') return lex_quote();
    if (c == '"') return lex_literal(quoted_end(pos_ + 1, '"'));
    if (is_digit(c)) return lex_literal(number_end(pos_));
    if (is_ident_start(c)) return lex_word();
    if (is_punct_char(c)) return lex_punct();
    return error("unknown start of token", pos_, pos_ + utf8_length(pos_));
  }

  std::size_t utf8_length(std::size_t i) const {
    const auto u = static_cast<unsigned char>(src_[i]);
    const std::size_t n = u < 0x80 ? 1 : u >= 0xf0 ? 4 : u >= 0xe0 ? 3 : u >= 0xc0 ? 2 : 1;
    return std::min(n, src_.size() - i);
  }

  // ASCII whitespace and the few non-ASCII characters that Rust also treats as whitespace.
  std::size_t whitespace_length(std::size_t i) const {
    static constexpr std::string_view kWide[] = {"\u0085", "\u200e", "\u200f", "\u2028", "\u2029"};
    const char c = src_[i];
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') return 1;
    for (std::string_view w : kWide) {
      if (src_.substr(i, w.size()) == w) return w.size();
    }
    return 0;
  }

  Status lex_punct() {
    const char next = at(pos_ + 1);
    const bool comment_follows = next == '/' && (at(pos_ + 2) == '/' || at(pos_ + 2) == '*');
    const Spacing spacing = is_punct_char(next) && !comment_follows ? Spacing::Joint : Spacing::Alone;
    push(make_punct(src_[pos_], spacing, spans_.span(pos_, pos_ + 1)));
    ++pos_;
    return success();
  }

  Status open_group() {
    if (frames_.size() > kMaxNesting) return error("too deeply nested", pos_, pos_ + 1);
    Frame frame;
    frame.delimiter = delimiter_of(src_[pos_]);
    frame.begin = pos_;
    frames_.push_back(std::move(frame));
    ++pos_;
    return success();
  }

  Status close_group() {
    const std::string text(1, src_[pos_]);
    if (frames_.size() == 1) return error("unexpected closing delimiter: `" + text + "`", pos_, pos_ + 1);
    if (frames_.back().delimiter != delimiter_of(src_[pos_])) {
      return error("mismatched closing delimiter: `" + text + "`", pos_, pos_ + 1);
    }
    Frame frame = std::move(frames_.back());
    frames_.pop_back();
    TokenTree group = make_group(frame.delimiter, std::move(frame.tokens), spans_.span(frame.begin, pos_ + 1));
    group.open = spans_.span(frame.begin, frame.begin + 1);
    group.close = spans_.span(pos_, pos_ + 1);
    push(std::move(group));
    ++pos_;
    return success();
  }

  // An identifier, a raw identifier, or a literal with a prefix (`r"`, `b'`, `b"`, `br"`, `c"`, `cr"`).
  Status lex_word() {
    const char c = src_[pos_];
    const char next = at(pos_ + 1);
    if (c == 'r' && next == '#' && is_ident_start(at(pos_ + 2))) return lex_raw_ident();
    if (c == 'r' && starts_raw_string(pos_)) return lex_literal(raw_string_end(pos_));
    if ((c == 'b' || c == 'c') && next == '"') return lex_literal(quoted_end(pos_ + 2, '"'));
    if ((c == 'b' || c == 'c') && next == 'r' && starts_raw_string(pos_ + 1)) {
      return lex_literal(raw_string_end(pos_ + 1));
    }
    if (c == 'b' && next == '\'') return lex_literal(char_end(pos_ + 1));
    const std::size_t end = ident_end(pos_);
    push(make_ident(std::string(src_.substr(pos_, end - pos_)), spans_.span(pos_, end)));
    pos_ = end;
    return success();
  }

  Status lex_raw_ident() {
    const std::size_t end = ident_end(pos_ + 2);
    std::string name(src_.substr(pos_ + 2, end - pos_ - 2));
    if (is_reserved_raw_name(name)) return error("`" + name + "` cannot be a raw identifier", pos_, end);
    push(make_ident(std::move(name), spans_.span(pos_, end), true));
    pos_ = end;
    return success();
  }

  // The whitespace outside ASCII would count as identifier characters, but it ends an identifier
  // as a space does: the compiler reads `struct` U+2029 `S` as two words.
  std::size_t ident_end(std::size_t i) const {
    while (i < src_.size() && is_ident_continue(src_[i]) && (is_ascii(src_[i]) || whitespace_length(i) == 0)) ++i;
    return i;
  }

  // `r` at `i` opens a raw string: `r"` or `r#` not followed by an identifier.
  bool starts_raw_string(std::size_t i) const {
    return at(i + 1) == '"' || (at(i + 1) == '#' && !is_ident_start(at(i + 2)));
  }

  // A char literal `'x'` or a lifetime `'x` or `'r#x`: a quote after one character (or an escape)
  // decides.
  Status lex_quote() {
    const char next = at(pos_ + 1);
    if (next == 'r' && at(pos_ + 2) == '#' && is_ident_start(at(pos_ + 3))) {
      push(make_punct('\'', Spacing::Joint, spans_.span(pos_, pos_ + 1)));
      ++pos_;
      return lex_raw_ident();
    }
    const bool lifetime = is_ident_start(next) && at(pos_ + 1 + utf8_length(pos_ + 1)) != '\'';
    if (!lifetime) return lex_literal(char_end(pos_));
    push(make_punct('\'', Spacing::Joint, spans_.span(pos_, pos_ + 1)));
    const std::size_t end = ident_end(pos_ + 1);
    push(make_ident(std::string(src_.substr(pos_ + 1, end - pos_ - 1)), spans_.span(pos_ + 1, end)));
    pos_ = end;
    return success();
  }

  // A literal from `pos_` to `end`, with the suffix that follows it.
  Status lex_literal(Result<std::size_t> end) {
    if (!end.ok()) return std::move(end).error();
    const std::size_t stop = ident_end(end.value());
    push(make_literal(std::string(src_.substr(pos_, stop - pos_)), spans_.span(pos_, stop)));
    pos_ = stop;
    return success();
  }

  // From after an opening quote to after the closing one; backslashes escape the next character.
  Result<std::size_t> quoted_end(std::size_t i, char quote) {
    while (i < src_.size() && src_[i] != quote) i += src_[i] == '\\' ? 2 : 1;
    if (i >= src_.size()) return error("unterminated double quote string", pos_, src_.size());
    return i + 1;
  }

  // `quote` is at the opening `'` of a char or byte literal.
  Result<std::size_t> char_end(std::size_t quote) {
    std::size_t i = quote + 1;
    if (at(i) == '\'') return error("empty character literal", pos_, i + 1);
    if (at(i) == '\\') {
      i += 2;
      while (i < src_.size() && src_[i] != '\'' && src_[i] != '\n') ++i;
    } else if (i < src_.size() && src_[i] != '\n' && src_[i] != '\'') {
      i += utf8_length(i);
    }
    if (at(i) != '\'') return error("unterminated character literal", pos_, std::min(i, src_.size()));
    return i + 1;
  }

  // `r` at `i`: `r#"..."#` with as many hashes at the end as at the start.
  Result<std::size_t> raw_string_end(std::size_t i) {
    std::size_t hashes = 0;
    for (++i; at(i) == '#'; ++i) ++hashes;
    if (hashes > kMaxRawHashes) return error("too many `#` symbols in raw string", pos_, i);
    if (at(i) != '"') return error("expected `\"` in raw string", pos_, std::min(i + 1, src_.size()));
    const std::string closing = "\"" + std::string(hashes, '#');
    const std::size_t found = src_.find(closing, i + 1);
    if (found == std::string_view::npos) return error("unterminated raw string", pos_, src_.size());
    return found + closing.size();
  }

  // Integers with radix and underscores; floats with fraction and exponent. `1.` is a float only
  // when no identifier or second `.` follows, so `1.foo` and `1..2` keep their integer.
  Result<std::size_t> number_end(std::size_t i) const {
    const char radix = at(i + 1);
    if (src_[i] == '0' && (radix == 'x' || radix == 'o' || radix == 'b')) {
      i += 2;
      while (is_hex_digit(at(i)) || at(i) == '_') ++i;
      return i;
    }
    i = digits_end(i);
    if (at(i) == '.' && at(i + 1) != '.' && !is_ident_start(at(i + 1))) {
      i = digits_end(i + 1);
    }
    return exponent_end(i);
  }

  std::size_t digits_end(std::size_t i) const {
    while (is_digit(at(i)) || at(i) == '_') ++i;
    return i;
  }

  std::size_t exponent_end(std::size_t i) const {
    if (at(i) != 'e' && at(i) != 'E') return i;
    std::size_t j = i + 1;
    if (at(j) == '+' || at(j) == '-') ++j;
    while (at(j) == '_') ++j;
    return is_digit(at(j)) ? digits_end(j) : i;
  }

  Status lex_comment() { return at(pos_ + 1) == '/' ? lex_line_comment() : lex_block_comment(); }

  Status lex_line_comment() {
    std::size_t end = src_.find('\n', pos_);
    if (end == std::string_view::npos) end = src_.size();
    std::size_t text_end = end;
    if (text_end > pos_ && src_[text_end - 1] == '\r') --text_end;
    const char third = at(pos_ + 2);
    const bool outer = third == '/' && at(pos_ + 3) != '/';
    if (outer || third == '!') push_doc(src_.substr(pos_ + 3, text_end - pos_ - 3), third == '!', text_end);
    pos_ = end;
    return success();
  }

  Status lex_block_comment() {
    std::size_t depth = 0;
    std::size_t i = pos_;
    while (i < src_.size()) {
      if (src_[i] == '/' && at(i + 1) == '*') {
        ++depth;
        i += 2;
      } else if (src_[i] == '*' && at(i + 1) == '/') {
        i += 2;
        if (--depth == 0) break;
      } else {
        ++i;
      }
    }
    if (depth != 0) return error("unterminated block comment", pos_, src_.size());
    const char third = at(pos_ + 2);
    const bool outer = third == '*' && at(pos_ + 3) != '*' && at(pos_ + 3) != '/';
    if (outer || third == '!') push_doc(src_.substr(pos_ + 3, i - pos_ - 5), third == '!', i);
    pos_ = i;
    return success();
  }

  // `#[doc = "text"]`, or `#![doc = "text"]` for an inner doc comment, all on the comment's span.
  void push_doc(std::string_view text, bool inner, std::size_t end) {
    const Span span = spans_.span(pos_, end);
    push(make_punct('#', Spacing::Alone, span));
    if (inner) push(make_punct('!', Spacing::Alone, span));
    TokenStream attribute{make_ident("doc", span), make_punct('=', Spacing::Alone, span),
                          make_string_literal(text, span)};
    push(make_group(Delimiter::Bracket, std::move(attribute), span));
  }

  std::string_view src_;
  SpanSource& spans_;
  std::size_t pos_ = 0;
  std::vector<Frame> frames_;  // the outermost level first
};

}  // namespace

Result<TokenStream> lex(std::string_view source, SpanSource& spans) { return Lexer(source, spans).run(); }

}  // namespace qd
