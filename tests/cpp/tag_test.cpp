#include "tag.h"

#include <gtest/gtest.h>

#include <string>

#include "support.h"

namespace qd::test {
namespace {

TagNumber number(std::string_view text) {
  const std::optional<TagNumber> parsed = TagNumber::from_str(text);
  EXPECT_TRUE(parsed.has_value()) << text;
  return parsed.value_or(*TagNumber::from_str("0"));
}

TEST(TagModeTest, ParsesTheFourSpellingsOnly) {
  EXPECT_EQ(TagMode::from_str("EXPLICIT"), TagMode(TagMode::Kind::Explicit));
  EXPECT_EQ(TagMode::from_str("explicit"), TagMode(TagMode::Kind::Explicit));
  EXPECT_EQ(TagMode::from_str("IMPLICIT"), TagMode(TagMode::Kind::Implicit));
  EXPECT_EQ(TagMode::from_str("implicit"), TagMode(TagMode::Kind::Implicit));
  for (const char* text : {"Implicit", "Explicit", "IMPLICIT ", " explicit", "", "EXPLICITLY", "implicit\n"}) {
    EXPECT_FALSE(TagMode::from_str(text).has_value()) << '"' << text << '"';
  }
}

TEST(TagModeTest, DefaultsToExplicitAndPrintsRuntimePaths) {
  EXPECT_EQ(TagMode().kind(), TagMode::Kind::Explicit);
  EXPECT_EQ(to_string(TagMode().to_tokens()), tokens_of("::quarn::TagMode::Explicit"));
  EXPECT_EQ(to_string(TagMode(TagMode::Kind::Implicit).to_tokens()), tokens_of("::quarn::TagMode::Implicit"));
}

TEST(TagNumberTest, AcceptedTextsPrintTheirConstant) {
  const std::pair<const char*, const char*> cases[] = {
      {"0", "N0"},   {"1", "N1"},  {"9", "N9"},   {"10", "N10"}, {"29", "N29"},
      {"30", "N30"}, {"+7", "N7"}, {"007", "N7"}, {"+0", "N0"},  {"00000000000000000000030", "N30"},
  };
  for (const auto& [text, constant] : cases) {
    EXPECT_EQ(to_string(number(text).to_tokens()), tokens_of(std::string("::quarn::TagNumber::") + constant)) << text;
  }
}

TEST(TagNumberTest, RejectsOutOfRangeAndNonDecimalTexts) {
  const char* rejected[] = {
      "31",  "255", "256", "1000", "99999999999999999999", "-0", "-1", " 7", "7 ", "0x7", "1_0", "7u8", "", "+", "++7",
      "+-7", "٣",   "3.0", "1e1"};
  for (const char* text : rejected) EXPECT_FALSE(TagNumber::from_str(text).has_value()) << '"' << text << '"';
}

TEST(TagTest, PrintsContextSpecificAsStructLiteral) {
  EXPECT_EQ(to_string(Tag::ContextSpecific(TagForm::Primitive(), number("0")).to_tokens()),
            tokens_of("::quarn::Tag::ContextSpecific { constructed: false, number: ::quarn::TagNumber::N0, }"));
  EXPECT_EQ(to_string(Tag::ContextSpecific(TagForm::Constructed(), number("29")).to_tokens()),
            tokens_of("::quarn::Tag::ContextSpecific { constructed: true, number: ::quarn::TagNumber::N29, }"));
}

// The form of a type only the compiler knows is a constant path, so the tag stays a match pattern.
TEST(TagTest, FormOfATypeIsReadFromItsFixedTag) {
  const Source type("Vec<Name<'a>>");
  EXPECT_EQ(to_string(Tag::ContextSpecific(TagForm::Of(type.tokens()), number("3")).to_tokens()),
            tokens_of("::quarn::Tag::ContextSpecific {"
                      "  constructed: <Vec<Name<'a>> as ::quarn::FixedForm>::CONSTRUCTED,"
                      "  number: ::quarn::TagNumber::N3,"
                      "}"));
}

TEST(TagTest, PrintsUniversalAsTheTypesTag) {
  const Asn1Type utf8 = *Asn1Type::from_str("UTF8String");
  EXPECT_EQ(to_string(Tag::Universal(utf8).to_tokens()), tokens_of("::quarn::Tag::Utf8String"));
  EXPECT_EQ(to_string(Tag::Universal(utf8).to_tokens()), to_string(utf8.tag()));
}

}  // namespace
}  // namespace qd::test
