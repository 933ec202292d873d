/*
 * Checks the mapping from ASN.1 keywords to the Rust token streams generated for them. A keyword
 * goes through from_str to become an Asn1Type, whose tag, type path, decoder, builder and encoder
 * are then compared as text with expected source run through tokens_of. Further tests cover how
 * the encoder splices its argument and which near-miss spellings from_str must refuse.
 */
#include "asn1_type.h"

#include <gtest/gtest.h>

#include <string>

#include "support.h"

namespace qd::test {
namespace {

// A failed lookup is recorded with EXPECT_TRUE, which does not stop the test, so the BitString
// fallback keeps the optional from being read while empty and lets the remaining cases run.
Asn1Type parsed(std::string_view keyword) {
  const std::optional<Asn1Type> type = Asn1Type::from_str(keyword);
  EXPECT_TRUE(type.has_value()) << keyword;
  return type.value_or(Asn1Type(Asn1Type::Kind::BitString));
}

// tag and type_path are separate because they can differ, as in Ia5String and Ia5StringRef. In
// build, "new" selects the plain constructor call and other text selects the TryFrom form.
struct FormsCase {
  const char* keyword;
  const char* tag;
  const char* type_path;
  const char* build;
};

TEST(Asn1TypeTest, EveryKeywordPrintsItsFourForms) {
  const FormsCase cases[] = {
      {"BIT STRING", "BitString", "BitStringRef", "try_from"},
      {"IA5String", "Ia5String", "Ia5StringRef", "new"},
      {"GeneralizedTime", "GeneralizedTime", "GeneralizedTime", "try_from"},
      {"OCTET STRING", "OctetString", "OctetStringRef", "new"},
      {"PrintableString", "PrintableString", "PrintableStringRef", "new"},
      {"TeletexString", "TeletexString", "TeletexStringRef", "new"},
      {"VideotexString", "VideotexString", "VideotexStringRef", "new"},
      {"UTCTime", "UtcTime", "UtcTime", "try_from"},
      {"UTF8String", "Utf8String", "Utf8StringRef", "new"},
      {"BMPString", "BmpString", "BmpString", "new"},
      {"VisibleString", "VisibleString", "VisibleStringRef", "new"},
      {"NumericString", "NumericString", "NumericStringRef", "new"},
      {"UniversalString", "UniversalString", "UniversalString", "new"},
      {"GeneralString", "GeneralString", "GeneralStringRef", "new"},
  };
  const TokenStream value = Source("self.name").tokens();
  for (const FormsCase& c : cases) {
    const Asn1Type type = parsed(c.keyword);
    const std::string path = std::string("::quarn::asn1::") + c.type_path;
    EXPECT_EQ(to_string(type.tag()), tokens_of(std::string("::quarn::Tag::") + c.tag)) << c.keyword;
    EXPECT_EQ(to_string(type.type_path()), tokens_of(path)) << c.keyword;
    EXPECT_EQ(to_string(type.decoder()), tokens_of("reader.decode::<" + path + ">()?")) << c.keyword;
    // For BIT STRING this gives <::quarn::asn1::BitStringRef as
    // ::core::convert::TryFrom<_>>::try_from(self.name). The encoder is expected to be the same
    // text plus a trailing ?, for both forms.
    const std::string builder = std::string(c.build) == "new"
                                    ? path + "::new(self.name)"
                                    : "<" + path + " as ::core::convert::TryFrom<_>>::try_from(self.name)";
    EXPECT_EQ(to_string(type.builder(value)), tokens_of(builder)) << c.keyword;
    EXPECT_EQ(to_string(type.encoder(value)), tokens_of(builder + "?")) << c.keyword;
  }
}

TEST(Asn1TypeTest, EncoderSplicesTheValueUnchanged) {
  Source value("f(a, b).c");
  const TokenStream encoded = parsed("OCTET STRING").encoder(value.tokens()).to_tokens();
  EXPECT_EQ(to_string(encoded), tokens_of("::quarn::asn1::OctetStringRef::new(f(a, b).c)?"));
  // An empty value stream must still leave the call's parentheses in place.
  EXPECT_EQ(to_string(parsed("OCTET STRING").encoder({})), tokens_of("::quarn::asn1::OctetStringRef::new()?"));
}

TEST(Asn1TypeTest, RejectsAnythingButTheExactKeyword) {
  using namespace std::literals;
  // Matching is exact in case, spacing and length. The last entry needs the sv suffix: as a plain
  // literal it would end at the NUL and become the valid keyword UTF8String.
  const std::string_view rejected[] = {
      "",
      "Bit String",
      "bit string",
      "BIT  STRING",
      "BITSTRING",
      "OCTET STRING ",
      " UTF8String",
      "OCTETSTRING",
      "utf8string",
      "UTF8STRING",
      "Ia5String",
      "IA5STRING",
      "ia5string",
      "Utf8String",
      "UtcTime",
      "BmpString",
      "BMPSTRING",
      "visiblestring",
      "ISO646String",
      "INTEGER",
      "OBJECT IDENTIFIER",
      "ENUMERATED",
      "UTF8String\n",
      "UTF8String\0"sv,
  };
  for (std::string_view keyword : rejected) {
    EXPECT_FALSE(Asn1Type::from_str(keyword).has_value()) << '"' << keyword << '"';
  }
}

}  // namespace
}  // namespace qd::test
