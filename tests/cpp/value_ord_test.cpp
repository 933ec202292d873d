/*
 * Runs the ValueOrd derive on inputs that it must refuse, and checks both the error's message and
 * the source text it is placed on. Many inputs hold more than one fault, so the table also fixes
 * which check comes first. The shared constants hold messages that must match in full, including
 * their lists of valid options.
 */
#include <gtest/gtest.h>

#include "support.h"

namespace qd::test {
namespace {

// A null `message` means that only the fixed start of the message is compared, as for the default
// value `1 +`, where further text follows the prefix.
struct FailureCase {
  const char* source;
  const char* message;
  const char* placed_on;
};

constexpr const char* kUnion = "can't derive `ValueOrd` on this type: only `enum` and `struct` types are allowed";
constexpr const char* kTuple = "tuple structs are not supported";
constexpr const char* kBadValue = "error parsing attribute";
constexpr const char* kUnknownType =
    "unknown ASN.1 type `INTEGER` (valid types are `BIT STRING`, `IA5String`, `GeneralizedTime`, `OCTET STRING`, "
    "`PrintableString`, `TeletexString`, `VideotexString`, `UTCTime`, `UTF8String`, `BMPString`, `VisibleString`, "
    "`NumericString`, `UniversalString`, `GeneralString`; the others, such as BOOLEAN and INTEGER, come from the Rust "
    "type itself)";
constexpr const char* kTypeLevel = "invalid `asn1` attribute (valid options are `tag_mode`)";
// A struct may also set its own tag, so its list is longer than the one that enums and unions get.
constexpr const char* kStructLevel =
    "invalid `asn1` attribute (valid options are `application`, `context_specific`, `private`, `tag_mode`, "
    "`universal`)";
constexpr const char* kUnknownKey =
    "unknown field-level `asn1` attribute (valid options are `application`, `constructed`, `context_specific`, "
    "`default`, `extensible`, `optional`, `other`, `private`, `tag_mode`, `type`, `universal`)";

TEST(ValueOrdTest, FailuresInCheckOrder) {
  // Attributes on the type come first: a union with a bad `type` key reports the key, not the
  // union, and a repeated `tag_mode` on `struct S(u8)` hides the tuple error. The tuple check then
  // comes before the field attributes, so `INTEGER` in a tuple struct goes unreported. Named
  // fields and variants are taken in order, and the first fault wins.
  const FailureCase cases[] = {
      {"union X { a: u8 }", kUnion, "X"},
      {"pub union X<'a> { #[asn1(type = \"INTEGER\")] a: &'a u8 }", kUnion, "X"},
      {"#[asn1(type = \"UTF8String\")] union X { a: u8 }", kTypeLevel, "type"},
      {"#[asn1(type = \"UTF8String\")] struct S;", kStructLevel, "type"},
      {"#[asn1(application = \"1\")] enum E { A(X) }", kTypeLevel, "application"},
      {"#[asn1(application = \"1\", private = \"2\")] struct S;",
       "a type takes one tag: `context_specific`, `application`, `private` or `universal`", "private"},
      {"#[asn1(tag_mode = \"Implicit\")] enum E { #[asn1(type = \"INTEGER\")] A(X) }", kBadValue, "tag_mode"},
      {"#[asn1(tag_mode = \"IMPLICIT\", tag_mode = \"EXPLICIT\")] struct S(u8);",
       "duplicate ASN.1 `tag_mode` attribute", "tag_mode"},
      {"struct P(u8);", kTuple, "u8"},
      {"struct P(pub u8, #[asn1(type = \"INTEGER\")] u16);", kTuple, "pub u8"},
      {"struct P(#[asn1(type = \"INTEGER\")] u8);", kTuple, "#[asn1(type = \"INTEGER\")] u8"},
      {"struct S { #[asn1(type = \"INTEGER\")] a: A, #[asn1(typo = \"x\")] b: B }", kUnknownType, "\"INTEGER\""},
      {"struct S { a: A, #[asn1(typo = \"x\")] b: B, #[asn1(type = \"INTEGER\")] c: C }", kUnknownKey, "typo"},
      {"struct S { #[asn1(optional = \"false\")] #[asn1(optional = \"true\")] a: A }",
       "duplicate ASN.1 `optional` attribute", "optional"},
      {"struct S { #[asn1(default = \"1 +\")] a: A }", nullptr, "\"1 +\""},
      {"enum E { A(X), #[asn1(type = \"GeneralString\")] B(Y), #[asn1(tag_mode = \"x\")] C(Z) }", kBadValue,
       "tag_mode"},
      {"enum E { #[asn1(context_specific = \"1\")] #[asn1(context_specific = \"2\")] A(X) }",
       "duplicate ASN.1 `context_specific` attribute", "context_specific"},
  };
  for (const FailureCase& c : cases) {
    const Expansion result = run_derive(Derive::ValueOrd, c.source);
    // This ends the test at the first source that expands, since there would be no message or
    // place to compare.
    ASSERT_FALSE(result.ok) << c.source << " expanded to " << result.output;
    if (c.message != nullptr) {
      EXPECT_EQ(result.message, c.message) << c.source;
    } else {
      EXPECT_TRUE(result.message.starts_with("error parsing ASN.1 `default` attribute: ")) << result.message;
    }
    // The place depends on the fault: an unknown type marks the quoted value, an unknown key marks
    // the key, and a tuple struct marks its first field together with its attributes and
    // visibility.
    EXPECT_EQ(result.placed_on, c.placed_on) << c.source;
  }
}

}  // namespace
}  // namespace qd::test
