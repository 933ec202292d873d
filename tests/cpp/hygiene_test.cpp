/*
 * Expands one or more items with each derive and walks every token of the output, nested groups
 * included, to check which span it carries. The items are chosen to use many attribute forms at
 * once, such as defaults, optional fields and context-specific tags, so that many kinds of written
 * code are visited. Only spans are judged here; whether the expansion is right is not looked at.
 */
#include <gtest/gtest.h>

#include <string>

#include "support.h"

namespace qd::test {
namespace {

// A token is the user's (one of the source's spans), the default lifetime's (the call site), or
// one that the derive wrote, which must carry the mixed site so that it cannot meet user names.
void expect_user_or_mixed_site(const TokenStream& tokens, const Source& source, std::string& context) {
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const TokenTree& token = tokens[i];
    // A lifetime is two tokens, a quote and a name. The name is recognised by itself, but the
    // quote only by looking at the token after it.
    const bool default_lifetime =
        token.is_ident("__quarn_lifetime") ||
        (token.is_punct('\'') && i + 1 < tokens.size() && tokens[i + 1].is_ident("__quarn_lifetime"));
    if (token.span == kCallSite && !default_lifetime) {
      ADD_FAILURE() << "`" << to_string(TokenStream{token}) << "` at the call site after: " << context;
    }
    // What remains should be a user's token, so its span must read back as source text and not as
    // `<call site>`.
    if (token.span != kMixedSite && token.span != kCallSite) {
      EXPECT_NE(source.text_of({token.span, token.span}), "<call site>") << to_string(TokenStream{token});
    }
    // Shared by reference through the recursion, so a failure at the start of a group names the
    // token just before it, which is the group itself.
    context = to_string(TokenStream{token});
    if (token.is_group()) expect_user_or_mixed_site(token.stream, source, context);
  }
}

TEST(HygieneTest, EveryTokenTheDerivesWriteCarriesTheMixedSite) {
  const struct {
    Derive derive;
    const char* source;
  } cases[] = {
      {Derive::Sequence, R"(struct S<T> {
         a: T,
         #[asn1(context_specific = "0", optional = "true")] b: Option<u8>,
         #[asn1(context_specific = "1", tag_mode = "IMPLICIT", default = "f")] c: u8,
         #[asn1(context_specific = "2", type = "UTF8String", optional = "true")] d: Option<String>,
         #[asn1(type = "BIT STRING", optional = "true")] e: Option<Vec<u8>>,
         #[asn1(context_specific = "3", extensible = "true", type = "GeneralizedTime")] g: SystemTime,
         #[asn1(default = "f")] h: u8,
       })"},
      {Derive::Choice, R"(enum E<'a> {
         A(bool),
         #[asn1(type = "UTCTime")] B(SystemTime),
         #[asn1(context_specific = "0")] C(u8),
         #[asn1(context_specific = "1", tag_mode = "IMPLICIT", type = "IA5String")] D(&'a str),
         E(Inner<'a>),
       })"},
      {Derive::Enumerated, "#[repr(u8)] #[asn1(type = \"INTEGER\")] enum E { A = 0, B = 1 }"},
      {Derive::ValueOrd, R"(struct S<'a> { a: A, #[asn1(type = "OCTET STRING")] b: &'a [u8] })"},
      {Derive::ValueOrd, "enum E { A(X), B(Y) }"},
  };
  // The context starts afresh for each case, and a failed expansion stops the test, as there are
  // no tokens to walk.
  for (const auto& c : cases) {
    Source source(c.source);
    auto output = expand(c.derive, source.tokens());
    ASSERT_TRUE(output.ok()) << c.source << ": " << output.error().message;
    std::string context = "the start";
    expect_user_or_mixed_site(output.value().to_tokens(), source, context);
  }
}

}  // namespace
}  // namespace qd::test
