/*
 * Recognises a runtime type by the last segment of a written path, looking first among the types
 * that `type` can name and then in a table of the others.
 */
#include "asn1_type/runtime_type.h"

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

constexpr RuntimeTypeRow kOtherRuntimeTypes[] = {
#define QD_RUNTIME_TYPE(name, tag, takes_every_tag, test_type) {#name, UniversalTag::Kind::tag, takes_every_tag},
#include "asn1_type/runtime_type.def"
};

}  // namespace

std::optional<RuntimeType> RuntimeType::of(const Type& type) {
  if (!type.path) return std::nullopt;
  Cursor cursor(*type.path, kCallSite);
  Result<Path> path = parse_path(cursor);
  // The path must use up all the tokens: a type that merely starts with a path gives nothing, as
  // does a path that fails to parse.
  if (!path.ok() || !cursor.at_end() || path.value().segments.empty()) return std::nullopt;
  const TokenTree& last = path.value().segments.back().ident;
  if (const std::optional<Asn1Type> asn1_type = Asn1Type::of_runtime_type(last)) {
    // `takes_every_tag` stays false here; only a row of the second table can set it.
    return RuntimeType{asn1_type->universal_tag()};
  }
  for (const RuntimeTypeRow& row : kOtherRuntimeTypes) {
    if (last.is_ident(row.name)) return RuntimeType{UniversalTag(row.tag), row.takes_every_tag};
  }
  return std::nullopt;
}

}  // namespace qd
