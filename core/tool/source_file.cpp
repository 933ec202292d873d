#include "tool/source_file.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include "syntax/parse.h"

namespace qd {
namespace {

bool is_attribute_at(const TokenStream& stream, std::size_t i) {
  return i + 1 < stream.size() && stream[i].is_punct('#') && stream[i + 1].is_group(Delimiter::Bracket);
}

// `macro_rules! name { ... }`: an item in its body is a template with `$` holes, expanded only
// where the macro is used.
bool is_macro_definition_at(const TokenStream& stream, std::size_t i) {
  return i + 3 < stream.size() && stream[i].is_ident("macro_rules") && stream[i + 1].is_punct('!') &&
         stream[i + 2].is_ident() && stream[i + 3].is_group();
}

std::optional<Derive> derive_named(std::string_view name) {
  if (name == "Choice") return Derive::Choice;
  if (name == "Enumerated") return Derive::Enumerated;
  if (name == "Sequence") return Derive::Sequence;
  if (name == "ValueOrd") return Derive::ValueOrd;
  if (name == "Set") return Derive::Set;
  return std::nullopt;
}

// `Name` or `quarn_derive::Name` (with or without the leading `::`), for one of the derives' names.
std::optional<Derive> derive_of_path(const TokenStream& entry) {
  Cursor cursor(entry, kCallSite);
  auto path = parse_path(cursor);
  if (!path.ok() || !cursor.at_end()) return std::nullopt;
  const auto& segments = path.value().segments;
  const bool plain = segments.size() == 1 && !path.value().leading_colon;
  const bool in_crate = segments.size() == 2 && segments[0].ident.is_ident("quarn_derive");
  if (!plain && !in_crate) return std::nullopt;
  for (const PathSegment& segment : segments) {
    if (!segment.arguments.empty()) return std::nullopt;
  }
  const TokenTree& name = segments.back().ident;
  return name.raw ? std::nullopt : derive_named(name.text);
}

struct DeriveEntry {
  Derive derive;
  ByteRange path;
};

// The entries of `#[derive(...)]` that name one of the derives; nothing for another attribute.
std::optional<std::vector<DeriveEntry>> derive_attribute(const TokenTree& brackets, const FileSpans& spans) {
  const TokenStream& inside = brackets.stream;
  if (inside.size() != 2 || !inside[0].is_ident("derive") || !inside[1].is_group(Delimiter::Parenthesis)) {
    return std::nullopt;
  }
  std::vector<DeriveEntry> entries;
  TokenStream entry;
  auto finish_entry = [&] {
    if (auto derive = derive_of_path(entry)) entries.push_back({*derive, spans.bytes_of(span_of(entry))});
    entry.clear();
  };
  for (const TokenTree& token : inside[1].stream) {
    if (token.is_punct(',')) {
      finish_entry();
    } else {
      entry.push_back(token);
    }
  }
  finish_entry();
  return entries;
}

// Where the item that starts at `keyword` ends: after its brace group, or after the `;` of a
// tuple or unit struct.
std::size_t item_end(const TokenStream& stream, std::size_t keyword) {
  const bool may_end_with_semicolon = stream[keyword].is_ident("struct");
  for (std::size_t i = keyword + 1; i < stream.size(); ++i) {
    if (stream[i].is_group(Delimiter::Brace) || (may_end_with_semicolon && stream[i].is_punct(';'))) return i + 1;
  }
  return stream.size();
}

// The position of `struct`, `enum` or `union` after an optional visibility at `i`, when an item
// name follows.
std::optional<std::size_t> item_keyword(const TokenStream& stream, std::size_t i) {
  if (i < stream.size() && stream[i].is_ident("pub")) {
    ++i;
    if (i < stream.size() && stream[i].is_group(Delimiter::Parenthesis)) ++i;
  }
  if (i + 1 >= stream.size() || !stream[i + 1].is_ident()) return std::nullopt;
  const TokenTree& keyword = stream[i];
  if (keyword.is_ident("struct") || keyword.is_ident("enum") || keyword.is_ident("union")) return i;
  return std::nullopt;
}

class Finder {
 public:
  Finder(const FileSpans& spans, std::vector<DeriveRequest>& out) : spans_(spans), out_(out) {}

  // Recursion follows the brace groups, whose depth the lexer bounds.
  void search(const TokenStream& stream) {
    std::size_t i = 0;
    while (i < stream.size()) {
      if (is_macro_definition_at(stream, i)) {
        i += 4;
      } else if (is_attribute_at(stream, i)) {
        i = read_attributed(stream, i);
      } else {
        if (stream[i].is_group(Delimiter::Brace)) search(stream[i].stream);
        ++i;
      }
    }
  }

 private:
  // Reads the attributes at `begin` and the item after them, if it is a struct, enum or union;
  // gives the position to continue from.
  std::size_t read_attributed(const TokenStream& stream, std::size_t begin) {
    TokenStream item;
    std::vector<DeriveEntry> entries;
    std::size_t i = begin;
    for (; is_attribute_at(stream, i); i += 2) {
      if (auto derives = derive_attribute(stream[i + 1], spans_)) {
        entries.insert(entries.end(), derives->begin(), derives->end());
      } else {
        item.push_back(stream[i]);
        item.push_back(stream[i + 1]);
      }
    }
    const auto keyword = item_keyword(stream, i);
    if (!keyword) return i;
    const std::size_t end = item_end(stream, *keyword);
    item.insert(item.end(), stream.begin() + static_cast<std::ptrdiff_t>(i),
                stream.begin() + static_cast<std::ptrdiff_t>(end));
    const TokenTree& name = stream[*keyword + 1];
    for (const DeriveEntry& entry : entries) out_.push_back({entry.derive, name.text, item, entry.path});
    return end;
  }

  const FileSpans& spans_;
  std::vector<DeriveRequest>& out_;
};

}  // namespace

Span FileSpans::span(std::size_t begin, std::size_t end) {
  if (ranges_.size() > std::numeric_limits<Span>::max()) return kCallSite;
  ranges_.push_back({begin, end});
  return static_cast<Span>(ranges_.size() - 1);
}

ByteRange FileSpans::range_of(Span span) const { return ranges_[span < ranges_.size() ? span : kCallSite]; }

ByteRange FileSpans::bytes_of(SpanRange range) const {
  const std::size_t begin = range_of(range.first).begin;
  return {begin, std::max(begin, range_of(range.last).end)};
}

std::vector<DeriveRequest> find_derive_requests(const TokenStream& file, const FileSpans& spans) {
  std::vector<DeriveRequest> requests;
  Finder(spans, requests).search(file);
  return requests;
}

}  // namespace qd
