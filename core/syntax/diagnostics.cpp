/*
 * Spells out the macro call token by token; each `::` is a Joint colon followed by an Alone one,
 * and the message goes in as an escaped-by-helper string literal token.
 */
#include "syntax/diagnostics.h"

namespace qd {

Output compile_error(const Error& error) {
  const Span first = error.span.first;
  const Span last = error.span.last;
  Output out;
  out.punct(':', Spacing::Joint, first);
  out.punct(':', Spacing::Alone, first);
  out.ident("core", first);
  out.punct(':', Spacing::Joint, first);
  out.punct(':', Spacing::Alone, first);
  out.ident("compile_error", first);
  out.punct('!', Spacing::Alone, first);
  out.open(Delimiter::Brace, last, last, last);
  out.push(make_string_literal(error.message, last));
  out.close();
  return out;
}

}  // namespace qd
