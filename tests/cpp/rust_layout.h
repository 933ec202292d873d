// Token streams laid out as Rust a reader can follow, for the expected expansions kept in files.
#pragma once

#include <string>

#include "syntax/token.h"

namespace qd::test {

// The same tokens and spacing as `to_string`, with brace groups broken over indented lines where
// they hold statements or do not fit: lexing the text gives back the stream.
std::string rust_layout(const TokenStream& tokens);

}  // namespace qd::test
