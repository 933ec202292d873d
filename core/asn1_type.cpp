#include "asn1_type.h"

#include <array>
#include <cstddef>
#include <string>

#include "syntax/template.h"

namespace qd {
namespace {

// Everything the library knows of one ASN.1 type: the keyword users write and the runtime names
// the output uses.
struct Asn1TypeRow {
  Asn1Type::Kind kind;
  std::string_view keyword;
  std::string_view tag;        // the runtime tag's variant
  std::string_view type_name;  // the runtime type under `::quarn::asn1`
  std::string_view build;      // the runtime type's constructor from a Rust value
};

constexpr std::array<Asn1TypeRow, 9> kAsn1Types{{
    {Asn1Type::Kind::BitString, "BIT STRING", "BitString", "BitStringRef", "try_from"},
    {Asn1Type::Kind::Ia5String, "IA5String", "Ia5String", "Ia5StringRef", "new"},
    {Asn1Type::Kind::GeneralizedTime, "GeneralizedTime", "GeneralizedTime", "GeneralizedTime", "try_from"},
    {Asn1Type::Kind::OctetString, "OCTET STRING", "OctetString", "OctetStringRef", "new"},
    {Asn1Type::Kind::PrintableString, "PrintableString", "PrintableString", "PrintableStringRef", "new"},
    {Asn1Type::Kind::TeletexString, "TeletexString", "TeletexString", "TeletexStringRef", "new"},
    {Asn1Type::Kind::VideotexString, "VideotexString", "VideotexString", "VideotexStringRef", "new"},
    {Asn1Type::Kind::UtcTime, "UTCTime", "UtcTime", "UtcTime", "try_from"},
    {Asn1Type::Kind::Utf8String, "UTF8String", "Utf8String", "Utf8StringRef", "new"},
}};

constexpr bool rows_follow_kinds() {
  for (std::size_t i = 0; i < kAsn1Types.size(); ++i) {
    if (static_cast<std::size_t>(kAsn1Types[i].kind) != i) return false;
  }
  return true;
}
static_assert(rows_follow_kinds(), "row_of indexes the table by kind");

const Asn1TypeRow& row_of(Asn1Type::Kind kind) { return kAsn1Types[static_cast<std::size_t>(kind)]; }

TokenStream ident(std::string_view name) { return {make_ident(std::string(name))}; }

}  // namespace

std::optional<Asn1Type> Asn1Type::from_str(std::string_view text) {
  for (const Asn1TypeRow& row : kAsn1Types) {
    if (row.keyword == text) return Asn1Type(row.kind);
  }
  return std::nullopt;
}

TokenStream Asn1Type::tag() const {
  static const Template tag("::quarn::Tag::#tag");
  return tag.expand({{"tag", ident(row_of(kind_).tag)}});
}

TokenStream Asn1Type::type_path() const {
  static const Template type_path("::quarn::asn1::#type_name");
  return type_path.expand({{"type_name", ident(row_of(kind_).type_name)}});
}

TokenStream Asn1Type::decoder() const {
  static const Template decoder("#type_path::decode(reader)?");
  return decoder.expand({{"type_path", type_path()}});
}

TokenStream Asn1Type::encoder(const TokenStream& value) const {
  static const Template encoder("#type_path::#build(#value)?");
  return encoder.expand({{"type_path", type_path()}, {"build", ident(row_of(kind_).build)}, {"value", value}});
}

}  // namespace qd
