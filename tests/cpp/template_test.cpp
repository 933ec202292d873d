/*
 * Checks how a template's holes are filled and what happens to spans and punctuation spacing on
 * the way. A Template is made from Rust text with `#name` holes, expand takes the fillings by
 * name, and the Output it returns can be turned into tokens, truncated, or used as a filling for
 * another template. Spacing needs its own printer, with_spacing, wherever a test must tell joint
 * punctuation from punctuation that stands alone.
 */
#include "syntax/template.h"

#include <gtest/gtest.h>

#include "support.h"
#include "syntax/derive_input.h"

namespace qd::test {
namespace {

TEST(TemplateTest, FillsHolesAtAnyDepthAndKeepsTheFillingsSpans) {
  // A `#` directly before a name is a hole, while the `#` of `#[allow(unused)]` stays in the
  // output as written.
  static const Template t("impl<#lt> X for #name { fn f() { #body } } #[allow(unused)] #name");
  Source source("Foo 'a x + 1");
  const TokenStream& in = source.tokens();
  // A lifetime is two tokens, the apostrophe and its name, so `'a` takes indexes 1 and 2 and the
  // body starts at 3.
  const TokenStream name{in[0]}, lifetime{in[1], in[2]}, body{in[3], in[4], in[5]};
  const TokenStream out = t.expand({{"lt", lifetime}, {"name", name}, {"body", body}}).to_tokens();
  EXPECT_EQ(to_string(out), tokens_of("impl<'a> X for Foo { fn f() { x + 1 } } #[allow(unused)] Foo"));
  EXPECT_EQ(source.text_of(span_of(out.back())), "Foo");
  EXPECT_EQ(out.front().span, kMixedSite);
  // Counting from 0, `impl < ' a > X for Foo` fills indexes 0 to 7, which puts the braces at 8.
  ASSERT_TRUE(out[8].is_group(Delimiter::Brace));
  EXPECT_EQ(out[8].stream.front().span, kMixedSite);
}

TEST(TemplateTest, PunctuationBeforeAHoleDoesNotJoinTheFilling) {
  static const Template t("&#value Self::#variant");
  const TokenStream value{make_ident("v")}, variant{make_ident("V")};
  EXPECT_EQ(to_string(t.expand({{"value", value}, {"variant", variant}})), tokens_of("&v Self::V"));
}

// Punctuation marked `~` when joint, groups by their delimiters.
std::string with_spacing(const TokenStream& tokens) {
  std::string out;
  for (const TokenTree& t : tokens) {
    if (!out.empty()) out += ' ';
    if (t.is_group()) {
      out += "(" + with_spacing(t.stream) + ")";
    } else {
      out += t.text;
      if (t.kind == TokenKind::Punct && t.spacing == Spacing::Joint) out += '~';
    }
  }
  return out;
}

// Punctuation written against a hole is joint only when what comes next in the output is
// punctuation too, whether the filling is input tokens or output already written; a filling's own
// last punctuation waits for what follows only where another hole follows it.
TEST(TemplateTest, PunctuationAtAHoleTakesTheSpacingOfWhatFollowsIt) {
  const TokenStream joint_end{make_ident("a"), make_punct(':', Spacing::Joint)};
  const TokenStream star{make_punct('*'), make_ident("v")};
  const TokenStream colon{make_punct(':')};
  const TokenStream ident{make_ident("v")};
  const TokenStream none;
  // The cases hold references, so the streams above must outlive this array.
  const struct {
    const char* source;
    const TokenStream& x;
    const TokenStream& y;
    const char* expected;
  } cases[] = {
      {"&#x y", ident, none, "& v y"},    {"&#x y", star, none, "&~ * v y"},    {"&#x y", none, none, "& y"},
      {"&#x =y", none, none, "&~ = y"},   {"(&#x) z", none, none, "(&) z"},     {"&#x #y z", none, colon, "&~ : z"},
      {"&#x #y z", none, ident, "& v z"}, {"#x #y", joint_end, ident, "a : v"}, {"#x #y", joint_end, colon, "a :~ :"},
      {"#x #y", joint_end, none, "a :"},  {"#x v", joint_end, none, "a :~ v"},
  };
  for (const auto& c : cases) {
    const Template t(c.source);
    EXPECT_EQ(with_spacing(t.expand({{"x", c.x}, {"y", c.y}}).to_tokens()), c.expected) << c.source;
    // The same fillings wrapped as Output must give the same spacing as raw tokens.
    const Output x(c.x), y(c.y);
    EXPECT_EQ(with_spacing(t.expand({{"x", x}, {"y", y}}).to_tokens()), c.expected) << c.source << " (as output)";
  }
}

TEST(OutputTest, TruncatingKeepsTheSpacingOfTheTokenLeftLast) {
  Source source("a(b?) ::c? d");
  Output out(source.tokens());
  EXPECT_EQ(to_string(out.to_tokens()), to_string(source.tokens()));
  // The top level has seven tokens: `a`, the group, two colons, `c`, `?` and `d`. Four cuts leave
  // the first colon last, still joint although its partner is gone; it becomes alone below, once
  // an identifier follows it.
  for (int i = 0; i < 4; ++i) out.truncate(out.last_at());
  EXPECT_EQ(with_spacing(out.to_tokens()), "a (b ?) :~");
  const Output after = Template("#x #y").expand({{"x", out}, {"y", source.tokens()[0]}});
  EXPECT_EQ(with_spacing(after.to_tokens()), "a (b ?) : a");
}

TEST(TemplateTest, AMissingFillingIsAnInternalCompileErrorNotACrash) {
  // The error replaces the whole expansion, so no part of the `fn` is left beside it.
  static const Template t("fn #name() {}");
  EXPECT_EQ(to_string(t.expand({})),
            tokens_of(R"(::core::compile_error! { "internal error: template hole without filling: #name" })"));
}

TEST(TemplateTest, ATemplateThatDoesNotLexExpandsToAnInternalError) {
  static const Template t("fn f() { \"unterminated }");
  // With position 0, rfind can match only at the start, so this checks the beginning of the output
  // and leaves the message open.
  EXPECT_EQ(to_string(t.expand({})).rfind(tokens_of("::core::compile_error!"), 0), 0u);
}

TEST(DefaultLifetimeTest, IsAFreshCallSiteLifetime) {
  const TokenStream lifetime = default_lifetime();
  EXPECT_EQ(to_string(lifetime), "'__quarn_lifetime");
  ASSERT_EQ(lifetime.size(), 2u);
  EXPECT_EQ(lifetime[0].spacing, Spacing::Joint);
  EXPECT_EQ(lifetime[1].span, kCallSite);
}

}  // namespace
}  // namespace qd::test
