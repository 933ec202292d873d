#include "syntax/template.h"

#include "lib.h"
#include "syntax/lexer.h"

namespace qd {
namespace {

bool is_hole(const TokenStream& tokens, std::size_t i) {
  return tokens[i].is_punct('#') && i + 1 < tokens.size() && tokens[i + 1].is_ident();
}

const TokenStream* find_hole(std::initializer_list<Hole> holes, std::string_view name) {
  for (const Hole& hole : holes) {
    if (hole.name == name) return &hole.tokens;
  }
  return nullptr;
}

// Depth is bounded by the template text, which is ours.
bool fill(const TokenStream& tokens, std::initializer_list<Hole> holes, TokenStream& out, std::string& missing) {
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const TokenTree& token = tokens[i];
    if (is_hole(tokens, i)) {
      const TokenStream* filling = find_hole(holes, tokens[i + 1].text);
      if (filling == nullptr) {
        missing = tokens[i + 1].text;
        return false;
      }
      append(out, *filling);
      ++i;
    } else if (token.is_group()) {
      TokenTree group = token;
      group.stream.clear();
      if (!fill(token.stream, holes, group.stream, missing)) return false;
      out.push_back(std::move(group));
    } else {
      out.push_back(token);
    }
  }
  return true;
}

// The lexer joins punctuation to the `#` of a hole that follows it; the filling decides instead, and
// it never continues an operator, so such punctuation stands alone.
void separate_from_holes(TokenStream& tokens) {
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].is_group()) separate_from_holes(tokens[i].stream);
    if (tokens[i].kind == TokenKind::Punct && i + 1 < tokens.size() && is_hole(tokens, i + 1)) {
      tokens[i].spacing = Spacing::Alone;
    }
  }
}

}  // namespace

Template::Template(std::string_view rust_source) {
  FixedSpan call_site(kCallSite);
  auto lexed = lex(rust_source, call_site);
  if (lexed.ok()) {
    tokens_ = std::move(lexed).value();
    separate_from_holes(tokens_);
  } else {
    fault_ = "internal error: template does not lex: " + lexed.error().message;
  }
}

TokenStream Template::expand(std::initializer_list<Hole> holes) const {
  if (!fault_.empty()) return compile_error(error_at_call_site(fault_));
  TokenStream out;
  std::string missing;
  if (!fill(tokens_, holes, out, missing)) {
    return compile_error(error_at_call_site("internal error: template hole without filling: #" + missing));
  }
  return out;
}

}  // namespace qd
