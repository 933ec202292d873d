/*
 * Runs the `Choice` derive on small Rust enums and checks the generated code or, on refusal, the
 * exact message and the source text it points at. Most tests go from source text through `choice`,
 * which brings the output into one printed form so that layout cannot cause a mismatch. The
 * invisible-group test edits the tokens itself before expanding them. The refusals are a table run
 * by one parameterised test, and many rows hold two faults at once to fix which is reported first.
 * The last test lists neighbouring inputs that must stay accepted.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support.h"

namespace qd {
namespace {

using test::run_derive;
using test::tokens_of;

// Outputs and expectations in the printed token form, where layout does not count but spacing
// where it matters (`::` against `: :`) does.
std::string squeezed(std::string text) { return test::tokens_of(text); }

// Result of one derive run. `text` is meant for the case where `ok` is true; `message` and
// `placed_on` describe a refusal, the latter as the piece of source under the error's span.
struct Output {
  bool ok = false;
  std::string text;  // squeezed
  std::string message;
  std::string placed_on;
};

Output choice(std::string_view source) {
  auto out = run_derive(Derive::Choice, source);
  return {out.ok, squeezed(out.output), out.message, out.placed_on};
}

// Puts expected Rust code into the same printed form as `Output::text`; without that a difference
// in spacing alone would defeat the search in `contains`.
std::string rust(std::string_view source) { return squeezed(tokens_of(source)); }

bool contains(const std::string& output, std::string_view source) {
  return output.find(rust(source)) != std::string::npos;
}

// The two enums differ in doc comments, foreign attributes and discriminants only. The values 1
// and 7 must not leak into the tags, so the outputs have to be identical.
TEST(ChoiceDerive, DiscriminantsAndOtherAttributesPlayNoPart) {
  const auto plain = choice("enum E { A(bool), B(u32) }");
  const auto decorated = choice(R"(
    /// Documented.
    #[derive(Debug)]
    enum E {
      /// First.
      #[allow(dead_code)]
      A(bool) = 1,
      B(u32) = 7,
    }
  )");
  ASSERT_TRUE(plain.ok) << plain.message;
  ASSERT_TRUE(decorated.ok) << decorated.message;
  EXPECT_EQ(decorated.text, plain.text);
}

// `$t:ty` hands the type over wrapped in an invisible group.
TEST(ChoiceDerive, InnerTypeIsJudgedInsideAnInvisibleGroup) {
  struct Case {
    const char* inner;
    bool is_path;
  };
  // A path type can supply its own tag through `FixedTag`, while the reference cannot and is
  // refused. The group must change neither verdict: it must not hide the path in `bool`, nor make
  // `&'a [u8]` pass for one.
  for (const Case& c : {Case{"bool", true}, Case{"Any<'a>", true}, Case{"&'a [u8]", false}}) {
    SCOPED_TRACE(c.inner);
    test::Source source(std::string("enum E<'a> { V(") + c.inner + ") }");
    ASSERT_TRUE(source.lex_error().empty()) << source.lex_error();
    TokenStream tokens = source.tokens();
    // `body` and `fields` are references into `tokens`, so the edit below reaches the stream given
    // to `expand`. The enum's braces are its last token.
    TokenTree& body = tokens.back();
    ASSERT_TRUE(body.is_group(Delimiter::Brace));
    // Inside the braces, token 0 is the name `V` and token 1 its parenthesised field list.
    TokenTree& fields = body.stream.at(1);
    ASSERT_TRUE(fields.is_group(Delimiter::Parenthesis));
    // The group is built from the old contents before the assignment replaces them, so `(bool)`
    // becomes parentheses around one undelimited group holding `bool`.
    fields.stream = {make_group(Delimiter::None, fields.stream)};

    // Called directly and not through `run_derive`, because source text has no way to spell an
    // undelimited group.
    auto out = expand(Derive::Choice, tokens);
    if (c.is_path) {
      ASSERT_TRUE(out.ok()) << out.error().message;
      EXPECT_TRUE(contains(squeezed(to_string(out.value())),
                           std::string("Self::V(_) => <") + c.inner + " as ::quarn::FixedTag>::TAG,"));
    } else {
      ASSERT_FALSE(out.ok());
      EXPECT_EQ(out.error().message, "no #[asn1(type=...)] specified for enum variant");
      // The error points at the variant's name, not at the type inside the group.
      EXPECT_EQ(source.text_of(out.error().span), "V");
    }
  }
}

TEST(ChoiceDerive, SameInputGivesTheSameOutput) {
  const char* source = R"(enum E<'a> { A(Any<'a>), #[asn1(context_specific = "1")] B(bool) })";
  const Output first = choice(source);
  ASSERT_TRUE(first.ok) << first.message;
  EXPECT_EQ(choice(source).text, first.text);
}

// One refused input: the source, the full message and the exact text the error must cover. The
// members are plain pointers to string literals, so a row costs nothing to copy and stays valid
// for the whole run.
struct FailureCase {
  // Becomes the last part of the test's name, so it must be unique in the table and made of
  // letters, digits and underscores, as GoogleTest requires.
  const char* name;
  const char* source;
  const char* message;
  const char* placed_on;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// `FailureCase`. It makes a failing row show its Rust source.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.source; }

class ChoiceFailures : public testing::TestWithParam<FailureCase> {};

TEST_P(ChoiceFailures, MessageAndPlace) {
  const FailureCase& c = GetParam();
  const auto out = choice(c.source);
  // Stops here when the input is accepted, printing the generated code, since message and place
  // would mean nothing.
  ASSERT_FALSE(out.ok) << out.text;
  EXPECT_EQ(out.message, c.message);
  EXPECT_EQ(out.placed_on, c.placed_on);
}

constexpr const char* kNotEnum = "can't derive `Choice` on this type: only `enum` types are allowed";
// Raised for the value "true"; `extensible = "false"` is among the accepted inputs below.
constexpr const char* kExtensible = "`extensible` is not allowed on CHOICE";
constexpr const char* kShape = "enum variant must be a 1-element tuple struct";
// Concerns a mode written on the variant itself, and points at that `tag_mode` entry instead of
// the variant. An IMPLICIT set on the enum is no fault for an untagged variant, which simply keeps
// the tag of its type.
constexpr const char* kImplicit =
    "an IMPLICIT tag_mode needs a tag on this member to apply to: `context_specific`, `application`, `private` or "
    "`universal`";
// Given when the field's type is not a plain path and so names no tag: references, slices, arrays,
// tuples, pointers, functions and even `(bool)`. Either a `type` or a tag on the variant lifts it,
// as `context_specific = "0"` does for `&'a [u8]`; an EXPLICIT mode alone does not.
constexpr const char* kNoType = "no #[asn1(type=...)] specified for enum variant";
// A `type` on the `other` variant draws this message as well as a tag does, since it too would
// settle which tag the variant has.
constexpr const char* kOtherTag =
    "the `other` variant takes every tag that no other variant has, so it has no tag of its own";
// The written type is what counts: `Box<Any<'a>>` and `&'a Any<'a>` are refused, while a longer
// path such as `quarn::asn1::Any<'a>` is recognised.
constexpr const char* kOtherType = "the `other` variant holds the value as it came, so its type is `Any` or `OwnedAny`";
// The keys are listed alphabetically and the text is compared whole, so a new key has to be added
// here too. Being listed does not mean being allowed on a variant: `extensible = "true"` parses
// and is then refused with its own message.
constexpr const char* kUnknownKey =
    "unknown field-level `asn1` attribute (valid options are `application`, `constructed`, `context_specific`, "
    "`default`, `extensible`, `optional`, `other`, `private`, `tag_mode`, `type`, `universal`)";

// The rows pin the order of checks: kind of item, the enum's attributes, then the variants in
// source order, and duplicate tags last. Within a variant, attribute syntax and keys come first,
// then `extensible`, then shape. So `A { extensible, bogus }` reports `bogus`, and an extensible
// `Empty` reports `extensible`. Tags clash by class and number: `u8` and `u16` are both INTEGER,
// so `B` is refused as a second `[UNIVERSAL 2]`. A duplicate is placed on the later variant and
// names the earlier one.
INSTANTIATE_TEST_SUITE_P(
    InOrder, ChoiceFailures,
    testing::Values(
        FailureCase{"Struct", "struct S { a: bool }", kNotEnum, "S"},
        FailureCase{"Union", "union U { a: u8 }", kNotEnum, "U"},
        // The kind of item is judged before its attributes.
        FailureCase{"StructWithBadAttribute", R"(#[asn1(type = "UTF8String")] struct S(bool);)", kNotEnum, "S"},
        FailureCase{"EnumLevelUnknownKey", R"(#[asn1(type = "UTF8String")] enum E { A(bool) })",
                    "invalid `asn1` attribute (valid options are `tag_mode`)", "type"},
        FailureCase{"EnumLevelTag", R"(#[asn1(application = "1")] enum E { A(bool) })",
                    "invalid `asn1` attribute (valid options are `tag_mode`)", "application"},
        FailureCase{"VariantWithTwoTags", R"(enum E { #[asn1(application = "1")] #[asn1(private = "1")] A(bool) })",
                    "a field takes one tag: `context_specific`, `application`, `private` or `universal`", "private"},
        FailureCase{"EnumLevelBeforeVariants", R"(#[asn1(tag_mode = "Implicit")] enum E { A })",
                    "error parsing attribute", "tag_mode"},
        FailureCase{"VariantAttributeSyntax", R"(enum E { #[asn1(optional = true)] A(bool) })",
                    "expected string literal", "#[asn1(optional = true)]"},
        FailureCase{"VariantAttributeBeforeExtensible", R"(enum E { #[asn1(extensible = "true", bogus = "1")] A })",
                    kUnknownKey, "bogus"},
        FailureCase{"Extensible", R"(enum E { #[asn1(extensible = "true")] A(bool) })", kExtensible, "A"},
        FailureCase{"ExtensibleBeforeShape", R"(enum E { #[asn1(extensible = "true")] Empty })", kExtensible, "Empty"},
        FailureCase{"UnitVariant", "enum E { Empty }", kShape, "Empty"},
        FailureCase{"EmptyTuple", "enum E { Nothing() }", kShape, "Nothing"},
        FailureCase{"TwoFields", "enum E { Pair(bool, bool) }", kShape, "Pair"},
        FailureCase{"NamedFields", "enum E { S { x: bool } }", kShape, "S"},
        FailureCase{"NamedSingleField", "enum E { S { x: bool, } }", kShape, "S"},
        FailureCase{"ShapeEvenWithType", R"(enum E { #[asn1(type = "UTF8String")] Empty })", kShape, "Empty"},
        FailureCase{"ShapeBeforeImplicit", R"(#[asn1(tag_mode = "IMPLICIT")] enum E { Empty })", kShape, "Empty"},
        FailureCase{"ImplicitOnVariant", R"(enum E { #[asn1(tag_mode = "IMPLICIT")] A(bool) })", kImplicit,
                    R"(tag_mode = "IMPLICIT")"},
        FailureCase{"ImplicitOnVariantWithType",
                    R"(enum E { #[asn1(type = "UTF8String")] #[asn1(tag_mode = "implicit")] A(String) })", kImplicit,
                    R"(tag_mode = "implicit")"},
        // The variant's own mode, not the enum's, is the fault.
        FailureCase{"ImplicitOnVariantUnderImplicitEnum",
                    R"(#[asn1(tag_mode = "IMPLICIT")] enum E { A(bool), #[asn1(tag_mode = "IMPLICIT")] B(u8) })",
                    kImplicit, R"(tag_mode = "IMPLICIT")"},
        FailureCase{"ImplicitBeforeNoType", R"(enum E<'a> { #[asn1(tag_mode = "IMPLICIT")] Raw(&'a [u8]) })", kImplicit,
                    R"(tag_mode = "IMPLICIT")"},
        FailureCase{"Reference", "enum E<'a> { Raw(&'a [u8]) }", kNoType, "Raw"},
        FailureCase{"Slice", "enum E<'a> { Raw([u8]) }", kNoType, "Raw"},
        FailureCase{"Array", "enum E { Raw([u8; 4]) }", kNoType, "Raw"},
        FailureCase{"Tuple", "enum E { Raw((bool, bool)) }", kNoType, "Raw"},
        FailureCase{"Pointer", "enum E { Raw(*const u8) }", kNoType, "Raw"},
        FailureCase{"Function", "enum E { Raw(fn() -> bool) }", kNoType, "Raw"},
        FailureCase{"Parenthesised", "enum E { Raw((bool)) }", kNoType, "Raw"},
        FailureCase{"ExplicitModeAloneGivesNoTag", R"(enum E<'a> { #[asn1(tag_mode = "EXPLICIT")] Raw(&'a [u8]) })",
                    kNoType, "Raw"},
        FailureCase{"OtherWithTag", R"(enum E<'a> { #[asn1(other = "true", context_specific = "3")] X(Any<'a>) })",
                    kOtherTag, "X"},
        FailureCase{"OtherWithType", R"(enum E { #[asn1(other = "true", type = "UTF8String")] X(String) })", kOtherTag,
                    "X"},
        FailureCase{"OtherNotAny", R"(enum E<'a> { #[asn1(other = "true")] X(OctetStringRef<'a>) })", kOtherType, "X"},
        FailureCase{"OtherBoxed", R"(enum E<'a> { #[asn1(other = "true")] X(Box<Any<'a>>) })", kOtherType, "X"},
        FailureCase{"OtherOfReference", R"(enum E<'a> { #[asn1(other = "true")] X(&'a Any<'a>) })", kOtherType, "X"},
        FailureCase{"OtherOwnedBoxed", R"(enum E { #[asn1(other = "true")] X(Box<OwnedAny>) })", kOtherType, "X"},
        FailureCase{"OtherOwnedWithTag", R"(enum E { #[asn1(other = "true", application = "1")] X(OwnedAny) })",
                    kOtherTag, "X"},
        FailureCase{"OtherShapeFirst", R"(enum E { #[asn1(other = "true")] X })", kShape, "X"},
        // The module's implicit mode asks nothing of it, as it has no tag.
        FailureCase{"SecondOther",
                    R"(#[asn1(tag_mode = "IMPLICIT")] enum E<'a> { #[asn1(other = "true")] A(Any<'a>),
                      #[asn1(context_specific = "1")] B(bool), #[asn1(other = "true")] C(quarn::asn1::Any<'a>) })",
                    "a CHOICE has one `other` variant: `A` already is", "C"},
        FailureCase{"FirstFailingVariantWins", "enum E<'a> { A(bool), B, C(&'a [u8]) }", kShape, "B"},
        FailureCase{"FirstFailingVariantWinsOverLaterShape", "enum E<'a> { A(bool), C(&'a [u8]), B }", kNoType, "C"},
        FailureCase{"DuplicateTag",
                    R"(enum E { #[asn1(context_specific = "1")] A(bool), #[asn1(context_specific = "1")] B(u8) })",
                    "duplicate tag `[1]` in CHOICE: variant `A` already has it", "B"},
        // The form and the mode are not part of a tag's identity; the earlier holder is named.
        FailureCase{"DuplicateTagAcrossModes",
                    R"(#[asn1(tag_mode = "IMPLICIT")] enum E {
                      #[asn1(context_specific = "0")] A(bool),
                      #[asn1(context_specific = "7")] r#B(bool),
                      #[asn1(context_specific = "7", tag_mode = "EXPLICIT")] C(Pair),
                    })",
                    "duplicate tag `[7]` in CHOICE: variant `r#B` already has it", "C"},
        // Alternatives clash by the universal tag of their runtime type or of their `type`.
        FailureCase{"SameRuntimeTag", "enum C { A(u8), B(u16) }",
                    "duplicate tag `[UNIVERSAL 2]` (INTEGER) in CHOICE: variant `A` already has it", "B"},
        FailureCase{"SameTagFromTypeAndRuntimeType",
                    R"(enum E<'a> { A(OctetStringRef<'a>), #[asn1(type = "OCTET STRING")] B(&'a [u8]) })",
                    "duplicate tag `[UNIVERSAL 4]` (OCTET STRING) in CHOICE: variant `A` already has it", "B"},
        FailureCase{"SameTagFromTwoTypes",
                    R"(enum E { #[asn1(type = "UTCTime")] A(UtcTime), #[asn1(type = "UTCTime")] B(SystemTime) })",
                    "duplicate tag `[UNIVERSAL 23]` (UTCTime) in CHOICE: variant `A` already has it", "B"},
        FailureCase{"StringAndUtf8String", "enum E<'a> { A(Utf8StringRef<'a>), B(::std::string::String) }",
                    "duplicate tag `[UNIVERSAL 12]` (UTF8String) in CHOICE: variant `A` already has it", "B"},
        FailureCase{"TwoVecs", "enum E { A(Vec<u8>), B(Vec<bool>) }",
                    "duplicate tag `[UNIVERSAL 16]` (SEQUENCE) in CHOICE: variant `A` already has it", "B"},
        // As an alternative `Any` answers to SEQUENCE alone.
        FailureCase{"AnyAndVec", "enum E<'a> { A(Any<'a>), B(Vec<u8>) }",
                    "duplicate tag `[UNIVERSAL 16]` (SEQUENCE) in CHOICE: variant `A` already has it", "B"},
        FailureCase{"ThroughABox", "enum E { A(Box<bool>), B(Name), C(bool) }",
                    "duplicate tag `[UNIVERSAL 1]` (BOOLEAN) in CHOICE: variant `A` already has it", "C"},
        // Checked once every variant is accepted, so a later faulty variant is reported first.
        FailureCase{"VariantFaultsBeforeDuplicateTags",
                    R"(enum E { #[asn1(context_specific = "1")] A(bool), #[asn1(context_specific = "1")] B(u8), C })",
                    kShape, "C"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// The counterpart of the table above: each input sits close to a refused one, so a check made too
// strict shows up here.
TEST(ChoiceDerive, AcceptedCombinations) {
  // Tag comparison takes the class into account: with `context_specific = "0"`, a plain `u8` and
  // `application = "0"`, the three variants hold different tags although all contain `u8` and two
  // share the number 0. Likewise `Vec<u8>` beside an `other` variant of type `Any<'a>` passes,
  // whereas beside a plain `Any<'a>` it is a duplicate SEQUENCE.
  for (const char* source : {
           R"(enum E { #[asn1(extensible = "false")] A(bool) })",
           R"(#[asn1(tag_mode = "IMPLICIT")] enum E { #[asn1(context_specific = "1")] A(bool) })",
           R"(#[asn1(tag_mode = "IMPLICIT")] enum E { #[asn1(tag_mode = "EXPLICIT")] A(bool) })",
           R"(enum E<'a> { #[asn1(type = "OCTET STRING")] Raw(&'a [u8]) })",
           R"(enum E<'a> { #[asn1(context_specific = "0")] Raw(&'a [u8]) })",
           R"(enum E { #[asn1(constructed = "true")] A(bool) })",
           R"(enum E { #[asn1(context_specific = "1")] A(bool), #[asn1(context_specific = "2")] B(bool) })",
           // A module's IMPLICIT applies to the tagged alternatives; the others keep the tags of their types.
           R"(#[asn1(tag_mode = "IMPLICIT")] enum E { A(bool), #[asn1(type = "UTF8String")] B(String) })",
           R"(#[asn1(tag_mode = "IMPLICIT")] enum E { A(Name), #[asn1(context_specific = "0")] B(bool) })",
           R"(enum E { #[asn1(type = "UTCTime")] A(SystemTime), B(GeneralizedTime), C(u8), D(bool) })",
           R"(enum E { #[asn1(context_specific = "0")] A(u8), B(u8), #[asn1(application = "0")] C(u8) })",
           // Tags that only the compiler knows are not compared.
           "enum E<T> { A(Name), B(Other), C(T), D(Name) }",
           // The `other` variant takes what the others leave, so it shares no tag with them.
           R"(enum E<'a> { A(Vec<u8>), B(bool), #[asn1(other = "true")] C(Any<'a>) })",
           // Owned, so that an extensible CHOICE needs no lifetime.
           R"(enum E { A(Vec<u8>), B(bool), #[asn1(other = "true")] C(quarn::asn1::OwnedAny) })",
       }) {
    // Names the input in any failure below, as the loop runs all of them within a single test.
    SCOPED_TRACE(source);
    const auto out = choice(source);
    // A non-fatal check, so one refused input does not keep the remaining ones from being tried.
    EXPECT_TRUE(out.ok) << out.message << " on " << out.placed_on;
  }
}

}  // namespace
}  // namespace qd
