#include "tool/layout.h"

#include <cstddef>

namespace qd {
namespace {

class Layout {
 public:
  std::string take() { return std::move(out_); }

  // The lexer bounds how deeply brace groups nest, and so this recursion.
  void lines(const TokenStream& tokens, std::size_t depth) {
    TokenStream line;
    for (const TokenTree& token : tokens) {
      if (token.is_group(Delimiter::Brace)) {
        emit(line, depth, " {");
        line.clear();
        lines(token.stream, depth + 1);
        flush_pending();
        pending_ = "}";
        pending_depth_ = depth;
        continue;
      }
      line.push_back(token);
      if (token.is_punct(';') || token.is_punct(',')) {
        emit(line, depth, "");
        line.clear();
      }
    }
    if (!line.empty()) emit(line, depth, "");
  }

  void finish() { flush_pending(); }

 private:
  // Writes `line` followed by `suffix`; a closing brace still waiting joins the line when the line
  // continues the expression it closes (`}?`, `} else`), else it stands on its own.
  void emit(const TokenStream& line, std::size_t depth, const char* suffix) {
    std::string text = to_string(line);
    if (!pending_.empty() && !text.empty() && depth == pending_depth_ && continues_expression(line)) {
      text = pending_ + (line.front().is_ident("else") ? " " : "") + text;
      pending_.clear();
    } else {
      flush_pending();
    }
    if (text.empty()) {
      if (*suffix == '\0') return;
      text = suffix + 1;
    } else {
      text += suffix;
    }
    indent(depth);
    out_ += text;
    out_ += '\n';
  }

  static bool continues_expression(const TokenStream& line) {
    const TokenTree& first = line.front();
    return first.is_punct('?') || first.is_punct('.') || first.is_punct(',') || first.is_punct(';') ||
           first.is_ident("else");
  }

  void flush_pending() {
    if (pending_.empty()) return;
    indent(pending_depth_);
    out_ += pending_;
    out_ += '\n';
    pending_.clear();
  }

  void indent(std::size_t depth) { out_.append(depth * 4, ' '); }

  std::string out_;
  std::string pending_;
  std::size_t pending_depth_ = 0;
};

}  // namespace

std::string layout(const TokenStream& tokens) {
  Layout printer;
  printer.lines(tokens, 0);
  printer.finish();
  return printer.take();
}

}  // namespace qd
