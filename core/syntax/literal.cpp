/*
 * Decodes string literals and recognises integer literals from their source text alone.
 * `string_literal_value` picks the cooked or the raw reader by the first character, and both give
 * nothing unless what follows the closing quote is a suffix. The cooked reader passes its index by
 * reference to the escape readers, which append to the same output and move the index past what
 * they consumed. When an escape fails, the partial output is dropped.
 */
#include "syntax/literal.h"

#include <cctype>
#include <cstdint>

namespace qd {
namespace {

constexpr std::uint32_t kMaxScalar = 0x10ffff;

// Returns -1 for a character that is no hex digit, so callers must test the sign before they use
// the value.
int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Surrogates, 0xd800 to 0xdfff, are not scalar values and have no valid UTF-8 form.
bool is_scalar_value(std::uint32_t code) { return code <= kMaxScalar && (code < 0xd800 || code > 0xdfff); }

// Expects a scalar value, which the caller has checked. For example 0xe9 takes the two-byte
// branch: 0xc0 | 3 gives 0xc3, and 0x80 | 0x29 gives 0xa9.
void append_utf8(std::uint32_t code, std::string& out) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xc0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3f));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xe0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (code & 0x3f));
  } else {
    out += static_cast<char>(0xf0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3f));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (code & 0x3f));
  }
}

bool is_string_whitespace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// `\u{...}`: `body` starts after `\u`; one to six hex digits (underscores between), a scalar value.
bool read_unicode_escape(std::string_view body, std::size_t& i, std::string& out) {
  if (i >= body.size() || body[i] != '{') return false;
  std::uint32_t code = 0;
  std::size_t digits = 0;
  for (++i; i < body.size() && body[i] != '}'; ++i) {
    // A leading underscore is not skipped here; it falls through to `hex_value` and fails.
    if (body[i] == '_' && digits > 0) continue;
    const int v = hex_value(body[i]);
    // The limit of six digits keeps `code` at or below 0xffffff, so the multiplication below
    // cannot overflow.
    if (v < 0 || ++digits > 6) return false;
    code = code * 16 + static_cast<std::uint32_t>(v);
  }
  if (i >= body.size() || digits == 0 || !is_scalar_value(code)) return false;
  ++i;
  append_utf8(code, out);
  return true;
}

// One escape; `i` is at the character after the backslash and ends after the escape.
bool read_escape(std::string_view body, std::size_t& i, std::string& out) {
  // Reads without a bounds check: the caller makes sure that a character follows the backslash.
  const char c = body[i++];
  switch (c) {
    case 'n': out += '\n'; return true;
    case 'r': out += '\r'; return true;
    case 't': out += '\t'; return true;
    case '\\': out += '\\'; return true;
    case '"': out += '"'; return true;
    case '\'': out += '\''; return true;
    case '0': out += '\0'; return true;
    case 'x': {
      if (i + 2 > body.size()) return false;
      const int high = hex_value(body[i]);
      const int low = hex_value(body[i + 1]);
      // A high digit above 7 is refused, so `\x` yields ASCII only: `\x41` is 4 * 16 + 1 = 65,
      // `A`, while `\x80` fails.
      if (high < 0 || high > 7 || low < 0) return false;
      out += static_cast<char>(high * 16 + low);
      i += 2;
      return true;
    }
    case 'u': return read_unicode_escape(body, i, out);
    // A backslash at the end of a line adds nothing to the value and swallows the line break with
    // all the whitespace that starts the next lines.
    case '\n':
      while (i < body.size() && is_string_whitespace(body[i])) ++i;
      return true;
    default: return false;
  }
}

// Whether `text`, all that follows a string literal's closing quote, is a suffix: empty, or an
// identifier. The compiler hands suffixed literals over in helper attributes; like the quotes, the
// suffix is not part of the value.
bool is_suffix(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The unsigned conversion matters: `std::isalpha` and `std::isdigit` are undefined for
    // negative values other than EOF.
    const auto c = static_cast<unsigned char>(text[i]);
    const bool letter = c == '_' || std::isalpha(c) || c >= 0x80;
    if (!letter && (i == 0 || !std::isdigit(c))) return false;
  }
  return true;
}

// "...": the text between the quotes, escapes resolved.
std::optional<std::string> cooked_value(std::string_view literal) {
  // The last quote is taken as the closing one, since a suffix cannot contain a quote; an
  // unescaped quote before it is then rejected in the loop.
  const std::size_t close = literal.rfind('"');
  if (close == std::string_view::npos || close == 0 || !is_suffix(literal.substr(close + 1))) return std::nullopt;
  const std::string_view body = literal.substr(1, close - 1);
  std::string out;
  for (std::size_t i = 0; i < body.size();) {
    const char c = body[i++];
    if (c == '"' || (c == '\\' && i >= body.size())) return std::nullopt;
    if (c != '\\') {
      out += c;
    } else if (body[i] == '\r' && i + 1 < body.size() && body[i + 1] == '\n') {
      // Steps over the `\r` so that `read_escape` sees the `\n` and treats CRLF as a line
      // continuation too.
      ++i;
      if (!read_escape(body, i, out)) return std::nullopt;
    } else if (!read_escape(body, i, out)) {
      return std::nullopt;
    }
  }
  return out;
}

// r#"..."#: the text between the quotes, taken as it stands.
std::optional<std::string> raw_value(std::string_view literal) {
  std::size_t hashes = 0;
  while (1 + hashes < literal.size() && literal[1 + hashes] == '#') ++hashes;
  const std::size_t open = 1 + hashes;
  // The shortest length possible with this many hashes: `r#""#` has one hash, `open` is 2 and
  // `outer` is 5. Checking it first keeps `literal[open]` in range.
  const std::size_t outer = open + 1 + 1 + hashes;
  if (literal.size() < outer || literal[open] != '"') return std::nullopt;
  const std::string closing = "\"" + std::string(hashes, '#');
  // Unlike in a cooked string, the first match closes the literal, as quotes with fewer hashes are
  // content. Surplus hashes after it fail the suffix test.
  const std::size_t close = literal.find(closing, open + 1);
  if (close == std::string_view::npos || !is_suffix(literal.substr(close + closing.size()))) return std::nullopt;
  return std::string(literal.substr(open + 1, close - open - 1));
}

bool is_integer_suffix(std::string_view suffix) {
  static constexpr std::string_view kSuffixes[] = {"",   "u8",  "u16", "u32", "u64",  "u128", "usize",
                                                   "i8", "i16", "i32", "i64", "i128", "isize"};
  for (std::string_view s : kSuffixes) {
    if (s == suffix) return true;
  }
  return false;
}

bool is_digit_of(char c, int radix) {
  const int v = hex_value(c);
  return v >= 0 && v < radix;
}

}  // namespace

std::optional<std::string> string_literal_value(std::string_view literal) {
  if (literal.empty()) return std::nullopt;
  if (literal[0] == '"') return cooked_value(literal);
  if (literal[0] == 'r') return raw_value(literal);
  return std::nullopt;
}

bool is_integer_literal(std::string_view literal) {
  int radix = 10;
  std::size_t i = 0;
  if (literal.size() >= 2 && literal[0] == '0') {
    const char marker = literal[1];
    radix = marker == 'x' ? 16 : marker == 'o' ? 8 : marker == 'b' ? 2 : 10;
    if (radix != 10) i = 2;
  }
  // A decimal literal must start with a digit, so `_1` is refused, whereas `0x_1` may have the
  // underscore first.
  if (radix == 10 && (literal.empty() || !is_digit_of(literal[0], 10))) return false;
  bool any_digit = false;
  for (; i < literal.size() && (literal[i] == '_' || is_digit_of(literal[i], radix)); ++i) {
    any_digit = any_digit || literal[i] != '_';
  }
  // Whatever stopped the digit loop must be a whole suffix: `1_u8` leaves `u8` and passes, `1.0`
  // leaves `.0`, `1e5` leaves `e5` and `0b12` leaves `2`, which all fail. `0x` fails for want of a
  // digit.
  return any_digit && is_integer_suffix(literal.substr(i));
}

}  // namespace qd
