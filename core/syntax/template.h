// Output code written as the Rust it produces: a template is Rust text with `#name` holes, lexed
// once, and expanded by filling every hole with a token stream. Template tokens carry the mixed
// site, so that the locals of the output never capture or shadow names from the user's input,
// which keeps its own spans.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "syntax/token.h"

namespace qd {

// A filling passed as a temporary is moved into the output where the template has the hole once,
// so that nested templates do not copy every level's tokens again.
class Hole {
 public:
  Hole(std::string_view name, const TokenStream& tokens) : name_(name), tokens_(&tokens) {}
  Hole(std::string_view name, TokenStream&& tokens) : name_(name), tokens_(&tokens), movable_(&tokens) {}

  std::string_view name() const { return name_; }
  const TokenStream& tokens() const { return *tokens_; }
  TokenStream* movable() const { return movable_; }

 private:
  std::string_view name_;
  const TokenStream* tokens_;
  TokenStream* movable_ = nullptr;
};

class Template {
 public:
  explicit Template(std::string_view rust_source);

  // A hole without a filling, or a template that did not lex, expands to an internal compile error,
  // so that a fault here shows in the user's build instead of taking the compiler down.
  TokenStream expand(std::initializer_list<Hole> holes) const;

 private:
  TokenStream tokens_;  // holes are `#` followed by an identifier
  std::vector<std::string> single_use_holes_;
  std::string fault_;
};

}  // namespace qd
