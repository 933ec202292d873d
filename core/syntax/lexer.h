// Rust source text to token trees. Used for templates, for the text of a `default` path, and by tests.
#pragma once

#include <cstddef>
#include <string_view>

#include "syntax/token.h"

namespace qd {

// Chooses the span of each token from its byte range in the source text.
class SpanSource {
 public:
  virtual ~SpanSource() = default;
  virtual Span span(std::size_t begin, std::size_t end) = 0;
};

// Every token gets one span (the call site for templates, a string literal's span for its text).
class FixedSpan final : public SpanSource {
 public:
  explicit FixedSpan(Span span) : span_(span) {}
  Span span(std::size_t, std::size_t) override { return span_; }

 private:
  Span span_;
};

// Identifiers (raw ones too), lifetimes (`'` Joint + identifier), punctuation with spacing, every
// literal form, comments skipped, doc comments as `#[doc = "..."]` (`#![doc]` for inner ones), and
// delimiters matched into groups. Groups nested deeper than kMaxNesting are an error.
Result<TokenStream> lex(std::string_view source, SpanSource& spans);

}  // namespace qd
