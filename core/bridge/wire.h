// The byte form in which tokens cross between the compiler's side and the core (the codes are in
// wire.def, which the Rust side reads too):
//
//   Ident span:u32 raw:u8 len:u32 bytes                identifier
//   Punct span:u32 char:u8 joint:u8                    punctuation
//   Literal span:u32 len:u32 bytes                     literal, as written
//   GroupOpen delimiter:u8 span:u32 open:u32 close:u32 group opens
//   GroupClose                                         group closes
//   Repeat span:u32 index:u32                          the index-th Ident or Literal record again
//
// Integers are little-endian; a span is a handle into the table that the compiler's side keeps, or
// one of the two handles of the call site and the mixed site. An output repeats most of its names
// and literals, and a token copied is far cheaper for the compiler's side to make than one built
// from its text, so every Ident or Literal record after the first of its kind and text is a Repeat
// of that first one (they are counted from 0 in the order they are written).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "syntax/output.h"

namespace qd {

namespace wire {
#define QD_WIRE_TAG(name, code) inline constexpr char kTag##name = code;
#define QD_WIRE_STATUS(name, code) inline constexpr char kStatus##name = code;
#define QD_WIRE_SET(name, text) inline constexpr std::string_view k##name = text;
#define QD_WIRE_SPAN(name, handle) static_assert(k##name == (handle), "the core's span handles are the wire's");
#include "syntax/wire.def"
}  // namespace wire

// The tokens, or an error at the call site for malformed or too deeply nested input.
Result<TokenStream> decode_wire(const std::uint8_t* data, std::size_t size);
// The output's records, with the names and literals written before as repeats.
void encode_wire(const Output& tokens, std::string& out);

}  // namespace qd
