#include <gtest/gtest.h>

#include "support.h"

namespace qd::test {
namespace {

std::string expected_impls(std::string_view repr, std::string_view tag, std::string_view arms) {
  std::string r(repr), t(tag), a(arms);
  return tokens_of(
      "#[automatically_derived]"
      "impl<'__quarn_lifetime> ::quarn::DecodeValue<'__quarn_lifetime> for E {"
      "  fn decode_value<R: ::quarn::Reader<'__quarn_lifetime>>(reader: &mut R, header: ::quarn::Header)"
      "      -> ::quarn::Result<Self> {"
      "    ::core::convert::TryInto::try_into(<" +
      r +
      " as ::quarn::DecodeValue>::decode_value(reader, header)?)"
      "  }"
      "}"
      "#[automatically_derived]"
      "impl ::quarn::EncodeValue for E {"
      "  fn value_len(&self) -> ::quarn::Result<::quarn::Length> {"
      "    ::quarn::EncodeValue::value_len(&(*self as " +
      r +
      "))"
      "  }"
      "  fn encode_value(&self, encoder: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {"
      "    ::quarn::EncodeValue::encode_value(&(*self as " +
      r +
      "), encoder)"
      "  }"
      "}"
      "#[automatically_derived]"
      "impl ::quarn::FixedTag for E { const TAG: ::quarn::Tag = " +
      t +
      "; }"
      "#[automatically_derived]"
      "impl ::core::convert::TryFrom<" +
      r +
      "> for E {"
      "  type Error = ::quarn::Error;"
      "  fn try_from(n: " +
      r +
      ") -> ::quarn::Result<Self> {"
      "    match n { " +
      a + " _ => ::core::result::Result::Err(" + t +
      ".value_error()) }"
      "  }"
      "}");
}

TEST(EnumeratedTest, EmitsTheFourImpls) {
  const auto result = run_derive(Derive::Enumerated, "#[repr(u32)] enum E { A = 0, B = 1, C = 8 }");
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_EQ(result.output,
            expected_impls("u32", "::quarn::Tag::Enumerated",
                           "0 => ::core::result::Result::Ok(Self::A), 1 => ::core::result::Result::Ok(Self::B), 8 => "
                           "::core::result::Result::Ok(Self::C),"));
}

struct OutputCase {
  const char* source;
  const char* repr;
  const char* tag;
  const char* arms;
};

TEST(EnumeratedTest, OutputVariants) {
  const OutputCase cases[] = {
      {"#[repr(u8)] #[asn1(type = \"INTEGER\")] enum E { A = 1 }", "u8", "::quarn::Tag::Integer",
       "1 => ::core::result::Result::Ok(Self::A),"},
      {"#[asn1(type = \"ENUMERATED\")] #[repr(u16)] enum E { A = 1 }", "u16", "::quarn::Tag::Enumerated",
       "1 => ::core::result::Result::Ok(Self::A),"},
      {"#[repr(u8)] #[asn1(type = \"ENUMERATED\", type = \"INTEGER\")] enum E { A = 1 }", "u8", "::quarn::Tag::Integer",
       "1 => ::core::result::Result::Ok(Self::A),"},
      {"#[repr(u8)] #[asn1(type = \"INTEGER\")] #[asn1(type = \"ENUMERATED\")] enum E { A = 1 }", "u8",
       "::quarn::Tag::Enumerated", "1 => ::core::result::Result::Ok(Self::A),"},
      {"#[repr(u8)] #[asn1(tag_mode = \"IMPLICIT\", whatever = \"x\")] enum E { A = 1 }", "u8",
       "::quarn::Tag::Enumerated", "1 => ::core::result::Result::Ok(Self::A),"},
      {"#[repr(u8)] #[asn1(type = \"INT\\x45GER\")] enum E { A = 1 }", "u8", "::quarn::Tag::Integer",
       "1 => ::core::result::Result::Ok(Self::A),"},
      {"#[repr(u8)] #[asn1(type = \"INTEGER\"suffix)] enum E { A = 1 }", "u8", "::quarn::Tag::Integer",
       "1 => ::core::result::Result::Ok(Self::A),"},
      {"/// Doc.\n#[derive(Clone, Copy)] #[repr(u8)] pub enum E<T> where T: Copy { A = 0x10, B = 10u8, C = 1_0 }", "u8",
       "::quarn::Tag::Enumerated",
       "0x10 => ::core::result::Result::Ok(Self::A), 10u8 => ::core::result::Result::Ok(Self::B), 1_0 => "
       "::core::result::Result::Ok(Self::C),"},
      {"#[repr(u8)] enum E {}", "u8", "::quarn::Tag::Enumerated", ""},
      {"#[repr(u8)] enum E { #[doc = \"x\"] A(u8) = 3, B { x: u8 } = 4 }", "u8", "::quarn::Tag::Enumerated",
       "3 => ::core::result::Result::Ok(Self::A), 4 => ::core::result::Result::Ok(Self::B),"},
  };
  for (const OutputCase& c : cases) {
    const auto result = run_derive(Derive::Enumerated, c.source);
    ASSERT_TRUE(result.ok) << c.source << ": " << result.message;
    EXPECT_EQ(result.output, expected_impls(c.repr, c.tag, c.arms)) << c.source;
  }
}

struct FailureCase {
  const char* source;
  const char* message;
  const char* placed_on;
};

// In the order the checks run: kind, then attributes in source order, then variants, then repr.
TEST(EnumeratedTest, FailuresAndTheirPlaces) {
  const FailureCase cases[] = {
      {"#[repr(u8)] struct S { a: u8 }", "can't derive `Enumerated` on this type: only `enum` types are allowed", "S"},
      {"#[repr(u8)] union U { a: u8 }", "can't derive `Enumerated` on this type: only `enum` types are allowed", "U"},
      {"#[asn1(type = 1)] enum E { A = 1 }", "expected string literal", "#[asn1(type = 1)]"},
      {"#[asn1(type = \"integer\")] #[repr(u8)] enum E { A = 1 }", "`type = \"integer\"` is unsupported",
       "\"integer\""},
      {"#[repr(u8)] #[asn1(type = \"ENUMERATED\", type = \"BOOLEAN\")] enum E { A = 1 }",
       "`type = \"BOOLEAN\"` is unsupported", "\"BOOLEAN\""},
      {"#[repr(u8)] #[repr(u8)] enum E { A = 1 }", "multiple `#[repr]` attributes encountered on `Enumerated`",
       "#[repr(u8)]"},
      {"#[repr(C, u8)] enum E { A = 1 }", "error parsing `#[repr]` attribute", "#[repr(C, u8)]"},
      {"#[repr] enum E { A = 1 }", "error parsing `#[repr]` attribute", "#[repr]"},
      {"#[repr = \"u8\"] enum E { A = 1 }", "error parsing `#[repr]` attribute", "#[repr = \"u8\"]"},
      {"#[repr(u64)] enum E { A = 1 }", R"(invalid `#[repr]` type: allowed types are ["u8", "u16", "u32"])",
       "#[repr(u64)]"},
      {"#[repr(u64)] #[repr(u8)] enum E { A = 1 }", R"(invalid `#[repr]` type: allowed types are ["u8", "u16", "u32"])",
       "#[repr(u64)]"},
      {"#[repr(r#u8)] enum E { A = 1 }", R"(invalid `#[repr]` type: allowed types are ["u8", "u16", "u32"])",
       "#[repr(r#u8)]"},
      {"#[repr(u8)] #[asn1(type = \"x\")] enum E { A = 1 }", "`type = \"x\"` is unsupported", "\"x\""},
      {"#[repr(u8)] enum E { #[asn1(type = \"INTEGER\")] A = 1 }",
       "`asn1` attribute is not allowed on fields of `Enumerated` types", "#[asn1(type = \"INTEGER\")]"},
      {"#[repr(u8)] enum E { #[asn1] A }", "`asn1` attribute is not allowed on fields of `Enumerated` types",
       "#[asn1]"},
      {"#[repr(u8)] enum E { A = 1, #[doc = \"b\"] B }", "`Enumerated` variant has no discriminant",
       "#[doc = \"b\"] B"},
      {"enum E { A }", "`Enumerated` variant has no discriminant", "A"},
      {"#[repr(u8)] enum E { A = -1 }", "invalid discriminant for `Enumerated`", "-1"},
      {"#[repr(u8)] enum E { A = (1) }", "invalid discriminant for `Enumerated`", "(1)"},
      {"#[repr(u8)] enum E { A = ONE }", "invalid discriminant for `Enumerated`", "ONE"},
      {"#[repr(u8)] enum E { A = 1 + 1 }", "invalid discriminant for `Enumerated`", "1 + 1"},
      {"#[repr(u8)] enum E { A = 1.0 }", "invalid discriminant for `Enumerated`", "1.0"},
      {"#[repr(u8)] enum E { A = 'a' }", "invalid discriminant for `Enumerated`", "'a'"},
      {"enum E { A = 1 }", R"(no `#[repr]` attribute on enum: must be one of ["u8", "u16", "u32"])", "E"},
  };
  for (const FailureCase& c : cases) {
    const auto result = run_derive(Derive::Enumerated, c.source);
    ASSERT_FALSE(result.ok) << c.source;
    EXPECT_EQ(result.message, c.message) << c.source;
    EXPECT_EQ(result.placed_on, c.placed_on) << c.source;
  }
}

}  // namespace
}  // namespace qd::test
