// The derives' output as the bytes that cross back to the compiler's side: one record per token, a
// group as its opening and closing records (the layout is in bridge/wire.h, the codes in
// wire.def). Templates and fillings are copied as bytes, so no output token is ever a `TokenTree`
// of its own, and the answer is these bytes once names and literals seen before are made repeats.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "syntax/token.h"

namespace qd {

namespace record {
#define QD_WIRE_TAG(name, code) inline constexpr char k##name = code;
#include "syntax/wire.def"
// The byte after a record's tag and span: a punctuation's character, an identifier's raw mark.
inline constexpr std::size_t kPunctChar = 5;
inline constexpr std::size_t kIdentRaw = 5;
// The spacing byte of a punctuation record, after its tag, span and character.
inline constexpr std::size_t kPunctSpacing = 6;
// The size of a punctuation record, which its spacing byte ends.
inline constexpr std::size_t kPunctSize = 7;

// Integers are little-endian, as most hosts hold them.
inline std::uint32_t u32_at(std::string_view records, std::size_t at) {
  std::uint32_t value = 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&value, records.data() + at, 4);
  } else {
    for (std::size_t i = 0; i < 4; ++i) {
      value |= static_cast<std::uint32_t>(static_cast<unsigned char>(records[at + i])) << (8 * i);
    }
  }
  return value;
}

// Where the text of an Ident or Literal record begins, from the record's start.
inline std::size_t text_offset(char tag) { return tag == kIdent ? 10 : 9; }

// The size of the whole record at `at`.
inline std::size_t size_at(std::string_view records, std::size_t at) {
  switch (records[at]) {
    case kIdent:
    case kLiteral: return text_offset(records[at]) + u32_at(records, at + text_offset(records[at]) - 4);
    case kPunct: return kPunctSize;
    case kGroupOpen: return 14;
    default: return 1;
  }
}

// A record's fixed part, written in one piece.
class Head {
 public:
  Head& byte(char value) {
    bytes_[size_++] = value;
    return *this;
  }
  Head& u32(std::uint32_t value) {
    bytes_[size_++] = static_cast<char>(value & 0xff);
    bytes_[size_++] = static_cast<char>((value >> 8) & 0xff);
    bytes_[size_++] = static_cast<char>((value >> 16) & 0xff);
    bytes_[size_++] = static_cast<char>(value >> 24);
    return *this;
  }
  void append_to(std::string& out) const { out.append(bytes_, size_); }

 private:
  char bytes_[16];  // the largest record, a group's opening, is 14 bytes
  std::size_t size_ = 0;
};

// The text of the Ident or Literal record at `at`.
inline std::string_view text_at(std::string_view records, std::size_t at) {
  const std::size_t offset = text_offset(records[at]);
  return records.substr(at + offset, u32_at(records, at + offset - 4));
}

// Whether the record at `at` is the punctuation `c`.
inline bool is_punct_at(std::string_view records, std::size_t at, char c) {
  return records[at] == kPunct && records[at + kPunctChar] == c;
}

// Whether the record at `at` is the identifier `name`, not raw.
inline bool is_ident_at(std::string_view records, std::size_t at, std::string_view name) {
  return records[at] == kIdent && records[at + kIdentRaw] == 0 && text_at(records, at) == name;
}
}  // namespace record

std::optional<Delimiter> delimiter_of(std::uint8_t code);
char code_of(Delimiter delimiter);

class Output {
 public:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  Output() = default;
  // Input tokens, copied with their spans.
  Output(const TokenStream& tokens);  // NOLINT(google-explicit-constructor)
  Output(const TokenTree& token);     // NOLINT(google-explicit-constructor)

  bool empty() const { return bytes_.empty(); }
  std::string_view bytes() const { return bytes_; }
  // Whether the first token is punctuation, which the lexer's rule at a template's hole asks.
  bool starts_with_punct() const { return !bytes_.empty() && bytes_[0] == record::kPunct; }
  // Where the spacing byte of the last token outside every group is, when that token is joint
  // punctuation; else kNone.
  std::size_t joint_at() const { return joint_at_; }

  // Where the last token outside every group begins; the size when there is none.
  std::size_t last_at() const;
  // The tokens before `at`, where a token outside every group begins.
  void truncate(std::size_t at);

  void reserve(std::size_t size) { bytes_.reserve(size); }
  void append(const Output& other);
  // Records copied as they are, whose last token outside every group has its spacing byte at
  // `joint_at` (relative to `records`) when it is joint punctuation.
  void append_records(std::string_view records, std::size_t joint_at);
  void set_spacing(std::size_t at, Spacing spacing) { bytes_[at] = spacing == Spacing::Joint ? 1 : 0; }
  // Resolved by a template after its last token: a waiting punctuation that stays last.
  void set_joint_at(std::size_t at) { joint_at_ = at; }
  std::size_t size() const { return bytes_.size(); }

  void push(const TokenTree& token);
  void ident(std::string_view text, Span span = kMixedSite, bool raw = false);
  void punct(char c, Spacing spacing = Spacing::Alone, Span span = kMixedSite);
  void literal(std::string_view text, Span span = kMixedSite);
  void open(Delimiter delimiter, Span span, Span open, Span close);
  void close();

  // The tokens again, for tests and for the viewer's printing.
  TokenStream to_tokens() const;

 private:
  std::string bytes_;
  std::size_t joint_at_ = kNone;
};

void append(Output& to, const Output& from);

// The one identifier `name`, with the mixed site.
Output ident_output(std::string_view name);
// The string literal whose value is `value`, with the mixed site.
Output string_literal_output(std::string_view value);

// `items` joined by one punctuation character (`,` or `|`), none before the first or after the last.
Output join(const std::vector<Output>& items, char separator);
// Boolean `tests` joined by `||`; `false` when there is none.
Output any_of(const std::vector<Output>& tests);

std::string to_string(const Output& output);

}  // namespace qd
