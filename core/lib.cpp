/*
 * Maps each derive to its model type and runs them all through one pipeline, with failures passed
 * up as a Result until the outermost call turns them into tokens.
 */
#include "lib.h"

#include "choice.h"
#include "enumerated.h"
#include "sequence.h"
#include "set.h"
#include "syntax/derive_input.h"
#include "syntax/diagnostics.h"
#include "value_ord.h"

namespace qd {
namespace {

// Model needs a static new_ that takes the DeriveInput and returns a Result, and a to_tokens that
// cannot undo its checks.
template <class Model>
Result<Output> run(const TokenStream& input) {
  QD_TRY_ASSIGN(DeriveInput parsed, parse_derive_input(input));
  QD_TRY_ASSIGN(Model model, Model::new_(std::move(parsed)));
  return model.to_tokens();
}

}  // namespace

Result<Output> expand(Derive derive, const TokenStream& input) {
  switch (derive) {
    case Derive::Choice: return run<DeriveChoice>(input);
    case Derive::Enumerated: return run<DeriveEnumerated>(input);
    case Derive::Sequence: return run<DeriveSequence>(input);
    case Derive::ValueOrd: return run<DeriveValueOrd>(input);
    case Derive::Set: return run<DeriveSet>(input);
  }
  // Reached only by a value outside the enumerators, as each case returns.
  return error_at_call_site("internal error: unknown derive");
}

Output derive(Derive derive, const TokenStream& input) {
  auto output = expand(derive, input);
  return output.ok() ? std::move(output).value() : compile_error(output.error());
}

}  // namespace qd
