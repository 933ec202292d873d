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

std::string rust(std::string_view source) { return squeezed(tokens_of(source)); }

bool contains(const std::string& output, std::string_view source) {
  return output.find(rust(source)) != std::string::npos;
}

TEST(ChoiceDerive, TimeWithoutLifetimeDeclaresTheDefaultOneAndWritesEmptyTypeArguments) {
  const auto out = choice(R"(
    enum Time {
      #[asn1(type = "UTCTime")]
      UtcTime(UtcTime),
      #[asn1(type = "GeneralizedTime")]
      GeneralTime(GeneralizedTime),
    }
  )");
  ASSERT_TRUE(out.ok) << out.message;
  EXPECT_EQ(out.text, rust(R"(
    #[automatically_derived]
    impl<'__quarn_lifetime> ::quarn::Choice<'__quarn_lifetime> for Time<> {
      fn can_decode(tag: ::quarn::Tag) -> bool {
        matches!(tag, ::quarn::Tag::UtcTime | ::quarn::Tag::GeneralizedTime)
      }
    }
    #[automatically_derived]
    impl<'__quarn_lifetime> ::quarn::Decode<'__quarn_lifetime> for Time<> {
      fn decode<R: ::quarn::Reader<'__quarn_lifetime>>(reader: &mut R) -> ::quarn::Result<Self> {
        use ::quarn::Reader as _;
        match reader.peek_tag()? {
          ::quarn::Tag::UtcTime => ::core::result::Result::Ok(Self::UtcTime(::core::convert::TryInto::try_into(::quarn::asn1::UtcTime::decode(reader)?)?)),
          ::quarn::Tag::GeneralizedTime =>
            ::core::result::Result::Ok(Self::GeneralTime(::core::convert::TryInto::try_into(::quarn::asn1::GeneralizedTime::decode(reader)?)?)),
          actual => ::core::result::Result::Err(::quarn::ErrorKind::TagUnexpected { expected: ::core::option::Option::None, actual }.into()),
        }
      }
    }
    #[automatically_derived]
    impl<> ::quarn::EncodeValue for Time<> {
      fn encode_value(&self, encoder: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        match self {
          Self::UtcTime(variant) => <::quarn::asn1::UtcTime as ::core::convert::TryFrom<_>>::try_from(variant)?.encode_value(encoder),
          Self::GeneralTime(variant) => <::quarn::asn1::GeneralizedTime as ::core::convert::TryFrom<_>>::try_from(variant)?.encode_value(encoder),
        }
      }
      fn value_len(&self) -> ::quarn::Result<::quarn::Length> {
        match self {
          Self::UtcTime(variant) => <::quarn::asn1::UtcTime as ::core::convert::TryFrom<_>>::try_from(variant)?.value_len(),
          Self::GeneralTime(variant) => <::quarn::asn1::GeneralizedTime as ::core::convert::TryFrom<_>>::try_from(variant)?.value_len(),
        }
      }
    }
    #[automatically_derived]
    impl<> ::quarn::Tagged for Time<> {
      fn tag(&self) -> ::quarn::Tag {
        match self {
          Self::UtcTime(_) => ::quarn::Tag::UtcTime,
          Self::GeneralTime(_) => ::quarn::Tag::GeneralizedTime,
        }
      }
    }
  )"));
}

TEST(ChoiceDerive, FirstLifetimeIsTheDecodingLifetimeAndTheOnlyTypeArgument) {
  for (const char* generics : {"<'a>", "<'a, 'b>", "<'a, 'b: 'a, T>"}) {
    SCOPED_TRACE(generics);
    const auto out = choice(std::string("enum E") + generics + " { Data(Any<'a>), Other(Other<'b>) }");
    ASSERT_TRUE(out.ok) << out.message;
    EXPECT_TRUE(contains(out.text, "#[automatically_derived] impl<'a> ::quarn::Choice<'a> for E<'a>"));
    EXPECT_TRUE(contains(out.text, "#[automatically_derived] impl<'a> ::quarn::Decode<'a> for E<'a>"));
    EXPECT_TRUE(contains(out.text, "#[automatically_derived] impl<'a> ::quarn::EncodeValue for E<'a>"));
    EXPECT_TRUE(contains(out.text, "#[automatically_derived] impl<'a> ::quarn::Tagged for E<'a>"));
    EXPECT_TRUE(contains(out.text, "fn decode<R: ::quarn::Reader<'a>>(reader: &mut R)"));
    EXPECT_FALSE(contains(out.text, "__quarn_lifetime"));
    EXPECT_FALSE(contains(out.text, "E<'a, 'b>"));
  }
}

TEST(ChoiceDerive, SingleVariantTagStandsAloneInCanDecode) {
  const auto out = choice("enum E { Flag(bool) }");
  ASSERT_TRUE(out.ok) << out.message;
  EXPECT_TRUE(contains(out.text,
                       "fn can_decode(tag: ::quarn::Tag) -> bool { matches!(tag, <bool as ::quarn::FixedTag>::TAG) }"));
  EXPECT_EQ(out.text.find('|'), std::string::npos);
}

TEST(ChoiceDerive, TagsOfManyVariantsAreJoinedInDeclarationOrder) {
  const auto out = choice(R"(
    enum E {
      A(bool),
      #[asn1(context_specific = "3")] B(u32),
      #[asn1(type = "OCTET STRING")] C(Vec<u8>),
    }
  )");
  ASSERT_TRUE(out.ok) << out.message;
  EXPECT_TRUE(contains(out.text, R"(matches!(tag,
      <bool as ::quarn::FixedTag>::TAG
      | ::quarn::Tag::ContextSpecific { constructed: false, number: ::quarn::TagNumber::N3, }
      | ::quarn::Tag::OctetString))"));
  EXPECT_TRUE(contains(out.text, R"(match self {
      Self::A(_) => <bool as ::quarn::FixedTag>::TAG,
      Self::B(_) => ::quarn::Tag::ContextSpecific { constructed: false, number: ::quarn::TagNumber::N3, },
      Self::C(_) => ::quarn::Tag::OctetString,
    })"));
}

// The empty `matches!` and the empty match on `&Self` would not compile; an enum without variants
// can decode nothing and has no value to encode.
TEST(ChoiceDerive, EnumWithoutVariantsGivesImplsThatCompile) {
  const auto out = choice("enum Never {}");
  ASSERT_TRUE(out.ok) << out.message;
  EXPECT_EQ(out.text, rust(R"(
    #[automatically_derived]
    impl<'__quarn_lifetime> ::quarn::Choice<'__quarn_lifetime> for Never<> {
      fn can_decode(tag: ::quarn::Tag) -> bool { false }
    }
    #[automatically_derived]
    impl<'__quarn_lifetime> ::quarn::Decode<'__quarn_lifetime> for Never<> {
      fn decode<R: ::quarn::Reader<'__quarn_lifetime>>(reader: &mut R) -> ::quarn::Result<Self> {
        use ::quarn::Reader as _;
        match reader.peek_tag()? {
          actual => ::core::result::Result::Err(::quarn::ErrorKind::TagUnexpected { expected: ::core::option::Option::None, actual }.into()),
        }
      }
    }
    #[automatically_derived]
    impl<> ::quarn::EncodeValue for Never<> {
      fn encode_value(&self, encoder: &mut impl ::quarn::Writer) -> ::quarn::Result<()> { match *self {} }
      fn value_len(&self) -> ::quarn::Result<::quarn::Length> { match *self {} }
    }
    #[automatically_derived]
    impl<> ::quarn::Tagged for Never<> {
      fn tag(&self) -> ::quarn::Tag { match *self {} }
    }
  )"));
}

// One variant per case, so that each arm is found whole in the output.
struct ArmCase {
  const char* name;
  const char* source;
  const char* decode;
  const char* encode;
  const char* length;
  const char* tagged;
};

void PrintTo(const ArmCase& c, std::ostream* os) { *os << c.source; }

class ChoiceArms : public testing::TestWithParam<ArmCase> {};

TEST_P(ChoiceArms, EachArmAsEmitted) {
  const ArmCase& c = GetParam();
  const auto out = choice(c.source);
  ASSERT_TRUE(out.ok) << out.message;
  EXPECT_TRUE(contains(out.text, c.decode)) << out.text;
  EXPECT_TRUE(contains(out.text, c.encode)) << out.text;
  EXPECT_TRUE(contains(out.text, c.length)) << out.text;
  EXPECT_TRUE(contains(out.text, c.tagged)) << out.text;
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ChoiceArms,
    testing::Values(
        ArmCase{
            "UniversalTagFromType",
            R"(enum E { #[asn1(type = "UTF8String")] Name(String) })",
            "::quarn::Tag::Utf8String => "
            "::core::result::Result::Ok(Self::Name(::core::convert::TryInto::try_into(::quarn::asn1::Utf8StringRef::"
            "decode(reader)?)?)),",
            "Self::Name(variant) => ::quarn::asn1::Utf8StringRef::new(variant)?.encode_value(encoder),",
            "Self::Name(variant) => ::quarn::asn1::Utf8StringRef::new(variant)?.value_len(),",
            "Self::Name(_) => ::quarn::Tag::Utf8String,",
        },
        ArmCase{
            "BitStringLengthIsThatOfTheConvertedValue",
            R"(enum E<'a> { #[asn1(type = "BIT STRING")] Key(&'a [u8]) })",
            "::quarn::Tag::BitString => "
            "::core::result::Result::Ok(Self::Key(::core::convert::TryInto::try_into(::quarn::asn1::BitStringRef::"
            "decode(reader)?)?)),",
            "Self::Key(variant) => <::quarn::asn1::BitStringRef as "
            "::core::convert::TryFrom<_>>::try_from(variant)?.encode_value(encoder),",
            "Self::Key(variant) => <::quarn::asn1::BitStringRef as "
            "::core::convert::TryFrom<_>>::try_from(variant)?.value_len(),",
            "Self::Key(_) => ::quarn::Tag::BitString,",
        },
        ArmCase{
            "FixedTagOfPlainPath",
            "enum E { Time(UtcTime) }",
            "<UtcTime as ::quarn::FixedTag>::TAG => ::core::result::Result::Ok(Self::Time(reader.decode()?)),",
            "Self::Time(variant) => variant.encode_value(encoder),",
            "Self::Time(variant) => variant.value_len(),",
            "Self::Time(_) => <UtcTime as ::quarn::FixedTag>::TAG,",
        },
        ArmCase{
            "FixedTagKeepsGenericArguments",
            "enum E<'a> { Data(Any<'a>) }",
            "<Any<'a> as ::quarn::FixedTag>::TAG => ::core::result::Result::Ok(Self::Data(reader.decode()?)),",
            "Self::Data(variant) => variant.encode_value(encoder),",
            "Self::Data(variant) => variant.value_len(),",
            "Self::Data(_) => <Any<'a> as ::quarn::FixedTag>::TAG,",
        },
        ArmCase{
            "FixedTagKeepsLeadingColonsAndSegments",
            "enum E<'a> { Data(::quarn::asn1::Any<'a>) }",
            "<::quarn::asn1::Any<'a> as ::quarn::FixedTag>::TAG => "
            "::core::result::Result::Ok(Self::Data(reader.decode()?)),",
            "Self::Data(variant) => variant.encode_value(encoder),",
            "Self::Data(variant) => variant.value_len(),",
            "Self::Data(_) => <::quarn::asn1::Any<'a> as ::quarn::FixedTag>::TAG,",
        },
        ArmCase{
            "ContextSpecificExplicit",
            R"(enum E { #[asn1(context_specific = "0")] Flag(bool) })",
            "::quarn::Tag::ContextSpecific { constructed: false, number: ::quarn::TagNumber::N0, } => "
            "::core::result::Result::Ok(Self::Flag("
            "match ::quarn::asn1::ContextSpecific::<>::decode(reader)? {"
            "  field if field.tag_number == ::quarn::TagNumber::N0 => ::core::option::Option::Some(field), _ => "
            "::core::option::Option::None"
            "}.ok_or_else(|| {"
            "  ::quarn::Tag::ContextSpecific { number: ::quarn::TagNumber::N0, constructed: false }.value_error()"
            "})?.value)),",
            "Self::Flag(variant) => ::quarn::asn1::ContextSpecificRef {"
            "  tag_number: ::quarn::TagNumber::N0, tag_mode: ::quarn::TagMode::Explicit, value: variant,"
            "}.encode_value(encoder),",
            "Self::Flag(variant) => ::quarn::asn1::ContextSpecificRef {"
            "  tag_number: ::quarn::TagNumber::N0, tag_mode: ::quarn::TagMode::Explicit, value: variant,"
            "}.value_len(),",
            "Self::Flag(_) => ::quarn::Tag::ContextSpecific { constructed: false, number: ::quarn::TagNumber::N0, },",
        },
        ArmCase{
            "ContextSpecificConstructed",
            R"(enum E { #[asn1(context_specific = "29", constructed = "true")] Inner(Inner) })",
            "::quarn::Tag::ContextSpecific { constructed: true, number: ::quarn::TagNumber::N29, } => "
            "::core::result::Result::Ok(Self::Inner("
            "match ::quarn::asn1::ContextSpecific::<>::decode(reader)? {"
            "  field if field.tag_number == ::quarn::TagNumber::N29 => ::core::option::Option::Some(field), _ => "
            "::core::option::Option::None"
            "}.ok_or_else(|| {"
            "  ::quarn::Tag::ContextSpecific { number: ::quarn::TagNumber::N29, constructed: true }.value_error()"
            "})?.value)),",
            "Self::Inner(variant) => ::quarn::asn1::ContextSpecificRef {"
            "  tag_number: ::quarn::TagNumber::N29, tag_mode: ::quarn::TagMode::Explicit, value: variant,"
            "}.encode_value(encoder),",
            "Self::Inner(variant) => ::quarn::asn1::ContextSpecificRef {"
            "  tag_number: ::quarn::TagNumber::N29, tag_mode: ::quarn::TagMode::Explicit, value: variant,"
            "}.value_len(),",
            "Self::Inner(_) => ::quarn::Tag::ContextSpecific { constructed: true, number: ::quarn::TagNumber::N29, },",
        },
        // The tag comes from `context_specific`; `type` only converts the decoded value, and the
        // length stays that of the context-specific wrapper, which encodes the value unconverted.
        ArmCase{
            "ContextSpecificWithType",
            R"(enum E { #[asn1(context_specific = "2", type = "IA5String")] Dns(Name) })",
            "::quarn::Tag::ContextSpecific { constructed: false, number: ::quarn::TagNumber::N2, } => "
            "::core::result::Result::Ok(Self::Dns("
            "::core::convert::TryInto::try_into(match "
            "::quarn::asn1::ContextSpecific::<::quarn::asn1::Ia5StringRef>::decode(reader)? {"
            "  field if field.tag_number == ::quarn::TagNumber::N2 => ::core::option::Option::Some(field), _ => "
            "::core::option::Option::None"
            "}.ok_or_else(|| {"
            "  ::quarn::Tag::ContextSpecific { number: ::quarn::TagNumber::N2, constructed: false }.value_error()"
            "})?.value)?)),",
            "Self::Dns(variant) => ::quarn::asn1::ContextSpecificRef {"
            "  tag_number: ::quarn::TagNumber::N2, tag_mode: ::quarn::TagMode::Explicit, value: variant,"
            "}.encode_value(encoder),",
            "Self::Dns(variant) => ::quarn::asn1::ContextSpecificRef {"
            "  tag_number: ::quarn::TagNumber::N2, tag_mode: ::quarn::TagMode::Explicit, value: variant,"
            "}.value_len(),",
            "Self::Dns(_) => ::quarn::Tag::ContextSpecific { constructed: false, number: ::quarn::TagNumber::N2, },",
        },
        ArmCase{
            "ImplicitFromTheEnum",
            R"(#[asn1(tag_mode = "IMPLICIT")] enum E<'a> { #[asn1(context_specific = "6")] Uri(Ia5StringRef<'a>) })",
            "::quarn::Tag::ContextSpecific { constructed: false, number: ::quarn::TagNumber::N6, } => "
            "::core::result::Result::Ok(Self::Uri("
            "::quarn::asn1::ContextSpecific::<>::decode_implicit(reader, ::quarn::TagNumber::N6)?.ok_or_else(|| {"
            "  ::quarn::Tag::ContextSpecific { number: ::quarn::TagNumber::N6, constructed: false }.value_error()"
            "})?.value)),",
            "Self::Uri(variant) => ::quarn::asn1::ContextSpecificRef {"
            "  tag_number: ::quarn::TagNumber::N6, tag_mode: ::quarn::TagMode::Implicit, value: variant,"
            "}.encode_value(encoder),",
            "Self::Uri(variant) => ::quarn::asn1::ContextSpecificRef {"
            "  tag_number: ::quarn::TagNumber::N6, tag_mode: ::quarn::TagMode::Implicit, value: variant,"
            "}.value_len(),",
            "Self::Uri(_) => ::quarn::Tag::ContextSpecific { constructed: false, number: ::quarn::TagNumber::N6, },",
        },
        ArmCase{
            "ImplicitOnTheVariantWithType",
            R"(enum E { #[asn1(context_specific = "7", tag_mode = "IMPLICIT", type = "OCTET STRING")] Ip(Vec<u8>) })",
            "::quarn::Tag::ContextSpecific { constructed: false, number: ::quarn::TagNumber::N7, } => "
            "::core::result::Result::Ok(Self::Ip("
            "::core::convert::TryInto::try_into(::quarn::asn1::ContextSpecific::<::quarn::asn1::OctetStringRef>::"
            "decode_implicit(reader, "
            "::quarn::TagNumber::N7)?.ok_or_else(|| {"
            "  ::quarn::Tag::ContextSpecific { number: ::quarn::TagNumber::N7, constructed: false }.value_error()"
            "})?.value)?)),",
            "Self::Ip(variant) => ::quarn::asn1::ContextSpecificRef {"
            "  tag_number: ::quarn::TagNumber::N7, tag_mode: ::quarn::TagMode::Implicit, value: variant,"
            "}.encode_value(encoder),",
            "Self::Ip(variant) => ::quarn::asn1::ContextSpecificRef {"
            "  tag_number: ::quarn::TagNumber::N7, tag_mode: ::quarn::TagMode::Implicit, value: variant,"
            "}.value_len(),",
            "Self::Ip(_) => ::quarn::Tag::ContextSpecific { constructed: false, number: ::quarn::TagNumber::N7, },",
        }),
    [](const testing::TestParamInfo<ArmCase>& info) { return std::string(info.param.name); });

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
  for (const Case& c : {Case{"bool", true}, Case{"Any<'a>", true}, Case{"&'a [u8]", false}}) {
    SCOPED_TRACE(c.inner);
    test::Source source(std::string("enum E<'a> { V(") + c.inner + ") }");
    ASSERT_TRUE(source.lex_error().empty()) << source.lex_error();
    TokenStream tokens = source.tokens();
    TokenTree& body = tokens.back();
    ASSERT_TRUE(body.is_group(Delimiter::Brace));
    TokenTree& fields = body.stream.at(1);
    ASSERT_TRUE(fields.is_group(Delimiter::Parenthesis));
    fields.stream = {make_group(Delimiter::None, fields.stream)};

    auto out = expand(Derive::Choice, tokens);
    if (c.is_path) {
      ASSERT_TRUE(out.ok()) << out.error().message;
      EXPECT_TRUE(contains(squeezed(to_string(out.value())),
                           std::string("Self::V(_) => <") + c.inner + " as ::quarn::FixedTag>::TAG,"));
    } else {
      ASSERT_FALSE(out.ok());
      EXPECT_EQ(out.error().message, "no #[asn1(type=...)] specified for enum variant");
      EXPECT_EQ(source.text_of(out.error().span), "V");
    }
  }
}

TEST(ChoiceDerive, SameInputGivesTheSameOutput) {
  const char* source = R"(enum E<'a> { A(Any<'a>), #[asn1(context_specific = "1")] B(bool) })";
  EXPECT_EQ(choice(source).text, choice(source).text);
}

struct FailureCase {
  const char* name;
  const char* source;
  const char* message;
  const char* placed_on;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.source; }

class ChoiceFailures : public testing::TestWithParam<FailureCase> {};

TEST_P(ChoiceFailures, MessageAndPlace) {
  const FailureCase& c = GetParam();
  const auto out = choice(c.source);
  ASSERT_FALSE(out.ok) << out.text;
  EXPECT_EQ(out.message, c.message);
  EXPECT_EQ(out.placed_on, c.placed_on);
}

constexpr const char* kNotEnum = "can't derive `Choice` on this type: only `enum` types are allowed";
constexpr const char* kExtensible = "`extensible` is not allowed on CHOICE";
constexpr const char* kShape = "enum variant must be a 1-element tuple struct";
constexpr const char* kImplicit = "implicit tagging requires a `tag_number`";
constexpr const char* kNoType = "no #[asn1(type=...)] specified for enum variant";
constexpr const char* kUnknownKey =
    "unknown field-level `asn1` attribute (valid options are `context_specific`, `type`)";

INSTANTIATE_TEST_SUITE_P(
    InOrder, ChoiceFailures,
    testing::Values(
        FailureCase{"Struct", "struct S { a: bool }", kNotEnum, "S"},
        FailureCase{"Union", "union U { a: u8 }", kNotEnum, "U"},
        // The kind of item is judged before its attributes.
        FailureCase{"StructWithBadAttribute", R"(#[asn1(type = "UTF8String")] struct S(bool);)", kNotEnum, "S"},
        FailureCase{"EnumLevelUnknownKey", R"(#[asn1(type = "UTF8String")] enum E { A(bool) })",
                    "invalid `asn1` attribute (valid options are `tag_mode`)", "type"},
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
        FailureCase{"ImplicitFromEnumWithPath", R"(#[asn1(tag_mode = "IMPLICIT")] enum E { A(bool) })", kImplicit,
                    "<call site>"},
        FailureCase{"ImplicitFromEnumWithType",
                    R"(#[asn1(tag_mode = "IMPLICIT")] enum E { #[asn1(type = "UTF8String")] A(String) })", kImplicit,
                    "<call site>"},
        FailureCase{"ImplicitOnVariant", R"(enum E { #[asn1(tag_mode = "IMPLICIT")] A(bool) })", kImplicit,
                    "<call site>"},
        FailureCase{"ImplicitBeforeNoType", R"(enum E<'a> { #[asn1(tag_mode = "IMPLICIT")] Raw(&'a [u8]) })", kImplicit,
                    "<call site>"},
        FailureCase{"Reference", "enum E<'a> { Raw(&'a [u8]) }", kNoType, "Raw"},
        FailureCase{"Slice", "enum E<'a> { Raw([u8]) }", kNoType, "Raw"},
        FailureCase{"Array", "enum E { Raw([u8; 4]) }", kNoType, "Raw"},
        FailureCase{"Tuple", "enum E { Raw((bool, bool)) }", kNoType, "Raw"},
        FailureCase{"Pointer", "enum E { Raw(*const u8) }", kNoType, "Raw"},
        FailureCase{"Function", "enum E { Raw(fn() -> bool) }", kNoType, "Raw"},
        FailureCase{"Parenthesised", "enum E { Raw((bool)) }", kNoType, "Raw"},
        FailureCase{"ExplicitModeAloneGivesNoTag", R"(enum E<'a> { #[asn1(tag_mode = "EXPLICIT")] Raw(&'a [u8]) })",
                    kNoType, "Raw"},
        FailureCase{"FirstFailingVariantWins", "enum E<'a> { A(bool), B, C(&'a [u8]) }", kShape, "B"},
        FailureCase{"FirstFailingVariantWinsOverLaterShape", "enum E<'a> { A(bool), C(&'a [u8]), B }", kNoType, "C"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST(ChoiceDerive, AcceptedCombinations) {
  for (const char* source : {
           R"(enum E { #[asn1(extensible = "false")] A(bool) })",
           R"(#[asn1(tag_mode = "IMPLICIT")] enum E { #[asn1(context_specific = "1")] A(bool) })",
           R"(#[asn1(tag_mode = "IMPLICIT")] enum E { #[asn1(tag_mode = "EXPLICIT")] A(bool) })",
           R"(enum E<'a> { #[asn1(type = "OCTET STRING")] Raw(&'a [u8]) })",
           R"(enum E<'a> { #[asn1(context_specific = "0")] Raw(&'a [u8]) })",
           R"(enum E { #[asn1(constructed = "true")] A(bool) })",
       }) {
    SCOPED_TRACE(source);
    const auto out = choice(source);
    EXPECT_TRUE(out.ok) << out.message << " on " << out.placed_on;
  }
}

}  // namespace
}  // namespace qd
