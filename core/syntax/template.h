// Output code written as the Rust it produces: a template is Rust text with `#name` holes, lexed
// once into output records, and expanded by copying those records and every hole's filling.
// Template tokens carry the mixed site, so that the locals of the output never capture or shadow
// names from the user's input, which keeps its own spans.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "syntax/output.h"

namespace qd {

// A filling: output already written, or input tokens, which are copied straight into the output.
class Hole {
 public:
  Hole(std::string_view name, const Output& tokens) : name_(name), filling_(&tokens), kind_(Kind::Output) {}
  Hole(std::string_view name, const TokenStream& tokens) : name_(name), filling_(&tokens), kind_(Kind::Tokens) {}
  Hole(std::string_view name, const TokenTree& token) : name_(name), filling_(&token), kind_(Kind::Token) {}

  std::string_view name() const { return name_; }
  bool empty() const;
  bool starts_with_punct() const;
  // About the bytes that `write` adds, so that the output grows once.
  std::size_t size_hint() const;
  void write(Output& out) const;

 private:
  enum class Kind : std::uint8_t { Output, Tokens, Token };

  std::string_view name_;
  const void* filling_;
  Kind kind_;
};

class Template {
 public:
  explicit Template(std::string_view rust_source);

  // A hole without a filling, or a template that did not lex, expands to an internal compile error,
  // so that a fault here shows in the user's build instead of taking the compiler down.
  Output expand(std::initializer_list<Hole> holes) const;

 private:
  // One level's run of tokens, a group's opening or closing record, or a hole.
  struct Step {
    enum class Kind : std::uint8_t { Tokens, Open, Close, Hole } kind;
    bool starts_with_punct;  // Tokens: the run's first token is punctuation
    std::size_t begin;       // Tokens, Open, Close: the records in `records_`; Hole: the name's index
    std::size_t end;
    std::size_t joint_at;  // Tokens: the spacing byte of the run's last token, when it is joint
  };

  void compile(const TokenStream& tokens, Output& records);

  std::string records_;
  std::vector<Step> steps_;
  std::vector<std::string> hole_names_;
  std::string fault_;
};

}  // namespace qd
