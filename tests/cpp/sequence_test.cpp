#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support.h"

namespace qd::test {
namespace {

// Both sides as lexed tokens, so that layout does not count but spacing where it matters does.
#define EXPECT_SAME_TOKENS(actual, expected) EXPECT_EQ(tokens_of(actual), tokens_of(expected))

// The parts of the three impls that vary from struct to struct.
struct Impls {
  std::string impl_generics = "<'__quarn_lifetime>";
  std::string lifetime = "'__quarn_lifetime";
  std::string self_type = "S";  // name, type generics and where clause
  std::string decode_statements;
  std::string field_names;
  std::string value_lens;
  std::string encode_statements;
};

void replace_all(std::string& text, std::string_view marker, const std::string& value) {
  for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.size())) {
    text.replace(at, marker.size(), value);
  }
}

std::string expected(const Impls& impls) {
  std::string text = R"(
    #[automatically_derived]
    impl @impl_generics ::quarn::DecodeValue<@lifetime> for @self_type {
      fn decode_value<R: ::quarn::Reader<@lifetime>>(reader: &mut R, header: ::quarn::Header,) -> ::quarn::Result<Self> {
        use ::quarn::{Decode as _, DecodeValue as _, Reader as _};
        reader.read_nested(header.length, |reader| { @decode_statements ::core::result::Result::Ok(Self { @field_names }) })
      }
    }
    #[automatically_derived]
    impl @impl_generics ::quarn::EncodeValue for @self_type {
      fn value_len(&self) -> ::quarn::Result<::quarn::Length> {
        use ::quarn::Encode as _;
        [@value_lens].into_iter().try_fold(::quarn::Length::ZERO, |acc, len| acc + len)
      }
      fn encode_value(&self, writer: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        use ::quarn::Encode as _;
        @encode_statements
        ::core::result::Result::Ok(())
      }
    }
    #[automatically_derived]
    impl @impl_generics ::quarn::Sequence<@lifetime> for @self_type {}
  )";
  replace_all(text, "@impl_generics", impls.impl_generics);
  replace_all(text, "@lifetime", impls.lifetime);
  replace_all(text, "@self_type", impls.self_type);
  replace_all(text, "@decode_statements", impls.decode_statements);
  replace_all(text, "@field_names", impls.field_names);
  replace_all(text, "@value_lens", impls.value_lens);
  replace_all(text, "@encode_statements", impls.encode_statements);
  return text;
}

// The impls of `struct S { f: T }` whose one field lowers to this statement and expression.
std::string expected_one_field(const std::string& decode_statement, const std::string& encoder) {
  Impls impls;
  impls.decode_statements = decode_statement;
  impls.field_names = "f";
  impls.value_lens = encoder + ".encoded_len()?";
  impls.encode_statements = encoder + ".encode(writer)?;";
  return expected(impls);
}

TEST(SequenceTest, AlgorithmIdentifierExpandsToTheThreeImpls) {
  const auto result = run_derive(Derive::Sequence,
                                 "struct AlgorithmIdentifier<'a> { algorithm: ObjectIdentifier, parameters: "
                                 "Option<Any<'a>> }");
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_SAME_TOKENS(result.output,
                     std::string("#[automatically_derived]"
                                 "impl<'a> ::quarn::DecodeValue<'a> for AlgorithmIdentifier<'a> {"
                                 "  fn decode_value<R: ::quarn::Reader<'a>>(reader: &mut R, header: ::quarn::Header,)"
                                 "      -> ::quarn::Result<Self> {"
                                 "    use ::quarn::{Decode as _, DecodeValue as _, Reader as _};"
                                 "    reader.read_nested(header.length, |reader| {"
                                 "      let algorithm = reader.decode()?;"
                                 "      let parameters = reader.decode()?;"
                                 "      ::core::result::Result::Ok(Self { algorithm, parameters })"
                                 "    })"
                                 "  }"
                                 "}"
                                 "#[automatically_derived]"
                                 "impl<'a> ::quarn::EncodeValue for AlgorithmIdentifier<'a> {"
                                 "  fn value_len(&self) -> ::quarn::Result<::quarn::Length> {"
                                 "    use ::quarn::Encode as _;"
                                 "    [self.algorithm.encoded_len()?, self.parameters.encoded_len()?]"
                                 "        .into_iter().try_fold(::quarn::Length::ZERO, |acc, len| acc + len)"
                                 "  }"
                                 "  fn encode_value(&self, writer: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {"
                                 "    use ::quarn::Encode as _;"
                                 "    self.algorithm.encode(writer)?;"
                                 "    self.parameters.encode(writer)?;"
                                 "    ::core::result::Result::Ok(())"
                                 "  }"
                                 "}"
                                 "#[automatically_derived]"
                                 "impl<'a> ::quarn::Sequence<'a> for AlgorithmIdentifier<'a> {}"));
}

TEST(SequenceTest, ChoosesTheDecodingLifetimeAndCarriesGenericsOver) {
  struct Case {
    const char* source;
    const char* impl_generics;
    const char* lifetime;
    const char* self_type;
  };
  const Case cases[] = {
      {"struct S;", "<'__quarn_lifetime>", "'__quarn_lifetime", "S"},
      {"struct S {}", "<'__quarn_lifetime>", "'__quarn_lifetime", "S"},
      {"struct S<T>;", "<'__quarn_lifetime, T>", "'__quarn_lifetime", "S<T>"},
      {"struct S<'a, T>;", "<'a, T>", "'a", "S<'a, T>"},
      {"struct S<'a, 'b: 'a>;", "<'a, 'b: 'a>", "'a", "S<'a, 'b>"},
      {"struct S<T: Clone + Default, const N: usize = 3>;", "<'__quarn_lifetime, T: Clone + Default, const N: usize>",
       "'__quarn_lifetime", "S<T, N>"},
      {"struct S<T> where T: Copy;", "<'__quarn_lifetime, T>", "'__quarn_lifetime", "S<T> where T: Copy"},
      {"struct S<'a, T> where T: 'a + Clone, {}", "<'a, T>", "'a", "S<'a, T> where T: 'a + Clone,"},
  };
  for (const Case& c : cases) {
    const auto result = run_derive(Derive::Sequence, c.source);
    ASSERT_TRUE(result.ok) << c.source << ": " << result.message;
    Impls impls;
    impls.impl_generics = c.impl_generics;
    impls.lifetime = c.lifetime;
    impls.self_type = c.self_type;
    EXPECT_SAME_TOKENS(result.output, expected(impls)) << c.source;
  }
}

TEST(SequenceTest, JoinsTheFieldsInDeclarationOrder) {
  const auto result = run_derive(Derive::Sequence,
                                 "/// A doc comment.\n#[derive(Clone)]\npub struct S {\n"
                                 "  /// first\n  pub a: u8,\n  #[allow(dead_code)] b: bool,\n  r#type: u16,\n}");
  ASSERT_TRUE(result.ok) << result.message;
  Impls impls;
  impls.decode_statements = "let a = reader.decode()?; let b = reader.decode()?; let r#type = reader.decode()?;";
  impls.field_names = "a, b, r#type";
  impls.value_lens = "self.a.encoded_len()?, self.b.encoded_len()?, self.r#type.encoded_len()?";
  impls.encode_statements = "self.a.encode(writer)?; self.b.encode(writer)?; self.r#type.encode(writer)?;";
  EXPECT_SAME_TOKENS(result.output, expected(impls));
}

TEST(SequenceTest, EachAttributeCombinationLowersToItsStatementAndExpression) {
  const std::string required_cs0 =
      "match ::quarn::asn1::ContextSpecific::<>::decode(reader)? {"
      "  field if field.tag_number == ::quarn::TagNumber::N0 => ::core::option::Option::Some(field), _ => "
      "::core::option::Option::None"
      "}.ok_or_else(|| { ::quarn::Tag::ContextSpecific { number: ::quarn::TagNumber::N0, constructed: false }"
      ".value_error() })?.value";
  const std::string cs0_ref =
      "::quarn::asn1::ContextSpecificRef { tag_number: ::quarn::TagNumber::N0, tag_mode: ::quarn::TagMode::Explicit,"
      " value: &self.f, }";
  const std::string optional_cs0_ref =
      "self.f.as_ref().map(|field| { ::quarn::asn1::ContextSpecificRef { tag_number: ::quarn::TagNumber::N0,"
      " tag_mode: ::quarn::TagMode::Explicit, value: field, } })";
  const std::string optional_utf8 =
      "self.f.as_ref().map(|field| ::quarn::asn1::Utf8StringRef::new(field)).transpose()?";
  struct Case {
    std::string attrs;
    std::string decode_statement;
    std::string encoder;
  };
  const std::vector<Case> cases = {
      {"", "let f = reader.decode()?;", "self.f"},
      {R"(#[asn1(optional = "true", tag_mode = "IMPLICIT", extensible = "true", constructed = "true")])",
       "let f = reader.decode()?;", "self.f"},
      {R"(#[asn1(type = "UTF8String")])",
       "let f = ::core::convert::TryInto::try_into(::quarn::asn1::Utf8StringRef::decode(reader)?)?;",
       "::quarn::asn1::Utf8StringRef::new(self.f)?"},
      {R"(#[asn1(type = "BIT STRING", tag_mode = "IMPLICIT")])",
       "let f = ::core::convert::TryInto::try_into(::quarn::asn1::BitStringRef::decode(reader)?)?;",
       "<::quarn::asn1::BitStringRef as ::core::convert::TryFrom<_>>::try_from(self.f)?"},
      {R"(#[asn1(type = "UTF8String", optional = "true")])",
       "let f = "
       "::core::option::Option::<::quarn::asn1::Utf8StringRef>::decode(reader)?.map(::core::convert::TryInto::try_into)"
       ".transpose()?;",
       optional_utf8},
      {R"(#[asn1(default = "f")])", "let f = ::core::option::Option::<T>::decode(reader)?.unwrap_or_else(f);",
       "{ let default_value: T = f(); if &self.f == &default_value { ::core::option::Option::None } else { "
       "::core::option::Option::Some(self.f) } }"},
      {R"(#[asn1(default = "f", optional = "false")])",
       "let f = ::core::option::Option::<T>::decode(reader)?.unwrap_or_else(f);",
       "{ let default_value: T = f(); if &self.f == &default_value { ::core::option::Option::None } else { "
       "::core::option::Option::Some(self.f) } }"},
      {R"(#[asn1(context_specific = "0")])", "let f = " + required_cs0 + ";", cs0_ref},
      {R"(#[asn1(context_specific = "0", optional = "true")])",
       "let f = ::quarn::asn1::ContextSpecific::<>::decode_explicit(reader, ::quarn::TagNumber::N0)?"
       ".map(|cs| cs.value);",
       optional_cs0_ref},
      {R"(#[asn1(context_specific = "0", default = "Default::default")])",
       "let f = ::quarn::asn1::ContextSpecific::<>::decode_explicit(reader, ::quarn::TagNumber::N0)?"
       ".map(|cs| cs.value).unwrap_or_else(Default::default);",
       "{ let default_value: T = Default::default(); if &self.f == &default_value { ::core::option::Option::None } "
       "else { ::core::option::Option::Some(" +
           cs0_ref + ") } }"},
      {R"(#[asn1(context_specific = "0", type = "UTF8String")])",
       "let f = ::core::convert::TryInto::try_into(match "
       "::quarn::asn1::ContextSpecific::<::quarn::asn1::Utf8StringRef>::decode(reader)? {"
       "  field if field.tag_number == ::quarn::TagNumber::N0 => ::core::option::Option::Some(field), _ => "
       "::core::option::Option::None"
       "}.ok_or_else(|| { ::quarn::Tag::ContextSpecific { number: ::quarn::TagNumber::N0, constructed: false }"
       ".value_error() })?.value)?;",
       "::quarn::asn1::ContextSpecificRef { tag_number: ::quarn::TagNumber::N0, tag_mode: ::quarn::TagMode::Explicit,"
       " value: &::quarn::asn1::Utf8StringRef::new(self.f)?, }"},
      {R"(#[asn1(context_specific = "0", type = "UTF8String", optional = "true")])",
       "let f = ::quarn::asn1::ContextSpecific::<::quarn::asn1::Utf8StringRef>::decode_explicit(reader,"
       " ::quarn::TagNumber::N0)?.map(|cs| cs.value).map(::core::convert::TryInto::try_into).transpose()?;",
       optional_utf8 + ".as_ref().map(|field| { ::quarn::asn1::ContextSpecificRef { tag_number: ::quarn::TagNumber::N0,"
                       " tag_mode: ::quarn::TagMode::Explicit, value: field, } })"},
      {R"(#[asn1(context_specific = "30", tag_mode = "IMPLICIT", optional = "true")])",
       "let f = ::quarn::asn1::ContextSpecific::<>::decode_implicit(reader, ::quarn::TagNumber::N30)?"
       ".map(|cs| cs.value);",
       "self.f.as_ref().map(|field| { ::quarn::asn1::ContextSpecificRef { tag_number: ::quarn::TagNumber::N30,"
       " tag_mode: ::quarn::TagMode::Implicit, value: field, } })"},
  };
  for (const Case& c : cases) {
    const auto result = run_derive(Derive::Sequence, "struct S { " + c.attrs + " f: T }");
    ASSERT_TRUE(result.ok) << c.attrs << ": " << result.message;
    EXPECT_SAME_TOKENS(result.output, expected_one_field(c.decode_statement, c.encoder)) << c.attrs;
  }
}

TEST(SequenceTest, TheStructTagModeReachesContextSpecificFieldsUnlessTheirOwnIsGiven) {
  const auto inherited = run_derive(
      Derive::Sequence, R"(#[asn1(tag_mode = "IMPLICIT")] struct S { #[asn1(context_specific = "2")] f: T })");
  ASSERT_TRUE(inherited.ok) << inherited.message;
  EXPECT_SAME_TOKENS(
      inherited.output,
      expected_one_field(
          "let f = ::quarn::asn1::ContextSpecific::<>::decode_implicit(reader, ::quarn::TagNumber::N2)?"
          ".ok_or_else(|| { ::quarn::Tag::ContextSpecific { number: ::quarn::TagNumber::N2, constructed: false }"
          ".value_error() })?.value;",
          "::quarn::asn1::ContextSpecificRef { tag_number: ::quarn::TagNumber::N2,"
          " tag_mode: ::quarn::TagMode::Implicit, value: &self.f, }"));

  const auto own = run_derive(
      Derive::Sequence,
      R"(#[asn1(tag_mode = "IMPLICIT")] struct S { #[asn1(context_specific = "2", tag_mode = "EXPLICIT")] f: T })");
  ASSERT_TRUE(own.ok) << own.message;
  EXPECT_SAME_TOKENS(
      own.output,
      expected_one_field(
          "let f = match ::quarn::asn1::ContextSpecific::<>::decode(reader)? {"
          "  field if field.tag_number == ::quarn::TagNumber::N2 => ::core::option::Option::Some(field), _ => "
          "::core::option::Option::None"
          "}.ok_or_else(|| { ::quarn::Tag::ContextSpecific { number: ::quarn::TagNumber::N2, constructed: false }"
          ".value_error() })?.value;",
          "::quarn::asn1::ContextSpecificRef { tag_number: ::quarn::TagNumber::N2,"
          " tag_mode: ::quarn::TagMode::Explicit, value: &self.f, }"));

  // Without a tag number the mode changes nothing, even when implicit.
  const auto untagged = run_derive(Derive::Sequence, R"(#[asn1(tag_mode = "IMPLICIT")] struct S { f: T })");
  ASSERT_TRUE(untagged.ok) << untagged.message;
  EXPECT_SAME_TOKENS(untagged.output, expected_one_field("let f = reader.decode()?;", "self.f"));
}

TEST(SequenceTest, FieldTypesAndDefaultPathsAreReemittedAsWritten) {
  const auto result = run_derive(
      Derive::Sequence, R"(struct S<'a> { #[asn1(default = "::m::make::<'a>")] f: ::m::Wrapper<'a, Vec<u8>> })");
  ASSERT_TRUE(result.ok) << result.message;
  Impls impls;
  impls.impl_generics = "<'a>";
  impls.lifetime = "'a";
  impls.self_type = "S<'a>";
  impls.decode_statements =
      "let f = ::core::option::Option::<::m::Wrapper<'a, Vec<u8>>>::decode(reader)?.unwrap_or_else(::m::make::<'a>);";
  impls.field_names = "f";
  const std::string encoder =
      "{ let default_value: ::m::Wrapper<'a, Vec<u8>> = ::m::make::<'a>(); if &self.f == &default_value { "
      "::core::option::Option::None }"
      " else { ::core::option::Option::Some(self.f) } }";
  impls.value_lens = encoder + ".encoded_len()?";
  impls.encode_statements = encoder + ".encode(writer)?;";
  EXPECT_SAME_TOKENS(result.output, expected(impls));
}

TEST(SequenceTest, SameInputGivesTheSameOutput) {
  const char* source = R"(struct S<'a> { #[asn1(context_specific = "1", optional = "true")] p: Option<Any<'a>> })";
  EXPECT_EQ(run_derive(Derive::Sequence, source).output, run_derive(Derive::Sequence, source).output);
}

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
      {R"(#[asn1(type = "UTF8String")] struct S;)", "invalid `asn1` attribute (valid options are `tag_mode`)", "type"},
      {R"(#[asn1(tag_mode = "EXPLICIT")] #[asn1(tag_mode = "IMPLICIT")] struct S;)",
       "duplicate ASN.1 `tag_mode` attribute", "tag_mode"},
      // Tuple fields: the whole first field, attributes included.
      {"struct S(u8, u16);", "no name on struct field i.e. tuple structs unsupported", "u8"},
      {R"(struct S(#[asn1(bogus = "x")] pub u8);)", "no name on struct field i.e. tuple structs unsupported",
       R"(#[asn1(bogus = "x")] pub u8)"},
      // The field's attributes come before the combination checks.
      {R"(struct S { #[asn1(type = "UTF8String", default = "f", bogus = "x")] f: u8 })",
       "unknown field-level `asn1` attribute (valid options are `context_specific`, `type`)", "bogus"},
      {R"(struct S { #[asn1(context_specific = "31")] f: u8 })", "error parsing attribute", "context_specific"},
      {R"(struct S { #[asn1(optional = "true")] #[asn1(optional = "true")] f: u8 })",
       "duplicate ASN.1 `optional` attribute", "optional"},
      {R"(struct S { #[asn1(default = "1 +")] f: u8 })", "error parsing ASN.1 `default` attribute: ", "\"1 +\""},
      {R"(struct S { #[asn1(type = "UTF8String", default = "f")] f: u8 })",
       "ASN.1 `type` and `default` options cannot be combined", "f"},
      {R"(struct S { #[asn1(optional = "true", type = "UTF8String", default = "f")] r#type: u8 })",
       "ASN.1 `type` and `default` options cannot be combined", "r#type"},
      {R"(struct S { #[asn1(default = "f", optional = "true")] value: u8 })",
       "`optional` and `default` field qualifiers are mutually exclusive", "value"},
      // Of two faulty fields, the first declared.
      {R"(struct S { a: u8, #[asn1(default = "f", optional = "true")] b: u8, #[asn1(bogus = "x")] c: u8 })",
       "`optional` and `default` field qualifiers are mutually exclusive", "b"},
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

}  // namespace
}  // namespace qd::test
