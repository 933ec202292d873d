// ASN.1 text (X.680 clause 12) as tokens: names, numbers, strings and the punctuation, with both
// kinds of comment dropped.
#pragma once

#include <string_view>
#include <vector>

#include "asn1/source_map.h"
#include "syntax/result.h"

namespace qd::asn1 {

enum class TokenKind {
  Name,            // a type reference, identifier, value reference or reserved word
  Number,          // digits
  CString,         // "text", quotes included
  BString,         // '0101'B
  HString,         // 'CAFE'H
  Assign,          // ::=
  Ellipsis,        // ...
  Range,           // ..
  VersionOpen,     // [[
  VersionClose,    // ]]
  FieldReference,  // &name, the field of an information object class
  Punct,           // one of { } ( ) [ ] , ; : . | ! ^ < > @ - =
  End,
};

struct Asn1Token {
  TokenKind kind = TokenKind::End;
  std::string_view text;
  Span span = kCallSite;

  bool is(std::string_view word) const { return (kind == TokenKind::Name || kind == TokenKind::Punct) && text == word; }
};

// The tokens of one file, closed by an `End` token placed at the end of the text.
Result<std::vector<Asn1Token>> lex(std::string_view text, std::size_t file, SourceMap& map);

}  // namespace qd::asn1
