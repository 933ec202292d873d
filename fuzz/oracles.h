// What every input must give, whatever its bytes: for each derive either one compile error placed
// on the input's own spans, or tokens that survive printing, the wire form, and a second run
// unchanged. A violation aborts, so that the fuzzer keeps the input.
#pragma once

#include <cstddef>
#include <string_view>

#include "syntax/lexer.h"
#include "syntax/token.h"

namespace qd::fuzz {

// A token's span is its byte offset plus one, so every token of a text has its own handle and
// the call site stays apart.
class OffsetSpan final : public SpanSource {
 public:
  Span span(std::size_t begin, std::size_t) override { return static_cast<Span>(begin + 1); }
};

// Runs the four derives on `input` and checks each result. Returns whether the input got past
// parsing into a derive's own checks.
bool check_derives(const TokenStream& input);

// Lexes `source` and, when it lexes, checks the derives on its tokens.
void check_source(std::string_view source);

}  // namespace qd::fuzz
