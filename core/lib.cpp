#include "lib.h"

#include "choice.h"
#include "enumerated.h"
#include "sequence.h"
#include "syntax/derive_input.h"
#include "value_ord.h"

namespace qd {
namespace {

template <class Model>
Result<TokenStream> run(const TokenStream& input) {
  QD_TRY_ASSIGN(DeriveInput parsed, parse_derive_input(input));
  QD_TRY_ASSIGN(Model model, Model::new_(std::move(parsed)));
  return model.to_tokens();
}

}  // namespace

Result<TokenStream> expand(Derive derive, const TokenStream& input) {
  switch (derive) {
    case Derive::Choice: return run<DeriveChoice>(input);
    case Derive::Enumerated: return run<DeriveEnumerated>(input);
    case Derive::Sequence: return run<DeriveSequence>(input);
    case Derive::ValueOrd: return run<DeriveValueOrd>(input);
  }
  return error_at_call_site("internal error: unknown derive");
}

TokenStream derive(Derive derive, const TokenStream& input) {
  auto output = expand(derive, input);
  return output.ok() ? std::move(output).value() : compile_error(output.error());
}

TokenStream default_lifetime() { return {make_punct('\'', Spacing::Joint), make_ident("__quarn_lifetime")}; }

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
