/*
 * Turns Rust source text with `#name` holes into token records and a list of steps, then expands
 * it by replaying the steps. The constructor does the lexing and compiling once; `expand` copies
 * runs of records as bytes and writes the fillings between them. A fault found while constructing
 * is stored and comes out of `expand` as a compile error. During expansion a stack of levels, one
 * for each open group, settles the spacing of punctuation that stood next to a hole.
 */
#include "syntax/template.h"

#include <algorithm>
#include <array>

#include "syntax/diagnostics.h"
#include "syntax/lexer.h"

namespace qd {
namespace {

// As many holes as the longest template has names, with room to spare.
constexpr std::size_t kMaxHoleNames = 32;

bool is_hole(const TokenStream& tokens, std::size_t i) {
  // A `#` before a group, as in `#[inline]`, is no hole and stays an ordinary token.
  return tokens[i].is_punct('#') && i + 1 < tokens.size() && tokens[i + 1].is_ident();
}

// The first hole of that name wins, and fillings that the template doesn't mention go unnoticed.
const Hole* find_filling(std::initializer_list<Hole> holes, std::string_view name) {
  for (const Hole& hole : holes) {
    if (hole.name() == name) return &hole;
  }
  return nullptr;
}

// Room for a token's record of a short name.
constexpr std::size_t kTokenSizeHint = 16;

// One level of the output as it is written: the joint punctuation written last, and the one that
// waits for the next token to learn its spacing. The lexer joined punctuation written against a
// hole to the hole's `#`; such punctuation is joined to whatever comes next in the output only
// when that is punctuation too, as the lexer would see the expanded text.
struct Level {
  // Both are offsets of spacing bytes in the output, or kNone. They stay valid because expansion
  // only appends.
  std::size_t last_joint;
  std::size_t awaiting;

  void next_is(bool punct, Output& out) {
    if (awaiting == Output::kNone) return;
    out.set_spacing(awaiting, punct ? Spacing::Joint : Spacing::Alone);
    awaiting = Output::kNone;
  }
  void end(Output& out) {
    if (awaiting == Output::kNone) return;
    // Nothing follows on this level, so the waiting punctuation stands alone. With nothing
    // waiting, a joint written by the template or a filling is kept.
    out.set_spacing(awaiting, Spacing::Alone);
    awaiting = Output::kNone;
    last_joint = Output::kNone;
  }
};

}  // namespace

bool Hole::empty() const {
  switch (kind_) {
    case Kind::Output: return static_cast<const Output*>(filling_)->empty();
    case Kind::Tokens: return static_cast<const TokenStream*>(filling_)->empty();
    case Kind::Token: return false;
  }
  return true;
}

bool Hole::starts_with_punct() const {
  switch (kind_) {
    case Kind::Output: return static_cast<const Output*>(filling_)->starts_with_punct();
    // `front` needs a token, so `empty` must be asked first, as `expand` does.
    case Kind::Tokens: return static_cast<const TokenStream*>(filling_)->front().kind == TokenKind::Punct;
    case Kind::Token: return static_cast<const TokenTree*>(filling_)->kind == TokenKind::Punct;
  }
  return false;
}

std::size_t Hole::size_hint() const {
  switch (kind_) {
    case Kind::Output: return static_cast<const Output*>(filling_)->size();
    // A group counts as one token whatever it contains. This is good enough because the hint only
    // sizes a reservation.
    case Kind::Tokens: return static_cast<const TokenStream*>(filling_)->size() * kTokenSizeHint;
    case Kind::Token: return kTokenSizeHint;
  }
  return 0;
}

void Hole::write(Output& out) const {
  switch (kind_) {
    case Kind::Output: out.append(*static_cast<const Output*>(filling_)); break;
    case Kind::Tokens:
      for (const TokenTree& token : *static_cast<const TokenStream*>(filling_)) out.push(token);
      break;
    case Kind::Token: out.push(*static_cast<const TokenTree*>(filling_)); break;
  }
}

Template::Template(std::string_view rust_source) {
  FixedSpan mixed_site(kMixedSite);
  auto lexed = lex(rust_source, mixed_site);
  if (!lexed.ok()) {
    fault_ = "internal error: template does not lex: " + lexed.error().message;
    return;
  }
  Output records;
  compile(lexed.value(), records);
  records_ = std::string(records.bytes());
  // `expand` keeps its fillings in an array of this fixed length and checks the fault before it
  // touches that array.
  if (hole_names_.size() > kMaxHoleNames) fault_ = "internal error: template has too many holes";
}

// Depth is bounded by the lexer.
void Template::compile(const TokenStream& tokens, Output& records) {
  std::size_t run_begin = records.size();
  const auto end_run = [&] {
    if (records.size() == run_begin) return;
    const std::size_t joint = records.joint_at();
    // The joint is stored relative to the run, and `append_records` adds the output's position
    // back. For a run at 14 holding `a` and a joint `:`, the spacing byte is at 14 + 11 + 6 = 31
    // and is stored as 17.
    steps_.push_back({Step::Kind::Tokens, records.bytes()[run_begin] == record::kPunct, run_begin, records.size(),
                      joint == Output::kNone ? Output::kNone : joint - run_begin});
  };
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (is_hole(tokens, i)) {
      end_run();
      const std::string& name = tokens[i + 1].text;
      auto known = std::find(hole_names_.begin(), hole_names_.end(), name);
      if (known == hole_names_.end()) known = hole_names_.insert(hole_names_.end(), name);
      // For a hole, `begin` is an index into `hole_names_`, not a byte offset; a repeated name
      // shares one index.
      steps_.push_back({Step::Kind::Hole, false, static_cast<std::size_t>(known - hole_names_.begin()), 0, 0});
      ++i;
    } else if (tokens[i].is_group()) {
      end_run();
      const std::size_t open_at = records.size();
      records.open(tokens[i].delimiter, tokens[i].span, tokens[i].open, tokens[i].close);
      steps_.push_back({Step::Kind::Open, false, open_at, records.size(), 0});
      compile(tokens[i].stream, records);
      const std::size_t close_at = records.size();
      records.close();
      steps_.push_back({Step::Kind::Close, false, close_at, records.size(), 0});
    } else {
      records.push(tokens[i]);
      continue;
    }
    // Reached after a hole or a group. Plain tokens `continue` past it, so neighbours gather into
    // one run and are copied in one piece.
    run_begin = records.size();
  }
  end_run();
}

Output Template::expand(std::initializer_list<Hole> holes) const {
  if (!fault_.empty()) return compile_error(error_at_call_site(fault_));
  std::array<const Hole*, kMaxHoleNames> fillings{};
  // Resolving the names up front lets the steps index fillings directly and reports a missing one
  // before any output is written.
  for (std::size_t i = 0; i < hole_names_.size(); ++i) {
    fillings[i] = find_filling(holes, hole_names_[i]);
    if (fillings[i] == nullptr) {
      return compile_error(error_at_call_site("internal error: template hole without filling: #" + hole_names_[i]));
    }
  }
  std::size_t size = records_.size();
  for (const Step& step : steps_) {
    if (step.kind == Step::Kind::Hole) size += fillings[step.begin]->size_hint();
  }
  Output out;
  out.reserve(size);
  const std::string_view records = records_;
  std::array<Level, kMaxNesting + 1> levels;
  std::size_t depth = 0;
  levels[0] = {Output::kNone, Output::kNone};
  for (const Step& step : steps_) {
    Level& level = levels[depth];
    switch (step.kind) {
      case Step::Kind::Tokens: {
        level.next_is(step.starts_with_punct, out);
        out.append_records(records.substr(step.begin, step.end - step.begin), step.joint_at);
        level.last_joint = out.joint_at();
        break;
      }
      case Step::Kind::Open:
        // A group's opening is not punctuation, so whatever waits before it becomes alone.
        level.next_is(false, out);
        out.append_records(records.substr(step.begin, step.end - step.begin), Output::kNone);
        levels[++depth] = {Output::kNone, Output::kNone};
        break;
      case Step::Kind::Close:
        // Must come before the depth drops: what still waits belongs to the inner level, and the
        // closing delimiter gives it nothing to join.
        level.end(out);
        --depth;
        out.append_records(records.substr(step.begin, step.end - step.begin), Output::kNone);
        levels[depth].last_joint = Output::kNone;
        break;
      case Step::Kind::Hole: {
        const Hole& filling = *fillings[step.begin];
        // The lexer saw `&#x` as `&` joined to `#`, which says nothing about the filling. So `&`
        // waits: a filling that starts with `&` makes it joint, and one that starts with an
        // identifier makes it alone.
        if (level.last_joint != Output::kNone) level.awaiting = level.last_joint;
        // An empty filling decides nothing; the punctuation goes on waiting for the next step on
        // this level.
        if (filling.empty()) break;
        level.next_is(filling.starts_with_punct(), out);
        filling.write(out);
        level.last_joint = out.joint_at();
        break;
      }
    }
  }
  levels[0].end(out);
  // `end` may just have made the last punctuation alone, while the output still records it as
  // joint. Handing over the level's own answer keeps the two in agreement for whoever appends this
  // output next.
  out.set_joint_at(levels[0].last_joint);
  return out;
}

}  // namespace qd
