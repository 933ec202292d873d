#include "syntax/template.h"

#include <gtest/gtest.h>

#include "support.h"
#include "syntax/derive_input.h"

namespace qd::test {
namespace {

TEST(TemplateTest, FillsHolesAtAnyDepthAndKeepsTheFillingsSpans) {
  static const Template t("impl<#lt> X for #name { fn f() { #body } } #[allow(unused)] #name");
  Source source("Foo 'a x + 1");
  const TokenStream& in = source.tokens();
  const TokenStream name{in[0]}, lifetime{in[1], in[2]}, body{in[3], in[4], in[5]};
  const TokenStream out = t.expand({{"lt", lifetime}, {"name", name}, {"body", body}}).to_tokens();
  EXPECT_EQ(to_string(out), tokens_of("impl<'a> X for Foo { fn f() { x + 1 } } #[allow(unused)] Foo"));
  EXPECT_EQ(source.text_of(span_of(out.back())), "Foo");
  EXPECT_EQ(out.front().span, kMixedSite);
  ASSERT_TRUE(out[8].is_group(Delimiter::Brace));
  EXPECT_EQ(out[8].stream.front().span, kMixedSite);
}

TEST(TemplateTest, PunctuationBeforeAHoleDoesNotJoinTheFilling) {
  static const Template t("&#value Self::#variant");
  const TokenStream value{make_ident("v")}, variant{make_ident("V")};
  EXPECT_EQ(to_string(t.expand({{"value", value}, {"variant", variant}})), tokens_of("&v Self::V"));
}

TEST(TemplateTest, AMissingFillingIsAnInternalCompileErrorNotACrash) {
  static const Template t("fn #name() {}");
  EXPECT_EQ(to_string(t.expand({})),
            tokens_of(R"(::core::compile_error! { "internal error: template hole without filling: #name" })"));
}

TEST(TemplateTest, ATemplateThatDoesNotLexExpandsToAnInternalError) {
  static const Template t("fn f() { \"unterminated }");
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
