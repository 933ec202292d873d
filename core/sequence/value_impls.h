// The `DecodeValue` and `EncodeValue` impls of a struct coded field by field, which a SEQUENCE and a
// SET write alike around their own codec bodies.
#pragma once

#include "syntax/derive_input.h"
#include "syntax/output.h"
#include "syntax/token.h"

namespace qd {

// The bodies of `decode_value` and `encode_value`.
struct ValueCodecs {
  Output decode;
  Output encode;
};

Output value_impls(const DecodingLifetime& lifetime, const Output& reader_type, const TokenTree& ident,
                   const Generics& generics, ValueCodecs codecs);

}  // namespace qd
