#include "syntax/template.h"

#include <optional>

#include "syntax/diagnostics.h"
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

// Fills one level of a template. The lexer joined punctuation written against a hole to the hole's
// `#`; such punctuation is joined to whatever comes next in the output only when that is
// punctuation too, as the lexer would see the expanded text.
class Filler {
 public:
  explicit Filler(std::initializer_list<Hole> holes) : holes_(holes) {}

  // Depth is bounded by the template text, which is ours.
  bool fill(const TokenStream& tokens, TokenStream& out) {
    std::optional<std::size_t> awaiting;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
      if (is_hole(tokens, i)) {
        const TokenStream* filling = find_hole(holes_, tokens[i + 1].text);
        if (filling == nullptr) {
          missing_ = tokens[i + 1].text;
          return false;
        }
        if (!out.empty() && out.back().kind == TokenKind::Punct && out.back().spacing == Spacing::Joint && i > 0 &&
            !is_hole(tokens, i - 1)) {
          awaiting = out.size() - 1;
        }
        for (const TokenTree& token : *filling) push(token, out, awaiting);
        ++i;
      } else if (tokens[i].is_group()) {
        TokenTree group = tokens[i];
        group.stream.clear();
        if (!fill(tokens[i].stream, group.stream)) return false;
        push(std::move(group), out, awaiting);
      } else {
        push(tokens[i], out, awaiting);
      }
    }
    if (awaiting) out[*awaiting].spacing = Spacing::Alone;
    return true;
  }

  const std::string& missing() const { return missing_; }

 private:
  static void push(TokenTree token, TokenStream& out, std::optional<std::size_t>& awaiting) {
    if (awaiting) {
      out[*awaiting].spacing = token.kind == TokenKind::Punct ? Spacing::Joint : Spacing::Alone;
      awaiting.reset();
    }
    out.push_back(std::move(token));
  }

  std::initializer_list<Hole> holes_;
  std::string missing_;
};

}  // namespace

Template::Template(std::string_view rust_source) {
  FixedSpan mixed_site(kMixedSite);
  auto lexed = lex(rust_source, mixed_site);
  if (lexed.ok()) {
    tokens_ = std::move(lexed).value();
  } else {
    fault_ = "internal error: template does not lex: " + lexed.error().message;
  }
}

TokenStream Template::expand(std::initializer_list<Hole> holes) const {
  if (!fault_.empty()) return compile_error(error_at_call_site(fault_));
  TokenStream out;
  Filler filler(holes);
  if (!filler.fill(tokens_, out)) {
    return compile_error(error_at_call_site("internal error: template hole without filling: #" + filler.missing()));
  }
  return out;
}

}  // namespace qd
