/*
 * Checks two functions that work on the text of a literal token: one decodes a string literal to
 * its value, the other tells whether a literal is an integer. The string cases are a table in
 * which an empty optional means that the literal must be refused; the integer cases are two plain
 * lists, one for each answer.
 */
#include "syntax/literal.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace qd {
namespace {

struct ValueCase {
  std::string_view literal;
  std::optional<std::string_view> value;  // nothing: refused
};

void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.literal; }

class StringLiteralValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(StringLiteralValueTest, Unescapes) {
  const auto value = string_literal_value(GetParam().literal);
  // Stops the test when one side has a value and the other has not, so the check of `value` below
  // is enough to dereference both.
  ASSERT_EQ(value.has_value(), GetParam().value.has_value()) << GetParam().literal;
  if (value) {
    EXPECT_EQ(*value, *GetParam().value);
  }
}

using namespace std::string_view_literals;

INSTANTIATE_TEST_SUITE_P(Accepted, StringLiteralValueTest,
                         ::testing::Values(ValueCase{R"("")", ""}, ValueCase{R"("abc")", "abc"},
                                           ValueCase{R"("a\nb\r\t\\\"\'")", "a\nb\r\t\\\"'"},
                                           ValueCase{R"("\0")", "\0"sv}, ValueCase{R"("\x41\x7f")", "A\x7f"},
                                           ValueCase{R"("\u{e9}\u{1F600}\u{1_0}")", "é😀\x10"},
                                           ValueCase{R"("\u{000041}")", "A"}, ValueCase{"\"a\\\n    b\"", "ab"},
                                           ValueCase{"\"a\\\r\n \t\n b\"", "ab"},
                                           ValueCase{"\"line\nbreak\"", "line\nbreak"}, ValueCase{R"(r"a\n")", "a\\n"},
                                           ValueCase{R"(r#"say "hi""#)", "say \"hi\""},
                                           ValueCase{R"(r##"a"#b"##)", "a\"#b"},
                                           // A suffix is not part of the value.
                                           ValueCase{R"("abc"suffix)", "abc"}, ValueCase{R"(r#"a"b"#x)", "a\"b"}));

INSTANTIATE_TEST_SUITE_P(Refused, StringLiteralValueTest,
                         ::testing::Values(ValueCase{R"("\x80")", std::nullopt}, ValueCase{R"("\x4")", std::nullopt},
                                           ValueCase{R"("\q")", std::nullopt}, ValueCase{R"("\u{}")", std::nullopt},
                                           ValueCase{R"("\u{D800}")", std::nullopt},
                                           ValueCase{R"("\u{110000}")", std::nullopt},
                                           ValueCase{R"("\u{1234567}")", std::nullopt},
                                           // Six digits at most, even for a character that has fewer.
                                           ValueCase{R"("\u{0000041}")", std::nullopt},
                                           ValueCase{R"("\u{_1}")", std::nullopt}, ValueCase{R"("\u41")", std::nullopt},
                                           ValueCase{R"("a"1)", std::nullopt}, ValueCase{R"(b"abc")", std::nullopt},
                                           ValueCase{R"(c"abc")", std::nullopt}, ValueCase{R"(br"abc")", std::nullopt},
                                           ValueCase{R"(r#"abc")", std::nullopt}, ValueCase{"'a'", std::nullopt},
                                           ValueCase{"1", std::nullopt}, ValueCase{"\"", std::nullopt},
                                           ValueCase{"", std::nullopt}));

TEST(IntegerLiteralTest, TellsIntegersFromOtherLiterals) {
  // In `0x1f32` the `f32` is three hex digits, so this is an integer, whereas the decimal `1f32`
  // below is a float.
  for (std::string_view integer : {"0", "7", "1_000", "10u8", "2u16", "4_u32", "0x10u64", "1u128", "0o17usize", "1i8",
                                   "2i16", "0x1f32", "3_i64", "0b1i128", "0b1isize", "0x1F", "0xffu8", "0b1010_0101"}) {
    EXPECT_TRUE(is_integer_literal(integer)) << integer;
  }
  // `0x` and `0b_` have no digit after the prefix, `0b12` and `0o8` have a digit outside their
  // base, and `1u7` and `1x` end in no known integer suffix.
  for (std::string_view other :
       {"1.0", "1.", "1e3", "1f32", "1u7", "0x", "0b_", "0b12", "0o8", "_1", "'a'", "\"1\"", "b'1'", "", "1x"}) {
    EXPECT_FALSE(is_integer_literal(other)) << other;
  }
}

}  // namespace
}  // namespace qd
