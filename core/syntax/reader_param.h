// The type parameter that a generated decoder declares for its reader.
#pragma once

#include "syntax/derive_input.h"

namespace qd {

// Type parameters are not hygienic, so it is `R` unless the item names `R` itself (as a parameter,
// in a field's type or in an `asn1` value), and then the first of `R1`, `R2`, ... that the item
// does not name. It carries the span of template tokens.
TokenStream reader_type_param(const DeriveInput& input);

}  // namespace qd
