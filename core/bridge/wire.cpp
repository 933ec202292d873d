#include "bridge/wire.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace qd {
namespace {

class WireReader {
 public:
  WireReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool at_end() const { return pos_ >= size_; }
  bool u8(std::uint8_t& out) {
    if (pos_ >= size_) return false;
    out = data_[pos_++];
    return true;
  }
  bool u32(std::uint32_t& out) {
    if (size_ - pos_ < 4) return false;
    out = static_cast<std::uint32_t>(data_[pos_]) | static_cast<std::uint32_t>(data_[pos_ + 1]) << 8 |
          static_cast<std::uint32_t>(data_[pos_ + 2]) << 16 | static_cast<std::uint32_t>(data_[pos_ + 3]) << 24;
    pos_ += 4;
    return true;
  }
  bool text(std::string& out) {
    std::uint32_t len = 0;
    if (!u32(len) || size_ - pos_ < len) return false;
    out.assign(reinterpret_cast<const char*>(data_ + pos_), len);
    pos_ += len;
    return true;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

Error malformed() { return error_at_call_site("internal error: malformed token input"); }

std::optional<Delimiter> delimiter_of(std::uint8_t code) {
#define QD_WIRE_DELIMITER(name, value) \
  if (code == (value)) return Delimiter::name;
#include "bridge/wire.def"
  return std::nullopt;
}

char code_of(Delimiter delimiter) {
#define QD_WIRE_DELIMITER(name, value) \
  if (delimiter == Delimiter::name) return value;
#include "bridge/wire.def"
  return 0;
}

bool is_punctuation(std::uint8_t c) {
  return c != 0 && wire::kPunctuation.find(static_cast<char>(c)) != std::string_view::npos;
}

bool may_be_raw(std::string_view name) {
  for (std::size_t at = 0; at <= wire::kNotRaw.size();) {
    const std::size_t end = std::min(wire::kNotRaw.find(' ', at), wire::kNotRaw.size());
    if (wire::kNotRaw.substr(at, end - at) == name) return false;
    at = end + 1;
  }
  return true;
}

bool read_token(WireReader& in, std::uint8_t tag, TokenTree& token) {
  std::uint8_t byte = 0;
  switch (tag) {
    case wire::kTagIdent:
      token.kind = TokenKind::Ident;
      if (!in.u32(token.span) || !in.u8(byte) || !in.text(token.text)) return false;
      token.raw = byte != 0;
      return !token.raw || may_be_raw(token.text);
    case wire::kTagPunct:
      token.kind = TokenKind::Punct;
      if (!in.u32(token.span) || !in.u8(byte) || !is_punctuation(byte)) return false;
      token.text.assign(1, static_cast<char>(byte));
      if (!in.u8(byte)) return false;
      token.spacing = byte != 0 ? Spacing::Joint : Spacing::Alone;
      return true;
    case wire::kTagLiteral: token.kind = TokenKind::Literal; return in.u32(token.span) && in.text(token.text);
    case wire::kTagGroupOpen: {
      token.kind = TokenKind::Group;
      if (!in.u8(byte)) return false;
      const std::optional<Delimiter> delimiter = delimiter_of(byte);
      if (!delimiter) return false;
      token.delimiter = *delimiter;
      return in.u32(token.span) && in.u32(token.open) && in.u32(token.close);
    }
    default: return false;
  }
}

class Record {
 public:
  Record& byte(char value) {
    bytes_[size_++] = value;
    return *this;
  }
  Record& u32(std::uint32_t value) {
    bytes_[size_++] = static_cast<char>(value & 0xff);
    bytes_[size_++] = static_cast<char>((value >> 8) & 0xff);
    bytes_[size_++] = static_cast<char>((value >> 16) & 0xff);
    bytes_[size_++] = static_cast<char>(value >> 24);
    return *this;
  }
  Record& length_of(const std::string& text) { return u32(static_cast<std::uint32_t>(text.size())); }
  void append_to(std::string& out) const { out.append(bytes_, size_); }

 private:
  char bytes_[16];  // the largest record, a group's, is 14 bytes
  std::size_t size_ = 0;
};

// The tokens of a large item do not fit in the cache, so every pass over them is a trip to
// memory: the output grows as it is written rather than after a pass that measures it, and each
// group's tokens are freed as soon as they are written, while they are still at hand, rather than
// in a pass of their own afterwards.
void append_tokens(TokenStream& tokens, std::string& out) {
  for (TokenTree& token : tokens) {
    switch (token.kind) {
      case TokenKind::Ident:
        Record().byte(wire::kTagIdent).u32(token.span).byte(token.raw ? 1 : 0).length_of(token.text).append_to(out);
        out += token.text;
        break;
      case TokenKind::Punct:
        Record()
            .byte(wire::kTagPunct)
            .u32(token.span)
            .byte(token.text.empty() ? '?' : token.text[0])
            .byte(token.spacing == Spacing::Joint ? 1 : 0)
            .append_to(out);
        break;
      case TokenKind::Literal:
        Record().byte(wire::kTagLiteral).u32(token.span).length_of(token.text).append_to(out);
        out += token.text;
        break;
      case TokenKind::Group:
        Record()
            .byte(wire::kTagGroupOpen)
            .byte(code_of(token.delimiter))
            .u32(token.span)
            .u32(token.open)
            .u32(token.close)
            .append_to(out);
        append_tokens(token.stream, out);
        TokenStream().swap(token.stream);
        out.push_back(wire::kTagGroupClose);
        break;
    }
  }
}

}  // namespace

Result<TokenStream> decode_wire(const std::uint8_t* data, std::size_t size) {
  WireReader in(data, size);
  TokenStream top;
  // The groups being filled, innermost last; each holds the stream it interrupted.
  std::vector<TokenTree> open;
  while (!in.at_end()) {
    std::uint8_t tag = 0;
    in.u8(tag);
    if (tag == wire::kTagGroupClose) {
      if (open.empty()) return malformed();
      TokenTree group = std::move(open.back());
      open.pop_back();
      std::swap(group.stream, top);
      top.push_back(std::move(group));
      continue;
    }
    TokenTree token;
    if (!read_token(in, tag, token)) return malformed();
    if (token.kind == TokenKind::Group) {
      if (open.size() >= kMaxNesting) {
        return error_at_call_site("this item is nested too deeply for the derive to read");
      }
      token.stream = std::move(top);
      top.clear();
      open.push_back(std::move(token));
      continue;
    }
    top.push_back(std::move(token));
  }
  if (!open.empty()) return malformed();
  return top;
}

void encode_wire(TokenStream tokens, std::string& out) { append_tokens(tokens, out); }

}  // namespace qd
