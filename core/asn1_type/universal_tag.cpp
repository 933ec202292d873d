#include "asn1_type/universal_tag.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "syntax/template.h"

namespace qd {
namespace {

struct UniversalTagRow {
  UniversalTag::Kind kind;
  std::uint32_t number;
  std::string_view type_name;
  std::string_view variant;  // the runtime `Tag`'s variant
};

constexpr std::array<UniversalTagRow, 20> kUniversalTags{{
    {UniversalTag::Kind::Boolean, 1, "BOOLEAN", "Boolean"},
    {UniversalTag::Kind::Integer, 2, "INTEGER", "Integer"},
    {UniversalTag::Kind::BitString, 3, "BIT STRING", "BitString"},
    {UniversalTag::Kind::OctetString, 4, "OCTET STRING", "OctetString"},
    {UniversalTag::Kind::Null, 5, "NULL", "Null"},
    {UniversalTag::Kind::ObjectIdentifier, 6, "OBJECT IDENTIFIER", "ObjectIdentifier"},
    {UniversalTag::Kind::Utf8String, 12, "UTF8String", "Utf8String"},
    {UniversalTag::Kind::Sequence, 16, "SEQUENCE", "Sequence"},
    {UniversalTag::Kind::Set, 17, "SET", "Set"},
    {UniversalTag::Kind::NumericString, 18, "NumericString", "NumericString"},
    {UniversalTag::Kind::PrintableString, 19, "PrintableString", "PrintableString"},
    {UniversalTag::Kind::TeletexString, 20, "TeletexString", "TeletexString"},
    {UniversalTag::Kind::VideotexString, 21, "VideotexString", "VideotexString"},
    {UniversalTag::Kind::Ia5String, 22, "IA5String", "Ia5String"},
    {UniversalTag::Kind::UtcTime, 23, "UTCTime", "UtcTime"},
    {UniversalTag::Kind::GeneralizedTime, 24, "GeneralizedTime", "GeneralizedTime"},
    {UniversalTag::Kind::VisibleString, 26, "VisibleString", "VisibleString"},
    {UniversalTag::Kind::GeneralString, 27, "GeneralString", "GeneralString"},
    {UniversalTag::Kind::UniversalString, 28, "UniversalString", "UniversalString"},
    {UniversalTag::Kind::BmpString, 30, "BMPString", "BmpString"},
}};

constexpr bool universal_rows_follow_kinds() {
  for (std::size_t i = 0; i < kUniversalTags.size(); ++i) {
    if (static_cast<std::size_t>(kUniversalTags[i].kind) != i) return false;
  }
  return true;
}
static_assert(universal_rows_follow_kinds(), "row_of indexes the table by kind");

const UniversalTagRow& row_of(UniversalTag::Kind kind) { return kUniversalTags[static_cast<std::size_t>(kind)]; }

}  // namespace

std::string UniversalTag::notation() const { return "[UNIVERSAL " + std::to_string(row_of(kind_).number) + "]"; }

std::string_view UniversalTag::type_name() const { return row_of(kind_).type_name; }

TokenStream UniversalTag::to_tokens() const {
  static const Template tag("::quarn::Tag::#variant");
  return tag.expand({{"variant", ident_stream(row_of(kind_).variant)}});
}

}  // namespace qd
