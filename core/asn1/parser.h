// The modules of one file, from its tokens (X.680 clauses 13 to 51, as far as they describe
// types and values; information object classes and parameterised assignments are refused by
// name).
#pragma once

#include <vector>

#include "asn1/lexer.h"
#include "asn1/module.h"

namespace qd::asn1 {

// Types nest no deeper than this; deeper input is an error, so the parser's recursion is bounded.
inline constexpr int kMaxTypeDepth = 48;

Result<std::vector<Module>> parse_modules(const std::vector<Asn1Token>& tokens, std::size_t file);

}  // namespace qd::asn1
