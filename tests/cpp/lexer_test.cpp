/*
 * Runs the lexer over short sources and compares the tokens, or the error, with a compact text
 * form. The tables go through `lexed`, which lexes, renders the stream with `describe` and turns a
 * failure into `error: ` plus its message, so accepted and refused sources share one case type and
 * one test body. Checks on positions need spans that lead back to the text, so they lex through a
 * `Source` and ask it which text a span covers.
 */
#include "syntax/lexer.h"

#include <gtest/gtest.h>

#include <string>

#include "support.h"

namespace qd::test {
namespace {

// Each token by kind: `x` identifier, `r#x` raw identifier, `+` punctuation (`+~` when joint),
// `<...>` literal text, groups with their delimiters.
void describe(const TokenStream& tokens, std::string& out) {
  for (const TokenTree& t : tokens) {
    // The space goes in front of a token, and is left out at the very start and right after an
    // opening bracket. Literals are wrapped in `<...>`, so one whose text ends in `(` cannot
    // suppress the space after it.
    if (!out.empty() && out.back() != '(' && out.back() != '[' && out.back() != '{') out += ' ';
    switch (t.kind) {
      case TokenKind::Ident: out += (t.raw ? "r#" : "") + t.text; break;
      case TokenKind::Punct: out += t.text + (t.spacing == Spacing::Joint ? "~" : ""); break;
      case TokenKind::Literal: out += "<" + t.text + ">"; break;
      case TokenKind::Group: {
        // Both tables are indexed by the numeric value of the delimiter, so their order has to
        // follow the enum: parentheses, braces, brackets, then the invisible group. Reordering the
        // enum would still compile and print the wrong brackets.
        static constexpr const char* kOpen[] = {"(", "{", "[", "<none>"};
        static constexpr const char* kClose[] = {")", "}", "]", "</none>"};
        out += kOpen[static_cast<int>(t.delimiter)];
        // The nested call appends to the same string, so it sees the bracket just written and
        // gives `(a` rather than `( a`.
        describe(t.stream, out);
        out += kClose[static_cast<int>(t.delimiter)];
        break;
      }
    }
  }
}

// A source that holds no tokens gives an empty string, which is what the lone `#!` case expects; a
// failure is told apart by its `error: ` prefix.
std::string lexed(std::string_view source) {
  FixedSpan spans(kCallSite);
  auto result = lex(source, spans);
  if (!result.ok()) return "error: " + result.error().message;
  std::string out;
  describe(result.value(), out);
  return out;
}

// Both members are views, so a case must be built from string literals or other text that outlives
// the registered tests.
struct LexCase {
  std::string_view source;
  std::string_view tokens;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// `LexCase`. Without it a failing case would be shown as raw bytes.
void PrintTo(const LexCase& c, std::ostream* os) { *os << c.source; }

class LexerTokensTest : public ::testing::TestWithParam<LexCase> {};

TEST_P(LexerTokensTest, Lexes) { EXPECT_EQ(lexed(GetParam().source), GetParam().tokens) << GetParam().source; }

// A lifetime is two tokens, a joint `'` and an identifier: `'a` reads `'~ a`. The letters that can
// open a string (`b`, `c`, `r`, `br`, `cr`) stay plain identifiers when no quote or `#` follows.
INSTANTIATE_TEST_SUITE_P(Identifiers, LexerTokensTest,
                         ::testing::Values(LexCase{"a _b c3 r#type r#a1", "a _b c3 r#type r#a1"},
                                           LexCase{"b c r br cr", "b c r br cr"}, LexCase{"héllo", "héllo"},
                                           LexCase{"'a 'static '_ &'b", "'~ a '~ static '~ _ & '~ b"}));

// The five whitespace characters outside ASCII separate tokens, identifiers included; a character
// that only looks like one (U+00A0, U+200B) is an identifier character like every other.
INSTANTIATE_TEST_SUITE_P(Whitespace, LexerTokensTest,
                         ::testing::Values(LexCase{"struct\u2029S;", "struct S ;"}, LexCase{"a\u0085b", "a b"},
                                           LexCase{"a\u200eb", "a b"}, LexCase{"a\u200fb", "a b"},
                                           LexCase{"a\u2028b", "a b"}, LexCase{"'a\u2028b", "'~ a b"},
                                           LexCase{"1u8\u2029x", "<1u8> x"}, LexCase{"r#a\u0085b", "r#a b"},
                                           LexCase{"\u2028\u2029a\u200e\u200f", "a"}, LexCase{"a\u00a0b", "a\u00a0b"},
                                           LexCase{"a\u200bb", "a\u200bb"}));

// A mark is joint when another mark follows with nothing between: `..=` gives `.~ .~ =`. A space
// or a comment in between breaks the pair, as in `x+//c` with `+` on the next line, and so does an
// opening bracket, which is why `#[a]` starts with a lone `#`.
INSTANTIATE_TEST_SUITE_P(Punctuation, LexerTokensTest,
                         ::testing::Values(LexCase{"a::b", "a :~ : b"}, LexCase{"-> => ..=", "-~ > =~ > .~ .~ ="},
                                           LexCase{"+ +", "+ +"}, LexCase{"x+//c\n+", "x + +"},
                                           LexCase{"#[a] #![b]", "# [a] #~ ! [b]"},
                                           LexCase{"(a, [b; 2], {c})", "(a , [b ; <2>] , {c})"}));

// A dot joins the number unless an identifier or a second dot follows: `1.` is one literal,
// `1.foo` is three tokens and `1..2` keeps both dots apart. What precedes does not matter, so
// `x.0.1` ends in the single literal `0.1` and not in two field indexes.
INSTANTIATE_TEST_SUITE_P(Numbers, LexerTokensTest,
                         ::testing::Values(LexCase{"0 1_000 0xFFu8 0o17 0b1010_i64 7usize",
                                                   "<0> <1_000> <0xFFu8> <0o17> <0b1010_i64> <7usize>"},
                                           LexCase{"1.0 1e3 1.5E-3 2.5e+10f64 1.0f32 3f32",
                                                   "<1.0> <1e3> <1.5E-3> <2.5e+10f64> <1.0f32> <3f32>"},
                                           LexCase{"1. 1.foo 1..2 1.0.x", "<1.> <1> . foo <1> .~ . <2> <1.0> . x"},
                                           LexCase{"x.0.1", "x . <0.1>"}));

// Literal text is kept as written, with prefix, escapes and suffix. A raw string ends at a quote
// followed by as many `#` as opened it, so `r##"x"#y"##` runs past the inner `"#`. A quote and a
// letter without a closing quote are a lifetime, which separates `'a: loop` from `'a'`.
INSTANTIATE_TEST_SUITE_P(
    CharsAndStrings, LexerTokensTest,
    ::testing::Values(LexCase{R"('a' '\n' '\'' '\u{1F600}' 'é' b'x' b'\\')",
                              R"(<'a'> <'\n'> <'\''> <'\u{1F600}'> <'é'> <b'x'> <b'\\'>)"},
                      LexCase{R"("a\"b" "" "x"suffix)", R"(<"a\"b"> <""> <"x"suffix>)"},
                      LexCase{R"(r"a\" r#"b"c"# r##"x"#y"##)", R"(<r"a\"> <r#"b"c"#> <r##"x"#y"##>)"},
                      LexCase{R"(b"\x00" br"a" br#"b"# c"c" cr"d" cr#"e"#)",
                              R"(<b"\x00"> <br"a"> <br#"b"#> <c"c"> <cr"d"> <cr#"e"#>)"},
                      LexCase{"\"line\nbreak\"", "<\"line\nbreak\">"}, LexCase{"'a: loop", "'~ a : loop"}));

INSTANTIATE_TEST_SUITE_P(Comments, LexerTokensTest,
                         ::testing::Values(LexCase{"a // x\nb /* y /* nested */ z */ c", "a b c"},
                                           LexCase{"/// Hello \"there\"\nx", R"(# [doc = <" Hello \"there\"">] x)"},
                                           LexCase{"//! inner\r\n", R"(# ! [doc = <" inner">])"},
                                           LexCase{"/** block\n */ x", "# [doc = <\" block\\n \">] x"},
                                           LexCase{"/*! inner */", R"(# ! [doc = <" inner ">])"},
                                           LexCase{"//// plain\n/*** plain */ /**/ /***/ x", "x"},
                                           LexCase{"///\n", R"(# [doc = <"">])"}));

// What stands before the first token of a file, and lifetimes written as raw identifiers.
INSTANTIATE_TEST_SUITE_P(FileStartAndRawLifetimes, LexerTokensTest,
                         ::testing::Values(LexCase{"\xEF\xBB\xBFstruct S;", "struct S ;"},
                                           LexCase{"#!/usr/bin/env run\nstruct S;", "struct S ;"},
                                           LexCase{"\xEF\xBB\xBF#! shebang\nx", "x"}, LexCase{"#!", ""},
                                           LexCase{"#![a] x", "#~ ! [a] x"}, LexCase{"#! \n [a] x", "#~ ! [a] x"},
                                           LexCase{"x #!y", "x #~ ! y"}, LexCase{"x\xEF\xBB\xBF", "x\xEF\xBB\xBF"},
                                           LexCase{"'r#a &'r#loop 'r", "'~ r#a & '~ r#loop '~ r"},
                                           LexCase{"'r#_", "error: `_` cannot be a raw identifier"}));

// An error takes the place of the whole stream. `r#"open"` counts as unterminated because its last
// quote lacks the `#`, while `r##x` fails earlier, where the opening quote should stand.
INSTANTIATE_TEST_SUITE_P(Errors, LexerTokensTest,
                         ::testing::Values(LexCase{"\"open", "error: unterminated double quote string"},
                                           LexCase{"r#\"open\"", "error: unterminated raw string"},
                                           LexCase{"r##x", "error: expected `\"` in raw string"},
                                           LexCase{"br#'", "error: expected `\"` in raw string"},
                                           LexCase{"'ab'", "error: unterminated character literal"},
                                           LexCase{"''", "error: empty character literal"},
                                           LexCase{"/* open /* */", "error: unterminated block comment"},
                                           LexCase{"(a]", "error: mismatched closing delimiter: `]`"},
                                           LexCase{"a)", "error: unexpected closing delimiter: `)`"},
                                           LexCase{"{(a)", "error: this file contains an unclosed delimiter"},
                                           LexCase{"a ` b", "error: unknown start of token"},
                                           LexCase{"r#self", "error: `self` cannot be a raw identifier"}));

TEST(LexerTest, SpansCoverTokensAndDelimiters) {
  Source src("pub(crate) 'a /// doc\n");
  const TokenStream& tokens = src.tokens();
  // The six are `pub`, the parenthesised group, `'`, `a`, and the `#` and bracket group made from
  // the doc comment.
  ASSERT_EQ(tokens.size(), 6u);
  EXPECT_EQ(src.text_of(span_of(tokens[0])), "pub");
  // A group has three spans: the whole with its delimiters, the opening one and the closing one.
  // The span of its stream leaves the delimiters out.
  EXPECT_EQ(src.text_of({tokens[1].span, tokens[1].span}), "(crate)");
  EXPECT_EQ(src.text_of({tokens[1].open, tokens[1].open}), "(");
  EXPECT_EQ(src.text_of({tokens[1].close, tokens[1].close}), ")");
  EXPECT_EQ(src.text_of(span_of(tokens[1].stream)), "crate");
  EXPECT_EQ(src.text_of({tokens[2].span, tokens[3].span}), "'a");
  // Index 2 is the literal after `doc` and `=`. Its span covers the whole comment, slashes
  // included, and stops before the line break.
  EXPECT_EQ(src.text_of(span_of(tokens[5].stream[2])), "/// doc");
}

// The error's span, read back through a Source over the same text.
std::string error_placed_on(std::string_view text) {
  Source src{std::string(text)};
  // The `Source` supplies the spans here, where `lexed` passes a fixed one, so the same object can
  // resolve the error's span.
  auto result = lex(text, src);
  return result.ok() ? "<no error>" : src.text_of(result.error().span);
}

TEST(LexerTest, ErrorIsPlacedOnTheOffendingText) {
  EXPECT_EQ(error_placed_on("a (b]"), "]");
  EXPECT_EQ(error_placed_on("x \"abc"), "\"abc");
  // With a delimiter left open, the error points at the opening one that has no partner: `(y)` is
  // closed, so `[` is named.
  EXPECT_EQ(error_placed_on("x [(y)"), "[");
  EXPECT_EQ(error_placed_on("a ` b"), "`");
  EXPECT_EQ(error_placed_on("x r##y z"), "r##y");
  // 255 `#` are the most a raw string takes.
  const std::string many_hashes = "r" + std::string(256, '#');
  // The span stops after the 256 hashes and leaves out the quotes, even though the string is
  // properly closed.
  EXPECT_EQ(error_placed_on("x " + many_hashes + "\"\"" + std::string(256, '#')), many_hashes);
  // No quote follows the hashes here, and the count is still what is reported, ahead of the
  // missing quote.
  EXPECT_EQ(lexed(many_hashes), "error: too many `#` symbols in raw string");
  const std::string most_hashes = std::string(255, '#');
  EXPECT_EQ(lexed("r" + most_hashes + "\"a\"" + most_hashes), "<r" + most_hashes + "\"a\"" + most_hashes + ">");
}

TEST(LexerTest, NestingIsBounded) {
  const std::string deep_ok = std::string(kMaxNesting, '(') + std::string(kMaxNesting, ')');
  // Two characters are enough to tell success from failure, since an error text would begin with
  // `er`.
  EXPECT_EQ(lexed(deep_ok).substr(0, 2), "((");
  const std::string too_deep = std::string(kMaxNesting + 1, '[') + std::string(kMaxNesting + 1, ']');
  EXPECT_EQ(lexed(too_deep), "error: too deeply nested");
  // None of these braces is closed, yet the depth is reported: the limit applies while groups are
  // being opened, before the end of input is reached. `describe` recurses once per level, so it
  // relies on this bound too.
  EXPECT_EQ(lexed(std::string(100000, '{')), "error: too deeply nested");
}

}  // namespace
}  // namespace qd::test
