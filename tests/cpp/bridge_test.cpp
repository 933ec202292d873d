/*
 * Checks the byte form in which token streams cross the bridge, and the derive entry point that
 * turns tokens into an expansion or a compile error. The wire tests encode a stream and decode it
 * again, or feed hand-written bytes to the decoder and look at the error. The later tests print
 * tokens to text for comparison and read spans directly, since printed text does not show them.
 */
#include <gtest/gtest.h>

#include <string>

#include "bridge/wire.h"
#include "support.h"
#include "syntax/diagnostics.h"

namespace qd::test {
namespace {

// The length is passed separately because wire bytes contain zeros, so nothing here may depend on
// a terminator.
Result<TokenStream> decode(const std::string& bytes) {
  return decode_wire(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

TEST(WireTest, RoundTripKeepsKindsSpacingAndSpans) {
  Source source("#[doc = \"x\"] pub struct r#S<'a> { f: Option<[u8; 4]> } 1u8 b\"\\\"\"");
  ASSERT_EQ(source.lex_error(), "");
  std::string bytes;
  encode_wire(source.tokens(), bytes);
  auto decoded = decode(bytes);
  ASSERT_TRUE(decoded.ok()) << decoded.error().message;
  std::string again;
  encode_wire(decoded.value(), again);
  // Comparing bytes covers the spans of the single tokens too, which the printed form below leaves
  // out.
  EXPECT_EQ(again, bytes);
  EXPECT_EQ(to_string(decoded.value()), to_string(source.tokens()));
  EXPECT_EQ(source.text_of(span_of(decoded.value())), source.text_of(span_of(source.tokens())));
}

// A name or literal already written crosses as a reference to its first record, of the same kind
// and rawness, with its own span.
TEST(WireTest, RepeatedNamesAndLiteralsReferToTheirFirstRecord) {
  // The number after each text is its span. The raw `r#a` must get a record of its own, so the
  // third token refers to the plain `a` and not to the name just before it.
  const TokenStream tokens{make_ident("a", 1), make_ident("a", 2, true), make_ident("a", 3), make_literal("\"a\"", 4),
                           make_group(Delimiter::Brace, {make_literal("\"a\"", 5)}, 6)};
  std::string bytes;
  encode_wire(tokens, bytes);
  // Integers are four bytes, low byte first. Names and literals share one numbering: `a` is 0,
  // `r#a` is 1 and `"a"` is 2, hence the last R record holds span 5 and index 2. The numbering
  // carries on inside the group. The explicit length of 67 keeps the embedded zeros.
  EXPECT_EQ(bytes, std::string("I\x01\0\0\0\0\x01\0\0\0a"
                               "I\x02\0\0\0\x01\x01\0\0\0a"
                               "R\x03\0\0\0\0\0\0\0"
                               "L\x04\0\0\0\x03\0\0\0\"a\""
                               "(\x01\x06\0\0\0\x06\0\0\0\x06\0\0\0"
                               "R\x05\0\0\0\x02\0\0\0)",
                               67));
  auto decoded = decode(bytes);
  ASSERT_TRUE(decoded.ok()) << decoded.error().message;
  EXPECT_EQ(to_string(decoded.value()), "a r#a a \"a\" {\"a\"}");
  EXPECT_EQ(decoded.value()[2].span, 3u);
  EXPECT_FALSE(decoded.value()[2].raw);
  EXPECT_EQ(decoded.value()[4].stream.front().span, 5u);
}

TEST(WireTest, MalformedInputIsAnErrorAtTheCallSite) {
  // Each length is given by hand, as a plain literal would end at its first zero byte.
  const std::string cases[] = {
      std::string("I\x01\x00", 3),                                                // truncated span
      std::string("L\x01\x00\x00\x00\xff\x00\x00\x00", 9),                        // text longer than the input
      std::string(")", 1),                                                        // close without open
      std::string("(\x00\x01\x00\x00\x00\x01\x00\x00\x00\x01\x00\x00\x00", 14),   // open without close
      std::string("(\x07\x01\x00\x00\x00\x01\x00\x00\x00\x01\x00\x00\x00)", 15),  // unknown delimiter
      std::string("Z", 1),
      // Split where a letter follows a hex escape, which would otherwise take it as a digit.
      std::string("P\x01\x00\x00\x00"
                  "a\x00",
                  7),  // not punctuation
      std::string("I\x01\x00\x00\x00\x01\x05\x00\x00\x00"
                  "crate",
                  15),                                      // `r#crate`
      std::string("R\x01\x00\x00\x00\x00\x00\x00\x00", 9),  // a repeat before any name
      std::string("I\x01\x00\x00\x00\x00\x01\x00\x00\x00xR\x01\x00\x00\x00\x01\x00\x00\x00", 20),  // past the names
      std::string("I\x01\x00\x00\x00\x00\x01\x00\x00\x00xR\x01\x00\x00", 14),                      // truncated repeat
  };
  for (const std::string& bytes : cases) {
    auto decoded = decode(bytes);
    ASSERT_FALSE(decoded.ok());
    EXPECT_EQ(decoded.error().message, "internal error: malformed token input");
    EXPECT_EQ(decoded.error().span.first, kCallSite);
    EXPECT_EQ(decoded.error().span.last, kCallSite);
  }
  // The same bytes with a name that may be raw, and with punctuation, are read.
  EXPECT_TRUE(decode(std::string("I\x01\x00\x00\x00\x01\x05\x00\x00\x00match", 15)).ok());
  EXPECT_TRUE(decode(std::string("P\x01\x00\x00\x00'\x01", 7)).ok());
}

// No group is closed, so the input is malformed as well. Getting the nesting message shows that
// the depth limit stops decoding before the end of the 1.4 MB input is reached.
TEST(WireTest, DeepNestingIsRefusedNotRecursed) {
  std::string bytes;
  for (int i = 0; i < 100000; ++i) bytes += std::string("(\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00", 14);
  auto decoded = decode(bytes);
  ASSERT_FALSE(decoded.ok());
  EXPECT_EQ(decoded.error().message, "this item is nested too deeply for the derive to read");
}

TEST(CompileErrorTest, SpansTheNodeAndEscapesTheMessage) {
  const TokenStream tokens = compile_error(error_at("a \"quoted\" \\ message\n", {3, 7})).to_tokens();
  EXPECT_EQ(to_string(tokens), tokens_of(R"(::core::compile_error!{"a \"quoted\" \\ message\n"})"));
  // An error covers a first and a last span: the leading `:` takes 3, the closing group and the
  // literal in it take 7.
  EXPECT_EQ(tokens.front().span, 3u);
  EXPECT_EQ(tokens.back().span, 7u);
  EXPECT_EQ(tokens.back().stream.front().span, 7u);
}

TEST(DeriveTest, AParseFailureGivesOnlyTheCompileError) {
  Source source("struct");
  const TokenStream out = derive(Derive::Sequence, source.tokens()).to_tokens();
  ASSERT_FALSE(out.empty());
  EXPECT_TRUE(out[0].is_punct(':'));
  // Searching backwards from position 0 can only match at the start, so this is a prefix test.
  EXPECT_EQ(to_string(out).rfind(tokens_of("::core::compile_error!"), 0), 0u);
  // Four colons, `core`, `compile_error`, `!` and the braced message make eight tokens, so nothing
  // else was emitted beside the error.
  EXPECT_EQ(out.size(), 8u);
}

TEST(DeriveTest, SameInputSameOutput) {
  const char* source = "#[repr(u8)] enum E { A = 1, B = 2 }";
  const Expansion first = run_derive(Derive::Enumerated, source);
  ASSERT_TRUE(first.ok) << first.message;
  EXPECT_EQ(run_derive(Derive::Enumerated, source).output, first.output);
}

}  // namespace
}  // namespace qd::test
