#include <gtest/gtest.h>

#include "support.h"

namespace qd::test {
namespace {

// Punctuation before a filled-in hole stands alone, so the expected text keeps a space there.
std::string header(std::string_view ident, std::string_view lifetime) {
  const std::string lt(lifetime), name(ident);
  return "#[automatically_derived] impl< " + lt + " > ::quarn::ValueOrd for " + name + "< " + lt + " >";
}

std::string struct_impl(std::string_view header, std::string_view statements) {
  return tokens_of(std::string(header) +
                   " { fn value_cmp(&self, other: &Self) -> ::quarn::Result<::core::cmp::Ordering> {"
                   "  #[allow(unused_imports)] use ::quarn::{QuarnOrd, ValueOrd};" +
                   std::string(statements) + "  ::core::result::Result::Ok(::core::cmp::Ordering::Equal) } }");
}

std::string statement(std::string_view lhs, std::string_view rhs) {
  return "match " + std::string(lhs) + " .quarn_cmp(& " + std::string(rhs) +
         ")? { ::core::cmp::Ordering::Equal => (), other => return ::core::result::Result::Ok(other), }";
}

std::string plain_statement(std::string_view field) {
  const std::string f(field);
  return statement("self." + f, "other." + f);
}

std::string enum_impl(std::string_view header, std::string_view arms, std::string_view indexes) {
  return tokens_of(
      std::string(header) +
      " { fn value_cmp(&self, other: &Self) -> ::quarn::Result<::core::cmp::Ordering> {"
      "  #[allow(unused_imports)] use ::quarn::ValueOrd;"
      "  match (self, other) { " +
      std::string(arms) +
      "    _ => {"
      "      let variant_index = |value: &Self| -> usize { match *value { " +
      std::string(indexes) +
      " } };"
      "      ::core::result::Result::Ok(::core::cmp::Ord::cmp(&variant_index(self), &variant_index(other)))"
      "    }"
      "  } } }");
}

struct ExpansionCase {
  const char* source;
  std::string expected;
};

TEST(ValueOrdTest, StructExpansions) {
  const std::string ab = plain_statement("a") + plain_statement("b");
  const ExpansionCase cases[] = {
      {"struct S<'a> { a: A, b: B }", struct_impl(header("S", "'a"), ab)},
      {"struct T { x: X }", struct_impl(header("T", ""), plain_statement("x"))},
      {"struct U<'a, 'b> { x: X<'a, 'b> }", struct_impl(header("U", "'a"), plain_statement("x"))},
      {"struct U<'a: 'b, 'b> { x: X<'a, 'b> }", struct_impl(header("U", "'a"), plain_statement("x"))},
      {"struct V<T> { x: T }", struct_impl(header("V", ""), plain_statement("x"))},
      {"struct V<'a, T: Clone, const N: usize> where T: Copy { x: T }",
       struct_impl(header("V", "'a"), plain_statement("x"))},
      {"struct W;", struct_impl(header("W", ""), "")},
      {"struct W {}", struct_impl(header("W", ""), "")},
      {"struct Q();", struct_impl(header("Q", ""), "")},
      {"#[derive(Clone)] #[asn1(tag_mode = \"IMPLICIT\")] pub struct S<'a> {"
       "  #[asn1(context_specific = \"0\", optional = \"true\")] pub a: Option<A<'a>>,"
       "  #[asn1(tag_mode = \"EXPLICIT\", extensible = \"true\", constructed = \"true\")] b: B,"
       "  #[asn1(default = \"Default::default\")] r#type: C, }",
       struct_impl(header("S", "'a"), ab + plain_statement("r#type"))},
      {"struct S<'a> { #[asn1(type = \"UTF8String\")] name: &'a str }",
       struct_impl(header("S", "'a"), statement("::quarn::asn1::Utf8StringRef::new(self.name)?",
                                                "::quarn::asn1::Utf8StringRef::new(other.name)?"))},
      {"struct S<'a> { a: A, #[asn1(type = \"OCTET STRING\")] data: &'a [u8], z: Z }",
       struct_impl(header("S", "'a"), plain_statement("a") +
                                          statement("::quarn::asn1::OctetStringRef::new(self.data)?",
                                                    "::quarn::asn1::OctetStringRef::new(other.data)?") +
                                          plain_statement("z"))},
      {"struct S { #[asn1(type = \"GeneralizedTime\")] data: SystemTime }",
       struct_impl(
           header("S", ""),
           statement("<::quarn::asn1::GeneralizedTime as ::core::convert::TryFrom<_>>::try_from(self.data)?",
                     "<::quarn::asn1::GeneralizedTime as ::core::convert::TryFrom<_>>::try_from(other.data)?"))},
      {"struct S { #[asn1(type = \"BIT STRING\")] #[asn1(optional = \"false\")] bits: Bits }",
       struct_impl(header("S", ""),
                   statement("<::quarn::asn1::BitStringRef as ::core::convert::TryFrom<_>>::try_from(self.bits)?",
                             "<::quarn::asn1::BitStringRef as ::core::convert::TryFrom<_>>::try_from(other.bits)?"))},
  };
  for (const ExpansionCase& c : cases) {
    const Expansion result = run_derive(Derive::ValueOrd, c.source);
    ASSERT_TRUE(result.ok) << c.source << ": " << result.message;
    EXPECT_EQ(result.output, c.expected) << c.source;
  }
}

TEST(ValueOrdTest, EnumExpansions) {
  const char* const ab_arms =
      "(Self::A(this), Self::A(other)) => this.value_cmp(other),"
      "(Self::B(this), Self::B(other)) => this.value_cmp(other),";
  const char* const ab_indexes = "Self::A { .. } => 0usize, Self::B { .. } => 1usize,";
  const ExpansionCase cases[] = {
      {"enum E<'a> { A(X<'a>), B(Y) }", enum_impl(header("E", "'a"), ab_arms, ab_indexes)},
      {"#[asn1(tag_mode = \"IMPLICIT\")] pub enum E<'b, T> {"
       "  #[asn1(type = \"UTF8String\")] A(X),"
       "  #[asn1(context_specific = \"3\", constructed = \"true\")] B(Y) }",
       enum_impl(header("E", "'b"), ab_arms, ab_indexes)},
      {"enum E { A(X) }", enum_impl(header("E", ""),
                                    "(Self::A(this), Self::A(other)) => "
                                    "this.value_cmp(other),",
                                    "Self::A { .. } => 0usize,")},
      {"enum N {}", enum_impl(header("N", ""), "", "")},
      {"enum M { U, S { f: u8 } = 4, T(u8, u16) }",
       enum_impl(header("M", ""),
                 "(Self::U(this), Self::U(other)) => this.value_cmp(other),"
                 "(Self::S(this), Self::S(other)) => this.value_cmp(other),"
                 "(Self::T(this), Self::T(other)) => this.value_cmp(other),",
                 "Self::U { .. } => 0usize, Self::S { .. } => 1usize, Self::T { .. } => 2usize,")},
  };
  for (const ExpansionCase& c : cases) {
    const Expansion result = run_derive(Derive::ValueOrd, c.source);
    ASSERT_TRUE(result.ok) << c.source << ": " << result.message;
    EXPECT_EQ(result.output, c.expected) << c.source;
  }
}

struct FailureCase {
  const char* source;
  const char* message;
  const char* placed_on;
};

constexpr const char* kUnion = "can't derive `ValueOrd` on this type: only `enum` and `struct` types are allowed";
constexpr const char* kTuple = "tuple structs are not supported";
constexpr const char* kBadValue = "error parsing attribute";
constexpr const char* kTypeLevel = "invalid `asn1` attribute (valid options are `tag_mode`)";
constexpr const char* kUnknownKey =
    "unknown field-level `asn1` attribute (valid options are `context_specific`, `type`)";

TEST(ValueOrdTest, FailuresInCheckOrder) {
  const FailureCase cases[] = {
      {"union X { a: u8 }", kUnion, "X"},
      {"pub union X<'a> { #[asn1(type = \"INTEGER\")] a: &'a u8 }", kUnion, "X"},
      {"#[asn1(type = \"UTF8String\")] union X { a: u8 }", kTypeLevel, "type"},
      {"#[asn1(tag_mode = \"Implicit\")] enum E { #[asn1(type = \"INTEGER\")] A(X) }", kBadValue, "tag_mode"},
      {"#[asn1(tag_mode = \"IMPLICIT\", tag_mode = \"EXPLICIT\")] struct S(u8);",
       "duplicate ASN.1 `tag_mode` attribute", "tag_mode"},
      {"struct P(u8);", kTuple, "u8"},
      {"struct P(pub u8, #[asn1(type = \"INTEGER\")] u16);", kTuple, "pub u8"},
      {"struct P(#[asn1(type = \"INTEGER\")] u8);", kTuple, "#[asn1(type = \"INTEGER\")] u8"},
      {"struct S { #[asn1(type = \"INTEGER\")] a: A, #[asn1(typo = \"x\")] b: B }", kBadValue, "type"},
      {"struct S { a: A, #[asn1(typo = \"x\")] b: B, #[asn1(type = \"INTEGER\")] c: C }", kUnknownKey, "typo"},
      {"struct S { #[asn1(optional = \"false\")] #[asn1(optional = \"true\")] a: A }",
       "duplicate ASN.1 `optional` attribute", "optional"},
      {"struct S { #[asn1(default = \"1 +\")] a: A }", nullptr, "\"1 +\""},
      {"enum E { A(X), #[asn1(type = \"utf8string\")] B(Y), #[asn1(typo = \"x\")] C(Z) }", kBadValue, "type"},
      {"enum E { #[asn1(context_specific = \"1\")] #[asn1(context_specific = \"2\")] A(X) }",
       "duplicate ASN.1 `context_specific` attribute", "context_specific"},
  };
  for (const FailureCase& c : cases) {
    const Expansion result = run_derive(Derive::ValueOrd, c.source);
    ASSERT_FALSE(result.ok) << c.source << " expanded to " << result.output;
    if (c.message != nullptr) {
      EXPECT_EQ(result.message, c.message) << c.source;
    } else {
      EXPECT_TRUE(result.message.starts_with("error parsing ASN.1 `default` attribute: ")) << result.message;
    }
    EXPECT_EQ(result.placed_on, c.placed_on) << c.source;
  }
}

}  // namespace
}  // namespace qd::test
