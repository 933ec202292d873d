#include <gtest/gtest.h>

#include "support.h"

namespace qd::test {
namespace {

// The SET's own checks come after the field checks it shares with a SEQUENCE, in that order.
TEST(SetTest, RejectsTheFirstFaultInCheckOrder) {
  struct Case {
    const char* source;
    const char* message;
    const char* placed_on;
  };
  const Case cases[] = {
      {"enum E { A }", "can't derive `Set` on this type: only `struct` types are allowed", "E"},
      {R"(struct S { #[asn1(default = "f", optional = "true")] b: u8, #[asn1(other = "true")] r: Vec<Any> })",
       "`optional` and `default` field qualifiers are mutually exclusive", "b"},
      {R"(struct S<'a> { #[asn1(other = "true")] rest: Vec<Any<'a>>, a: u8, #[asn1(other = "true")] more: Vec<Any<'a>> })",
       "a SET has one `other` field: `rest` already is", "more"},
      {R"(struct S<'a> { #[asn1(other = "true")] rest: Vec<Any<'a>> })",
       "the `other` field keeps the components that the others do not list, so a SET needs one more", "rest"},
      // Any two fields, not only those that may be absent: a SET has no positions to tell them by.
      {R"(struct S { #[asn1(application = "2")] a: u8, b: u8, #[asn1(application = "2")] c: u8 })",
       "duplicate tag `[APPLICATION 2]`: field `a` has it too, and the components of a SET need distinct tags", "c"},
      {R"(struct S { #[asn1(private = "0", tag_mode = "IMPLICIT")] a: u8,
                     #[asn1(private = "0", optional = "true")] b: Option<u8> })",
       "duplicate tag `[PRIVATE 0]`: field `a` has it too, and the components of a SET need distinct tags", "b"},
      // Tags that the derive knows from the runtime's types, and a field that takes every tag.
      {"struct S { a: u8, b: bool, c: i64 }",
       "duplicate tag `[UNIVERSAL 2]` (INTEGER): field `a` has it too, and the components of a SET need distinct tags",
       "c"},
      {"struct S<'a> { a: u8, b: Option<Any<'a>> }",
       "this field takes every tag, so a SET could not tell it from its other components", "b"},
      {"struct S { a: u8, b: OwnedAny }",
       "this field takes every tag, so a SET could not tell it from its other components", "b"},
      // The first fault in field order, whatever order the tags sort in: of two repeated tags the
      // one repeated first, of three fields of one tag the second, and a field of every tag before
      // a later repeat.
      {R"(struct S { #[asn1(private = "1")] a: u8, #[asn1(application = "3")] b: u8,
                     #[asn1(private = "1")] c: u8, #[asn1(application = "3")] d: u8 })",
       "duplicate tag `[PRIVATE 1]`: field `a` has it too, and the components of a SET need distinct tags", "c"},
      {R"(struct S { #[asn1(context_specific = "0")] a: u8, #[asn1(context_specific = "0")] b: u8,
                     #[asn1(context_specific = "0")] c: u8 })",
       "duplicate tag `[0]`: field `a` has it too, and the components of a SET need distinct tags", "b"},
      {"struct S<'a> { a: u8, b: Option<Any<'a>>, c: i64 }",
       "this field takes every tag, so a SET could not tell it from its other components", "b"},
      {"struct S<'a> { a: u8, c: i64, b: Option<Any<'a>> }",
       "duplicate tag `[UNIVERSAL 2]` (INTEGER): field `a` has it too, and the components of a SET need distinct tags",
       "c"},
  };
  for (const Case& c : cases) {
    const auto result = run_derive(Derive::Set, c.source);
    ASSERT_FALSE(result.ok) << c.source;
    EXPECT_EQ(result.message, c.message) << c.source;
    EXPECT_EQ(result.placed_on, c.placed_on) << c.source;
  }
}

// Tags of one number in different classes are different tags.
TEST(SetTest, AcceptsOneNumberInEveryClass) {
  const auto result = run_derive(Derive::Set, R"(struct S { #[asn1(application = "0")] a: u8,
      #[asn1(context_specific = "0")] b: u8, #[asn1(private = "0")] c: u8 })");
  EXPECT_TRUE(result.ok) << result.message;
}

}  // namespace
}  // namespace qd::test
