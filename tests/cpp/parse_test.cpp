/*
 * Tests the parsing functions, which read tokens through a cursor, advance it past what they
 * accept and otherwise return an error with a message and a span. `Parsed` keeps a source and its
 * cursor together, so a test can check both the result and the tokens left over. Error tests turn
 * the span back into text to see where the message is placed. `parse_path_text` differs in that it
 * takes one string literal token and parses the path written inside it.
 */
#include "syntax/parse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support.h"

namespace qd::test {
namespace {

// Tokens of `source` behind a cursor whose end is the call site.
struct Parsed {
  // `cursor` is built from `src.tokens()`, so `src` has to stay declared first: members are
  // initialised in declaration order.
  explicit Parsed(std::string_view source) : src(std::string(source)), cursor(src.tokens(), kCallSite) {}
  Source src;
  Cursor cursor;

  std::string remaining() const {
    // The position is used as an index into the top-level tokens. At the end of input the tail is
    // empty and so is the text.
    TokenStream tail(src.tokens().begin() + static_cast<std::ptrdiff_t>(cursor.position()), src.tokens().end());
    return to_string(tail);
  }
};

struct PathCase {
  std::string_view source;
  std::vector<std::string_view> segments;  // name, then `:args` when it has arguments
  bool leading_colon;
  std::string_view rest;  // what follows the path
};

void PrintTo(const PathCase& c, std::ostream* os) { *os << c.source; }

class ParsePathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(ParsePathTest, ReadsSegmentsAndArguments) {
  const PathCase& c = GetParam();
  Parsed parsed(c.source);
  auto path = parse_path(parsed.cursor);
  ASSERT_TRUE(path.ok()) << path.error().message;
  std::vector<std::string> segments;
  for (const PathSegment& s : path.value().segments) {
    std::string arguments = to_string(s.arguments);
    // `to_string` separates tokens with spaces; dropping them lets the table write
    // `Vec:<Option<u8>>`.
    std::erase(arguments, ' ');
    // For `f::<A, B>` this gives `f:::<A,B>`: the name, the `:` added here, then the arguments,
    // which keep their own leading `::`.
    segments.push_back((s.ident.raw ? "r#" : "") + s.ident.text + (arguments.empty() ? "" : ":" + arguments));
  }
  EXPECT_EQ(segments, std::vector<std::string>(c.segments.begin(), c.segments.end()));
  EXPECT_EQ(path.value().leading_colon, c.leading_colon);
  EXPECT_EQ(parsed.remaining(), c.rest);
  const std::string written = parsed.src.text_of(path.value().span());
  // The path's span must be a prefix of the source, and the text after it must lex to the expected
  // rest, so a span that is too short or too long fails. For `a<'x> = 1` the span reads `a<'x>`,
  // and ` = 1` is left.
  EXPECT_EQ(std::string(c.source).substr(0, written.size()), written);
  EXPECT_EQ(tokens_of(std::string(c.source).substr(written.size())), c.rest);
}

// The `>` of `->` does not close the arguments in `F<fn() -> u8>`, and the `<` of `<=` does not
// open any. A lone `:` ends the path; `::` continues it.
INSTANTIATE_TEST_SUITE_P(Paths, ParsePathTest,
                         ::testing::Values(PathCase{"a", {"a"}, false, ""}, PathCase{"::a::b", {"a", "b"}, true, ""},
                                           PathCase{"self::x", {"self", "x"}, false, ""},
                                           PathCase{"super::crate", {"super", "crate"}, false, ""},
                                           PathCase{"Self", {"Self"}, false, ""},
                                           PathCase{"r#type", {"r#type"}, false, ""},
                                           PathCase{"Vec<Option<u8>>", {"Vec:<Option<u8>>"}, false, ""},
                                           PathCase{"f::<A, B>::g", {"f:::<A,B>", "g"}, false, ""},
                                           PathCase{"F<fn() -> u8>", {"F:<fn()->u8>"}, false, ""},
                                           PathCase{"a<'x> = 1", {"a:<'x>"}, false, "= 1"},
                                           PathCase{"a <= b", {"a"}, false, "<= b"},
                                           PathCase{"a: b", {"a"}, false, ": b"}));

struct ErrorCase {
  std::string_view source;
  std::string_view message;
  std::string_view placed_on;
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.source; }

class ParsePathErrorTest : public ::testing::TestWithParam<ErrorCase> {};

// The tokens are inside a group, so the end of input is placed on its closing delimiter.
TEST_P(ParsePathErrorTest, ExplainsAndPlaces) {
  Source src("(" + std::string(GetParam().source) + ")");
  // Also guards the `tokens()[0]` below, and prints the lexer's message if the source did not lex
  // at all.
  ASSERT_EQ(src.tokens().size(), 1u) << src.lex_error();
  Cursor cursor(src.tokens()[0].stream, src.tokens()[0].close);
  auto path = parse_path(cursor);
  ASSERT_FALSE(path.ok());
  EXPECT_EQ(path.error().message, GetParam().message);
  EXPECT_EQ(src.text_of(path.error().span), GetParam().placed_on);
}

// Keywords are named in the message while `_` is not, and an error on a group covers the group
// with its brackets.
INSTANTIATE_TEST_SUITE_P(Errors, ParsePathErrorTest,
                         ::testing::Values(ErrorCase{"", "unexpected end of input, expected identifier", ")"},
                                           ErrorCase{"a::", "unexpected end of input, expected identifier", ")"},
                                           ErrorCase{"a::1", "expected identifier", "1"},
                                           ErrorCase{"struct", "expected identifier, found keyword `struct`", "struct"},
                                           ErrorCase{"a::type", "expected identifier, found keyword `type`", "type"},
                                           ErrorCase{"_", "expected identifier", "_"},
                                           ErrorCase{"[x]", "expected identifier", "[x]"},
                                           ErrorCase{"a<b", "unexpected end of input, expected `>`", ")"}));

// `self` is refused here although `parse_path` takes it as a segment.
TEST(ParseTest, IdentRefusesKeywordsButTakesRawOnes) {
  Parsed ok("r#fn x");
  auto raw = parse_ident(ok.cursor);
  ASSERT_TRUE(raw.ok());
  EXPECT_TRUE(raw.value().raw);
  // The text comes without `r#`; the `raw` flag alone tells `r#fn` from the keyword.
  EXPECT_EQ(raw.value().text, "fn");
  for (std::string_view refused : {"fn", "self", "_", "1", "'a"}) {
    Parsed parsed(refused);
    auto ident = parse_ident(parsed.cursor);
    ASSERT_FALSE(ident.ok()) << refused;
    // A refusal leaves the cursor where it was, so a caller can try something else on the same
    // token.
    EXPECT_EQ(parsed.cursor.position(), 0u);
  }
  Parsed empty("");
  EXPECT_EQ(parse_ident(empty.cursor).error().message, "unexpected end of input, expected identifier");
}

TEST(ParseTest, StringLiteralTakesPlainAndRawStringsOnly) {
  for (std::string_view accepted : {R"("a")", R"(r"a")", R"(r#"a"#)"}) {
    Parsed parsed(accepted);
    auto literal = parse_string_literal(parsed.cursor);
    ASSERT_TRUE(literal.ok()) << accepted;
    // The token is returned as written, with quotes and prefix, and its value is not decoded.
    EXPECT_EQ(literal.value().text, accepted);
  }
  for (std::string_view refused : {R"(b"a")", R"(c"a")", "'a'", "1", "x", "true"}) {
    Parsed parsed(refused);
    auto literal = parse_string_literal(parsed.cursor);
    ASSERT_FALSE(literal.ok()) << refused;
    EXPECT_EQ(literal.error().message, "expected string literal");
    EXPECT_EQ(parsed.src.text_of(literal.error().span), refused);
  }
}

TEST(ParseTest, StringLiteralIsSeenThroughInvisibleGroups) {
  // Two nested invisible groups around one literal. The literal keeps its own span, and the cursor
  // ends up past the outer group.
  const TokenStream tokens{make_group(Delimiter::None, {make_group(Delimiter::None, {make_literal("\"v\"", 7)})})};
  Cursor cursor(tokens, kCallSite);
  auto literal = parse_string_literal(cursor);
  ASSERT_TRUE(literal.ok());
  EXPECT_EQ(literal.value().text, "\"v\"");
  EXPECT_EQ(literal.value().span, 7u);
  EXPECT_TRUE(cursor.at_end());
}

// The calls share one cursor, so their order matters. The `consume_` functions answer with a bool
// and the `parse_` ones with an error, and neither moves on a mismatch: after `=`, `type`, `::`
// and one `:`, the refused commas leave `: x`.
TEST(ParseTest, PunctuationAndKeywords) {
  Parsed parsed("= type :: : : x");
  EXPECT_TRUE(parse_punct(parsed.cursor, '=').ok());
  EXPECT_FALSE(consume_keyword(parsed.cursor, "struct"));
  EXPECT_TRUE(consume_keyword(parsed.cursor, "type"));
  EXPECT_TRUE(consume_path_separator(parsed.cursor));
  EXPECT_FALSE(consume_path_separator(parsed.cursor));  // `: :` is two lone colons
  EXPECT_TRUE(consume_punct(parsed.cursor, ':'));
  EXPECT_FALSE(consume_punct(parsed.cursor, ','));
  const Status comma = parse_punct(parsed.cursor, ',');
  ASSERT_FALSE(comma.ok());
  EXPECT_EQ(comma.error().message, "expected `,`");
  EXPECT_EQ(parsed.remaining(), ": x");
}

TEST(ParseTest, PathIsIdentOnlyForOnePlainIdentifier) {
  // The path is returned by value because `parsed` is destroyed when the lambda ends.
  auto path_of = [](std::string_view source) {
    Parsed parsed(source);
    return parse_path(parsed.cursor).value();
  };
  EXPECT_TRUE(path_of("asn1").is_ident("asn1"));
  // One case for each way to miss: a leading `::`, a second segment, arguments, a raw identifier
  // and another name.
  for (std::string_view other : {"::asn1", "x::asn1", "asn1<T>", "r#asn1", "asn2"}) {
    EXPECT_FALSE(path_of(other).is_ident("asn1")) << other;
  }
}

struct PathTextCase {
  std::string_view literal;
  std::string_view result;  // the path's text, or the error message
};

void PrintTo(const PathTextCase& c, std::ostream* os) { *os << c.literal; }

class ParsePathTextTest : public ::testing::TestWithParam<PathTextCase> {};

TEST_P(ParsePathTextTest, ParsesTheValueOnTheLiteralsSpan) {
  Source src{std::string(GetParam().literal)};
  ASSERT_EQ(src.tokens().size(), 1u);
  auto path = parse_path_text(src.tokens()[0]);
  if (!path.ok()) {
    EXPECT_EQ(path.error().message, GetParam().result);
    // Text inside a literal has no spans of its own, so errors and, below, all tokens of the path
    // carry the span of the literal.
    EXPECT_EQ(src.text_of(path.error().span), GetParam().literal);
    return;
  }
  // `tokens_of` brings the expected text into the spacing of `to_string`, so `Default::default`
  // can be written naturally in the table.
  EXPECT_EQ(to_string(path.value().tokens), tokens_of(GetParam().result));
  for (const TokenTree& t : path.value().tokens) EXPECT_EQ(t.span, src.tokens()[0].span);
}

// The literal is unescaped before it is lexed: `"\x61"` is the path `a`, and `"a\""` becomes `a"`,
// whose stray quote is reported by the lexer. Tokens left after the path are an error, as in `"a
// b"`.
INSTANTIATE_TEST_SUITE_P(Texts, ParsePathTextTest,
                         ::testing::Values(PathTextCase{R"("Default::default")", "Default::default"},
                                           PathTextCase{R"(" ::a::b::<u8> ")", "::a::b::< u8 >"},
                                           PathTextCase{R"(r"x")", "x"}, PathTextCase{R"("\x61")", "a"},
                                           PathTextCase{R"("1 +")", "expected identifier"},
                                           PathTextCase{R"("a b")", "unexpected token"},
                                           PathTextCase{R"("")", "unexpected end of input, expected identifier"},
                                           PathTextCase{R"("a\"")", "unterminated double quote string"}));

TEST(ParseTest, LookThroughInvisibleStopsAtTheFirstVisibleLevel) {
  const TokenStream inner{make_ident("T"), make_punct(',')};
  const TokenStream wrapped{make_group(Delimiter::None, {make_group(Delimiter::None, inner)})};
  EXPECT_EQ(to_string(look_through_invisible(wrapped)), "T ,");
  const TokenStream two{make_group(Delimiter::None, inner), make_ident("x")};
  // Comparing addresses shows that the very same stream comes back. An invisible group is entered
  // when it is the sole token, and here `x` stands beside it.
  EXPECT_EQ(&look_through_invisible(two), &two);
  const TokenStream parens{make_group(Delimiter::Parenthesis, inner)};
  EXPECT_EQ(&look_through_invisible(parens), &parens);
}

}  // namespace
}  // namespace qd::test
