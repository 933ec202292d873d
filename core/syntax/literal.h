// Reading literal tokens: the value of a string literal and the kind of a numeric literal.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qd {

// The value of a string literal as written ("..." or r#"..."#), escapes resolved; nothing for any
// other literal (byte strings, C strings, characters, numbers) or a malformed one.
std::optional<std::string> string_literal_value(std::string_view literal);

// True for an integer literal: decimal, 0x, 0o or 0b digits with underscores and an optional
// integer suffix; false for floats and every other literal.
bool is_integer_literal(std::string_view literal);

}  // namespace qd
