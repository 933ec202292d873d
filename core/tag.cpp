#include "tag.h"

#include <string>

#include "syntax/diagnostics.h"
#include "syntax/template.h"

namespace qd {
namespace {

// The runtime names one constant per context-specific tag number, N0 to N30.
constexpr unsigned kMaxTagNumber = 30;

// An unsigned 8-bit decimal as Rust's integer parse reads one: one optional `+`, then at least
// one ASCII digit and nothing else.
std::optional<std::uint8_t> parse_u8(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  unsigned value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<unsigned>(c - '0');
    if (value > 255) return std::nullopt;
  }
  return static_cast<std::uint8_t>(value);
}

}  // namespace

std::optional<TagMode> TagMode::from_str(std::string_view text) {
  if (text == "EXPLICIT" || text == "explicit") return TagMode(Kind::Explicit);
  if (text == "IMPLICIT" || text == "implicit") return TagMode(Kind::Implicit);
  return std::nullopt;
}

TokenStream TagMode::to_tokens() const {
  static const Template explicit_mode("::quarn::TagMode::Explicit");
  static const Template implicit_mode("::quarn::TagMode::Implicit");
  return kind_ == Kind::Implicit ? implicit_mode.expand({}) : explicit_mode.expand({});
}

std::optional<TagNumber> TagNumber::from_str(std::string_view text) {
  const std::optional<std::uint8_t> value = parse_u8(text);
  if (!value || *value > kMaxTagNumber) return std::nullopt;
  return TagNumber(*value);
}

TokenStream TagNumber::to_tokens() const {
  const std::string number = std::to_string(value_);
  if (value_ > kMaxTagNumber) {
    return compile_error(error_at_call_site("internal error: tag number out of range: " + number));
  }
  static const Template constant("::quarn::TagNumber::#constant");
  return constant.expand({{"constant", {make_ident("N" + number)}}});
}

TokenStream TagForm::to_tokens() const {
  if (constructed_) return {make_ident(*constructed_ ? "true" : "false")};
  static const Template of_type("<#type as ::quarn::FixedForm>::CONSTRUCTED");
  return of_type.expand({{"type", type_}});
}

TokenStream Tag::to_tokens() const {
  if (universal_) return universal_->tag();
  static const Template context_specific(
      "::quarn::Tag::ContextSpecific { constructed: #constructed, number: #number, }");
  return context_specific.expand({{"constructed", form_.to_tokens()}, {"number", number_->to_tokens()}});
}

}  // namespace qd
