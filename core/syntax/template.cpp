#include "syntax/template.h"

#include <algorithm>
#include <utility>

#include "syntax/diagnostics.h"
#include "syntax/lexer.h"

namespace qd {
namespace {

bool is_hole(const TokenStream& tokens, std::size_t i) {
  return tokens[i].is_punct('#') && i + 1 < tokens.size() && tokens[i + 1].is_ident();
}

const Hole* find_hole(std::initializer_list<Hole> holes, std::string_view name) {
  for (const Hole& hole : holes) {
    if (hole.name() == name) return &hole;
  }
  return nullptr;
}

void count_holes(const TokenStream& tokens, std::vector<std::pair<std::string, int>>& uses) {
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (is_hole(tokens, i)) {
      auto use = std::find_if(uses.begin(), uses.end(), [&](const auto& u) { return u.first == tokens[i + 1].text; });
      if (use == uses.end()) {
        uses.emplace_back(tokens[i + 1].text, 1);
      } else {
        ++use->second;
      }
    } else if (tokens[i].is_group()) {
      count_holes(tokens[i].stream, uses);
    }
  }
}

// The index of the joint punctuation that waits for the next token, when there is none.
constexpr std::size_t kNoneAwaiting = static_cast<std::size_t>(-1);

// The group's delimiter and spans without its tokens, which the filler writes afresh.
TokenTree empty_group_like(const TokenTree& group) {
  TokenTree copy;
  copy.kind = TokenKind::Group;
  copy.delimiter = group.delimiter;
  copy.span = group.span;
  copy.open = group.open;
  copy.close = group.close;
  return copy;
}

// Fills one level of a template. The lexer joined punctuation written against a hole to the hole's
// `#`; such punctuation is joined to whatever comes next in the output only when that is
// punctuation too, as the lexer would see the expanded text.
class Filler {
 public:
  Filler(std::initializer_list<Hole> holes, const std::vector<std::string>& single_use)
      : holes_(holes), single_use_(single_use) {}

  // Depth is bounded by the template text, which is ours.
  bool fill(const TokenStream& tokens, TokenStream& out) {
    out.reserve(out.size() + filled_size(tokens));
    std::size_t awaiting = kNoneAwaiting;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
      if (is_hole(tokens, i)) {
        const Hole* hole = find_hole(holes_, tokens[i + 1].text);
        if (hole == nullptr) {
          missing_ = tokens[i + 1].text;
          return false;
        }
        if (!out.empty() && out.back().kind == TokenKind::Punct && out.back().spacing == Spacing::Joint && i > 0 &&
            !is_hole(tokens, i - 1)) {
          awaiting = out.size() - 1;
        }
        if (hole->movable() != nullptr && is_single_use(hole->name())) {
          for (TokenTree& token : *hole->movable()) push(std::move(token), out, awaiting);
        } else {
          for (const TokenTree& token : hole->tokens()) push(token, out, awaiting);
        }
        ++i;
      } else if (tokens[i].is_group()) {
        TokenTree group = empty_group_like(tokens[i]);
        if (TokenStream* whole = whole_group_filling(tokens[i].stream)) {
          group.stream = std::move(*whole);
        } else if (!fill(tokens[i].stream, group.stream)) {
          return false;
        }
        push(std::move(group), out, awaiting);
      } else {
        push(tokens[i], out, awaiting);
      }
    }
    if (awaiting != kNoneAwaiting) out[awaiting].spacing = Spacing::Alone;
    return true;
  }

  const std::string& missing() const { return missing_; }

  // The tokens one level of the template gives, so that the output grows once.
  std::size_t filled_size(const TokenStream& tokens) const {
    std::size_t size = tokens.size();
    for (std::size_t i = 0; i < tokens.size(); ++i) {
      if (!is_hole(tokens, i)) continue;
      if (const Hole* hole = find_hole(holes_, tokens[i + 1].text)) size += hole->tokens().size();
      size -= 2;
      ++i;
    }
    return size;
  }

 private:
  // Taken as it is passed, so that a copied token is copied once, straight into the output.
  template <class Token>
  static void push(Token&& token, TokenStream& out, std::size_t& awaiting) {
    if (awaiting != kNoneAwaiting) {
      out[awaiting].spacing = token.kind == TokenKind::Punct ? Spacing::Joint : Spacing::Alone;
      awaiting = kNoneAwaiting;
    }
    out.push_back(std::forward<Token>(token));
  }

  // The filling that a group made of one hole takes over as it is, when it may be moved: a long
  // list of arms or fields then keeps its storage instead of being moved token by token into
  // memory that is not in the cache. Filling such a group token by token gives the same tokens,
  // since nothing before the hole waits for a spacing.
  TokenStream* whole_group_filling(const TokenStream& stream) const {
    if (stream.size() != 2 || !is_hole(stream, 0)) return nullptr;
    const Hole* hole = find_hole(holes_, stream[1].text);
    if (hole == nullptr || hole->movable() == nullptr || !is_single_use(hole->name())) return nullptr;
    return hole->movable();
  }

  bool is_single_use(std::string_view name) const {
    return std::find(single_use_.begin(), single_use_.end(), name) != single_use_.end();
  }

  std::initializer_list<Hole> holes_;
  const std::vector<std::string>& single_use_;
  std::string missing_;
};

}  // namespace

Template::Template(std::string_view rust_source) {
  FixedSpan mixed_site(kMixedSite);
  auto lexed = lex(rust_source, mixed_site);
  if (lexed.ok()) {
    tokens_ = std::move(lexed).value();
    std::vector<std::pair<std::string, int>> uses;
    count_holes(tokens_, uses);
    for (auto& [name, count] : uses) {
      if (count == 1) single_use_holes_.push_back(std::move(name));
    }
  } else {
    fault_ = "internal error: template does not lex: " + lexed.error().message;
  }
}

TokenStream Template::expand(std::initializer_list<Hole> holes) const {
  if (!fault_.empty()) return compile_error(error_at_call_site(fault_));
  TokenStream out;
  Filler filler(holes, single_use_holes_);
  if (!filler.fill(tokens_, out)) {
    return compile_error(error_at_call_site("internal error: template hole without filling: #" + filler.missing()));
  }
  return out;
}

}  // namespace qd
