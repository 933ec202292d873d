// How an error reaches the user: as the compile error that replaces the derive's output.
#pragma once

#include "syntax/output.h"

namespace qd {

// `::core::compile_error! { "message" }`: the leading tokens carry the error's first span and the
// brace group its last, so the compiler underlines the node from its first to its last token.
Output compile_error(const Error& error);

}  // namespace qd
