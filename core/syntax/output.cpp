/*
 * Writes tokens as byte records into one flat string and reads them back as a tree. A group is an
 * opening record, its inner records and a one-byte closing record in a row, so joining outputs is
 * plain byte copying. Beside the bytes runs `joint_at_`, the offset of the last token's spacing
 * byte when that token is joint punctuation. The writers keep it current so that the spacing can
 * still be changed once the next token is known.
 */
#include "syntax/output.h"

#include <cstring>

namespace qd {

// The delimiter rows of wire.def become one `if` apiece, here and in `code_of`, so both directions
// follow the same table.
std::optional<Delimiter> delimiter_of(std::uint8_t code) {
#define QD_WIRE_DELIMITER(name, value) \
  if (code == (value)) return Delimiter::name;
#include "syntax/wire.def"
  return std::nullopt;
}

char code_of(Delimiter delimiter) {
#define QD_WIRE_DELIMITER(name, value) \
  if (delimiter == Delimiter::name) return value;
#include "syntax/wire.def"
  return 0;
}

Output::Output(const TokenStream& tokens) {
  for (const TokenTree& token : tokens) push(token);
}

Output::Output(const TokenTree& token) { push(token); }

void Output::append(const Output& other) {
  if (other.empty()) return;
  append_records(other.bytes_, other.joint_at_);
}

void Output::append_records(std::string_view records, std::size_t joint_at) {
  // Returning here keeps the joint of what is already written; an empty run has no last token to
  // replace it.
  if (records.empty()) return;
  // `joint_at` counts from the start of `records`, so the size is added before the bytes go in:
  // with 20 bytes written and a joint at 6, the spacing byte lands at 26.
  joint_at_ = joint_at == kNone ? kNone : bytes_.size() + joint_at;
  bytes_.append(records);
}

std::size_t Output::last_at() const {
  // Records vary in length and can't be read backwards, so the walk starts at the front. A
  // trailing group counts by its opening record: in `a (b)` the identifier takes 11 bytes and the
  // answer is 11.
  std::size_t last = bytes_.size();
  std::size_t depth = 0;
  for (std::size_t at = 0; at < bytes_.size(); at += record::size_at(bytes_, at)) {
    if (bytes_[at] == record::kGroupClose) {
      --depth;
      continue;
    }
    if (depth == 0) last = at;
    if (bytes_[at] == record::kGroupOpen) ++depth;
  }
  return last;
}

void Output::truncate(std::size_t at) {
  bytes_.resize(at);
  // The old `joint_at_` may point past the cut, so it is worked out again from the token that is
  // now last. With nothing left, `last` equals the size and the first test prevents the read.
  const std::size_t last = last_at();
  joint_at_ = last < bytes_.size() && bytes_[last] == record::kPunct && bytes_[last + record::kPunctSpacing] != 0
                  ? last + record::kPunctSpacing
                  : kNone;
}

void append(Output& to, const Output& from) { to.append(from); }

Output ident_output(std::string_view name) {
  Output out;
  out.ident(name);
  return out;
}

Output string_literal_output(std::string_view value) {
  Output out;
  out.literal(string_literal_text(value));
  return out;
}

void Output::push(const TokenTree& token) {
  switch (token.kind) {
    case TokenKind::Ident: ident(token.text, token.span, token.raw); break;
    case TokenKind::Punct: punct(token.text.empty() ? '?' : token.text[0], token.spacing, token.span); break;
    case TokenKind::Literal: literal(token.text, token.span); break;
    case TokenKind::Group:
      open(token.delimiter, token.span, token.open, token.close);
      for (const TokenTree& inner : token.stream) push(inner);
      close();
      break;
  }
}

void Output::ident(std::string_view text, Span span, bool raw) {
  record::Head()
      .byte(record::kIdent)
      .u32(span)
      .byte(raw ? 1 : 0)
      .u32(static_cast<std::uint32_t>(text.size()))
      .append_to(bytes_);
  bytes_.append(text);
  joint_at_ = kNone;
}

void Output::punct(char c, Spacing spacing, Span span) {
  // Taken before the record is appended, while the size is still the record's start.
  joint_at_ = spacing == Spacing::Joint ? bytes_.size() + record::kPunctSpacing : kNone;
  record::Head().byte(record::kPunct).u32(span).byte(c).byte(spacing == Spacing::Joint ? 1 : 0).append_to(bytes_);
}

void Output::literal(std::string_view text, Span span) {
  record::Head().byte(record::kLiteral).u32(span).u32(static_cast<std::uint32_t>(text.size())).append_to(bytes_);
  bytes_.append(text);
  joint_at_ = kNone;
}

void Output::open(Delimiter delimiter, Span span, Span open, Span close) {
  // Leaves `joint_at_` as it was; a later token or the closing record sets it anew.
  record::Head().byte(record::kGroupOpen).byte(code_of(delimiter)).u32(span).u32(open).u32(close).append_to(bytes_);
}

void Output::close() {
  bytes_ += record::kGroupClose;
  joint_at_ = kNone;
}

// The records are the core's own, so each is whole.
TokenStream Output::to_tokens() const {
  StreamBuilder tokens;
  const std::string_view bytes = bytes_;
  for (std::size_t at = 0; at < bytes.size(); at += record::size_at(bytes, at)) {
    const char tag = bytes[at];
    if (tag == record::kGroupClose) {
      tokens.close();
      continue;
    }
    TokenTree token;
    // Overwritten below for a group, whose delimiter byte stands at 1 and moves its spans to 2, 6
    // and 10.
    token.span = record::u32_at(bytes, at + 1);
    if (tag == record::kGroupOpen) {
      token.kind = TokenKind::Group;
      token.delimiter = delimiter_of(static_cast<std::uint8_t>(bytes[at + 1])).value_or(Delimiter::None);
      token.span = record::u32_at(bytes, at + 2);
      token.open = record::u32_at(bytes, at + 6);
      token.close = record::u32_at(bytes, at + 10);
      tokens.open(std::move(token));
      continue;
    }
    if (tag == record::kPunct) {
      token.kind = TokenKind::Punct;
      token.text.assign(1, bytes[at + record::kPunctChar]);
      token.spacing = bytes[at + record::kPunctSpacing] != 0 ? Spacing::Joint : Spacing::Alone;
    } else {
      token.kind = tag == record::kLiteral ? TokenKind::Literal : TokenKind::Ident;
      token.raw = tag == record::kIdent && bytes[at + record::kIdentRaw] != 0;
      token.text = record::text_at(bytes, at);
    }
    tokens.push(std::move(token));
  }
  return std::move(tokens).finish();
}

Output join(const std::vector<Output>& items, char separator) {
  std::size_t size = 0;
  for (const Output& item : items) size += item.size() + record::kPunctSize;
  Output out;
  out.reserve(size);
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out.punct(separator);
    out.append(items[i]);
  }
  return out;
}

Output any_of(const std::vector<Output>& tests) {
  Output out;
  if (tests.empty()) {
    out.ident("false");
    return out;
  }
  for (std::size_t i = 0; i < tests.size(); ++i) {
    if (i > 0) {
      // The first bar is joint so that the pair reads as `||`. The tests go in without
      // parentheses, so each must hold together beside that operator.
      out.punct('|', Spacing::Joint);
      out.punct('|');
    }
    out.append(tests[i]);
  }
  return out;
}

std::string to_string(const Output& output) { return to_string(output.to_tokens()); }

}  // namespace qd
