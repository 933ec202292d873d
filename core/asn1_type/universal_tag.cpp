#include "asn1_type/universal_tag.h"

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "syntax/template.h"

namespace qd {
namespace {

struct UniversalTagRow {
  std::uint32_t number;
  std::string_view type_name;
  std::string_view variant;  // the runtime `Tag`'s variant
};

// In the order of the kinds, which the same file lists.
constexpr UniversalTagRow kUniversalTags[]{
#define QD_UNIVERSAL_TAG(number, variant, type_name) {number, type_name, #variant},
#include "asn1_type/universal_tag.def"
};

const UniversalTagRow& row_of(UniversalTag::Kind kind) { return kUniversalTags[static_cast<std::size_t>(kind)]; }

}  // namespace

std::optional<UniversalTag> UniversalTag::of_number(std::uint32_t number) {
  for (std::size_t index = 0; index < std::size(kUniversalTags); ++index) {
    if (kUniversalTags[index].number == number) return UniversalTag(static_cast<Kind>(index));
  }
  return std::nullopt;
}

std::string UniversalTag::notation() const { return "[UNIVERSAL " + std::to_string(row_of(kind_).number) + "]"; }

std::string_view UniversalTag::type_name() const { return row_of(kind_).type_name; }

std::string_view UniversalTag::variant() const { return row_of(kind_).variant; }

// SEQUENCE and SET hold other values; every other universal type is a string of octets.
bool UniversalTag::constructed() const { return kind_ == Kind::Sequence || kind_ == Kind::Set; }

Output UniversalTag::to_tokens() const {
  static const Template tag("::quarn::Tag::#variant");
  return tag.expand({{"variant", ident_output(row_of(kind_).variant)}});
}

}  // namespace qd
