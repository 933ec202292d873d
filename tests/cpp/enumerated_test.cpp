/*
 * Feeds enums, and a few other items, that `Enumerated` must refuse to `run_derive`, and checks
 * the message and the piece of source that the error is placed on. Each case is independent of the
 * others and goes through the same loop. Many of the sources have more than one thing wrong, so
 * the table also fixes which error wins, and reordering the checks in the derive will make cases
 * here fail.
 */
#include <gtest/gtest.h>

#include "support.h"

namespace qd::test {
namespace {

// `placed_on` is the exact source text the error points at, which may be a whole attribute, one
// value in it, a variant or just a name.
struct FailureCase {
  const char* source;
  const char* message;
  const char* placed_on;
};

// In the order the checks run: kind, then attributes in source order, then variants, then repr.
TEST(EnumeratedTest, FailuresAndTheirPlaces) {
  // Two pairs show the order. `enum E { A }` lacks both a discriminant and a `#[repr]`, and the
  // variant is reported; `enum E { A = 1 }` gets past the variants and is then blamed on the name
  // `E`. With `#[repr(u64)] #[repr(u8)]` the bad type of the first attribute is reported before
  // the second is seen as a duplicate. Discriminants must be plain integer literals: `(1)`, `ONE`
  // and `1 + 1` are refused even where their value would fit.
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
      {"#[repr(u8)] enum E { A = 1, #[asn1(other = \"true\")] B(u8), #[asn1(other = \"true\")] C(u8) }",
       "an `Enumerated` type has one `other` variant: `B` already is", "C"},
      {"#[repr(u8)] enum E { #[asn1(other = \"true\")] B }",
       "the `other` variant holds the number that no variant lists: a tuple variant of the `#[repr]` type, such as "
       "`Other(u32)`",
       "B"},
      {"#[repr(u16)] enum E { #[asn1(other = \"true\")] B(u32) }",
       "the `other` variant holds the number as the `#[repr]` type, `u16`", "u32"},
      {"#[repr(u8)] enum E { #[asn1(other = \"yes\")] B(u8) }", "error parsing attribute", "other"},
      {"#[repr(u8)] enum E { #[asn1(other = \"true\", type = \"INTEGER\")] B(u8) }",
       "`asn1` attribute is not allowed on fields of `Enumerated` types",
       "#[asn1(other = \"true\", type = \"INTEGER\")]"},
      // Variants are read before the `#[repr]` is missed.
      {"enum E { #[asn1(other = \"true\")] B }",
       "the `other` variant holds the number that no variant lists: a tuple variant of the `#[repr]` type, such as "
       "`Other(u32)`",
       "B"},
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
    // If a derive succeeds by mistake, this ends the test at that case, since there is no error to
    // compare. The two checks below are not fatal, so a wrong message still lets the place and the
    // remaining cases be checked.
    ASSERT_FALSE(result.ok) << c.source;
    EXPECT_EQ(result.message, c.message) << c.source;
    EXPECT_EQ(result.placed_on, c.placed_on) << c.source;
  }
}

}  // namespace
}  // namespace qd::test
