/*
 * Checks which name the generated decoder gives its reader type parameter: `R`, or else `R` with
 * the lowest number that the item leaves free. The first test asks for the name on a parsed item,
 * the second looks for it in the full output of both derives.
 */
#include "syntax/reader_param.h"

#include <gtest/gtest.h>

#include "support.h"

namespace qd::test {
namespace {

// Type parameters are not hygienic: the decoder's own must differ from every name the item uses
// where the decoder's body could see it.
TEST(ReaderTypeParamTest, IsRUnlessTheItemNamesIt) {
  struct Case {
    const char* source;
    const char* name;
  };
  // `R`, `R1` and `R3` in use give `R2`, the first gap. Field types and paths inside attribute
  // strings count as uses; a doc comment and the bound `Into<R>` do not.
  const Case cases[] = {
      {"struct S { reader: u8, b: Vec<u8> }", "R"},
      {"struct S<'a, T: Into<R>> where T: Clone { a: T }", "R"},
      {"/// R as a word in a doc comment\n struct S { a: u8 }", "R"},
      {"struct S<R> { a: R }", "R1"},
      {"struct S<R, R1, R3> { a: R }", "R2"},
      {"struct S { a: Option<m::R> }", "R1"},
      {"struct S { a: [(u8, R); 2] }", "R1"},
      {"struct S { #[asn1(default = \"R::new\")] a: Q }", "R1"},
      {"enum E { A(R) }", "R1"},
      {"enum E { #[asn1(type = \"UTF8String\")] A(Box<R>), B(R1) }", "R2"},
  };
  for (const Case& c : cases) {
    Source source(c.source);
    auto input = parse_derive_input(source.tokens());
    ASSERT_TRUE(input.ok()) << c.source;
    const TokenStream name = reader_type_param(input.value());
    EXPECT_EQ(to_string(name), c.name) << c.source;
    ASSERT_EQ(name.size(), 1u);
    EXPECT_EQ(name[0].span, kMixedSite);
  }
}

TEST(ReaderTypeParamTest, NamesTheDecodersParameter) {
  const struct {
    Derive derive;
    const char* source;
    const char* decoder;
  } cases[] = {
      {Derive::Sequence, "struct S<R> { a: R }", "fn decode_value<R1: ::quarn::Reader<'__quarn_lifetime>>"},
      {Derive::Choice, "enum E { A(R) }", "fn decode<R1: ::quarn::Reader<'__quarn_lifetime>>"},
  };
  for (const auto& c : cases) {
    const auto out = run_derive(c.derive, c.source);
    ASSERT_TRUE(out.ok) << out.message;
    // The output is searched as text, so `tokens_of` first gives the fragment the same token
    // spacing.
    EXPECT_NE(out.output.find(tokens_of(c.decoder)), std::string::npos) << out.output;
    EXPECT_NE(out.output.find(tokens_of("reader: &mut R1")), std::string::npos) << out.output;
  }
}

}  // namespace
}  // namespace qd::test
