// The four derives: one call runs parse, the model's `new`, then its `to_tokens`; any failure
// gives the compile error alone.
#pragma once

#include "syntax/token.h"

namespace qd {

enum class Derive { Choice, Enumerated, Sequence, ValueOrd, Set };

// The derive's output, or the one error that ends the call.
Result<TokenStream> expand(Derive derive, const TokenStream& input);

// The derive's output, with an error already turned into its compile error.
TokenStream derive(Derive derive, const TokenStream& input);

}  // namespace qd
