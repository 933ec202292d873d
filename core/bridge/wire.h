// The byte form in which tokens cross between the compiler's side and the core.
//
//   'I' span:u32 raw:u8 len:u32 bytes      identifier
//   'P' span:u32 char:u8 joint:u8          punctuation
//   'L' span:u32 len:u32 bytes             literal, as written
//   '(' delim:u8 span:u32 open:u32 close:u32  group opens (0 () 1 {} 2 [] 3 none)
//   ')'                                    group closes
//
// Integers are little-endian; a span is a handle into the table that the compiler's side keeps.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "syntax/token.h"

namespace qd {

// The tokens, or an error at the call site for malformed or too deeply nested input.
Result<TokenStream> decode_wire(const std::uint8_t* data, std::size_t size);
void encode_wire(const TokenStream& tokens, std::string& out);

}  // namespace qd
