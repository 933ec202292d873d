// Token streams laid out as Rust a reader can follow: the expected expansions kept in files, and
// the expansion viewer's output when no formatter is at hand.
#pragma once

#include <string>

#include "syntax/token.h"

namespace qd {

// The same tokens and spacing as `to_string`, with brace groups broken over indented lines where
// they hold statements or do not fit: lexing the text gives back the stream.
std::string rust_layout(const TokenStream& tokens);

}  // namespace qd
