// The four derives: one call runs parse, the model's `new`, then its `to_tokens`; any failure
// gives the compile error alone.
#pragma once

#include "syntax/output.h"

namespace qd {

enum class Derive { Choice, Enumerated, Sequence, ValueOrd, Set };

// The derive's output, or the one error that ends the call.
Result<Output> expand(Derive derive, const TokenStream& input);

// The derive's output, with an error already turned into its compile error.
Output derive(Derive derive, const TokenStream& input);

}  // namespace qd
