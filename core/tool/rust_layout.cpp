#include "tool/rust_layout.h"

#include <cstddef>
#include <string_view>

namespace qd {
namespace {

constexpr std::size_t kLineWidth = 100;
constexpr std::size_t kIndentWidth = 4;

// Depth is bounded by the lexer's nesting limit.
bool holds_statements(const TokenStream& tokens) {
  for (const TokenTree& t : tokens) {
    if (t.is_punct(';') || (t.is_group() && holds_statements(t.stream))) return true;
  }
  return false;
}

bool is_punct_in(const TokenTree& t, std::string_view set) {
  return t.kind == TokenKind::Punct && set.find(t.text[0]) != std::string_view::npos;
}

// Keywords that a parenthesis or a path after them stands apart from.
bool is_keyword(const TokenTree& t) {
  for (std::string_view keyword : {"match", "if", "while", "in", "return", "as", "for", "let", "mut", "move", "else",
                                   "impl", "where", "dyn", "ref", "use"}) {
    if (t.is_ident(keyword)) return true;
  }
  return false;
}

// One token in its stream, with what decides the space around it.
struct Place {
  const TokenTree* token = nullptr;
  bool glued_to_next = false;        // printed as one operator with the next token (`::`, `=>`, `'a`)
  bool glued_to_previous = false;    // ... with the previous one
  bool opens_closure = false;        // the first `|` of closure parameters
  bool closes_closure = false;       // the second one
  bool prefix = false;               // unary `*`, `-` or `!`
  bool after_impl_generics = false;  // `>` closing the generics of an impl
  bool in_angles = false;            // between `<` and `>`, where a comma ends no line
};

// Whether lexing the two texts written side by side could give other tokens or other spacing than
// the printer shows.
bool must_separate(const TokenTree& previous, const TokenTree& next) {
  const bool word = previous.is_ident() || previous.is_literal();
  if (word && (next.is_ident() || next.is_literal())) return true;
  if (previous.is_literal() && next.is_punct('.')) return true;
  if (previous.kind != TokenKind::Punct || next.kind != TokenKind::Punct) return false;
  TokenTree joined = previous;
  joined.spacing = Spacing::Joint;
  return prints_glued(joined, next);
}

// Written as rustfmt writes Rust: `f(x)`, `a::b`, `&self`, `x: T`, `Vec<u8>`, `|x| y`, `x?.y;`.
bool written_tight(const Place& before, const Place& after) {
  const TokenTree& a = *before.token;
  const TokenTree& b = *after.token;
  if (is_punct_in(b, ",;.?")) return true;
  if (a.is_punct('.') || a.is_punct('&') || a.is_punct('#') || before.opens_closure || after.closes_closure ||
      before.prefix) {
    return true;
  }
  if (b.is_punct('!')) return a.is_ident();
  if (a.is_punct('!')) return b.is_group(Delimiter::Parenthesis) || b.is_group(Delimiter::Bracket);
  if (a.is_punct(':') && before.glued_to_previous) return true;  // after `::`
  if (b.is_punct(':') && after.glued_to_next) {
    return (a.is_ident() && !is_keyword(a)) || a.is_punct('<') ||
           (a.is_punct('>') && !before.glued_to_previous && !before.after_impl_generics);
  }
  if (b.is_punct(':')) return true;
  if (b.is_punct('<')) return a.is_ident() || (a.is_punct(':') && before.glued_to_previous);
  if (a.is_punct('<') || b.is_punct('>')) return true;
  const bool call = b.is_group(Delimiter::Parenthesis) || b.is_group(Delimiter::Bracket);
  if (a.is_punct('>') && !before.glued_to_previous) return call || b.is_punct('>');
  return call && a.is_ident() && !is_keyword(a);
}

std::vector<Place> places_of(const TokenStream& tokens) {
  std::vector<Place> places(tokens.size());
  bool in_closure_parameters = false;
  std::vector<bool> angles;  // open `<`, each with whether it opens the generics of an impl
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    Place& place = places[i];
    place.token = &tokens[i];
    place.glued_to_previous = i > 0 && places[i - 1].glued_to_next;
    place.glued_to_next = i + 1 < tokens.size() && prints_glued(tokens[i], tokens[i + 1]);
    const bool operand_before = i > 0 && (tokens[i - 1].is_group() || tokens[i - 1].is_literal() ||
                                          (tokens[i - 1].is_ident() && !is_keyword(tokens[i - 1])));
    place.prefix = is_punct_in(tokens[i], "*-!") && !operand_before && !place.glued_to_next;
    place.in_angles = !angles.empty();
    if (!place.glued_to_previous && tokens[i].is_punct('<')) angles.push_back(i > 0 && tokens[i - 1].is_ident("impl"));
    if (!place.glued_to_previous && tokens[i].is_punct('>') && !angles.empty()) {
      place.after_impl_generics = angles.back();
      angles.pop_back();
    }
    if (!tokens[i].is_punct('|') || place.glued_to_next || place.glued_to_previous) continue;
    if (in_closure_parameters) {
      place.closes_closure = true;
      in_closure_parameters = false;
    } else if (i == 0 || is_punct_in(tokens[i - 1], ",=(") || tokens[i - 1].is_ident("move")) {
      place.opens_closure = true;
      in_closure_parameters = true;
    }
  }
  return places;
}

class Layout {
 public:
  std::string text() && {
    out_ += '\n';
    return std::move(out_);
  }

  // `lines`: the stream is the top level or the inside of a broken brace group, so it is written
  // one statement, item, field or arm per line.
  void write(const TokenStream& tokens, std::size_t depth, bool lines) {
    const std::vector<Place> places = places_of(tokens);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
      const TokenTree& t = tokens[i];
      if (t.is_group(Delimiter::None)) {
        write(t.stream, depth, lines);
        continue;
      }
      if (break_line_) {
        new_line(depth);
        break_line_ = false;
      } else if (i > 0 && !at_open_ && !prints_glued(tokens[i - 1], t) &&
                 (must_separate(tokens[i - 1], t) || !written_tight(places[i - 1], places[i]))) {
        out_ += ' ';
      }
      at_open_ = false;
      if (t.is_group(Delimiter::Brace)) {
        write_brace_group(t, depth);
      } else if (t.is_group()) {
        out_ += t.delimiter == Delimiter::Parenthesis ? '(' : '[';
        at_open_ = true;
        write(t.stream, depth, false);
        out_ += t.delimiter == Delimiter::Parenthesis ? ')' : ']';
      } else {
        out_ += to_string(TokenStream{t});
      }
      at_open_ = false;
      const bool attribute = t.is_group(Delimiter::Bracket) && i > 0 && tokens[i - 1].is_punct('#');
      if (lines && (t.is_punct(';') || (t.is_punct(',') && !places[i].in_angles) || attribute ||
                    (t.is_group(Delimiter::Brace) && i + 1 < tokens.size() && !continues_line(tokens[i + 1])))) {
        break_line_ = true;
      }
    }
  }

 private:
  // A brace group ends its line before the next statement or item, not before punctuation
  // (`}.map(..)`, `}?`, `},`, `} => x`, `} | y`) or `else`.
  static bool continues_line(const TokenTree& next) {
    return (next.kind == TokenKind::Punct && !next.is_punct('#') && !next.is_punct(':')) || next.is_ident("else") ||
           next.is_ident("as");
  }

  void new_line(std::size_t depth) {
    out_ += '\n';
    out_.append(depth * kIndentWidth, ' ');
  }

  std::size_t column() const {
    const std::size_t line_start = out_.rfind('\n');
    return line_start == std::string::npos ? out_.size() : out_.size() - line_start - 1;
  }

  void write_brace_group(const TokenTree& group, std::size_t depth) {
    if (group.stream.empty()) {
      out_ += "{}";
      return;
    }
    // Written inline as `{ ... }`: about the width of the printed text.
    const std::size_t inline_width = to_string(TokenStream{group}).size() + 2;
    if (!holds_statements(group.stream) && column() + inline_width <= kLineWidth) {
      out_ += "{ ";
      at_open_ = true;
      write(group.stream, depth, false);
      out_ += " }";
      return;
    }
    out_ += '{';
    new_line(depth + 1);
    at_open_ = true;
    write(group.stream, depth + 1, true);
    break_line_ = false;
    new_line(depth);
    out_ += '}';
  }

  std::string out_;
  bool at_open_ = true;
  bool break_line_ = false;
};

}  // namespace

std::string rust_layout(const TokenStream& tokens) {
  Layout layout;
  layout.write(tokens, 0, true);
  return std::move(layout).text();
}

}  // namespace qd
