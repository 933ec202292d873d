// The ASN.1 types that `type = "..."` can name, with their runtime forms.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "asn1_type/universal_tag.h"
#include "syntax/output.h"
#include "syntax/token.h"

namespace qd {

class Asn1Type {
 public:
  enum class Kind {
#define QD_ASN1_TYPE(kind, keyword, tag, runtime_type, build) kind,
#include "asn1_type.def"
  };

  constexpr explicit Asn1Type(Kind kind) : kind_(kind) {}
  bool operator==(const Asn1Type&) const = default;

  // The exact keyword, case-sensitive; nothing (the parse error, which carries nothing) otherwise.
  static std::optional<Asn1Type> from_str(std::string_view text);
  // The type whose runtime type `ident` names, a plain identifier.
  static std::optional<Asn1Type> of_runtime_type(const TokenTree& ident);
  // Every keyword in backticks, comma-separated, for the message on one that is not.
  static std::string keywords();

  UniversalTag universal_tag() const;
  Output tag() const;        // ::quarn::Tag::«TAG»
  Output type_path() const;  // ::quarn::asn1::«TYPE»
  Output decoder() const;    // ::quarn::asn1::«TYPE»::decode(reader)?
  // ::quarn::asn1::«TYPE»::new(«VALUE»), or <::quarn::asn1::«TYPE» as ::core::convert::TryFrom<_>>::try_from(«VALUE»):
  // the runtime's result of building the type from the value.
  Output builder(const Output& value) const;
  Output encoder(const Output& value) const;  // «BUILDER»?
  // The runtime value of a struct's field: «ENCODER» over a borrow of the field, or for an
  // optional field the builder over what it holds, giving an optional runtime value.
  Output field_encoder(Output field, bool optional) const;

 private:
  Kind kind_;
};

}  // namespace qd
