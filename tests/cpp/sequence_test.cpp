#include <gtest/gtest.h>

#include <string>

#include "support.h"

namespace qd::test {
namespace {

TEST(SequenceTest, SameInputGivesTheSameOutput) {
  const char* source = R"(struct S<'a> { #[asn1(context_specific = "1", optional = "true")] p: Option<Any<'a>> })";
  const Expansion first = run_derive(Derive::Sequence, source);
  ASSERT_TRUE(first.ok) << first.message;
  EXPECT_EQ(run_derive(Derive::Sequence, source).output, first.output);
}

constexpr const char* kOtherAlone =
    "the `other` field takes every component after the known ones as it is, so it has no tag, `type`, `optional` or "
    "`default`";

TEST(SequenceTest, RejectsTheFirstFaultInCheckOrder) {
  struct Case {
    const char* source;
    const char* message;
    const char* placed_on;
  };
  const Case cases[] = {
      // The kind of item comes before every attribute.
      {R"(#[asn1(tag_mode = "bad")] enum E { A })",
       "can't derive `Sequence` on this type: only `struct` types are allowed", "E"},
      {"union U { a: u8 }", "can't derive `Sequence` on this type: only `struct` types are allowed", "U"},
      // The struct's attributes come before its fields.
      {R"(#[asn1(tag_mode = "Explicit")] struct S { #[asn1(bogus = "x")] f: u8 })", "error parsing attribute",
       "tag_mode"},
      {R"(#[asn1(type = "UTF8String")] struct S;)",
       "invalid `asn1` attribute (valid options are `application`, `context_specific`, `private`, `tag_mode`, "
       "`universal`)",
       "type"},
      {R"(#[asn1(context_specific = "1", application = "1")] struct S { #[asn1(bogus = "x")] f: u8 })",
       "a type takes one tag: `context_specific`, `application`, `private` or `universal`", "application"},
      {R"(#[asn1(tag_mode = "EXPLICIT")] #[asn1(tag_mode = "IMPLICIT")] struct S;)",
       "duplicate ASN.1 `tag_mode` attribute", "tag_mode"},
      // Tuple fields: the whole first field, attributes included.
      {"struct S(u8, u16);", "no name on struct field i.e. tuple structs unsupported", "u8"},
      {R"(struct S(#[asn1(bogus = "x")] pub u8);)", "no name on struct field i.e. tuple structs unsupported",
       R"(#[asn1(bogus = "x")] pub u8)"},
      // The field's attributes come before the combination checks.
      {R"(struct S { #[asn1(type = "UTF8String", default = "f", bogus = "x")] f: u8 })",
       "unknown field-level `asn1` attribute (valid options are `application`, `constructed`, `context_specific`, "
       "`default`, `extensible`, `optional`, `other`, `private`, `tag_mode`, `type`, `universal`)",
       "bogus"},
      {R"(struct S { #[asn1(context_specific = "4294967296")] f: u8 })", "error parsing attribute", "context_specific"},
      {R"(struct S { #[asn1(private = "1", context_specific = "2")] f: u8 })",
       "a field takes one tag: `context_specific`, `application`, `private` or `universal`", "context_specific"},
      {R"(struct S { #[asn1(optional = "true")] #[asn1(optional = "true")] f: u8 })",
       "duplicate ASN.1 `optional` attribute", "optional"},
      {R"(struct S { #[asn1(default = "1 +")] f: u8 })", "error parsing ASN.1 `default` attribute: ", "\"1 +\""},
      {R"(struct S { #[asn1(type = "UTF8String", default = "f")] f: u8 })",
       "ASN.1 `type` and `default` options cannot be combined", "f"},
      {R"(struct S { #[asn1(optional = "true", type = "UTF8String", default = "f")] r#type: u8 })",
       "ASN.1 `type` and `default` options cannot be combined", "r#type"},
      {R"(struct S { #[asn1(default = "f", optional = "true")] value: u8 })",
       "`optional` and `default` field qualifiers are mutually exclusive", "value"},
      {R"(struct S<'a> { #[asn1(other = "true")] rest: Vec<Any<'a>>, last: u8 })",
       "the `other` field collects the components after the known ones, so it is the last field", "rest"},
      {R"(struct S<'a> { a: u8, #[asn1(other = "true", optional = "false")] rest: Vec<Any<'a>> })", kOtherAlone,
       "rest"},
      {R"(struct S<'a> { #[asn1(other = "true", context_specific = "0")] rest: Vec<Any<'a>> })", kOtherAlone, "rest"},
      {R"(struct S<'a> { #[asn1(other = "true", default = "f")] rest: Vec<Any<'a>> })", kOtherAlone, "rest"},
      // Of two faulty fields, the first declared.
      {R"(struct S { a: u8, #[asn1(default = "f", optional = "true")] b: u8, #[asn1(bogus = "x")] c: u8 })",
       "`optional` and `default` field qualifiers are mutually exclusive", "b"},
      // Tags are compared once every field is accepted.
      {R"(struct S { #[asn1(context_specific = "1", optional = "true")] a: Option<u8>,
                     #[asn1(context_specific = "1")] b: u8, #[asn1(bogus = "x")] c: u8 })",
       "unknown field-level `asn1` attribute (valid options are `application`, `constructed`, `context_specific`, "
       "`default`, `extensible`, `optional`, `other`, `private`, `tag_mode`, `type`, `universal`)",
       "bogus"},
  };
  for (const Case& c : cases) {
    const auto result = run_derive(Derive::Sequence, c.source);
    ASSERT_FALSE(result.ok) << c.source;
    if (std::string(c.message).ends_with(": ")) {
      EXPECT_EQ(result.message.rfind(c.message, 0), 0u) << c.source << ": " << result.message;
    } else {
      EXPECT_EQ(result.message, c.message) << c.source;
    }
    EXPECT_EQ(result.placed_on, c.placed_on) << c.source;
  }
}

std::string duplicate_tag(std::string_view tag, std::string_view earlier) {
  return "duplicate tag " + std::string(tag) + ": field `" + std::string(earlier) +
         "` is OPTIONAL or DEFAULT, so the fields after it need other tags";
}

// A field that may be absent needs a tag of its own among the fields up to the next required one.
TEST(SequenceTest, TagsAfterAFieldThatMayBeAbsentDiffer) {
  struct Case {
    const char* fields;
    std::string message;    // empty when accepted
    const char* placed_on;  // the later field's name
  };
  const std::string every_tag_a = "field `a` is OPTIONAL or DEFAULT and takes every tag, so no field can follow it";
  const Case cases[] = {
      {R"(#[asn1(context_specific = "1", optional = "true")] a: Option<u8>,
          #[asn1(context_specific = "1", optional = "true")] b: Option<u8>)",
       duplicate_tag("`[1]`", "a"), "b"},
      // The next required field is the last that can clash.
      {R"(#[asn1(context_specific = "0", default = "f")] a: u8, #[asn1(context_specific = "0")] b: u8)",
       duplicate_tag("`[0]`", "a"), "b"},
      {R"(#[asn1(context_specific = "1", optional = "true")] a: Option<u8>, #[asn1(context_specific = "2")] b: u8,
          #[asn1(context_specific = "1")] c: u8)",
       "", nullptr},
      {R"(#[asn1(context_specific = "1", optional = "true")] a: Option<u8>, b: u8, #[asn1(context_specific = "1")] c: u8)",
       "", nullptr},
      // An untagged `Option` may be absent too, so it keeps the run open.
      {R"(#[asn1(context_specific = "1", optional = "true")] a: Option<u8>, b: Option<bool>,
          #[asn1(context_specific = "1")] c: u8)",
       duplicate_tag("`[1]`", "a"), "c"},
      // A tagged `Option` is optional unless it says otherwise.
      {R"(#[asn1(context_specific = "3")] a: Option<u8>, #[asn1(context_specific = "3")] b: u8)",
       duplicate_tag("`[3]`", "a"), "b"},
      {R"(#[asn1(context_specific = "3", optional = "false")] a: Option<u8>, #[asn1(context_specific = "3")] b: u8)",
       "", nullptr},
      // Required fields sit at fixed places, and neither mode nor form makes a tag another.
      {R"(#[asn1(context_specific = "4")] a: u8, #[asn1(context_specific = "4")] b: u8)", "", nullptr},
      {R"(#[asn1(context_specific = "5", tag_mode = "IMPLICIT", optional = "true")] a: Option<u8>,
          #[asn1(context_specific = "6", optional = "true")] b: Option<u8>,
          #[asn1(context_specific = "5", extensible = "true")] c: u8)",
       duplicate_tag("`[5]`", "a"), "c"},
      // The first field to clash is reported.
      {R"(#[asn1(context_specific = "1", optional = "true")] a: Option<u8>,
          #[asn1(context_specific = "2", optional = "true")] b: Option<u8>,
          #[asn1(context_specific = "2", optional = "true")] c: Option<u8>,
          #[asn1(context_specific = "1")] d: u8)",
       duplicate_tag("`[2]`", "b"), "c"},
      // Untagged fields clash by the universal tag of their runtime type, through `Option` and boxes.
      {"a: Option<u32>, b: u32", duplicate_tag("`[UNIVERSAL 2]` (INTEGER)", "a"), "b"},
      {"a: Option<u8>, b: quarn::asn1::IntRef<'a>", duplicate_tag("`[UNIVERSAL 2]` (INTEGER)", "a"), "b"},
      {"a: Option<Box<Vec<u8>>>, b: Box<Vec<bool>>", duplicate_tag("`[UNIVERSAL 16]` (SEQUENCE)", "a"), "b"},
      {R"(#[asn1(default = "no")] a: bool, b: Option<u8>, c: bool)", duplicate_tag("`[UNIVERSAL 1]` (BOOLEAN)", "a"),
       "c"},
      {"a: Option<String>, b: Utf8StringRef<'a>", duplicate_tag("`[UNIVERSAL 12]` (UTF8String)", "a"), "b"},
      // `type` gives the tag it names, whatever the Rust type.
      {R"(#[asn1(type = "OCTET STRING", optional = "true")] a: Option<Vec<u8>>, b: OctetStringRef<'a>)",
       duplicate_tag("`[UNIVERSAL 4]` (OCTET STRING)", "a"), "b"},
      {R"(a: Option<u8>, #[asn1(type = "UTF8String")] b: u8)", "", nullptr},
      // A required field ends the run, and a tag of another class is another tag.
      {"a: Option<u32>, b: bool, c: u32", "", nullptr},
      {R"(a: Option<u32>, #[asn1(context_specific = "2")] b: u32)", "", nullptr},
      // `Any` takes every tag: after a field that may be absent, and as one, before any other field.
      {"a: Option<u32>, b: Any<'a>",
       "this field takes every tag, so it cannot follow field `a`, which is OPTIONAL "
       "or DEFAULT",
       "b"},
      {"a: Option<Any<'a>>, b: u32", every_tag_a, "b"},
      {"a: Option<Any<'a>>, b: Name<'a>", every_tag_a, "b"},
      // An `OwnedAny` too, which is an owned `Any`.
      {"a: Option<u32>, b: quarn::asn1::OwnedAny",
       "this field takes every tag, so it cannot follow field `a`, which is OPTIONAL or DEFAULT", "b"},
      {"a: Option<OwnedAny>, b: u32", every_tag_a, "b"},
      {"a: Any<'a>, b: Option<Any<'a>>", "", nullptr},
      {R"(#[asn1(context_specific = "0")] a: Option<Any<'a>>, b: Any<'a>)",
       "this field takes every tag, so it cannot follow field `a`, which is OPTIONAL or DEFAULT", "b"},
      {R"(#[asn1(context_specific = "0")] a: Option<Any<'a>>, #[asn1(context_specific = "1")] b: Any<'a>)", "",
       nullptr},
      // Tags that only the compiler knows are not compared.
      {"a: Option<Name<'a>>, b: Name<'a>, c: Option<T>, d: T", "", nullptr},
  };
  for (const Case& c : cases) {
    const auto result = run_derive(Derive::Sequence, std::string("struct S<'a, T> { ") + c.fields + " }");
    if (c.message.empty()) {
      EXPECT_TRUE(result.ok) << c.fields << ": " << result.message;
      continue;
    }
    ASSERT_FALSE(result.ok) << c.fields;
    EXPECT_EQ(result.message, c.message) << c.fields;
    EXPECT_EQ(result.placed_on, c.placed_on) << c.fields;
  }
}

}  // namespace
}  // namespace qd::test
