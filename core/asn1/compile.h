// What `quarn-asn1` asks of the core: modules in, Rust modules or placed errors out.
//
// The request is a sequence of records; integers are little-endian u32, strings a u32 length and
// UTF-8 bytes:
//
//   'M' file_name:string text:string   one ASN.1 file
//   'T' name:string                    a type to write, with what it uses (all types when none)
//   'S' setting:string                 a choice of the types written: `owned-octet-strings`
//
// The answer is the Rust modules, in the order of the files and of the modules in them, or every
// error found, each placed on bytes of a file (file counts the 'M' records from 0; an error of the
// request itself has the file 0xffffffff):
//
//   'O' module:string text:string
//   'E' file begin end message:string
#pragma once

#include <string>
#include <string_view>

namespace qd::asn1 {

inline constexpr std::uint32_t kNoFile = 0xffffffff;

std::string compile_request(std::string_view request);

}  // namespace qd::asn1
