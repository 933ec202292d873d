#include <utility>

#include "attributes.h"
#include "syntax/lexer.h"
#include "syntax/literal.h"
#include "syntax/template.h"

namespace qd {
namespace {

// `true`, `false`, an integer literal, or `-` before one: the values that ASN.1 modules most often
// give as defaults (`BOOLEAN DEFAULT FALSE`, `INTEGER DEFAULT 0`), written as the Rust they are.
bool is_literal_value(const TokenStream& tokens) {
  if (tokens.size() == 1 && (tokens[0].is_ident("true") || tokens[0].is_ident("false"))) return true;
  const bool negative = tokens.size() == 2 && tokens[0].is_punct('-');
  if (tokens.size() != 1 && !negative) return false;
  const TokenTree& number = tokens.back();
  return number.is_literal() && is_integer_literal(number.text);
}

}  // namespace

Result<DefaultValue> DefaultValue::parse(const TokenTree& string_literal) {
  const std::optional<std::string> text = string_literal_value(string_literal.text);
  if (text) {
    FixedSpan spans(string_literal.span);
    Result<TokenStream> tokens = lex(*text, spans);
    if (tokens.ok() && is_literal_value(tokens.value())) return DefaultValue(std::move(tokens).value(), true);
  }
  QD_TRY_ASSIGN(Path path, parse_path_text(string_literal));
  return DefaultValue(std::move(path.tokens), false);
}

Output DefaultValue::maker() const {
  static const Template literal("|| #literal");
  if (literal_) return literal.expand({{"literal", tokens_}});
  return tokens_;
}

Output DefaultValue::value() const {
  static const Template call("#path()");
  if (literal_) return tokens_;
  return call.expand({{"path", tokens_}});
}

}  // namespace qd
