/*
 * Runs small Rust items through the lexer behind `Source` and then through `parse_derive_input`,
 * and compares the resulting tree with texts written in the tests. Streams are compared as text:
 * either both sides lose their spaces in `squeezed`, or the expected side goes through
 * `tokens_of`. Tests of good input mostly start from `parsed`, while those that edit tokens, read
 * spans or expect an error keep their own `Source`, because `text_of` is asked of that object.
 * Helpers such as `fields_of` and `variant_text` flatten a list of nodes into short strings, so
 * that one comparison covers names, types and counts together.
 */
#include "syntax/derive_input.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "support.h"

namespace qd::test {
namespace {

// Token text without any spaces, so that spacing differences between streams do not count.
std::string squeezed(std::string text) {
  // Every space goes, even those inside string literals and between words, so `dyn Trait` and
  // `dynTrait` compare equal. Use it where the spacing is not what a test is about.
  std::erase(text, ' ');
  return text;
}

// Failures are recorded with EXPECT, since the ASSERT macros return without a value and cannot be
// used in a function that returns one. After a parse error the caller goes on with a default
// `DeriveInput`, and the test is already marked as failed with the source in its message.
DeriveInput parsed(std::string_view source) {
  Source src{std::string(source)};
  EXPECT_EQ(src.lex_error(), "");
  auto input = parse_derive_input(src.tokens());
  EXPECT_TRUE(input.ok()) << source << ": " << (input.ok() ? "" : input.error().message);
  return input.ok() ? std::move(input).value() : DeriveInput{};
}

// One item and the pieces its generics must split into. The impl side keeps bounds and attributes
// but drops defaults, the type side keeps bare names, and the where clause includes the word
// `where`. An empty text means that the piece has no tokens.
struct GenericsCase {
  std::string_view source;
  std::string_view impl_generics;
  std::string_view type_generics;
  std::string_view where_clause;
  // Written with its quote, and empty when the item declares no lifetime. Unlike the three texts
  // above it is compared without `squeezed`.
  std::string_view first_lifetime;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. Without it a failing case would be shown as raw bytes.
void PrintTo(const GenericsCase& c, std::ostream* os) { *os << c.source; }

class GenericsTest : public ::testing::TestWithParam<GenericsCase> {};

TEST_P(GenericsTest, SplitsIntoImplAndTypeGenericsAndWhereClause) {
  const GenericsCase& c = GetParam();
  // Held by value, because the `DeriveInput` it is taken from is a temporary that dies at the end
  // of this statement.
  const Generics generics = parsed(c.source).generics;
  EXPECT_EQ(squeezed(to_string(generics.impl_generics())), squeezed(std::string(c.impl_generics)));
  EXPECT_EQ(squeezed(to_string(generics.type_generics())), squeezed(std::string(c.type_generics)));
  EXPECT_EQ(squeezed(to_string(generics.where_clause)), squeezed(std::string(c.where_clause)));
  const auto lifetime = generics.first_lifetime();
  EXPECT_EQ(lifetime ? to_string(*lifetime) : "", c.first_lifetime);
}

// Several cases guard the end of the list: the `>` of `->` in `Fn(u8) -> u8` must not close it,
// and the braces in `Tr<{ 1 }>` must not be taken for the struct's body. `Item = u8` inside a
// bound is no default and stays, while `= Vec<u8>` after a parameter goes. For `<T, 'b, 'a>` both
// outputs give `<'b, 'a, T>`: lifetimes move to the front, where Rust wants them, but keep their
// own order, so the first lifetime is `'b`. A trailing comma in a where clause is kept.
INSTANTIATE_TEST_SUITE_P(
    Forms, GenericsTest,
    ::testing::Values(
        GenericsCase{"struct S;", "", "", "", ""}, GenericsCase{"struct S<> {}", "", "", "", ""},
        GenericsCase{"struct S<'a, T: Clone + 'a, const N: usize = 3> { x: &'a [T; N] }",
                     "<'a, T: Clone + 'a, const N: usize>", "<'a, T, N>", "", "'a"},
        GenericsCase{"struct S<'a: 'b + 'c, 'b, 'c>(&'a u8) where 'a: 'b;", "<'a: 'b + 'c, 'b, 'c>", "<'a, 'b, 'c>",
                     "where 'a: 'b", "'a"},
        GenericsCase{"struct S<T = Vec<u8>, U: Iterator<Item = u8> = std::vec::IntoIter<u8>,> {}",
                     "<T, U: Iterator<Item = u8>>", "<T, U>", "", ""},
        GenericsCase{"struct S<F: Fn(u8) -> u8, G> where F: for<'a> Fn(&'a u8) -> &'a u8, G: ?Sized, { f: F }",
                     "<F: Fn(u8) -> u8, G>", "<F, G>", "where F: for<'a> Fn(&'a u8) -> &'a u8, G: ?Sized,", ""},
        GenericsCase{"struct S<const N: usize = { 1 + 2 }, T: Into<Vec<u8>>> {}", "<const N: usize, T: Into<Vec<u8>>>",
                     "<N, T>", "", ""},
        GenericsCase{"struct S<#[cfg(x)] T> {}", "<#[cfg(x)] T>", "<T>", "", ""},
        GenericsCase{"struct S<T, 'b, 'a> {}", "<'b, 'a, T>", "<'b, 'a, T>", "", "'b"},
        GenericsCase{"enum E<T> where T: Copy { A(T) }", "<T>", "<T>", "where T: Copy", ""},
        GenericsCase{"union U<'u, T: Copy> where T: 'u { a: &'u T }", "<'u, T: Copy>", "<'u, T>", "where T: 'u", "'u"},
        GenericsCase{"struct S<T> where T: Tr<{ 1 }> { a: T }", "<T>", "<T>", "where T: Tr<{ 1 }>", ""}));

// Each field as `visibility|name: type`, the type marked `@` when it is a path type.
std::vector<std::string> fields_of(const Fields& fields) {
  std::vector<std::string> out;
  for (const Field& f : fields.list) {
    std::string text = to_string(f.visibility) + "|";
    // Tuple fields have no name and get no colon: `pub u8` becomes `pub|u8@`, whereas `pub a: u8`
    // becomes `pub|a:u8@`.
    if (f.ident) text += f.ident->text + ":";
    text += to_string(f.type.tokens);
    if (f.type.path) text += "@";
    out.push_back(squeezed(text));
  }
  return out;
}

// The same for a whole list, so that expected texts can be spaced like Rust source and still equal
// what `fields_of` and the squeezed `variant_text` give.
std::vector<std::string> squeezed(std::initializer_list<std::string_view> texts) {
  std::vector<std::string> out;
  for (std::string_view t : texts) out.push_back(squeezed(std::string(t)));
  return out;
}

// The commas in `D<'a, E>`, `Tr<A, B>` and `Fn(A, B)` lie inside a type and must not end the
// field. A raw name such as `r#type` is reported without its prefix, as `type`.
TEST(DeriveInputTest, NamedFieldsAndPathTypes) {
  const DeriveInput input = parsed(
      "pub(crate) struct S<'a, T> { pub a: u8, pub(crate) b: Vec<Option<u8>>, #[x] c: ::c::D<'a, E>,"
      " d: <T as Tr<A, B>>::X, e: self::F, f: Box<dyn Fn(A, B) -> C>, r#type: u8 }");
  EXPECT_EQ(input.kind, DataKind::Struct);
  EXPECT_EQ(input.ident.text, "S");
  EXPECT_EQ(input.fields.style, FieldsStyle::Named);
  EXPECT_EQ(fields_of(input.fields),
            squeezed({"pub|a: u8 @", "pub(crate)|b: Vec<Option<u8>> @", "|c: ::c::D<'a, E> @",
                      "|d: <T as Tr<A, B>>::X @", "|e: self::F @", "|f: Box<dyn Fn(A, B) -> C> @", "|type: u8 @"}));
  // `fields_of` leaves attributes out, so `#[x]` has to be counted on its own. It must have landed
  // on `c`, the third field.
  ASSERT_EQ(input.fields.list[2].attrs.size(), 1u);
}

TEST(DeriveInputTest, Visibilities) {
  // The empty entry is private visibility, which must print as no tokens at all. The name is
  // checked too, since a visibility that took too many or too few tokens would shift it.
  for (std::string_view vis : {"", "pub", "pub(crate)", "pub(self)", "pub(super)", "pub(in a::b)"}) {
    const DeriveInput input = parsed(std::string(vis) + " struct S;");
    EXPECT_EQ(to_string(input.visibility), tokens_of(vis));
    EXPECT_EQ(input.ident.text, "S");
  }
}

// Some of these begin like a path and still are none: `m!(a, b)` is a macro call and `Fn(A) -> B`
// has parenthesised arguments. `(A)` is not unwrapped either, because its parentheses are visible
// tokens. The second comparison shows that the tokens are kept in full even when there is no path.
TEST(DeriveInputTest, TypesThatAreNotPaths) {
  const DeriveInput input = parsed(
      "struct S<'a> { a: &'a T, b: [u8], c: [u8; 4], d: (A, B), e: *const u8, f: fn(A, B) -> C,"
      " g: dyn Trait + Send, h: impl Trait, i: m!(a, b), j: (), k: !, l: _, m: Fn(A) -> B, n: (A), o: &mut [T] }");
  for (const Field& field : input.fields.list) {
    EXPECT_FALSE(field.type.path) << to_string(field.type.tokens);
  }
  EXPECT_EQ(fields_of(input.fields),
            squeezed({"|a: &'a T", "|b: [u8]", "|c: [u8; 4]", "|d: (A, B)", "|e: *const u8", "|f: fn(A, B) -> C",
                      "|g: dyn Trait + Send", "|h: impl Trait", "|i: m!(a, b)", "|j: ()", "|k: !", "|l: _",
                      "|m: Fn(A) -> B", "|n: (A)", "|o: &mut [T]"}));
}

TEST(DeriveInputTest, TupleAndUnitStructs) {
  // After `pub` a parenthesis may be a restriction or the start of a tuple type: `pub(crate)
  // String` has the first, `pub (A, B)` the second. The trailing comma adds no fifth field. The
  // where clause follows the fields here, and its text stops before the `;`.
  const DeriveInput tuple = parsed("struct S(pub u8, pub(crate) String, pub (A, B), #[a] T,) where T: X;");
  EXPECT_EQ(tuple.fields.style, FieldsStyle::Unnamed);
  EXPECT_EQ(fields_of(tuple.fields), squeezed({"pub|u8 @", "pub(crate)|String @", "pub|(A, B)", "|T @"}));
  EXPECT_EQ(to_string(tuple.generics.where_clause), tokens_of("where T: X"));
  EXPECT_EQ(parsed("struct S;").fields.style, FieldsStyle::Unit);
  EXPECT_EQ(parsed("struct S<T> where T: X;").fields.style, FieldsStyle::Unit);
  // Empty parentheses still make a tuple struct, with no fields, and not a unit struct.
  EXPECT_EQ(parsed("struct S();").fields.style, FieldsStyle::Unnamed);
}

TEST(DeriveInputTest, TypeInInvisibleGroupIsSeenAsPath) {
  Source src("struct S { a: X, b: Y }");
  TokenStream tokens = src.tokens();
  // The top level is `struct`, `S` and the braces, so index 2 is the body. Inside it `a : X , b :
  // Y` puts the two types at indices 2 and 6. Replacing them imitates what a macro_rules fragment
  // such as `$t:ty` leaves behind, which source text cannot spell.
  TokenStream& fields = tokens[2].stream;
  fields[2] = make_group(Delimiter::None, {make_ident("Vec"), make_punct('<'), make_ident("u8"), make_punct('>')});
  fields[6] = make_group(Delimiter::None, {make_punct('&'), make_ident("u8")});
  auto input = parse_derive_input(tokens);
  ASSERT_TRUE(input.ok()) << input.error().message;
  const Type& a = input.value().fields.list[0].type;
  // The type keeps the group as its single token, so nothing is lost when it is written out again,
  // while `path` looks inside and finds `Vec<u8>`. The group around `&u8` is looked into as well,
  // and holds no path.
  ASSERT_EQ(a.tokens.size(), 1u);
  EXPECT_TRUE(a.tokens[0].is_group(Delimiter::None));
  ASSERT_TRUE(a.path);
  EXPECT_EQ(squeezed(to_string(*a.path)), "Vec<u8>");
  EXPECT_FALSE(input.value().fields.list[1].type.path);
}

// `#[$m]` with `$m:meta` of macro_rules: the brackets hold one invisible group.
TEST(DeriveInputTest, AttributeInInvisibleGroupIsSeenThrough) {
  Source src("#[doc = \"d\"] #[asn1(tag_mode = \"IMPLICIT\")] struct S;");
  TokenStream tokens = src.tokens();
  // The stream runs `#`, brackets, `#`, brackets, `struct` and so on, which puts the bracket
  // groups at 1 and 3. The new group is built from the old contents before the assignment replaces
  // them.
  for (const std::size_t brackets : {1u, 3u}) {
    TokenStream& inside = tokens[brackets].stream;
    inside = {make_group(Delimiter::None, inside)};
  }
  auto input = parse_derive_input(tokens);
  ASSERT_TRUE(input.ok()) << input.error().message;
  const std::vector<Attribute>& attrs = input.value().attrs;
  ASSERT_EQ(attrs.size(), 2u);
  EXPECT_EQ(attrs[0].style, Attribute::Style::NameValue);
  EXPECT_TRUE(attrs[1].path.is_ident("asn1"));
  EXPECT_EQ(attrs[1].style, Attribute::Style::List);
  EXPECT_EQ(to_string(attrs[1].arguments), tokens_of("tag_mode = \"IMPLICIT\""));
}

TEST(DeriveInputTest, OptionIsRecognisedInTheStandardSpellingsOnly) {
  // A derive sees tokens and cannot resolve names, so the spelling decides. Accepted are a bare
  // `Option` and the full path from `core` or `std`, with or without a leading `::`, as long as
  // generic arguments follow and nothing comes after them. So `::Option<u8>` and
  // `core::Option<u8>` are refused for their path, `Option` for its missing argument, and
  // `core::option::Option<u8>::Inner` because `Option` is not the last segment.
  const std::pair<const char*, bool> cases[] = {
      {"Option<u8>", true},
      {"Option::<u8>", true},
      {"core::option::Option<Any<'a>>", true},
      {"::core::option::Option<u8>", true},
      {"std::option::Option<u8>", true},
      {"::std::option::Option<Vec<Option<u8>>>", true},
      {"Option", false},
      {"::Option<u8>", false},
      {"r#Option<u8>", false},
      {"MaybeOption<u8>", false},
      {"Vec<Option<u8>>", false},
      {"option::Option<u8>", false},
      {"alloc::option::Option<u8>", false},
      {"core::Option<u8>", false},
      {"core::option::Option<u8>::Inner", false},
      {"<T as Tr>::Option<u8>", false},
      {"&Option<u8>", false},
  };
  for (const auto& [type, expected] : cases) {
    const DeriveInput input = parsed(std::string("struct S { f: ") + type + " }");
    EXPECT_EQ(input.fields.list[0].type.is_written_as_option(), expected) << type;
  }
}

TEST(DeriveInputTest, BoxIsRecognisedInTheStandardSpellingsWithTheTypeItHolds) {
  // The type as written; the box's path and the one type it holds, or nothing for a type that is
  // not taken for a box.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"Box<Filter<'a>>", "Box", "Filter<'a>"},
      {"Box::<u8>", "Box", "u8"},
      {"std::boxed::Box<Node>", "std::boxed::Box", "Node"},
      {"::alloc::boxed::Box<Vec<Box<u8>>>", "::alloc::boxed::Box", "Vec<Box<u8>>"},
      {"Box<(u8, u16)>", "Box", "(u8, u16)"},
      {"Box<Node, Global>", nullptr, nullptr},
      {"Box<>", nullptr, nullptr},
      {"Box", nullptr, nullptr},
      {"::Box<u8>", nullptr, nullptr},
      {"core::boxed::Box<u8>", nullptr, nullptr},
      {"boxed::Box<u8>", nullptr, nullptr},
      {"Vec<Box<u8>>", nullptr, nullptr},
      {"Option<Box<u8>>", nullptr, nullptr},
      {"&Box<u8>", nullptr, nullptr},
  };
  for (const auto& [type, box_path, inner] : cases) {
    const DeriveInput input = parsed(std::string("struct S { f: ") + type + " }");
    const std::optional<BoxedType> boxed = boxed_type(input.fields.list[0].type);
    // This must be fatal, and the `continue` must follow it: in the refused cases `box_path` and
    // `inner` are null and may not reach `tokens_of`.
    ASSERT_EQ(boxed.has_value(), box_path != nullptr) << type;
    if (!boxed) continue;
    EXPECT_EQ(to_string(boxed->box_path), tokens_of(box_path)) << type;
    EXPECT_EQ(to_string(boxed->inner.tokens), tokens_of(inner)) << type;
  }
  // `option_argument` takes off one layer only: the type it returns is still the whole
  // `Box<Node>`, in the form that `boxed_type` accepts.
  const DeriveInput option = parsed("struct S { f: ::core::option::Option<Box<Node>> }");
  const std::optional<Type> held = option_argument(option.fields.list[0].type);
  ASSERT_TRUE(held.has_value());
  EXPECT_EQ(to_string(held->tokens), tokens_of("Box<Node>"));
}

// Each variant as `name`, its field count in the delimiters, `= expr`, and `#` for an integer literal.
std::string variant_text(const Variant& v) {
  // A unit variant adds nothing after its name. `B(u8, Vec<(u8, u16)>)` gives `B (2)`, and `F =
  // 0x10u8` gives `F = 0x10u8 #0x10u8`, the literal being repeated as it was written, suffix
  // included.
  std::string text = v.ident.text;
  if (v.fields.style == FieldsStyle::Named) text += " {" + std::to_string(v.fields.list.size()) + "}";
  if (v.fields.style == FieldsStyle::Unnamed) text += " (" + std::to_string(v.fields.list.size()) + ")";
  if (v.discriminant) {
    text += " = " + to_string(v.discriminant->tokens);
    if (const TokenTree* literal = v.discriminant->integer_literal()) text += " #" + literal->text;
  }
  return text;
}

// The `#` mark appears for `D` and `F` alone. `-1` is two tokens, `(1)` has visible parentheses
// and `1.0` is no integer, so none of them counts as an integer literal. The `pub` before `N` is
// accepted and does not show in the text. Index 4 at the end is `F`, since the names skip `E`.
TEST(DeriveInputTest, EnumVariantsAndDiscriminants) {
  const DeriveInput input = parsed(
      "enum E<T> { A, B(u8, Vec<(u8, u16)>), C { x: u8 }, D = 1, #[doc = \"x\"] F = 0x10u8, G = -1, H = (1),"
      " I = N, J = 1.0, K = foo::<A, B>(), L = <T as Tr<A, B>>::C, M = 1 < 2, pub N = 'c',"
      " O = 1 + <F<u8, u16> as Tr>::X, P = x? < y, }");
  EXPECT_EQ(input.kind, DataKind::Enum);
  std::vector<std::string> variants;
  for (const Variant& v : input.variants) variants.push_back(squeezed(variant_text(v)));
  EXPECT_EQ(variants, squeezed({"A", "B (2)", "C {1}", "D = 1 #1", "F = 0x10u8 #0x10u8", "G = -1", "H = (1)", "I = N",
                                "J = 1.0", "K = foo::<A, B>()", "L = <T as Tr<A, B>>::C", "M = 1 < 2", "N = 'c'",
                                "O = 1 + <F<u8, u16> as Tr>::X", "P = x? < y"}));
  EXPECT_EQ(input.variants[4].attrs.size(), 1u);
}

// A list of variants and the texts they must split into, so a comma taken at the wrong level shows
// up as a wrong number of entries.
struct DiscriminantCase {
  std::string_view variants;               // the enum's body
  std::vector<std::string_view> expected;  // each variant as `variant_text` gives it
};

void PrintTo(const DiscriminantCase& c, std::ostream* os) { *os << c.variants; }

class DiscriminantTest : public ::testing::TestWithParam<DiscriminantCase> {};

// A `<` or `>` after an operand is an operator, however many are joined; a comma inside generic
// arguments (after `::`, `as`, or where an operand is due) is not the end of the variant.
TEST_P(DiscriminantTest, EndsAtTheCommaOfItsOwnLevel) {
  const DeriveInput input = parsed("enum E { " + std::string(GetParam().variants) + " }");
  std::vector<std::string> variants;
  for (const Variant& v : input.variants) variants.push_back(squeezed(variant_text(v)));
  std::vector<std::string> expected;
  for (std::string_view text : GetParam().expected) expected.push_back(squeezed(std::string(text)));
  EXPECT_EQ(variants, expected);
}

// In the first case, reading `<<` as opening brackets would swallow the comma, leaving one variant
// `A = 1 << 0, B = 1 << 1` instead of two. The opposite mistake would cut `x as Alias<A, B>` after
// `A`. Joined operators such as `<<=` and `>=` must not leave a bracket level open or close one
// too many. Commas and shifts inside `m!(...)` or braces are hidden in a group and do not count.
INSTANTIATE_TEST_SUITE_P(
    Operators, DiscriminantTest,
    ::testing::Values(
        DiscriminantCase{"A = 1 << 0, B = 1 << 1", {"A = 1 << 0", "B = 1 << 1"}},
        DiscriminantCase{"A = 1 << 2, B = 5 >> 1", {"A = 1 << 2", "B = 5 >> 1"}},
        DiscriminantCase{"A = 1 <= 2, B = 3 >= 4, C = 1 < 2", {"A = 1 <= 2", "B = 3 >= 4", "C = 1 < 2"}},
        DiscriminantCase{"A = x <<= 2, B = y >>= 1", {"A = x <<= 2", "B = y >>= 1"}},
        DiscriminantCase{"A = -1 << 2 >> 1, B = (1 << 2) | !0 >> 4", {"A = -1 << 2 >> 1", "B = (1 << 2) | !0 >> 4"}},
        DiscriminantCase{"A = 1_000u16 as u8, B = u8::MAX as u16 >> 1, C = 0x1F_u8 << 1u8",
                         {"A = 1_000u16 as u8", "B = u8::MAX as u16 >> 1", "C = 0x1F_u8 << 1u8"}},
        DiscriminantCase{"A = const { 1 << 3 }, B = m!(1 << 2, 3), C = { 2 }",
                         {"A = const { 1 << 3 }", "B = m!(1 << 2, 3)", "C = { 2 }"}},
        DiscriminantCase{"A = <T as Tr<A, B>>::C << 1, B = x as Alias<A, B>, C = N::<u8, u16>::V << 1",
                         {"A = <T as Tr<A, B>>::C << 1", "B = x as Alias<A, B>", "C = N::<u8, u16>::V << 1"}},
        DiscriminantCase{"A = 1 as <T as Tr<A, B>>::X, B", {"A = 1 as <T as Tr<A, B>>::X", "B"}}));

// Keywords of later editions name things in earlier ones, and the compiler has rejected them
// wherever the item's edition makes them keywords.
TEST(DeriveInputTest, EditionKeywordsAreIdentifiers) {
  const DeriveInput fields = parsed("struct async<try> { await: u8, dyn: try, pub try: u8, gen: dyn::X }");
  std::vector<std::string> names{fields.ident.text, to_string(fields.generics.params[0].name)};
  // These texts are not squeezed, which is why `dyn::X` is expected with spaces around the `::`,
  // as `to_string` writes it. The entry `try:u8` comes from `pub try: u8`, whose visibility is
  // left out.
  for (const Field& field : fields.fields.list) names.push_back(field.ident->text + ":" + to_string(field.type.tokens));
  EXPECT_EQ(names, (std::vector<std::string>{"async", "try", "await:u8", "dyn:try", "try:u8", "gen:dyn :: X"}));
  const DeriveInput variants = parsed("enum gen { async, await(u8), dyn = 1, try { gen: u8 } }");
  ASSERT_EQ(variants.variants.size(), 4u);
  EXPECT_EQ(variants.variants[3].ident.text, "try");
}

TEST(DeriveInputTest, IntegerLiteralIsSeenThroughInvisibleGroups) {
  // Two nested groups, so looking through a single layer would not be enough. The negative
  // expression below is unwrapped too, but has two tokens inside, and a sign with a literal is not
  // a literal.
  const Expr wrapped{{make_group(Delimiter::None, {make_group(Delimiter::None, {make_literal("7u8")})})}};
  ASSERT_NE(wrapped.integer_literal(), nullptr);
  EXPECT_EQ(wrapped.integer_literal()->text, "7u8");
  const Expr negative{{make_group(Delimiter::None, {make_punct('-'), make_literal("1")})}};
  EXPECT_EQ(negative.integer_literal(), nullptr);
}

TEST(DeriveInputTest, AttributesInOrderWithTheirStyles) {
  // The newline ends the doc comment; without it the struct would be part of the comment.
  Source src("#[a] #[b(x, y)] #[c = \"v\"] #[d[z]] #[e{w}] #[m::n(q)] #[unsafe(u)] /// doc\n struct S;");
  auto input = parse_derive_input(src.tokens());
  ASSERT_TRUE(input.ok()) << input.error().message;
  std::vector<std::string> attrs;
  for (const Attribute& a : input.value().attrs) {
    // Indexed by the numeric value of the style, so the texts must stay in the order of that enum.
    // An attribute without arguments leaves a trailing space, hence `a word ` below, and
    // `squeezed` takes the leading space out of the doc text.
    static constexpr const char* kStyle[] = {"word", "list", "name-value"};
    attrs.push_back(squeezed(to_string(a.path.tokens)) + " " + kStyle[static_cast<int>(a.style)] + " " +
                    squeezed(to_string(a.arguments)));
  }
  EXPECT_EQ(attrs, (std::vector<std::string>{"a word ", "b list x,y", "c name-value \"v\"", "d list z", "e list w",
                                             "m::n list q", "unsafe list u", "doc name-value \"doc\""}));
  const Attribute& b = input.value().attrs[1];
  EXPECT_TRUE(b.path.is_ident("b"));
  // The span of an attribute runs from its `#` to the closing bracket. `arguments_end` is the
  // closing delimiter of the argument list alone, not the bracket after it.
  EXPECT_EQ(src.text_of(b.span()), "#[b(x, y)]");
  EXPECT_EQ(src.text_of({b.arguments_end, b.arguments_end}), ")");
  EXPECT_EQ(src.text_of(input.value().attrs[3].span()), "#[d[z]]");
}

TEST(DeriveInputTest, NodeSpansCoverAttributesAndDiscriminants) {
  Source src("enum E { #[a] V { #[b] pub x: Vec<u8> }, #[c] W = 0x1 }");
  auto input = parse_derive_input(src.tokens());
  ASSERT_TRUE(input.ok()) << input.error().message;
  const Variant& v = input.value().variants[0];
  // A node's span starts at its first attribute and stops before the comma that separates it from
  // the next node.
  EXPECT_EQ(src.text_of(v.span()), "#[a] V { #[b] pub x: Vec<u8> }");
  EXPECT_EQ(src.text_of(v.fields.list[0].span()), "#[b] pub x: Vec<u8>");
  EXPECT_EQ(src.text_of(v.fields.list[0].type.span()), "Vec<u8>");
  const Variant& w = input.value().variants[1];
  EXPECT_EQ(src.text_of(w.span()), "#[c] W = 0x1");
  EXPECT_EQ(src.text_of(w.discriminant->span()), "0x1");
  // `text_of` takes the first and the last span of a range, so a single token is given twice.
  EXPECT_EQ(src.text_of({w.ident.span, w.ident.span}), "W");
}

// `placed_on` is the source text under the error's span, with `<call site>` for an error that has
// no token to point at.
struct ErrorCase {
  std::string_view source;
  std::string_view message;
  std::string_view placed_on;
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.source; }

class DeriveInputErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(DeriveInputErrorTest, ExplainsAndPlaces) {
  Source src{std::string(GetParam().source)};
  // Makes sure that the source lexes, so that the error checked below is the parser's own.
  ASSERT_EQ(src.lex_error(), "");
  auto input = parse_derive_input(src.tokens());
  ASSERT_FALSE(input.ok());
  EXPECT_EQ(input.error().message, GetParam().message);
  EXPECT_EQ(src.text_of(input.error().span), GetParam().placed_on);
}

// Where input ends inside a group, the error is placed on the closing delimiter: `{ a: }` blames
// `}`. At the end of the whole item there is no such token, and the call site is used. Angle
// brackets form no group, so in `struct S<T = > {}` the parser still sees a `>`; the message is
// then plain `expected type`, without the words about the end of input.
INSTANTIATE_TEST_SUITE_P(
    Errors, DeriveInputErrorTest,
    ::testing::Values(
        ErrorCase{"fn f() {}", "expected one of: `struct`, `enum`, `union`", "fn"},
        ErrorCase{"#[a]", "unexpected end of input, expected one of: `struct`, `enum`, `union`", "<call site>"},
        ErrorCase{"struct", "unexpected end of input, expected identifier", "<call site>"},
        ErrorCase{"struct type {}", "expected identifier, found keyword `type`", "type"},
        ErrorCase{"struct S { a u8 }", "expected `:`", "u8"},
        ErrorCase{"struct S { a: }", "unexpected end of input, expected type", "}"},
        ErrorCase{"struct S { a: u8> }", "unexpected token", ">"},
        ErrorCase{"struct S(u8)", "unexpected end of input, expected `;`", "<call site>"},
        ErrorCase{"struct S {} x", "unexpected token", "x"},
        ErrorCase{"struct S = 1;", "expected one of: `where`, parentheses, curly braces, `;`", "="},
        ErrorCase{"struct S<T U> {}", "expected `,` or `>`", "U"},
        ErrorCase{"struct S<const N> {}", "expected `:`", ">"},
        ErrorCase{"struct S<const N:> {}", "expected type", ">"},
        ErrorCase{"struct S<const N: = 1> {}", "expected type", "="},
        ErrorCase{"struct S<T = > {}", "expected type", ">"}, ErrorCase{"struct S<T =, U> {}", "expected type", ","},
        ErrorCase{"struct S<const N: usize = > {}", "expected type", ">"},
        ErrorCase{"struct S { #[a b] x: u8 }", "unexpected token", "b"},
        ErrorCase{"struct S { #[= b] x: u8 }", "expected identifier", "="},
        ErrorCase{"struct S { #[a =] x: u8 }", "unexpected end of input, expected an expression", "]"},
        ErrorCase{"enum E(u8);", "expected curly braces", "(u8)"}, ErrorCase{"enum E { A B }", "expected `,`", "B"},
        ErrorCase{"enum E { A = }", "unexpected end of input, expected an expression", "}"},
        ErrorCase{"enum E { 1 }", "expected identifier", "1"},
        ErrorCase{"union U(u8);", "expected curly braces", "(u8)"}));

}  // namespace
}  // namespace qd::test
