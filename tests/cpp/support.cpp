/*
 * Turns Rust source text into tokens and runs derives on it, so that tests can compare plain
 * strings. Source records the byte range behind each span as the lexer asks for it, and run_derive
 * uses that record to turn an error's span back into source text.
 */
#include "support.h"

namespace qd::test {

Source::Source(std::string text) : text_(std::move(text)) {
  auto lexed = lex(text_, *this);
  if (lexed.ok()) {
    tokens_ = std::move(lexed).value();
  } else {
    lex_error_ = lexed.error().message;
  }
}

// A span is the one-based position of its range in `ranges_`: the first call returns 1, and
// text_of subtracts 1 to find the range again.
Span Source::span(std::size_t begin, std::size_t end) {
  ranges_.emplace_back(begin, end);
  return static_cast<Span>(ranges_.size());
}

std::string Source::text_of(SpanRange range) const {
  if (range.first == kCallSite || range.last == kCallSite) return "<call site>";
  if (range.first > ranges_.size() || range.last > ranges_.size()) return "<unknown span>";
  const std::size_t begin = ranges_[range.first - 1].first;
  const std::size_t end = ranges_[range.last - 1].second;
  if (end < begin) return "<reversed span>";
  return text_.substr(begin, end - begin);
}

std::string tokens_of(std::string_view rust) {
  FixedSpan spans(kCallSite);
  auto lexed = lex(rust, spans);
  return lexed.ok() ? to_string(lexed.value()) : "<lex error: " + lexed.error().message + ">";
}

Expansion run_derive(Derive derive, std::string_view source) {
  Source src{std::string(source)};
  Expansion result;
  // Source that does not lex never reaches expand; `ok` stays false and `placed_on` stays empty.
  if (!src.lex_error().empty()) {
    result.message = "<lex error: " + src.lex_error() + ">";
    return result;
  }
  auto output = expand(derive, src.tokens());
  if (output.ok()) {
    result.ok = true;
    result.output = to_string(output.value());
  } else {
    result.message = output.error().message;
    result.placed_on = src.text_of(output.error().span);
  }
  return result;
}

}  // namespace qd::test
