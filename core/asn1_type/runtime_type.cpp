#include "asn1_type/runtime_type.h"

#include <array>
#include <string_view>

#include "asn1_type.h"
#include "syntax/parse.h"

namespace qd {
namespace {

struct RuntimeTypeRow {
  std::string_view name;
  UniversalTag::Kind tag;
  bool takes_every_tag = false;
};

using UniversalKind = UniversalTag::Kind;

// The runtime's types beside those of the ASN.1 type table, which gives their tags itself.
constexpr std::array<RuntimeTypeRow, 18> kOtherRuntimeTypes{{
    {"Any", UniversalKind::Sequence, true},
    {"OwnedAny", UniversalKind::Sequence, true},
    {"IntRef", UniversalKind::Integer},
    {"Null", UniversalKind::Null},
    {"ObjectIdentifier", UniversalKind::ObjectIdentifier},
    {"SetOf", UniversalKind::Set},
    {"UintRef", UniversalKind::Integer},
    {"bool", UniversalKind::Boolean},
    {"i8", UniversalKind::Integer},
    {"i16", UniversalKind::Integer},
    {"i32", UniversalKind::Integer},
    {"i64", UniversalKind::Integer},
    {"u8", UniversalKind::Integer},
    {"u16", UniversalKind::Integer},
    {"u32", UniversalKind::Integer},
    {"u64", UniversalKind::Integer},
    {"String", UniversalKind::Utf8String},
    {"Vec", UniversalKind::Sequence},
}};

}  // namespace

std::optional<RuntimeType> RuntimeType::of(const Type& type) {
  if (!type.path) return std::nullopt;
  Cursor cursor(*type.path, kCallSite);
  Result<Path> path = parse_path(cursor);
  if (!path.ok() || !cursor.at_end() || path.value().segments.empty()) return std::nullopt;
  const TokenTree& last = path.value().segments.back().ident;
  if (const std::optional<Asn1Type> asn1_type = Asn1Type::of_runtime_type(last)) {
    return RuntimeType{asn1_type->universal_tag()};
  }
  for (const RuntimeTypeRow& row : kOtherRuntimeTypes) {
    if (last.is_ident(row.name)) return RuntimeType{UniversalTag(row.tag), row.takes_every_tag};
  }
  return std::nullopt;
}

}  // namespace qd
