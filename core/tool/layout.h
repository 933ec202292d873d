// Derive output as readable Rust text, for the expansion viewer when no formatter is at hand.
#pragma once

#include <string>

#include "syntax/token.h"

namespace qd {

// One statement, field or match arm per line, brace groups indented by four spaces; tokens spaced
// as `to_string` spaces them.
std::string layout(const TokenStream& tokens);

}  // namespace qd
