#include "bridge/wire.h"

#include <algorithm>
#include <cstring>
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
    last_text_ = std::string_view(reinterpret_cast<const char*>(data_ + pos_), len);
    out = last_text_;
    pos_ += len;
    return true;
  }
  // The bytes of the text read last.
  std::string_view last_text() const { return last_text_; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
  std::string_view last_text_;
};

Error malformed() { return error_at_call_site("internal error: malformed token input"); }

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

// The Ident and Literal records read so far, which a Repeat record copies: their texts are views
// into the input, which outlives the reading.
class NamedTokens {
 public:
  void keep(const TokenTree& token, std::string_view text) {
    if (token.kind == TokenKind::Ident || token.kind == TokenKind::Literal)
      named_.push_back({token.kind, token.raw, text});
  }
  bool repeat(WireReader& in, TokenTree& token) const {
    std::uint32_t index = 0;
    if (!in.u32(token.span) || !in.u32(index) || index >= named_.size()) return false;
    token.kind = named_[index].kind;
    token.raw = named_[index].raw;
    token.text = named_[index].text;
    return true;
  }

 private:
  struct Named {
    TokenKind kind;
    bool raw;
    std::string_view text;
  };
  std::vector<Named> named_;
};

// The first Ident or Literal record of each kind and text, found by the text: an open-addressing
// table, kept at most half full, of indexes into `firsts_`, whose texts are views into the output,
// which outlives the writing.
class FirstRecords {
 public:
  // The index of the earlier record of this kind and text; else the record is the next first one.
  // Past the indexes that a Repeat can name, later records are written in full and not kept,
  // which leaves the numbering of the kept ones as the reader counts it.
  std::optional<std::uint32_t> find_or_add(char kind, std::string_view text) {
    const std::size_t hashed = hash(kind, text);
    std::size_t slot = hashed & (slots_.size() - 1);
    for (; slots_[slot] != 0; slot = (slot + 1) & (slots_.size() - 1)) {
      const First& first = firsts_[slots_[slot] - 1];
      if (first.hash == hashed && first.kind == kind && first.text == text) return slots_[slot] - 1;
    }
    if (firsts_.size() >= kMaxFirsts) return std::nullopt;
    firsts_.push_back({text, hashed, kind});
    slots_[slot] = static_cast<std::uint32_t>(firsts_.size());
    if (firsts_.size() * 2 > slots_.size()) grow();
    return std::nullopt;
  }

 private:
  // Every index, plus one, fits a slot.
  static constexpr std::size_t kMaxFirsts = 0xfffffffe;

  struct First {
    std::string_view text;
    std::size_t hash;
    char kind;
  };

  // From the length and the first and last eight bytes, which tell the output's names apart
  // well enough: a byte-by-byte hash cost more than the probes it saves.
  static std::size_t hash(char kind, std::string_view text) {
    std::uint64_t head = 0;
    std::uint64_t tail = 0;
    std::memcpy(&head, text.data(), std::min<std::size_t>(text.size(), 8));
    if (text.size() > 8) std::memcpy(&tail, text.data() + text.size() - 8, 8);
    const std::uint64_t mixed = (head ^ (tail * 0x9e3779b97f4a7c15u) ^ (text.size() << 48) ^
                                 static_cast<std::uint64_t>(static_cast<unsigned char>(kind)) << 56) *
                                0x9e3779b97f4a7c15u;
    return static_cast<std::size_t>(mixed >> 32);
  }

  void grow() {
    slots_.assign(slots_.size() * 2, 0);
    for (std::uint32_t index = 0; index < firsts_.size(); ++index) {
      const First& first = firsts_[index];
      std::size_t slot = first.hash & (slots_.size() - 1);
      while (slots_[slot] != 0) slot = (slot + 1) & (slots_.size() - 1);
      slots_[slot] = index + 1;
    }
  }

  std::vector<First> firsts_;
  // 0 for none, else index + 1; as many as a struct of a dozen fields needs.
  std::vector<std::uint32_t> slots_ = std::vector<std::uint32_t>(256, 0);
};

// The output's records go out as they are, but for names and literals written before, which
// become repeats of their first record.
class WireWriter {
 public:
  explicit WireWriter(std::string& out) : out_(out) {}

  // The records between names are copied in one piece.
  void write(std::string_view records) {
    out_.reserve(out_.size() + records.size());
    std::size_t copied = 0;
    for (std::size_t at = 0; at < records.size();) {
      const std::size_t size = record::size_at(records, at);
      const char tag = records[at];
      if (tag == wire::kTagIdent || tag == wire::kTagLiteral) {
        out_.append(records.substr(copied, at - copied));
        write_named(records, at, size);
        copied = at + size;
      }
      at += size;
    }
    out_.append(records.substr(copied));
  }

 private:
  void write_named(std::string_view records, std::size_t at, std::size_t size) {
    const char tag = records[at];
    const char kind = tag == wire::kTagLiteral               ? wire::kTagLiteral
                      : records[at + record::kIdentRaw] != 0 ? 'r'
                                                             : wire::kTagIdent;
    if (const std::optional<std::uint32_t> earlier = firsts_.find_or_add(kind, record::text_at(records, at))) {
      record::Head().byte(wire::kTagRepeat).u32(record::u32_at(records, at + 1)).u32(*earlier).append_to(out_);
      return;
    }
    out_.append(records.substr(at, size));
  }

  std::string& out_;
  FirstRecords firsts_;
};

}  // namespace

Result<TokenStream> decode_wire(const std::uint8_t* data, std::size_t size) {
  WireReader in(data, size);
  StreamBuilder tokens;
  NamedTokens named;
  while (!in.at_end()) {
    std::uint8_t tag = 0;
    in.u8(tag);
    if (tag == wire::kTagGroupClose) {
      if (!tokens.close()) return malformed();
      continue;
    }
    TokenTree token;
    if (tag == wire::kTagRepeat) {
      if (!named.repeat(in, token)) return malformed();
    } else {
      if (!read_token(in, tag, token)) return malformed();
      named.keep(token, in.last_text());
    }
    if (token.kind == TokenKind::Group) {
      if (tokens.depth() >= kMaxNesting) {
        return error_at_call_site("this item is nested too deeply for the derive to read");
      }
      tokens.open(std::move(token));
      continue;
    }
    tokens.push(std::move(token));
  }
  if (tokens.depth() != 0) return malformed();
  return std::move(tokens).finish();
}

void encode_wire(const Output& tokens, std::string& out) { WireWriter(out).write(tokens.bytes()); }

}  // namespace qd
