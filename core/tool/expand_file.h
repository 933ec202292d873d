// What the expansion viewer asks of the core: every derive of one source file, run as the compiler
// runs it, with the output laid out as text or the error placed on its bytes.
//
// The answer is a sequence of records; integers are little-endian u32, strings are a u32 length
// and UTF-8 bytes, byte offsets count from the start of the file:
//
//   'O' derive:u8 type:string text:string                   the derive's output
//   'E' derive:u8 type:string begin end call_site:u8 message:string
//                                                           the derive's compile error; call_site 1
//                                                           when it stands at the derive's path
//   'X' begin end message:string                            the file does not lex (alone)
//
// `derive` numbers the derives as the bridge does: 0 Choice, 1 Enumerated, 2 Sequence, 3 ValueOrd.
#pragma once

#include <string>
#include <string_view>

namespace qd {

std::string expand_file(std::string_view source);

}  // namespace qd
