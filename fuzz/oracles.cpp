/*
 * Runs each of the four derives twice on the same tokens and aborts at the first result that
 * breaks a rule. Source text is lexed first, and the input's spans are gathered once and shared by
 * the checks of all four. Errors must lie on those spans; output must carry them or the mixed
 * site, and must print to text that lexes back if the input does. Both end in the wire round trip,
 * which compares strictly, while the printed text is compared without spans.
 */
#include "oracles.h"

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "bridge/wire.h"
#include "lib.h"
#include "syntax/derive_input.h"
#include "syntax/diagnostics.h"

namespace qd::fuzz {
namespace {

[[noreturn]] void violated(const char* what, const TokenStream& tokens) {
  std::fprintf(stderr, "oracle violated: %s\n  tokens: %s\n", what, to_string(tokens).c_str());
  std::abort();
}

void collect_spans(const TokenStream& tokens, std::set<Span>& spans) {
  for (const TokenTree& token : tokens) {
    spans.insert(token.span);
    if (!token.is_group()) continue;
    spans.insert(token.open);
    spans.insert(token.close);
    collect_spans(token.stream, spans);
  }
}

// The tokens as the compiler sees them once printed: invisible groups give their contents.
TokenStream flatten(const TokenStream& tokens) {
  TokenStream out;
  for (const TokenTree& token : tokens) {
    if (token.is_group(Delimiter::None)) {
      append(out, flatten(token.stream));
    } else if (token.is_group()) {
      TokenTree group = token;
      // Only the contents are replaced, so a visible group keeps its delimiter and spans. The
      // recursion leaves no invisible group at any depth.
      group.stream = flatten(token.stream);
      out.push_back(std::move(group));
    } else {
      out.push_back(token);
    }
  }
  return out;
}

// Source text that lexes back to `tokens` (flattened): joint punctuation is glued to what follows.
void print(const TokenStream& tokens, std::string& out) {
  // Indexed by the delimiter's numeric value, so both strings must follow the order of the
  // enumerators. Invisible groups have no entry, which is why the tokens must be flattened first.
  static constexpr std::string_view kOpen = "({[", kClose = ")}]";
  for (const TokenTree& token : tokens) {
    switch (token.kind) {
      case TokenKind::Ident: out += (token.raw ? "r#" : "") + token.text + ' '; break;
      case TokenKind::Literal: out += token.text + ' '; break;
      // A joint `+` before `=` prints as `+=`, otherwise as `+ =`, so the lexer can tell one
      // operator from two.
      case TokenKind::Punct: out += token.text + (token.spacing == Spacing::Joint ? "" : " "); break;
      case TokenKind::Group: {
        const auto delimiter = static_cast<std::size_t>(token.delimiter);
        out += kOpen[delimiter];
        print(token.stream, out);
        out += kClose[delimiter];
        out += ' ';
        break;
      }
    }
  }
}

// Equal as token trees, spans aside; spacing counts only before punctuation, where it joins into
// an operator (no operator takes in a lifetime's quote).
bool same_tokens(const TokenStream& a, const TokenStream& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const TokenTree &x = a[i], &y = b[i];
    if (x.kind != y.kind || x.text != y.text || x.raw != y.raw) return false;
    // At the end of a stream or before a token that is no punctuation there is no operator to
    // form, so a spacing that changed in printing does not count.
    const bool joins = i + 1 < a.size() && a[i + 1].kind == TokenKind::Punct && !a[i + 1].is_punct('\'');
    if (x.kind == TokenKind::Punct && joins && x.spacing != y.spacing) return false;
    if (x.is_group() && (x.delimiter != y.delimiter || !same_tokens(x.stream, y.stream))) return false;
  }
  return true;
}

// Equal in everything the wire form carries.
bool identical(const TokenStream& a, const TokenStream& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const TokenTree &x = a[i], &y = b[i];
    if (x.kind != y.kind || x.text != y.text || x.raw != y.raw || x.span != y.span) return false;
    // Stricter than same_tokens: spacing counts here even for the last token of a stream.
    if (x.kind == TokenKind::Punct && x.spacing != y.spacing) return false;
    if (x.is_group() &&
        (x.delimiter != y.delimiter || x.open != y.open || x.close != y.close || !identical(x.stream, y.stream))) {
      return false;
    }
  }
  return true;
}

bool relexes(const TokenStream& tokens) {
  // Printing leaves no trace of invisible groups, so the lexed tokens can only match the flattened
  // form.
  const TokenStream flat = flatten(tokens);
  std::string text;
  print(flat, text);
  FixedSpan spans(kCallSite);
  const Result<TokenStream> lexed = lex(text, spans);
  return lexed.ok() && same_tokens(flat, lexed.value());
}

std::string wire_of(const Output& tokens) {
  std::string wire;
  encode_wire(tokens, wire);
  return wire;
}

void check_wire_round_trip(const Output& output) {
  const std::string wire = wire_of(output);
  const Result<TokenStream> decoded = decode_wire(reinterpret_cast<const std::uint8_t*>(wire.data()), wire.size());
  const TokenStream tokens = output.to_tokens();
  if (!decoded.ok() || !identical(decoded.value(), tokens)) violated("wire form does not decode back", tokens);
}

void check_derive(Derive derive, const TokenStream& input, const std::set<Span>& spans, bool input_relexes) {
  const Result<Output> first = expand(derive, input);
  const Result<Output> second = expand(derive, input);
  // Must come first: the code below reads `second.error()` or `second.value()` by the kind of
  // `first` alone.
  if (first.ok() != second.ok()) violated("a second run gives another kind of result", input);
  if (!first.ok()) {
    const Error& error = first.error();
    if (error.message.empty()) violated("error without a message", input);
    // `spans` also holds the call site, so an error placed there passes too.
    if (!spans.contains(error.span.first) || !spans.contains(error.span.last)) {
      violated("error placed outside the input", input);
    }
    if (error.message != second.error().message || error.span.first != second.error().span.first ||
        error.span.last != second.error().span.last) {
      violated("a second run gives another error", input);
    }
    check_wire_round_trip(compile_error(error));
    return;
  }
  const TokenStream output = first.value().to_tokens();
  // The wire bytes take in spans and spacing, so two runs that differ only in those are told
  // apart.
  if (wire_of(first.value()) != wire_of(second.value())) violated("a second run gives other output bytes", input);
  std::set<Span> output_spans;
  collect_spans(output, output_spans);
  // The derive's own tokens carry the mixed site; every other span is one of the input's.
  for (Span span : output_spans) {
    if (span != kMixedSite && !spans.contains(span)) {
      violated("output token with a span the input does not have", output);
    }
  }
  // Tokens decoded from arbitrary bytes may hold text that no lexer yields, and a derive may copy
  // it into its output. Only an input that survives printing itself holds the output to the same.
  if (input_relexes && !relexes(output)) violated("printed output does not lex back to the same tokens", output);
  check_wire_round_trip(first.value());
}

}  // namespace

bool check_derives(const TokenStream& input) {
  std::set<Span> spans{kCallSite};
  collect_spans(input, spans);
  const bool input_relexes = relexes(input);
  for (Derive derive : {Derive::Choice, Derive::Enumerated, Derive::Sequence, Derive::ValueOrd}) {
    check_derive(derive, input, spans, input_relexes);
  }
  // Parses once more just for the return value; the checks above have run whether or not this
  // succeeds.
  return parse_derive_input(input).ok();
}

void check_source(std::string_view source) {
  OffsetSpan spans;
  const Result<TokenStream> lexed = lex(source, spans);
  // Text that does not lex has no tokens to derive from, so it ends here without a check.
  if (lexed.ok()) check_derives(lexed.value());
}

}  // namespace qd::fuzz
