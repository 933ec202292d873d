/*
 * Cuts ASN.1 text into tokens. `run` skips space and comments, takes one token by its first
 * character, and repeats until the text ends or an error stops it; an End token closes the list.
 * All methods share the position `at_`, which moves only forward. Each token and error is entered
 * in the source map, so later stages can place messages on bytes of the file.
 */
#include "asn1/lexer.h"

#include <array>
#include <cstdio>
#include <string>

namespace qd::asn1 {
namespace {

// Plain ASCII ranges, so the result depends on no locale and bytes of other UTF-8 characters are
// not letters.
bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_alnum(char c) { return is_letter(c) || is_digit(c); }

// `next` looks here last, so a `.` or `:` found here starts none of the longer forms.
constexpr std::string_view kSingles = "{}()[],;:.|!^<>@-=";

// The longer punctuation first, so that `::=` is not read as `:` and `...` not as `..`.
struct LongPunct {
  std::string_view text;
  TokenKind kind;
};
constexpr std::array<LongPunct, 5> kLongPunct{{{"::=", TokenKind::Assign},
                                               {"...", TokenKind::Ellipsis},
                                               {"..", TokenKind::Range},
                                               {"[[", TokenKind::VersionOpen},
                                               {"]]", TokenKind::VersionClose}}};

class Asn1Lexer {
 public:
  Asn1Lexer(std::string_view text, std::size_t file, SourceMap& map) : text_(text), file_(file), map_(map) {}

  Result<std::vector<Asn1Token>> run() {
    std::vector<Asn1Token> tokens;
    while (true) {
      // Must come before the test for the end, since the text may close with space or a comment.
      QD_TRY(skip_space_and_comments());
      if (at_ >= text_.size()) break;
      QD_TRY_ASSIGN(Asn1Token token, next());
      tokens.push_back(token);
    }
    // Has no width and sits at the end of the text, which gives an error about missing input a
    // place.
    tokens.push_back(make(TokenKind::End, text_.size(), text_.size()));
    return tokens;
  }

 private:
  Asn1Token make(TokenKind kind, std::size_t begin, std::size_t end) {
    return Asn1Token{kind, text_.substr(begin, end - begin), map_.add({file_, begin, end})};
  }

  Error error_over(std::string message, std::size_t begin, std::size_t end) {
    const Span span = map_.add({file_, begin, end});
    return error_at(std::move(message), {span, span});
  }

  // Past the end this gives a zero character, so looking ahead needs no bounds check. A real zero
  // byte looks the same, which is why the loops also compare `at_` with the size.
  char peek(std::size_t ahead = 0) const { return at_ + ahead < text_.size() ? text_[at_ + ahead] : '\0'; }

  // `--` runs to the next `--` or the end of the line; `/* */` nests (X.680 12.6).
  Status skip_space_and_comments() {
    while (at_ < text_.size()) {
      const char c = peek();
      if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') {
        ++at_;
      } else if (c == '-' && peek(1) == '-') {
        // Steps over the opening hyphens first, or they would be taken for the closing ones.
        at_ += 2;
        while (at_ < text_.size() && peek() != '\n' && peek() != '\r' && !(peek() == '-' && peek(1) == '-')) ++at_;
        // The loop stops at a hyphen only when a second one follows; a line end is left to the
        // branch for white space.
        if (peek() == '-') at_ += 2;
      } else if (c == '/' && peek(1) == '*') {
        QD_TRY(skip_block_comment());
      } else {
        break;
      }
    }
    return success();
  }

  Status skip_block_comment() {
    const std::size_t begin = at_;
    std::size_t depth = 0;
    while (at_ < text_.size()) {
      if (peek() == '/' && peek(1) == '*') {
        ++depth;
        at_ += 2;
      } else if (peek() == '*' && peek(1) == '/') {
        at_ += 2;
        if (--depth == 0) return success();
      } else {
        ++at_;
      }
    }
    return error_over("unterminated comment", begin, begin + 2);
  }

  Result<Asn1Token> next() {
    const std::size_t begin = at_;
    const char c = peek();
    if (is_letter(c)) return name(begin);
    // Digits only, so `1..5` gives a number, a range and a number, and the sign of `-5` is a token
    // of its own.
    if (is_digit(c)) {
      while (is_digit(peek())) ++at_;
      return make(TokenKind::Number, begin, at_);
    }
    if (c == '"') return cstring(begin);
    if (c == '\'') return bit_or_hex_string(begin);
    if (c == '&' && is_letter(peek(1))) {
      ++at_;
      // Passes the `&`'s position as the start, so the token covers `&Type` whole; only its kind
      // then changes.
      Result<Asn1Token> field = name(begin);
      if (field.ok()) field.value().kind = TokenKind::FieldReference;
      return field;
    }
    for (const LongPunct& punct : kLongPunct) {
      if (text_.substr(at_, punct.text.size()) == punct.text) {
        at_ += punct.text.size();
        return make(punct.kind, begin, at_);
      }
    }
    if (kSingles.find(c) != std::string_view::npos) {
      ++at_;
      return make(TokenKind::Punct, begin, at_);
    }
    return error_over(unexpected_character(c), begin, begin + 1);
  }

  // Letters, digits and single hyphens, not ending in a hyphen (X.680 12.2).
  Result<Asn1Token> name(std::size_t begin) {
    // The first letter is already checked. A hyphen counts only before a letter or digit, so
    // `a--b` ends the name at `a` and starts a comment.
    ++at_;
    while (is_alnum(peek()) || (peek() == '-' && is_alnum(peek(1)))) ++at_;
    return make(TokenKind::Name, begin, at_);
  }

  // A doubled quote stands for one quote inside the string.
  Result<Asn1Token> cstring(std::size_t begin) {
    // The token keeps the outer quotes and the doubled ones: `"a""b"` is one token of six
    // characters.
    ++at_;
    while (at_ < text_.size()) {
      if (peek() == '"' && peek(1) == '"') {
        at_ += 2;
      } else if (peek() == '"') {
        ++at_;
        return make(TokenKind::CString, begin, at_);
      } else {
        ++at_;
      }
    }
    return error_over("unterminated string", begin, begin + 1);
  }

  // Only the quotes and the suffix are checked. `'5Z'H` passes as a token, and its digits are
  // checked when its bits are read.
  Result<Asn1Token> bit_or_hex_string(std::size_t begin) {
    ++at_;
    while (at_ < text_.size() && peek() != '\'') ++at_;
    if (at_ >= text_.size()) return error_over("unterminated string", begin, begin + 1);
    ++at_;
    // The suffix must follow the quote directly; at the end of the text this is the zero character
    // and fails the test.
    const char suffix = peek();
    if (suffix != 'B' && suffix != 'H') {
      return error_over("a quoted string needs `B` (bits) or `H` (hex) after it", begin, at_);
    }
    ++at_;
    return make(suffix == 'B' ? TokenKind::BString : TokenKind::HString, begin, at_);
  }

  static std::string unexpected_character(char c) {
    if (c > ' ' && c < 0x7f) return std::string("unexpected character `") + c + "`";
    std::array<char, 8> hex{};
    // The inner cast prevents sign extension, so byte 0xC3 prints as `0xC3` where `char` is signed
    // too.
    std::snprintf(hex.data(), hex.size(), "0x%02X", static_cast<unsigned>(static_cast<unsigned char>(c)));
    return std::string("unexpected byte ") + hex.data();
  }

  std::string_view text_;
  std::size_t file_;
  SourceMap& map_;
  std::size_t at_ = 0;
};

}  // namespace

// Files can share one `map`, since each place carries its `file` index.
Result<std::vector<Asn1Token>> lex(std::string_view text, std::size_t file, SourceMap& map) {
  return Asn1Lexer(text, file, map).run();
}

}  // namespace qd::asn1
