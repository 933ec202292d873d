// The universal tags that the runtime's types carry: how ASN.1 writes each and how the output
// names it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "syntax/output.h"
#include "syntax/token.h"

namespace qd {

class UniversalTag {
 public:
  enum class Kind {
#define QD_UNIVERSAL_TAG(number, variant, type_name) variant,
#include "asn1_type/universal_tag.def"
  };

  constexpr explicit UniversalTag(Kind kind) : kind_(kind) {}
  // The tag of that number that the runtime names by a variant of its own; nothing for the others,
  // which it holds as `Tag::Universal`.
  static std::optional<UniversalTag> of_number(std::uint32_t number);

  std::string notation() const;        // as ASN.1 writes the tag: `[UNIVERSAL 2]`
  std::string_view type_name() const;  // the type that X.680 gives the tag to: `INTEGER`
  std::string_view variant() const;    // the runtime `Tag`'s variant: `Integer`
  Output to_tokens() const;            // ::quarn::Tag::«VARIANT»
  // Whether DER encodes the type's values in the constructed form, as the runtime's tag says.
  bool constructed() const;

 private:
  Kind kind_;
};

}  // namespace qd
