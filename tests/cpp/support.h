// Test helpers: Rust source in, tokens with traceable spans; a derive's output or its error with
// the exact source text that the error is placed on.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lib.h"
#include "syntax/lexer.h"
#include "syntax/token.h"

namespace qd::test {

// Lexes a source text so that every span can be traced back to its bytes.
class Source final : public SpanSource {
 public:
  explicit Source(std::string text);

  Span span(std::size_t begin, std::size_t end) override;
  const TokenStream& tokens() const { return tokens_; }
  const std::string& lex_error() const { return lex_error_; }
  // The source text from the first span's start to the last span's end; "<call site>" for the
  // call site.
  std::string text_of(SpanRange range) const;

 private:
  std::string text_;
  std::vector<std::pair<std::size_t, std::size_t>> ranges_;
  TokenStream tokens_;
  std::string lex_error_;
};

// The canonical text of Rust source, for comparing token streams whitespace-free.
std::string tokens_of(std::string_view rust);

struct Expansion {
  bool ok = false;
  std::string output;     // to_string of the output tokens, when ok
  std::string message;    // the error's message, when not ok
  std::string placed_on;  // the source text the error is placed on, when not ok
};

Expansion run_derive(Derive derive, std::string_view source);

}  // namespace qd::test
