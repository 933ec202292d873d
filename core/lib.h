// The four derives: one call runs parse, the model's `new`, then its `to_tokens`; any failure
// gives the compile error alone.
#pragma once

#include "syntax/token.h"

namespace qd {

enum class Derive { Choice, Enumerated, Sequence, ValueOrd };

// The derive's output, or the one error that ends the call.
Result<TokenStream> expand(Derive derive, const TokenStream& input);

// The derive's output, with an error already turned into its compile error.
TokenStream derive(Derive derive, const TokenStream& input);

// A new `'__quarn_lifetime` at the call site.
TokenStream default_lifetime();

// `::core::compile_error! { "message" }`: the leading tokens carry the error's first span and the
// brace group its last, so the compiler underlines the node from its first to its last token.
TokenStream compile_error(const Error& error);

}  // namespace qd
