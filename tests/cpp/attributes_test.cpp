/*
 * Tests how asn1 attributes on a Rust type and its field are read and turned into Rust tokens.
 * Item puts the attribute text around a small struct and parses it; AttrNameValue collects the
 * entries, TypeAttrs and FieldAttrs read them, and FieldAttrs then gives the tag, decoder and
 * encoder tokens. The type's attributes have to be read before the field's, because a field starts
 * from the type's tag mode. Failing input is checked both for its message and for the source text
 * under the error's span. Generated code is compared as tokens, so the spacing of the expected
 * strings doesn't matter.
 */
#include "attributes.h"

#include <gtest/gtest.h>

#include <string>

#include "support.h"

namespace qd::test {
namespace {

// `type_attrs struct S { field_attrs f: u8 }`, parsed, with the attributes under test at hand.
class Item {
 public:
  // The struct and its one field are the same in each item, so a test varies the attributes alone.
  // A failed parse leaves input_ in its default state and fills parse_error_, so a test should
  // look at parse_error first: an empty attribute list can also mean that nothing was parsed.
  Item(std::string_view type_attrs, std::string_view field_attrs)
      : source_(std::string(type_attrs) + " struct S { " + std::string(field_attrs) + " f: u8 }") {
    auto parsed = parse_derive_input(source_.tokens());
    if (parsed.ok()) {
      input_ = std::move(parsed).value();
    } else {
      parse_error_ = parsed.error().message + " on " + source_.text_of(parsed.error().span);
    }
  }

  // Empty when the item parsed.
  const std::string& parse_error() const { return parse_error_; }
  const std::vector<Attribute>& type_attributes() const { return input_.attrs; }
  // After a failed parse there is no field, and front() on an empty list is undefined. The static
  // empty vector lets the method still return a reference that outlives the call.
  const std::vector<Attribute>& field_attributes() const {
    static const std::vector<Attribute> none;
    return input_.fields.list.empty() ? none : input_.fields.list.front().attrs;
  }
  std::string text_of(SpanRange range) const { return source_.text_of(range); }
  // The source from the start of `range` to the end: tells apart nodes of the same text.
  std::string text_from(SpanRange range) const {
    // The range runs to the last token of the whole source. For two entries of the same name the
    // results therefore differ: from the first one the text goes on through the second, and from
    // the second it begins with the second's own text.
    return source_.text_of({range.first, span_of(source_.tokens()).last});
  }

 private:
  // The spans in input_ are turned back into text through this source, so the two are kept in one
  // object.
  Source source_;
  DeriveInput input_;
  std::string parse_error_;
};

// One failing input and the error it must give. placed_on is compared with the complete text under
// the error's span, while starting is a prefix of the source from there on, for inputs in which
// the same name occurs twice. Left empty, starting matches at any position.
struct FailureCase {
  const char* type_attrs;
  const char* field_attrs;
  const char* message;
  const char* placed_on;
  const char* starting = "";  // the source from the error onwards begins with this
};

void expect_error(const Item& item, const Error& error, const FailureCase& c) {
  EXPECT_EQ(error.message, c.message);
  EXPECT_EQ(item.text_of(error.span), c.placed_on);
  // With position 0, rfind can match only at the very start, so the result is 0 when the text
  // begins with starting and npos when it doesn't.
  EXPECT_EQ(item.text_from(error.span).rfind(c.starting, 0), 0u) << item.text_from(error.span);
}

// Rebuilds the entries as name = value pairs joined by commas, so that a whole list can be
// compared with one string. The borders between attributes are lost on the way: two attributes
// with one entry each give the same text as one attribute with both.
std::string entries_text(const std::vector<AttrNameValue>& entries) {
  std::vector<TokenStream> items;
  for (const AttrNameValue& entry : entries) {
    TokenStream item = entry.name.tokens;
    item.push_back(make_punct('='));
    item.push_back(entry.value);
    items.push_back(std::move(item));
  }
  return to_string(join(items, ','));
}

TEST(AttrNameValueTest, CollectsEntriesOfAsn1AttributesInSourceOrder) {
  // The list may be empty, may end with a comma, and may stand in round, square or curly brackets.
  // Names and literals keep their spelling, so r"2" and r#type come back in raw form. In the row
  // of mixed attributes, the doc comment, serde, repr and x::asn1 are passed over because their
  // path isn't plain asn1; the lone = inside x::asn1 would be a syntax error if that attribute
  // were read.
  const std::pair<const char*, const char*> cases[] = {
      {"#[asn1()]", ""},
      {"#[asn1(optional = \"true\",)]", "optional = \"true\""},
      {"#[asn1(type = \"UTF8String\")]", "type = \"UTF8String\""},
      {"#[asn1[optional = \"true\"]]", "optional = \"true\""},
      {"#[asn1{optional = \"true\"}]", "optional = \"true\""},
      {"#[asn1(a = \"1\", b = r\"2\", c = r#\"3\"#)]", "a = \"1\", b = r\"2\", c = r#\"3\"#"},
      {"#[asn1(a::b = \"1\", ::c = \"2\", r#type = \"3\")]", "a::b = \"1\", ::c = \"2\", r#type = \"3\""},
      {"/// asn1(a = 1)\n#[serde(asn1 = \"x\")] #[x::asn1(=)] #[asn1(a = \"1\")] #[repr(u8)] #[asn1(b = \"2\")]",
       "a = \"1\", b = \"2\""},
      {"#[allow(dead_code)]", ""},
  };
  for (const auto& [attrs, expected] : cases) {
    const Item item("", attrs);
    ASSERT_EQ(item.parse_error(), "") << attrs;
    std::vector<AttrNameValue> entries;
    const Status status = AttrNameValue::from_attributes(item.field_attributes(), entries);
    ASSERT_TRUE(status.ok()) << attrs << ": " << status.error().message;
    // to_string sets its own spaces between tokens, so the expected text goes through tokens_of to
    // get the same spacing.
    EXPECT_EQ(entries_text(entries), tokens_of(expected)) << attrs;
  }
}

// The output vector is not cleared: entries from an earlier call stay in front of the new ones,
// and a caller that reuses a vector gets both lists.
TEST(AttrNameValueTest, AppendsToTheCallersList) {
  const Item first("", "#[asn1(a = \"1\")]");
  const Item second("", "#[asn1(b = \"2\")]");
  std::vector<AttrNameValue> entries;
  ASSERT_TRUE(AttrNameValue::from_attributes(first.field_attributes(), entries).ok());
  ASSERT_TRUE(AttrNameValue::from_attributes(second.field_attributes(), entries).ok());
  EXPECT_EQ(entries_text(entries), tokens_of("a = \"1\", b = \"2\""));
}

TEST(AttrNameValueTest, TypeKeywordBecomesAOneSegmentPathWithTheKeywordsSpan) {
  const Item item("", "#[asn1(type = \"UTF8String\")]");
  ASSERT_EQ(item.parse_error(), "");
  // The parser for a single attribute is called directly here. type is a reserved word in Rust, so
  // a parser that took ordinary identifiers alone would refuse it as a name. The entry must still
  // answer to is_ident with the plain text and point at the word in the source.
  auto entries = AttrNameValue::parse_attribute(item.field_attributes().front());
  ASSERT_TRUE(entries.ok()) << entries.error().message;
  ASSERT_EQ(entries.value().size(), 1u);
  const AttrNameValue& entry = entries.value().front();
  EXPECT_TRUE(entry.name.is_ident("type"));
  EXPECT_EQ(item.text_of(entry.name.span()), "type");
  EXPECT_EQ(item.text_of(span_of(entry.value)), "\"UTF8String\"");
}

// Every syntax error is placed on the whole attribute, the parser's message kept.
TEST(AttrNameValueTest, SyntaxErrorsArePlacedOnTheWholeAttribute) {
  // The value has to be a plain string literal, so a bare true, a number and a byte string are
  // refused alike. The messages tell a wrong token from a missing one: optional alone ends the
  // list where = is due and gets the end-of-input text, while optional "true" has another token in
  // that place. A comma may follow an entry but not replace one, so a doubled or leading comma
  // fails on the missing name.
  const FailureCase cases[] = {
      {"", "#[asn1]", "expected attribute arguments in parentheses: #[asn1(...)]", "#[asn1]"},
      {"", "#[asn1 = \"x\"]", "expected attribute arguments in parentheses: #[asn1(...)]", "#[asn1 = \"x\"]"},
      {"", "#[asn1(= \"1\")]", "expected identifier", "#[asn1(= \"1\")]"},
      {"", "#[asn1(\"1\" = \"1\")]", "expected identifier", "#[asn1(\"1\" = \"1\")]"},
      {"", "#[asn1(optional \"true\")]", "expected `=`", "#[asn1(optional \"true\")]"},
      {"", "#[asn1(optional)]", "unexpected end of input, expected `=`", "#[asn1(optional)]"},
      {"", "#[asn1(optional = true)]", "expected string literal", "#[asn1(optional = true)]"},
      {"", "#[asn1(context_specific = 0)]", "expected string literal", "#[asn1(context_specific = 0)]"},
      {"", "#[asn1(optional = b\"true\")]", "expected string literal", "#[asn1(optional = b\"true\")]"},
      {"", "#[asn1(optional = )]", "unexpected end of input, expected string literal", "#[asn1(optional = )]"},
      {"", "#[asn1(optional = \"true\" optional = \"false\")]", "expected `,`",
       "#[asn1(optional = \"true\" optional = \"false\")]"},
      {"", "#[asn1(a = \"1\",, b = \"2\")]", "expected identifier", "#[asn1(a = \"1\",, b = \"2\")]"},
      {"", "#[asn1(, a = \"1\")]", "expected identifier", "#[asn1(, a = \"1\")]"},
  };
  for (const FailureCase& c : cases) {
    const Item item(c.type_attrs, c.field_attrs);
    ASSERT_EQ(item.parse_error(), "") << c.field_attrs;
    std::vector<AttrNameValue> entries;
    const Status status = AttrNameValue::from_attributes(item.field_attributes(), entries);
    ASSERT_FALSE(status.ok()) << c.field_attrs;
    // expect_error compares three things without printing the input; the trace adds the attribute
    // text to whatever it reports.
    SCOPED_TRACE(c.field_attrs);
    expect_error(item, status.error(), c);
  }
}

TEST(AttrNameValueTest, ParseAttributeLeavesErrorsWhereTheParserStopped) {
  // Called directly, parse_attribute points at the token that stopped it. Where the list ends too
  // early that is the closing bracket, as for optional without a value, and where there is no list
  // it is the attribute's path. from_attributes gives up this finer position and names the whole
  // attribute.
  const std::pair<const char*, const char*> cases[] = {
      {"#[asn1(optional = true)]", "true"},
      {"#[asn1(optional \"true\")]", "\"true\""},
      {"#[asn1(optional)]", ")"},
      {"#[asn1]", "asn1"},
  };
  for (const auto& [attrs, placed_on] : cases) {
    const Item item("", attrs);
    ASSERT_EQ(item.parse_error(), "") << attrs;
    auto entries = AttrNameValue::parse_attribute(item.field_attributes().front());
    ASSERT_FALSE(entries.ok()) << attrs;
    EXPECT_EQ(item.text_of(entries.error().span), placed_on) << attrs;
  }
}

TEST(AttrNameValueTest, FirstFailingAttributeStopsTheWalk) {
  // The second and the third attribute are both malformed, b for want of a value and c for its
  // bare number. The span shows that the walk ended at the second. The entry of the first stays in
  // the caller's list, so a filled list is no sign of success; the status has to be checked.
  const Item item("", "#[asn1(a = \"1\")] #[asn1(b)] #[asn1(c = 3)]");
  ASSERT_EQ(item.parse_error(), "");
  std::vector<AttrNameValue> entries;
  const Status status = AttrNameValue::from_attributes(item.field_attributes(), entries);
  ASSERT_FALSE(status.ok());
  EXPECT_EQ(item.text_of(status.error().span), "#[asn1(b)]");
  EXPECT_EQ(entries_text(entries), tokens_of("a = \"1\""));
}

// The one entry of `#[asn1(...)]` on the field.
class Entry {
 public:
  // Keeps the item next to the entry, because the item's source turns the entry's spans back into
  // text. If the attribute fails to parse or holds another number of entries than one, entry_
  // stays empty and get returns null, which the tests rule out before they use the pointer. The
  // pointer is valid as long as the Entry lives.
  explicit Entry(std::string_view entry) : item_("", "#[asn1(" + std::string(entry) + ")]") {
    std::vector<AttrNameValue> entries;
    const Status status = AttrNameValue::from_attributes(item_.field_attributes(), entries);
    if (status.ok() && entries.size() == 1) entry_ = std::move(entries.front());
  }

  const AttrNameValue* get() const { return entry_ ? &*entry_ : nullptr; }
  std::string text_of(SpanRange range) const { return item_.text_of(range); }

 private:
  Item item_;
  std::optional<AttrNameValue> entry_;
};

// An entry names a key only as the key's own plain identifier, whatever its value.
TEST(AttributeKeyTest, AnEntryNamesAKeyOnlyAsItsPlainIdentifier) {
  // An empty second string means that the name is no key. The match is on one bare segment: a
  // leading ::, a path in front, generic arguments, the r# form or a capital letter each break it.
  // The default row has a value that would be no use as a flag and still names its key, because
  // the lookup is given the name and not the value.
  const std::pair<const char*, const char*> cases[] = {
      {"optional = \"true\"", "optional"}, {"default = \"not a flag\"", "default"},
      {"type = \"UTF8String\"", "type"},   {"context_specific = \"x\"", "context_specific"},
      {"a::optional = \"true\"", ""},      {"::optional = \"true\"", ""},
      {"Optional = \"true\"", ""},         {"r#optional = \"true\"", ""},
      {"r#type = \"UTF8String\"", ""},     {"optional::<T> = \"true\"", ""},
      {"universal = \"1\"", "universal"},  {"tag = \"1\"", ""},
  };
  for (const auto& [text, key] : cases) {
    const Entry entry(text);
    ASSERT_NE(entry.get(), nullptr) << text;
    const std::optional<AttributeKey> named = AttributeKey::of(entry.get()->name);
    EXPECT_EQ(named ? std::string(named->name()) : "", key) << text;
  }
}

TEST(ParseValueTest, BoolIsExactlyTrueOrFalseWithEscapesResolved) {
  const std::pair<const char*, bool> accepted[] = {
      {"optional = \"true\"", true},       {"optional = \"false\"", false},   {"optional = r\"true\"", true},
      {"optional = r#\"false\"#", false},  {"optional = \"tr\\x75e\"", true}, {"optional = \"\\u{74}rue\"", true},
      {"optional = \"fals\\\ne\"", false},
  };
  for (const auto& [text, expected] : accepted) {
    const Entry entry(text);
    ASSERT_NE(entry.get(), nullptr) << text;
    // The template argument picks the reading: bool accepts two words, while std::string in the
    // next test takes the text as it is.
    auto value = entry.get()->parse_value<bool>();
    ASSERT_TRUE(value.ok()) << text << ": " << value.error().message;
    EXPECT_EQ(value.value(), expected) << text;
  }
  // Nothing is trimmed or folded, so other letter cases, a space on either side, the digits 1 and
  // 0 and the empty string are errors.
  const char* rejected[] = {"\"TRUE\"", "\"True\"", "\"FALSE\"", "\" true\"", "\"true \"", "\"1\"", "\"0\"", "\"\""};
  for (const char* literal : rejected) {
    const Entry entry(std::string("optional = ") + literal);
    ASSERT_NE(entry.get(), nullptr) << literal;
    auto value = entry.get()->parse_value<bool>();
    ASSERT_FALSE(value.ok()) << literal;
    EXPECT_EQ(value.error().message, "error parsing attribute");
    // A bad value is reported on the entry's name, not on the literal, so the expected text is the
    // key.
    EXPECT_EQ(entry.text_of(value.error().span), "optional") << literal;
  }
}

TEST(ParseValueTest, TextIsTheValueWithEscapesResolved) {
  // The Rust literal contains a backslash with t and a backslash with a quote. The value has a
  // real tab and a bare quote instead, five characters in all.
  const Entry entry("default = \"a\\tb\\\"c\"");
  ASSERT_NE(entry.get(), nullptr);
  auto value = entry.get()->parse_value<std::string>();
  ASSERT_TRUE(value.ok());
  EXPECT_EQ(value.value(), "a\tb\"c");
}

TEST(TypeAttrsTest, ReadsTheTagMode) {
  // Explicit is the mode when no entry sets it, also for an empty asn1 list and for a type that
  // has other attributes only. Both words are accepted in capitals or in small letters; the mixed
  // spelling Implicit is one of the failures further down.
  const std::pair<const char*, TagMode::Kind> cases[] = {
      {"", TagMode::Kind::Explicit},
      {"#[derive(Sequence)] #[repr(C)]", TagMode::Kind::Explicit},
      {"#[asn1()]", TagMode::Kind::Explicit},
      {"#[asn1(tag_mode = \"IMPLICIT\")]", TagMode::Kind::Implicit},
      {"#[asn1(tag_mode = \"implicit\")]", TagMode::Kind::Implicit},
      {"#[asn1(tag_mode = \"EXPLICIT\")]", TagMode::Kind::Explicit},
      {"/// Doc.\n#[asn1(tag_mode = \"explicit\")]", TagMode::Kind::Explicit},
  };
  for (const auto& [attrs, expected] : cases) {
    const Item item(attrs, "");
    ASSERT_EQ(item.parse_error(), "") << attrs;
    // tag_mode is taken on enums and structs alike, so both places must give the same mode.
    // Without a tag entry the class number has to stay empty, not become zero, because 0 is a
    // valid tag number.
    for (const KeyPlace place : {KeyPlace::Enum, KeyPlace::Struct}) {
      auto parsed = TypeAttrs::parse(item.type_attributes(), place);
      ASSERT_TRUE(parsed.ok()) << attrs << ": " << parsed.error().message;
      EXPECT_EQ(parsed.value().tag_mode.kind(), expected) << attrs;
      EXPECT_FALSE(parsed.value().class_number.has_value()) << attrs;
    }
  }
}

// Gives the tag as its attribute key and number, such as application=1, or an empty string for no
// tag. The overload for FieldAttrs below uses this one for the field's own tag.
std::string describe(const std::optional<ClassNumber>& class_number) {
  if (!class_number) return "";
  return std::string(AttributeKey::of(class_number->tag_class).name()) + "=" +
         std::to_string(class_number->number.value());
}

TEST(TypeAttrsTest, ReadsTheTypesOwnTagWhereAllowed) {
  // The numbers include both ends of the range: 0, and 4294967295, the largest value of 32
  // unsigned bits. The third row splits tag and mode over two attributes with the mode last; the
  // entries are read as one list, so neither the split nor the order changes the result.
  const std::tuple<const char*, TagMode::Kind, const char*> cases[] = {
      {"#[asn1(application = \"1\")]", TagMode::Kind::Explicit, "application=1"},
      {"#[asn1(tag_mode = \"IMPLICIT\", application = \"0\")]", TagMode::Kind::Implicit, "application=0"},
      {"#[asn1(context_specific = \"31\")] #[asn1(tag_mode = \"implicit\")]", TagMode::Kind::Implicit,
       "context_specific=31"},
      {"#[asn1(private = \"4294967295\")]", TagMode::Kind::Explicit, "private=4294967295"},
  };
  for (const auto& [attrs, mode, expected] : cases) {
    const Item item(attrs, "");
    ASSERT_EQ(item.parse_error(), "") << attrs;
    auto parsed = TypeAttrs::parse(item.type_attributes(), KeyPlace::Struct);
    ASSERT_TRUE(parsed.ok()) << attrs << ": " << parsed.error().message;
    EXPECT_EQ(parsed.value().tag_mode.kind(), mode) << attrs;
    EXPECT_EQ(describe(parsed.value().class_number), expected) << attrs;
  }
}

// The array is taken by reference so that its length N is deduced and the range loop knows its
// end; a pointer would lose the length. place decides which keys count as valid, so the two tests
// that call this expect different messages for an unsuitable key.
template <std::size_t N>
void expect_type_failures(const FailureCase (&cases)[N], KeyPlace place) {
  for (const FailureCase& c : cases) {
    const Item item(c.type_attrs, c.field_attrs);
    ASSERT_EQ(item.parse_error(), "") << c.type_attrs;
    auto parsed = TypeAttrs::parse(item.type_attributes(), place);
    ASSERT_FALSE(parsed.ok()) << c.type_attrs;
    SCOPED_TRACE(c.type_attrs);
    expect_error(item, parsed.error(), c);
  }
}

// In check order: syntax of all attributes, then entry by entry: value, key, duplicate.
TEST(TypeAttrsTest, FailuresInCheckOrder) {
  // In the first row the first attribute has a bad mode and the second lacks its =; the syntax
  // error wins, because the entries are collected before a value is read. A repeated tag_mode with
  // the value bad fails on that value, not as a duplicate. A key this place doesn't take is
  // refused whatever its value: optional with maybe gets the list of keys. The last row compares
  // up to the word struct, since only what follows tells two equal entries apart.
  const FailureCase cases[] = {
      {"#[asn1(tag_mode = \"bad\")] #[asn1(tag_mode)]", "", "unexpected end of input, expected `=`",
       "#[asn1(tag_mode)]"},
      {"#[asn1(type = \"UTF8String\")] #[asn1(tag_mode = 1)]", "", "expected string literal", "#[asn1(tag_mode = 1)]"},
      {"#[asn1(tag_mode = \"Implicit\")]", "", "error parsing attribute", "tag_mode"},
      {"#[asn1(tag_mode = \" IMPLICIT\")]", "", "error parsing attribute", "tag_mode"},
      {"#[asn1(tag_mode = \"EXPLICIT\", tag_mode = \"bad\")]", "", "error parsing attribute", "tag_mode",
       "tag_mode = \"bad\""},
      {"#[asn1(type = \"UTF8String\")]", "", "invalid `asn1` attribute (valid options are `tag_mode`)", "type"},
      {"#[asn1(optional = \"maybe\")]", "", "invalid `asn1` attribute (valid options are `tag_mode`)", "optional"},
      {"#[asn1(a::tag_mode = \"EXPLICIT\")]", "", "invalid `asn1` attribute (valid options are `tag_mode`)",
       "a::tag_mode"},
      {"#[asn1(tag_mode = \"EXPLICIT\", context_specific = \"1\")]", "",
       "invalid `asn1` attribute (valid options are `tag_mode`)", "context_specific"},
      {"#[asn1(tag_mode = \"EXPLICIT\", tag_mode = \"IMPLICIT\")]", "", "duplicate ASN.1 `tag_mode` attribute",
       "tag_mode", "tag_mode = \"IMPLICIT\""},
      {"#[asn1(tag_mode = \"EXPLICIT\")] #[asn1(tag_mode = \"EXPLICIT\")]", "", "duplicate ASN.1 `tag_mode` attribute",
       "tag_mode", "tag_mode = \"EXPLICIT\")] struct"},
  };
  expect_type_failures(cases, KeyPlace::Enum);
}

// The keys listed are those of KeyPlace::Struct, which adds the four tag classes to the tag_mode
// of an enum. A change to that place's keys changes this text too.
constexpr const char* kInvalidTypeKeyWithTag =
    "invalid `asn1` attribute (valid options are `application`, `context_specific`, `private`, `tag_mode`, "
    "`universal`)";
constexpr const char* kTypeOneTag = "a type takes one tag: `context_specific`, `application`, `private` or `universal`";

// Where a type may carry its own tag; the order of checks is the same.
TEST(TypeAttrsTest, FailuresWithATagInCheckOrder) {
  // 4294967296 is one more than 32 unsigned bits can hold and -1 lies below the range, so both
  // fail as values. Two tags lead to two different errors: the same key twice is a duplicate,
  // while a second class breaks the one-tag rule even if its number is equal. Either way the later
  // entry is blamed. context_specific with x after a good application fails on its value, because
  // the value is read before the tags are compared.
  const FailureCase cases[] = {
      {"#[asn1(application = \"1\")] #[asn1(private)]", "", "unexpected end of input, expected `=`",
       "#[asn1(private)]"},
      {"#[asn1(application = \"-1\")]", "", "error parsing attribute", "application"},
      {"#[asn1(private = \"4294967296\")]", "", "error parsing attribute", "private"},
      {"#[asn1(application = \"1\", context_specific = \"x\")]", "", "error parsing attribute", "context_specific"},
      {"#[asn1(type = \"UTF8String\")]", "", kInvalidTypeKeyWithTag, "type"},
      {"#[asn1(Application = \"1\")]", "", kInvalidTypeKeyWithTag, "Application"},
      {"#[asn1(application = \"1\", application = \"2\")]", "", "duplicate ASN.1 `application` attribute",
       "application", "application = \"2\""},
      {"#[asn1(context_specific = \"1\")] #[asn1(private = \"1\")]", "", kTypeOneTag, "private"},
      {"#[asn1(private = \"1\", application = \"1\", tag_mode = \"IMPLICIT\")]", "", kTypeOneTag, "application"},
  };
  expect_type_failures(cases, KeyPlace::Struct);
}

// Reads the type's attributes first, since FieldAttrs::parse takes them for the tag mode the field
// starts from. The place is Enum, which accepts tag_mode alone, so the type can't bring a tag of
// its own into the field cases.
Result<FieldAttrs> field_attrs(const Item& item) {
  QD_TRY_ASSIGN(const TypeAttrs type_attrs, TypeAttrs::parse(item.type_attributes(), KeyPlace::Enum));
  return FieldAttrs::parse(item.field_attributes(), type_attrs);
}

// The record as text: every field that differs from a field without attributes, in a fixed order.
std::string describe(const FieldAttrs& attrs) {
  // Each part is added with a space in front, and the return drops the first one. The explicit
  // mode is left out because it is the starting value, so a field without attributes under an
  // explicit type gives an empty string.
  std::string out;
  if (attrs.class_number) out += " " + describe(attrs.class_number);
  if (attrs.default_) out += " default=" + to_string(attrs.default_->value());
  if (attrs.extensible) out += " extensible";
  if (attrs.optional) out += " optional";
  if (attrs.tag_mode.kind() == TagMode::Kind::Implicit) out += " implicit";
  // The tag's tokens form a path such as ::quarn::Tag::OctetString, so the last token is the name
  // of the type.
  if (attrs.asn1_type) out += " type=" + attrs.asn1_type->tag().to_tokens().back().text;
  if (attrs.constructed) out += " constructed";
  // substr(1) on an empty string throws, hence the test for it.
  return out.empty() ? out : out.substr(1);
}

TEST(FieldAttrsTest, ReadsEveryKey) {
  // The columns are the type's attributes, the field's attributes and the expected text. Numbers
  // are decimal and may have a plus sign and leading zeros: +07 gives 7. A flag set to false
  // leaves the same record as no entry. The long row names its keys in another order than the
  // result, which shows that their order has no effect. In the last three rows the field starts
  // from the type's mode, and its own entry wins in both directions.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"", "", ""},
      {"", "#[asn1()]", ""},
      {"", "#[asn1(context_specific = \"0\")]", "context_specific=0"},
      {"", "#[asn1(context_specific = \"+07\")]", "context_specific=7"},
      {"", "#[asn1(application = \"31\")]", "application=31"},
      {"", "#[asn1(private = \"0004294967295\", tag_mode = \"IMPLICIT\")]", "private=4294967295 implicit"},
      {"", "#[asn1(default = \"Default::default\")]", "default=Default :: default ()"},
      {"", "#[asn1(extensible = \"true\")]", "extensible"},
      {"", "#[asn1(optional = \"true\")]", "optional"},
      {"", "#[asn1(optional = \"false\", extensible = \"false\", constructed = \"false\")]", ""},
      {"", "#[asn1(tag_mode = \"IMPLICIT\")]", "implicit"},
      {"", "#[asn1(type = \"OCTET STRING\")]", "type=OctetString"},
      {"", "#[asn1(constructed = \"true\")]", "constructed"},
      {"", "#[asn1(optional = \"tr\\x75e\")]", "optional"},
      {"", "#[asn1(optional = \"true\")] #[doc = \"x\"] #[asn1(context_specific = \"1\",)]",
       "context_specific=1 optional"},
      {"",
       "#[asn1(constructed = \"true\", type = \"UTF8String\", tag_mode = \"implicit\", optional = \"true\", "
       "extensible = \"true\", default = \"f\", context_specific = \"30\")]",
       "context_specific=30 default=f () extensible optional implicit type=Utf8String constructed"},
      {"#[asn1(tag_mode = \"IMPLICIT\")]", "", "implicit"},
      {"#[asn1(tag_mode = \"IMPLICIT\")]", "#[asn1(tag_mode = \"EXPLICIT\")]", ""},
      {"#[asn1(tag_mode = \"EXPLICIT\")]", "#[asn1(tag_mode = \"IMPLICIT\")]", "implicit"},
  };
  for (const auto& [type_attrs, attrs, expected] : cases) {
    const Item item(type_attrs, attrs);
    ASSERT_EQ(item.parse_error(), "") << attrs;
    auto parsed = field_attrs(item);
    ASSERT_TRUE(parsed.ok()) << type_attrs << attrs << ": " << parsed.error().message;
    EXPECT_EQ(describe(parsed.value()), expected) << type_attrs << attrs;
  }
}

// A path is the function that makes the value; a literal is the value. Both carry the string
// literal's span.
TEST(FieldAttrsTest, DefaultIsAPathOrALiteralOnTheLiteralsSpan) {
  // The columns are the text of the literal, the maker and the value. A path is used bare as the
  // maker and called to get the value; a literal is wrapped in a closure as the maker and used
  // bare as the value. So -1 gives || -1 and -1, and 0x7f_u8 keeps its base and suffix.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"Default::default", "Default::default", "Default::default()"},
      {"crate::v1", "crate::v1", "crate::v1()"},
      {"false", "|| false", "false"},
      {"true", "|| true", "true"},
      {"0", "|| 0", "0"},
      {"-1", "|| -1", "-1"},
      {"0x7f_u8", "|| 0x7f_u8", "0x7f_u8"},
  };
  for (const auto& [text, maker, value] : cases) {
    const Item item("", std::string("#[asn1(default = \"") + text + "\")]");
    ASSERT_EQ(item.parse_error(), "");
    auto parsed = field_attrs(item);
    ASSERT_TRUE(parsed.ok()) << parsed.error().message;
    const std::optional<DefaultValue>& default_ = parsed.value().default_;
    ASSERT_TRUE(default_.has_value()) << text;
    EXPECT_EQ(to_string(default_->maker()), tokens_of(maker)) << text;
    EXPECT_EQ(to_string(default_->value()), tokens_of(value)) << text;
    // The token comes from text inside the string but has the span of the string as a whole. The
    // range from this token to itself therefore yields the text together with its quotes.
    const Span first = span_of(default_->value().to_tokens()).first;
    EXPECT_EQ(item.text_of({first, first}), std::string("\"") + text + "\"") << text;
  }
}

// The keys are those of KeyPlace::Member in alphabetical order, so a key added to that place
// changes this text too.
constexpr const char* kUnknownKey =
    "unknown field-level `asn1` attribute (valid options are `application`, `constructed`, `context_specific`, "
    "`default`, `extensible`, `optional`, `other`, `private`, `tag_mode`, `type`, `universal`)";
// Given when the second tag is of another class than the first, also if other entries stand
// between them. The same class twice gets the duplicate message instead.
constexpr const char* kFieldOneTag =
    "a field takes one tag: `context_specific`, `application`, `private` or `universal`";

// In check order: syntax of all attributes, then entry by entry: value, key, duplicate, default path.
TEST(FieldAttrsTest, FailuresInCheckOrder) {
  // Entries are handled in turn, so the earlier of two faulty ones is reported: a context_specific
  // that is too large before bogus gives the value error, and the reverse order gives the unknown
  // key. Within an entry the value is read before the duplicate test, so a second optional with
  // bad fails on its value. default differs, as its text is parsed after that test: a second
  // default with 1 + is a duplicate, while a single one fails on the path, with the error placed
  // on the literal.
  const FailureCase cases[] = {
      {"", "#[asn1(context_specific = \"31\")] #[asn1(optional)]", "unexpected end of input, expected `=`",
       "#[asn1(optional)]"},
      {"", "#[asn1(bogus = \"1\")] #[asn1(optional = true)]", "expected string literal", "#[asn1(optional = true)]"},
      {"", "#[asn1(context_specific = \"4294967296\")]", "error parsing attribute", "context_specific"},
      {"", "#[asn1(context_specific = \"-1\")]", "error parsing attribute", "context_specific"},
      {"", "#[asn1(application = \"0x1f\")]", "error parsing attribute", "application"},
      {"", "#[asn1(private = \"\")]", "error parsing attribute", "private"},
      {"", "#[asn1(extensible = \"yes\")]", "error parsing attribute", "extensible"},
      {"", "#[asn1(optional = \"True\")]", "error parsing attribute", "optional"},
      {"", "#[asn1(tag_mode = \"Explicit\")]", "error parsing attribute", "tag_mode"},
      // A type that is not a keyword gets the list of those that are, on the value.
      {"", "#[asn1(type = \"INTEGER\")]",
       "unknown ASN.1 type `INTEGER` (valid types are `BIT STRING`, `IA5String`, `GeneralizedTime`, `OCTET STRING`, "
       "`PrintableString`, `TeletexString`, `VideotexString`, `UTCTime`, `UTF8String`, `BMPString`, `VisibleString`, "
       "`NumericString`, `UniversalString`, `GeneralString`; the others, such as BOOLEAN and INTEGER, come from the "
       "Rust type itself)",
       "\"INTEGER\""},

      {"", "#[asn1(constructed = \"1\")]", "error parsing attribute", "constructed"},
      {"", "#[asn1(context_specific = \"99999999999\", bogus = \"1\")]", "error parsing attribute", "context_specific"},
      {"", "#[asn1(context_specific = \"1\", application = \"x\")]", "error parsing attribute", "application"},
      {"", "#[asn1(optional = \"true\", optional = \"bad\")]", "error parsing attribute", "optional",
       "optional = \"bad\""},
      {"", "#[asn1(optinal = \"true\")]", kUnknownKey, "optinal"},
      {"", "#[asn1(a::optional = \"true\")]", kUnknownKey, "a::optional"},
      {"", "#[asn1(Optional = \"true\")]", kUnknownKey, "Optional"},
      {"", "#[asn1(r#type = \"UTF8String\")]", kUnknownKey, "r#type"},
      {"", "#[asn1(tag_number = \"1\")]", kUnknownKey, "tag_number"},
      {"", "#[asn1(bogus = \"1\", context_specific = \"99999999999\")]", kUnknownKey, "bogus"},
      {"", "#[asn1(APPLICATION = \"1\")]", kUnknownKey, "APPLICATION"},
      {"#[asn1(tag_mode = \"IMPLICIT\")]", "#[asn1(tag_mode = \"IMPLICIT\", tag_mode = \"EXPLICIT\")]",
       "duplicate ASN.1 `tag_mode` attribute", "tag_mode", "tag_mode = \"EXPLICIT\""},
      {"", "#[asn1(context_specific = \"1\")] #[asn1(context_specific = \"2\")]",
       "duplicate ASN.1 `context_specific` attribute", "context_specific", "context_specific = \"2\""},
      {"", "#[asn1(private = \"1\", private = \"1\")]", "duplicate ASN.1 `private` attribute", "private",
       "private = \"1\")]"},
      {"", "#[asn1(application = \"1\")] #[asn1(application = \"x\")]", "error parsing attribute", "application",
       "application = \"x\""},
      {"", "#[asn1(context_specific = \"1\", application = \"1\")]", kFieldOneTag, "application"},
      {"", "#[asn1(application = \"1\")] #[asn1(private = \"2\")]", kFieldOneTag, "private"},
      {"", "#[asn1(private = \"1\", optional = \"true\", context_specific = \"1\")]", kFieldOneTag, "context_specific"},
      {"", "#[asn1(default = \"f\", default = \"1 +\")]", "duplicate ASN.1 `default` attribute", "default",
       "default = \"1 +\""},
      {"", "#[asn1(extensible = \"true\", extensible = \"true\")]", "duplicate ASN.1 `extensible` attribute",
       "extensible", "extensible = \"true\")]"},
      {"", "#[asn1(optional = \"false\", optional = \"true\")]", "duplicate ASN.1 `optional` attribute", "optional",
       "optional = \"true\""},
      {"", "#[asn1(type = \"UTF8String\", type = \"UTF8String\")]", "duplicate ASN.1 `type` attribute", "type",
       "type = \"UTF8String\")]"},
      {"", "#[asn1(constructed = \"false\")] #[asn1(constructed = \"false\")]",
       "duplicate ASN.1 `constructed` attribute", "constructed", "constructed = \"false\")] f"},
      {"", "#[asn1(default = \"1 +\")]",
       "error parsing ASN.1 `default` attribute: expected identifier"
       " (`default` takes the path of a function that gives the value, or `true`, `false` or an integer)",
       "\"1 +\""},
      {"", "#[asn1(default = \"f g\")]",
       "error parsing ASN.1 `default` attribute: unexpected token"
       " (`default` takes the path of a function that gives the value, or `true`, `false` or an integer)",
       "\"f g\""},
      {"", "#[asn1(default = \"\")]",
       "error parsing ASN.1 `default` attribute: unexpected end of input, expected identifier"
       " (`default` takes the path of a function that gives the value, or `true`, `false` or an integer)",
       "\"\""},
      {"", "#[asn1(default = \"type\")]",
       "error parsing ASN.1 `default` attribute: expected identifier, found keyword `type`"
       " (`default` takes the path of a function that gives the value, or `true`, `false` or an integer)",
       "\"type\""},
  };
  for (const FailureCase& c : cases) {
    const Item item(c.type_attrs, c.field_attrs);
    ASSERT_EQ(item.parse_error(), "") << c.field_attrs;
    auto parsed = field_attrs(item);
    ASSERT_FALSE(parsed.ok()) << c.field_attrs;
    SCOPED_TRACE(c.field_attrs);
    expect_error(item, parsed.error(), c);
  }
}

// Keywords are exact; the value is read before the duplicate test.
TEST(FieldAttrsTest, UnknownTypeListsTheKeywordsOnTheValue) {
  // The second column is the text that must come back in the message and, with its quotes, under
  // the span. Small letters or a second space between OCTET and STRING are enough to miss a
  // keyword. BOOLEAN after a valid type is reported as unknown, not as a duplicate, because the
  // value comes first.
  const std::pair<const char*, const char*> cases[] = {
      {"#[asn1(type = \"\")]", ""},
      {"#[asn1(type = \"utf8string\")]", "utf8string"},
      {"#[asn1(type = \"UTF8String\", type = \"BOOLEAN\")]", "BOOLEAN"},
      {"#[asn1(type = \"OCTET  STRING\")]", "OCTET  STRING"},
  };
  for (const auto& [attrs, text] : cases) {
    const Item item("", attrs);
    auto parsed = field_attrs(item);
    ASSERT_FALSE(parsed.ok()) << attrs;
    // The list of keywords is taken from Asn1Type here, while the INTEGER row of the test above
    // spells it out in full. A new keyword therefore changes that row but not this test.
    EXPECT_EQ(parsed.error().message, "unknown ASN.1 type `" + std::string(text) + "` (valid types are " +
                                          Asn1Type::keywords() +
                                          "; the others, such as BOOLEAN and INTEGER, come from the Rust type itself)");
    EXPECT_EQ(item.text_of(parsed.error().span), "\"" + std::string(text) + "\"");
  }
}

// Parses a field that is expected to be well-formed. The ASSERT macros return without a value and
// can't be used in a function that returns a FieldAttrs, so EXPECT records the failure and the
// caller goes on with a default record. The item ends with this call, so a caller that needs the
// text of a span has to make its own.
FieldAttrs parsed_field(std::string_view type_attrs, std::string_view attrs) {
  const Item item(type_attrs, attrs);
  EXPECT_EQ(item.parse_error(), "") << attrs;
  auto parsed = field_attrs(item);
  EXPECT_TRUE(parsed.ok()) << attrs << ": " << (parsed.ok() ? "" : parsed.error().message);
  return parsed.ok() ? std::move(parsed).value() : FieldAttrs();
}

TEST(FieldAttrsTest, OptionalMeansOptionalOrDefault) {
  // A default makes the field optional by itself, even next to optional set to false, since the
  // reader can then fill in an absent value. extensible and a tag have no such effect.
  const std::pair<const char*, bool> cases[] = {
      {"", false},
      {"#[asn1(optional = \"true\")]", true},
      {"#[asn1(optional = \"false\")]", false},
      {"#[asn1(default = \"f\")]", true},
      {"#[asn1(optional = \"false\", default = \"f\")]", true},
      {"#[asn1(extensible = \"true\", context_specific = \"0\")]", false},
  };
  for (const auto& [attrs, expected] : cases) EXPECT_EQ(parsed_field("", attrs).is_optional(), expected) << attrs;
}

// The value type stands for the field's Rust type, which only an implicit tag without `type` reads.
const Source kValueType("Inner<'a>");

// An explicit tag is constructed and an implicit one has the form of the type it tags, whatever
// `constructed` says.
TEST(FieldAttrsTest, TagFollowsContextSpecificThenModeThenType) {
  // A null expectation means that the field has no tag. Tag number 30 is written as the constant
  // N30 and 31 as TagNumber(31). The form of an implicit tag is the literal false where type names
  // UTF8String; without type it is left to the Rust compiler through FixedForm of the value type.
  // With no class number the result is the tag of type, or none if there is no type either, and
  // constructed changes neither.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"", "", nullptr},
      {"", "#[asn1(context_specific = \"0\")]",
       "::quarn::Tag::ContextSpecific { constructed: true, number: ::quarn::TagNumber::N0, }"},
      {"", "#[asn1(context_specific = \"0\", constructed = \"false\")]",
       "::quarn::Tag::ContextSpecific { constructed: true, number: ::quarn::TagNumber::N0, }"},
      {"", "#[asn1(context_specific = \"3\", type = \"UTF8String\", tag_mode = \"IMPLICIT\")]",
       "::quarn::Tag::ContextSpecific { constructed: false, number: ::quarn::TagNumber::N3, }"},
      {"", "#[asn1(context_specific = \"3\", type = \"UTF8String\", tag_mode = \"IMPLICIT\", constructed = \"true\")]",
       "::quarn::Tag::ContextSpecific { constructed: false, number: ::quarn::TagNumber::N3, }"},
      {"#[asn1(tag_mode = \"IMPLICIT\")]", "#[asn1(context_specific = \"4\")]",
       "::quarn::Tag::ContextSpecific {"
       "  constructed: <Inner<'a> as ::quarn::FixedForm>::CONSTRUCTED, number: ::quarn::TagNumber::N4,"
       "}"},
      {"#[asn1(tag_mode = \"IMPLICIT\")]", "#[asn1(context_specific = \"4\", constructed = \"true\")]",
       "::quarn::Tag::ContextSpecific {"
       "  constructed: <Inner<'a> as ::quarn::FixedForm>::CONSTRUCTED, number: ::quarn::TagNumber::N4,"
       "}"},
      {"#[asn1(tag_mode = \"IMPLICIT\")]", "#[asn1(context_specific = \"5\", tag_mode = \"EXPLICIT\")]",
       "::quarn::Tag::ContextSpecific { constructed: true, number: ::quarn::TagNumber::N5, }"},
      {"", "#[asn1(application = \"30\")]",
       "::quarn::Tag::Application { constructed: true, number: ::quarn::TagNumber::N30, }"},
      {"", "#[asn1(private = \"31\", type = \"UTF8String\", tag_mode = \"IMPLICIT\")]",
       "::quarn::Tag::Private { constructed: false, number: ::quarn::TagNumber(31), }"},
      {"#[asn1(tag_mode = \"IMPLICIT\")]", "#[asn1(application = \"4294967295\")]",
       "::quarn::Tag::Application {"
       "  constructed: <Inner<'a> as ::quarn::FixedForm>::CONSTRUCTED, number: ::quarn::TagNumber(4294967295),"
       "}"},
      {"", "#[asn1(type = \"OCTET STRING\")]", "::quarn::Tag::OctetString"},
      {"", "#[asn1(type = \"OCTET STRING\", constructed = \"true\")]", "::quarn::Tag::OctetString"},
      {"", "#[asn1(constructed = \"true\", optional = \"true\")]", nullptr},
      {"#[asn1(tag_mode = \"IMPLICIT\")]", "#[asn1(tag_mode = \"EXPLICIT\", type = \"UTCTime\")]",
       "::quarn::Tag::UtcTime"},
  };
  for (const auto& [type_attrs, attrs, expected] : cases) {
    auto tag = parsed_field(type_attrs, attrs).tag(kValueType.tokens());
    ASSERT_TRUE(tag.ok()) << attrs << ": " << tag.error().message;
    if (expected == nullptr) {
      EXPECT_FALSE(tag.value().has_value()) << attrs;
    } else {
      ASSERT_TRUE(tag.value().has_value()) << attrs;
      EXPECT_EQ(to_string(tag.value()->to_tokens()), tokens_of(expected)) << type_attrs << attrs;
    }
  }
}

// A type's mode is its module's default, for tagged members; a member's own implicit mode needs a tag.
TEST(FieldAttrsTest, OwnImplicitModeWithoutTagFailsOnTheEntry) {
  // A null third column means that the call succeeds. Those rows are implicit by way of the type,
  // which an untagged field may be. The third row has the same type mode but states it again on
  // the field and fails, so it matters where the mode was set and not just what it is.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"", "#[asn1(tag_mode = \"IMPLICIT\")]", "tag_mode = \"IMPLICIT\""},
      {"", "#[asn1(tag_mode = \"implicit\", type = \"UTF8String\")]", "tag_mode = \"implicit\""},
      {"#[asn1(tag_mode = \"IMPLICIT\")]", "#[asn1(type = \"UTF8String\")] #[asn1(tag_mode = \"IMPLICIT\")]",
       "tag_mode = \"IMPLICIT\""},
      {"#[asn1(tag_mode = \"IMPLICIT\")]", "", nullptr},
      {"#[asn1(tag_mode = \"IMPLICIT\")]", "#[asn1(type = \"UTF8String\", constructed = \"true\")]", nullptr},
  };
  for (const auto& [type_attrs, attrs, placed_on] : cases) {
    // parsed_field gives back no item, so a second one is made to turn the error's span into text.
    // It has to be built from the same two strings, or the span would cover other text. The
    // attributes themselves parse; the error first comes from tag, where the mode and the missing
    // tag meet.
    const Item item(type_attrs, attrs);
    auto tag = parsed_field(type_attrs, attrs).tag(kValueType.tokens());
    if (placed_on == nullptr) {
      EXPECT_TRUE(tag.ok()) << type_attrs << attrs << ": " << tag.error().message;
      continue;
    }
    ASSERT_FALSE(tag.ok()) << type_attrs << attrs;
    EXPECT_EQ(tag.error().message,
              "an IMPLICIT tag_mode needs a tag on this member to apply to: `context_specific`, `application`, "
              "`private` or `universal`");
    // The span covers the entry with its value, unlike that of a bad value, which is placed on the
    // name alone.
    EXPECT_EQ(item.text_of(tag.error().span), placed_on);
  }
}

// One field and the Rust code it must give. expected goes through tokens_of before the comparison,
// so its spacing is free and long calls can be laid out for reading.
struct CodecCase {
  const char* type_attrs;
  const char* attrs;
  const char* expected;
};

// A default wraps the read in read_default. The closure returns the inner result without a ? of
// its own, and the ? after the outer call passes errors on. The maker is handed over as the path f
// and not as the call f(), so the reader decides whether to run it. Where type is given as well,
// the expected code decodes the runtime type and has no default in it.
TEST(FieldCodecTest, Decoder) {
  // Without a tag, optional, extensible and constructed leave the plain decode call as it is. With
  // a tag, the _value call is for a field that must be present and the _field call for one that
  // may be absent. extensible on an explicit tag also uses the _field call, but turns an empty
  // result into value_error. The implicit _value call takes the constructed form as a third
  // argument: false for IA5String, and FixedForm of the value type where no type is given.
  const CodecCase cases[] = {
      {"", "", "reader.decode()?"},
      {"", "#[asn1(optional = \"true\", extensible = \"true\", constructed = \"true\", tag_mode = \"IMPLICIT\")]",
       "reader.decode()?"},
      {"", "#[asn1(type = \"UTF8String\")]", "reader.decode::<::quarn::asn1::Utf8StringRef>()?"},
      {"", "#[asn1(type = \"UTF8String\", optional = \"true\")]", "reader.decode::<::quarn::asn1::Utf8StringRef>()?"},
      {"", "#[asn1(default = \"f\")]", "reader.read_default(|reader| reader.decode(), f)?"},
      {"", "#[asn1(default = \"Default::default\", optional = \"true\")]",
       "reader.read_default(|reader| reader.decode(), Default::default)?"},
      {"", "#[asn1(default = \"f\", type = \"BIT STRING\")]", "reader.decode::<::quarn::asn1::BitStringRef>()?"},
      {"", "#[asn1(context_specific = \"0\")]",
       "::quarn::asn1::ContextSpecific::<>::decode_explicit_value(reader, ::quarn::TagNumber::N0)?"},
      {"", "#[asn1(context_specific = \"1\", optional = \"true\")]",
       "::quarn::asn1::ContextSpecific::<>::decode_explicit_field(reader, ::quarn::TagNumber::N1)?"},
      {"", "#[asn1(context_specific = \"1\", extensible = \"true\")]",
       "::quarn::asn1::ContextSpecific::<>::decode_explicit_field(reader, ::quarn::TagNumber::N1)?.ok_or_else(|| {"
       "  ::quarn::Tag::ContextSpecific { number: ::quarn::TagNumber::N1, constructed: true }.value_error()"
       "})?"},
      {"", "#[asn1(context_specific = \"2\", tag_mode = \"IMPLICIT\")]",
       "::quarn::asn1::ContextSpecific::<>::decode_implicit_value(reader, ::quarn::TagNumber::N2, <Inner<'a> as "
       "::quarn::FixedForm>::CONSTRUCTED)?"},
      {"#[asn1(tag_mode = \"IMPLICIT\")]", "#[asn1(context_specific = \"2\", extensible = \"true\")]",
       "::quarn::asn1::ContextSpecific::<>::decode_implicit_value(reader, ::quarn::TagNumber::N2, <Inner<'a> as "
       "::quarn::FixedForm>::CONSTRUCTED)?"},
      {"#[asn1(tag_mode = \"IMPLICIT\")]", "#[asn1(context_specific = \"2\", optional = \"true\")]",
       "::quarn::asn1::ContextSpecific::<>::decode_implicit_field(reader, ::quarn::TagNumber::N2)?"},
      {"", "#[asn1(context_specific = \"3\", default = \"f\")]",
       "reader.read_default(|reader| "
       "::quarn::asn1::ContextSpecific::<>::decode_explicit_field(reader, ::quarn::TagNumber::N3), f)?"},
      {"", "#[asn1(context_specific = \"3\", default = \"a::f\", optional = \"true\", tag_mode = \"implicit\")]",
       "reader.read_default(|reader| "
       "::quarn::asn1::ContextSpecific::<>::decode_implicit_field(reader, ::quarn::TagNumber::N3), a::f)?"},
      {"", "#[asn1(context_specific = \"4\", type = \"OCTET STRING\")]",
       "::quarn::asn1::ContextSpecific::<::quarn::asn1::OctetStringRef>::decode_explicit_value(reader, "
       "::quarn::TagNumber::N4)?"},
      {"", "#[asn1(context_specific = \"4\", type = \"UTCTime\", optional = \"true\")]",
       "::quarn::asn1::ContextSpecific::<::quarn::asn1::UtcTime>::decode_explicit_field(reader, "
       "::quarn::TagNumber::N4)?"},
      {"", "#[asn1(context_specific = \"5\", constructed = \"false\")]",
       "::quarn::asn1::ContextSpecific::<>::decode_explicit_value(reader, ::quarn::TagNumber::N5)?"},
      {"", "#[asn1(context_specific = \"6\", tag_mode = \"IMPLICIT\", type = \"IA5String\", constructed = \"true\")]",
       "::quarn::asn1::ContextSpecific::<::quarn::asn1::Ia5StringRef>::decode_implicit_value(reader, "
       "::quarn::TagNumber::N6, false)?"},
      {"", "#[asn1(application = \"1\")]",
       "::quarn::asn1::Application::<>::decode_explicit_value(reader, ::quarn::TagNumber::N1)?"},
      {"", "#[asn1(private = \"100\", tag_mode = \"IMPLICIT\", type = \"IA5String\")]",
       "::quarn::asn1::Private::<::quarn::asn1::Ia5StringRef>::decode_implicit_value(reader, ::quarn::TagNumber(100), "
       "false)?"},
      {"", "#[asn1(application = \"31\", optional = \"true\")]",
       "::quarn::asn1::Application::<>::decode_explicit_field(reader, ::quarn::TagNumber(31))?"},
  };
  for (const CodecCase& c : cases) {
    // The second argument is the type that the tag holds. It is empty here, so the expected calls
    // show an empty ::<> unless type fills the brackets.
    EXPECT_EQ(to_string(parsed_field(c.type_attrs, c.attrs).decoder(kValueType.tokens(), TokenStream())),
              tokens_of(c.expected))
        << c.type_attrs << c.attrs;
  }
}

// A tag's read names the type it holds where it is given; a `type` names its runtime type instead.
TEST(FieldCodecTest, DecoderNamesTheTypeThatTheTagHolds) {
  // Held goes between the angle brackets that are empty in the test above. It gives way to the
  // runtime type in the OCTET STRING row, and a read without a tag doesn't mention it.
  const Source held("Held");
  const CodecCase cases[] = {
      {"", "#[asn1(context_specific = \"1\", optional = \"true\")]",
       "::quarn::asn1::ContextSpecific::<Held>::decode_explicit_field(reader, ::quarn::TagNumber::N1)?"},
      {"", "#[asn1(context_specific = \"0\")]",
       "::quarn::asn1::ContextSpecific::<Held>::decode_explicit_value(reader, ::quarn::TagNumber::N0)?"},
      {"", "#[asn1(context_specific = \"4\", type = \"OCTET STRING\")]",
       "::quarn::asn1::ContextSpecific::<::quarn::asn1::OctetStringRef>::decode_explicit_value(reader, "
       "::quarn::TagNumber::N4)?"},
      {"", "", "reader.decode()?"},
  };
  for (const CodecCase& c : cases) {
    EXPECT_EQ(to_string(parsed_field(c.type_attrs, c.attrs).decoder(kValueType.tokens(), held.tokens())),
              tokens_of(c.expected))
        << c.attrs;
  }
}

TEST(FieldCodecTest, ValueEncode) {
  // type first converts the binding to its runtime type, through new for UTF8String and through
  // TryFrom for GeneralizedTime and BIT STRING. A tag then puts the value into the Ref struct of
  // its class, with the number and the mode. In that struct a converted value is written with &
  // because it is a temporary, while the bare binding is passed as it is. optional, default,
  // extensible and constructed leave the plain call unchanged.
  const CodecCase cases[] = {
      {"", "", "variant.encode_value(encoder)"},
      {"", "#[asn1(optional = \"true\", default = \"f\", extensible = \"true\", constructed = \"true\")]",
       "variant.encode_value(encoder)"},
      {"", "#[asn1(type = \"UTF8String\")]", "::quarn::asn1::Utf8StringRef::new(variant)?.encode_value(encoder)"},
      {"", "#[asn1(type = \"GeneralizedTime\")]",
       "<::quarn::asn1::GeneralizedTime as ::core::convert::TryFrom<_>>::try_from(variant)?.encode_value(encoder)"},
      {"", "#[asn1(context_specific = \"0\", tag_mode = \"IMPLICIT\")]",
       "::quarn::asn1::ContextSpecificRef {"
       "  tag_number: ::quarn::TagNumber::N0, tag_mode: ::quarn::TagMode::Implicit, value: variant,"
       "}.encode_value(encoder)"},
      {"#[asn1(tag_mode = \"IMPLICIT\")]", "#[asn1(context_specific = \"9\")]",
       "::quarn::asn1::ContextSpecificRef {"
       "  tag_number: ::quarn::TagNumber::N9, tag_mode: ::quarn::TagMode::Implicit, value: variant,"
       "}.encode_value(encoder)"},
      {"", "#[asn1(context_specific = \"30\", type = \"UTF8String\")]",
       "::quarn::asn1::ContextSpecificRef {"
       "  tag_number: ::quarn::TagNumber::N30, tag_mode: ::quarn::TagMode::Explicit,"
       "  value: &::quarn::asn1::Utf8StringRef::new(variant)?,"
       "}.encode_value(encoder)"},
      {"#[asn1(tag_mode = \"IMPLICIT\")]", "#[asn1(context_specific = \"0\", type = \"BIT STRING\")]",
       "::quarn::asn1::ContextSpecificRef {"
       "  tag_number: ::quarn::TagNumber::N0, tag_mode: ::quarn::TagMode::Implicit,"
       "  value: &<::quarn::asn1::BitStringRef as ::core::convert::TryFrom<_>>::try_from(variant)?,"
       "}.encode_value(encoder)"},
      {"", "#[asn1(application = \"10\")]",
       "::quarn::asn1::ApplicationRef {"
       "  tag_number: ::quarn::TagNumber::N10, tag_mode: ::quarn::TagMode::Explicit, value: variant,"
       "}.encode_value(encoder)"},
      {"#[asn1(tag_mode = \"IMPLICIT\")]", "#[asn1(private = \"65536\")]",
       "::quarn::asn1::PrivateRef {"
       "  tag_number: ::quarn::TagNumber(65536), tag_mode: ::quarn::TagMode::Implicit, value: variant,"
       "}.encode_value(encoder)"},
  };
  // The name is the test's own choice: value_encode splices in the tokens it is given, and the
  // expected code repeats variant in those places.
  const TokenStream binding{make_ident("variant")};
  for (const CodecCase& c : cases) {
    EXPECT_EQ(to_string(parsed_field(c.type_attrs, c.attrs).value_encode(binding)), tokens_of(c.expected))
        << c.type_attrs << c.attrs;
  }
}

TEST(FieldCodecTest, ValueEncodeSplicesTheBindingUnchanged) {
  // A binding of several tokens goes in with no parentheses or & around it. The caller must
  // therefore pass an expression that a method call can follow directly, as in
  // self.inner.0.encode_value(encoder); an operator expression would bind differently.
  const Source binding("self.inner.0");
  EXPECT_EQ(to_string(parsed_field("", "#[asn1(type = \"IA5String\")]").value_encode(binding.tokens())),
            tokens_of("::quarn::asn1::Ia5StringRef::new(self.inner.0)?.encode_value(encoder)"));
  EXPECT_EQ(to_string(parsed_field("", "").value_encode(binding.tokens())),
            tokens_of("self.inner.0.encode_value(encoder)"));
}

}  // namespace
}  // namespace qd::test
