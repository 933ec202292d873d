// Output code written as the Rust it produces: a template is Rust text with `#name` holes, lexed
// once, and expanded by filling every hole with a token stream. Template tokens carry the mixed
// site, so that the locals of the output never capture or shadow names from the user's input,
// which keeps its own spans.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "syntax/token.h"

namespace qd {

struct Hole {
  std::string_view name;
  const TokenStream& tokens;
};

class Template {
 public:
  explicit Template(std::string_view rust_source);

  // A hole without a filling, or a template that did not lex, expands to an internal compile error,
  // so that a fault here shows in the user's build instead of taking the compiler down.
  TokenStream expand(std::initializer_list<Hole> holes) const;

 private:
  TokenStream tokens_;  // holes are `#` followed by an identifier
  std::string fault_;
};

}  // namespace qd
