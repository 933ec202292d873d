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

// The output is measured first and then written through a pointer, so that it is allocated once
// and no token costs a call to grow it.
std::size_t wire_size(const TokenStream& tokens) {
  std::size_t size = 0;
  for (const TokenTree& token : tokens) {
    switch (token.kind) {
      case TokenKind::Ident: size += 10 + token.text.size(); break;
      case TokenKind::Punct: size += 7; break;
      case TokenKind::Literal: size += 9 + token.text.size(); break;
      case TokenKind::Group: size += 15 + wire_size(token.stream); break;
    }
  }
  return size;
}

char* put_u32(char* at, std::uint32_t value) {
  at[0] = static_cast<char>(value & 0xff);
  at[1] = static_cast<char>((value >> 8) & 0xff);
  at[2] = static_cast<char>((value >> 16) & 0xff);
  at[3] = static_cast<char>(value >> 24);
  return at + 4;
}

char* put_text(char* at, const std::string& text) {
  at = put_u32(at, static_cast<std::uint32_t>(text.size()));
  return std::copy(text.begin(), text.end(), at);
}

char* put_tokens(char* at, const TokenStream& tokens) {
  for (const TokenTree& token : tokens) {
    switch (token.kind) {
      case TokenKind::Ident:
        *at++ = wire::kTagIdent;
        at = put_u32(at, token.span);
        *at++ = token.raw ? 1 : 0;
        at = put_text(at, token.text);
        break;
      case TokenKind::Punct:
        *at++ = wire::kTagPunct;
        at = put_u32(at, token.span);
        *at++ = token.text.empty() ? '?' : token.text[0];
        *at++ = token.spacing == Spacing::Joint ? 1 : 0;
        break;
      case TokenKind::Literal:
        *at++ = wire::kTagLiteral;
        at = put_u32(at, token.span);
        at = put_text(at, token.text);
        break;
      case TokenKind::Group:
        *at++ = wire::kTagGroupOpen;
        *at++ = code_of(token.delimiter);
        at = put_u32(put_u32(put_u32(at, token.span), token.open), token.close);
        at = put_tokens(at, token.stream);
        *at++ = wire::kTagGroupClose;
        break;
    }
  }
  return at;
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

void encode_wire(const TokenStream& tokens, std::string& out) {
  const std::size_t start = out.size();
  out.resize(start + wire_size(tokens));
  put_tokens(out.data() + start, tokens);
}

}  // namespace qd
