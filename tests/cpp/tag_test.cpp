/*
 * Checks how tag modes, tag numbers, classes and whole tags are parsed from text and printed as
 * Rust tokens. The printing tests build a value, render it through to_tokens and to_string, and
 * mostly compare it with expected Rust that has gone through tokens_of, so the layout of the
 * expected text does not matter. The number and context_specific helpers supply parsed values to
 * those tests, while the rejection tests call from_str directly and look for an empty optional.
 */
#include "tag.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "support.h"

namespace qd::test {
namespace {

// A text that does not parse is reported as a failure, but the test goes on with number 0 in its
// place instead of reading an empty optional. The argument of value_or is evaluated on every call,
// so "0" has to parse even when `text` does.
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
  // Near misses: mixed case, a blank or line break at either end, a longer word and the empty
  // text. Matching is exact, with no trimming and no case folding.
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
  // A leading plus and leading zeros leave the value unchanged, so "+7" and "007" both print N7.
  // The long run of zeros before 30 shows that the limit applies to the value and not to the count
  // of digits.
  const std::pair<const char*, const char*> cases[] = {
      {"0", "N0"},   {"1", "N1"},  {"9", "N9"},   {"10", "N10"}, {"29", "N29"},
      {"30", "N30"}, {"+7", "N7"}, {"007", "N7"}, {"+0", "N0"},  {"00000000000000000000030", "N30"},
  };
  for (const auto& [text, constant] : cases) {
    EXPECT_EQ(to_string(number(text).to_tokens()), tokens_of(std::string("::quarn::TagNumber::") + constant)) << text;
  }
}

// Above the named constants a number is the tuple struct itself, which also serves as a pattern.
TEST(TagNumberTest, HighNumbersPrintAsTheTupleStruct) {
  // 31 is the first number past the last named constant, N30, and 4294967295 is the largest that
  // 32 bits hold. The printed number is normalized: "0016384" loses its zeros and "+255" its sign.
  const std::pair<const char*, const char*> cases[] = {
      {"31", "31"},
      {"+255", "255"},
      {"0016384", "16384"},
      {"4294967295", "4294967295"},
  };
  for (const auto& [text, value] : cases) {
    EXPECT_EQ(to_string(number(text).to_tokens()), tokens_of(std::string("::quarn::TagNumber(") + value + ")")) << text;
  }
}

TEST(TagNumberTest, RejectsOutOfRangeAndNonDecimalTexts) {
  // 4294967296 is one more than the largest accepted number. A minus sign is refused even before
  // zero, and a plus may appear once and needs a digit after it. Rust literal forms such as `0x7`,
  // `1_0` and `7u8` fail too, as does a decimal digit from outside ASCII.
  const char* rejected[] = {"4294967296", "99999999999999999999",
                            "-0",         "-1",
                            " 7",         "7 ",
                            "0x7",        "1_0",
                            "7u8",        "",
                            "+",          "++7",
                            "+-7",        "٣",
                            "3.0",        "1e1"};
  for (const char* text : rejected) EXPECT_FALSE(TagNumber::from_str(text).has_value()) << '"' << text << '"';
}

Tag context_specific(TagForm form, std::string_view text) {
  return Tag::InClass(std::move(form), ClassNumber{TagClass(TagClass::Kind::ContextSpecific), number(text)});
}

TEST(TagTest, PrintsEachClassAsStructLiteral) {
  // The comma after the last field is a token like the others, so the expected texts must keep it.
  // Number 77 has no named constant and therefore appears as the tuple struct inside the literal.
  const std::tuple<TagClass::Kind, TagForm, const char*, const char*> cases[] = {
      {TagClass::Kind::ContextSpecific, TagForm::Primitive(), "0",
       "::quarn::Tag::ContextSpecific { constructed: false, number: ::quarn::TagNumber::N0, }"},
      {TagClass::Kind::ContextSpecific, TagForm::Constructed(), "29",
       "::quarn::Tag::ContextSpecific { constructed: true, number: ::quarn::TagNumber::N29, }"},
      {TagClass::Kind::Application, TagForm::Constructed(), "1",
       "::quarn::Tag::Application { constructed: true, number: ::quarn::TagNumber::N1, }"},
      {TagClass::Kind::Private, TagForm::Primitive(), "77",
       "::quarn::Tag::Private { constructed: false, number: ::quarn::TagNumber(77), }"},
  };
  for (const auto& [kind, form, text, expected] : cases) {
    const Tag tag = Tag::InClass(form, ClassNumber{TagClass(kind), number(text)});
    EXPECT_EQ(to_string(tag.to_tokens()), tokens_of(expected)) << expected;
  }
}

TEST(TagClassTest, NamesItsRuntimeTypesAndNotation) {
  const std::tuple<TagClass::Kind, const char*, const char*, const char*> cases[] = {
      {TagClass::Kind::Application, "Application", "ApplicationRef", "[APPLICATION 7]"},
      {TagClass::Kind::ContextSpecific, "ContextSpecific", "ContextSpecificRef", "[7]"},
      {TagClass::Kind::Private, "Private", "PrivateRef", "[PRIVATE 7]"},
  };
  for (const auto& [kind, wrapper, wrapper_ref, notation] : cases) {
    const TagClass tag_class(kind);
    EXPECT_EQ(to_string(tag_class.wrapper()), wrapper);
    EXPECT_EQ(to_string(tag_class.wrapper_ref()), wrapper_ref);
    // The tag's enum variant has the same name as the wrapper type, so one column of the table
    // serves both checks.
    EXPECT_EQ(to_string(tag_class.tag_variant()), wrapper);
    // The extra parentheses keep the comma inside the braces from splitting the macro's argument
    // in two, since the preprocessor groups by parentheses and not by braces.
    EXPECT_EQ((ClassNumber{tag_class, number("7")}.notation()), notation);
  }
}

// The form of a type only the compiler knows is a constant path, so the tag stays a match pattern.
TEST(TagTest, FormOfATypeIsReadFromItsFixedTag) {
  const Source type("Vec<Name<'a>>");
  EXPECT_EQ(to_string(context_specific(TagForm::Of(type.tokens()), "3").to_tokens()),
            tokens_of("::quarn::Tag::ContextSpecific {"
                      "  constructed: <Vec<Name<'a>> as ::quarn::FixedForm>::CONSTRUCTED,"
                      "  number: ::quarn::TagNumber::N3,"
                      "}"));
}

TEST(TagTest, PrintsUniversalAsTheTypesTag) {
  const Asn1Type utf8 = *Asn1Type::from_str("UTF8String");
  EXPECT_EQ(to_string(Tag::Universal(utf8).to_tokens()), tokens_of("::quarn::Tag::Utf8String"));
  // The line above fixes the literal path; this one ties a universal tag to what the type itself
  // returns from tag(), so the two cannot drift apart.
  EXPECT_EQ(to_string(Tag::Universal(utf8).to_tokens()), to_string(utf8.tag()));
}

}  // namespace
}  // namespace qd::test
