// The DER of a value written in a module, for the two places where the Rust side needs it as
// octets: an open type's value (`parameters HashAlgorithm : sha1`), which an `Any` holds encoded,
// and a component equal to its DEFAULT, which DER leaves out of a SEQUENCE value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "asn1/resolve.h"
#include "asn1_type/universal_tag.h"

namespace qd::asn1 {

struct DerValue {
  std::uint8_t identifier = 0;  // the one identifier octet; tag numbers above 30 are refused
  std::vector<std::uint8_t> content;

  // The universal tag of the identifier, where the runtime has a variant for it and the identifier
  // has the form that the variant carries: `[UNIVERSAL 16] IMPLICIT INTEGER` is no SEQUENCE.
  std::optional<UniversalTag> runtime_tag() const;

  bool operator==(const DerValue&) const = default;
};

// `value` is written in `value_module`, whose names it uses; `type` may be of another module.
Result<DerValue> der_value(const Resolver& resolver, InModule type, const Module& value_module, const Value& value);

// Every component that a SEQUENCE value names is one of the type's.
Status check_component_names(const std::vector<const Component*>& components, const Value& value);

// The component of a SEQUENCE value that gives `name`, the last one if it is given twice; null if
// the value leaves it out.
const Value::Component* given_component(const Value& value, const std::string& name);

// The octets of a BIT STRING value, `'0101'B`, `'5A'H` or named bits `{ a, c }`, as DER writes
// them: the count of unused bits first, and named bits without the trailing zero bits.
Result<std::vector<std::uint8_t>> bit_string_octets(const Type& type, const Value& value);

// An INTEGER's content: two's complement in the fewest octets (X.690 8.3.2).
std::vector<std::uint8_t> integer_octets(std::int64_t number);

// An OBJECT IDENTIFIER's content from its dotted form: base 128, the first two arcs joined (X.690
// 8.19).
std::vector<std::uint8_t> oid_octets(std::string_view dotted);

// The octets of an OCTET STRING value, `'5A'H` or `'01011010'B`.
Result<std::vector<std::uint8_t>> octet_string_octets(const Value& value);

}  // namespace qd::asn1
