#include "syntax/diagnostics.h"

#include <utility>

namespace qd {

TokenStream compile_error(const Error& error) {
  const Span first = error.span.first;
  TokenStream message{make_string_literal(error.message, error.span.last)};
  return {
      make_punct(':', Spacing::Joint, first),
      make_punct(':', Spacing::Alone, first),
      make_ident("core", first),
      make_punct(':', Spacing::Joint, first),
      make_punct(':', Spacing::Alone, first),
      make_ident("compile_error", first),
      make_punct('!', Spacing::Alone, first),
      make_group(Delimiter::Brace, std::move(message), error.span.last),
  };
}

}  // namespace qd
