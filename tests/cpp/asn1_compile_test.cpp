#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "asn1/compile.h"
#include "asn1/parser.h"
#include "asn1/rust_names.h"

namespace qd::asn1 {
namespace {

void put_string(std::string_view text, std::string& out) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((text.size() >> (8 * i)) & 0xff);
  out += text;
}

std::uint32_t get_u32(std::string_view bytes, std::size_t& at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i)
    value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  at += 4;
  return value;
}

std::string get_string(std::string_view bytes, std::size_t& at) {
  const std::uint32_t len = get_u32(bytes, at);
  std::string text(bytes.substr(at, len));
  at += len;
  return text;
}

// What the tool answers for modules, in one string: each Rust module's text, or each error as
// `FILE:LINE:COL: message [placed text]`.
std::string compiled(const std::vector<std::string>& modules, const std::vector<std::string>& roots = {},
                     const std::vector<std::string>& settings = {}) {
  std::string request;
  for (std::size_t i = 0; i < modules.size(); ++i) {
    request += 'M';
    put_string("m" + std::to_string(i) + ".asn", request);
    put_string(modules[i], request);
  }
  for (const std::string& root : roots) {
    request += 'T';
    put_string(root, request);
  }
  for (const std::string& setting : settings) {
    request += 'S';
    put_string(setting, request);
  }
  const std::string answer = compile_request(request);
  std::string out;
  std::size_t at = 0;
  while (at < answer.size()) {
    const char kind = answer[at++];
    if (kind == 'O') {
      get_string(answer, at);
      out += get_string(answer, at);
      continue;
    }
    const std::uint32_t file = get_u32(answer, at);
    const std::uint32_t begin = get_u32(answer, at);
    const std::uint32_t end = get_u32(answer, at);
    const std::string message = get_string(answer, at);
    if (file == kNoFile) {
      out += message + "\n";
      continue;
    }
    const std::string& text = modules[file];
    const std::size_t line_start = text.rfind('\n', begin == 0 ? 0 : begin - 1);
    const std::size_t line = static_cast<std::size_t>(std::count(text.begin(), text.begin() + begin, '\n')) + 1;
    const std::size_t column = begin - (line_start == std::string::npos || begin == 0 ? 0 : line_start + 1) + 1;
    out += "m" + std::to_string(file) + ".asn:" + std::to_string(line) + ":" + std::to_string(column) + ": " + message +
           " [" + text.substr(begin, end - begin) + "]\n";
  }
  return out;
}

std::string module(std::string_view body, std::string_view header = "DEFINITIONS ::=") {
  return "M " + std::string(header) + "\nBEGIN\n" + std::string(body) + "\nEND\n";
}

struct ErrorCase {
  const char* body;
  const char* message;
};

// Each error with its exact text and the source it is placed on; line 3 is the body's first.
TEST(Asn1CompileTest, ErrorsAreMessagesPlacedOnTheirSource) {
  const ErrorCase cases[] = {
      {"A ::= INTEGER $", "m0.asn:3:15: unexpected character `$` [$]"},
      {"A ::= /* open", "m0.asn:3:7: unterminated comment [/*]"},
      {"a OCTET STRING ::= 'AB'X", "m0.asn:3:20: a quoted string needs `B` (bits) or `H` (hex) after it ['AB']"},
      {"A ::= SEQUENCE { a INTEGER,, }", "m0.asn:3:28: expected a component name, found `,` [,]"},
      {"A ::= SEQUENCE { a INTEGER", "m0.asn:4:1: expected `}`, found `END` [END]"},
      {"A ::= [0 INTEGER", "m0.asn:3:10: expected `]`, found `INTEGER` [INTEGER]"},
      {"A ::= SEQUENCE { INTEGER }", "m0.asn:3:18: expected a component name, found `INTEGER` [INTEGER]"},
      {"A ::= SEQUENCE { M.T }", "m0.asn:3:18: expected a component name, found `M` [M]"},
      {"A MACRO ::= BEGIN TYPE NOTATION ::= \"X\"",
       "m0.asn:5:1: expected an assignment or `END`, found the end of the file []"},
      {"M-ID MACRO ::= BEGIN END\nx M-ID STATUS { a }", "m0.asn:6:1: expected `::=`, found the end of the file []"},
      {"A ::= B", "m0.asn:3:7: `B` is not defined in module `M` nor imported [B]"},
      {"A ::= [APPLICATION 1] SEQUENCE OF NULL\nB ::= SEQUENCE OF A",
       "m0.asn:4:19: a tagged type is supported only as the type of a component yet [A]"},
      {"A ::= SEQUENCE { a [0] B }\nB ::= [1] NULL",
       "m0.asn:3:20: a tag over a tagged type is not supported yet [[0]]"},
      {"A ::= SET { a C }\nC ::= CHOICE { b NULL, ... }",
       "m0.asn:3:15: an untagged extensible CHOICE in a SET takes every tag, so it has no place in the SET's order "
       "[C]"},
      {"A ::= SET { a [0] INTEGER, b ANY }",
       "m0.asn:3:30: an untagged open type in a SET has no tag to order it by [ANY]"},
      {"A ::= SEQUENCE { a REAL }", "m0.asn:3:20: `REAL` is not supported yet [REAL]"},
      {"A ::= SEQUENCE { a GraphicString }", "m0.asn:3:20: `GraphicString` has no runtime type yet [GraphicString]"},
      {"A ::= SEQUENCE { a [1] IMPLICIT CHOICE { b NULL } }",
       "m0.asn:3:20: a CHOICE or an open type cannot be tagged IMPLICIT [[1] IMPLICIT]"},
      {"A ::= SEQUENCE { COMPONENTS OF B }\nB ::= CHOICE { b NULL }",
       "m0.asn:3:32: COMPONENTS OF needs an untagged SEQUENCE type [B]"},
      {"a{T} INTEGER ::= 1", "m0.asn:3:1: parameterised values are not supported yet [a]"},
      {"C ::= CLASS { &id OBJECT IDENTIFIER }\nA ::= SEQUENCE { a C.&code }",
       "m0.asn:4:20: `&code` is not a field of class `C` [C.&code]"},
      {"A ::= SEQUENCE { a B.&Type }\nB ::= NULL", "m0.asn:3:20: `B` is not an information object class [B.&Type]"},
      {"C ::= CLASS { &id OBJECT IDENTIFIER", "m0.asn:5:1: expected `}`, found the end of the file []"},
      {"C ::= CLASS { &id INTEGER }\nA ::= SEQUENCE { a C.&id.&Type }",
       "m0.asn:4:20: `&id` is not an object field of class `C` [C.&id.&Type]"},
      {"C ::= CLASS { &rule R }\nR ::= CLASS { &Syntax }\nA ::= SEQUENCE { a C.&rule.&id }",
       "m0.asn:5:20: `&id` is not a field of class `R` [C.&rule.&id]"},
      {"A ::= SEQUENCE { v V DEFAULT v9 }\nV ::= INTEGER { v1(0) }",
       "m0.asn:3:30: the DEFAULT value is none of the type's named numbers [v9]"},
      {"A ::= ENUMERATED { a(-1) }", "m0.asn:3:20: negative named numbers are not supported yet [a]"},
      {"A ::= SEQUENCE { a S DEFAULT { x 1 } }\nS ::= SEQUENCE { y INTEGER }",
       "m0.asn:3:32: the type has no component `x` [x]"},
      {"A ::= SEQUENCE { a S DEFAULT {} }\nS ::= SEQUENCE { y INTEGER }",
       "m0.asn:3:30: the value leaves out the component `y` [{}]"},
      {"A ::= SEQUENCE { a F DEFAULT { z } }\nF ::= BIT STRING { y(0) }",
       "m0.asn:3:32: `z` is none of the type's named bits [z]"},
      {"A ::= SEQUENCE { s S DEFAULT { p UTF8String : \"x\" } }\nS ::= SEQUENCE { p ANY }",
       "m0.asn:3:47: values of this type are not supported yet [\"x\"]"},
      {"v S ::= { p S : { p NULL : NULL } }\nS ::= SEQUENCE { p [0] ANY }",
       "m0.asn:3:13: an open type's value of this type is not supported yet [S : { p NULL : NULL }]"},
      {"v S ::= { p NULL : NULL, p NULL : NULL }\nS ::= SEQUENCE { p ANY }",
       "m0.asn:3:9: the value gives a component twice [{ p NULL : NULL, p NULL : NULL }]"},
      {"a OBJECT IDENTIFIER ::= { b 1 }\nb OBJECT IDENTIFIER ::= { a 2 }",
       "m0.asn:3:25: the value is defined through itself or through more than 64 references [{ b 1 }]\n"
       "m0.asn:4:25: the value is defined through itself or through more than 64 references [{ a 2 }]"},
      {"A ::= INTEGER\nA ::= NULL", "m0.asn:4:1: `A` is defined twice in module `M` [A]"},
  };
  for (const ErrorCase& c : cases) {
    EXPECT_EQ(compiled({module(c.body)}), std::string(c.message) + "\n") << c.body;
  }
}

TEST(Asn1CompileTest, CommentsOfBothKindsAndTheirEnds) {
  const std::string text = module(
      "A ::= -- to the end of the line\n"
      "  BOOLEAN -- closed -- \n"
      "/* nested /* block */ comment */ B ::= NULL");
  EXPECT_EQ(compiled({text}),
            "//! The ASN.1 module `M`, written by quarn-asn1.\n\n"
            "#![allow(\n    clippy::enum_variant_names,\n    clippy::large_enum_variant,\n"
            "    clippy::struct_excessive_bools,\n    clippy::struct_field_names\n)]\n\n"
            "use quarn::asn1::Null;\n\n"
            "/// `A`\npub type A = bool;\n\n/// `B`\npub type B = Null;\n");
}

TEST(Asn1CompileTest, ReferenceChainsLongerThanTheLimitAreAnError) {
  std::string chain;
  for (int i = 0; i < 300; ++i) {
    chain += "A" + std::to_string(i) + " ::= SEQUENCE { a A" + std::to_string(i + 1) + " }\n";
  }
  chain += "A300 ::= NULL";
  const std::string out = compiled({module(chain)});
  // Placed on the reference where the walk from the first type gives up.
  EXPECT_EQ(out.substr(0, out.find('\n')),
            "m0.asn:260:23: types that refer to each other deeper than 256 levels are not supported [A258]");
}

TEST(Asn1CompileTest, NestingDeeperThanTheLimitIsAnError) {
  std::string deep = "A ::= ";
  for (int i = 0; i < 100; ++i) deep += "SEQUENCE OF ";
  deep += "NULL";
  EXPECT_EQ(compiled({module(deep)}),
            "m0.asn:3:" + std::to_string(7 + 12 * kMaxTypeDepth) + ": types nested deeper than 48 levels [SEQUENCE]\n");
}

// Only the struct's body: what the tag defaults and AUTOMATIC numbering give each field.
std::string struct_body(const std::string& text) {
  const std::size_t begin = text.find("pub struct");
  return begin == std::string::npos ? text : text.substr(begin);
}

struct TaggingCase {
  const char* header;
  const char* body;
  const char* expected;
};

TEST(Asn1CompileTest, TagsFollowTheModuleDefaultExceptOverChoices) {
  const TaggingCase cases[] = {
      {"DEFINITIONS ::=", "S ::= SEQUENCE { a [0] INTEGER (0..7), b [1] IMPLICIT BOOLEAN }",
       "pub struct S {\n    /// `a` with the constraint `(0..7)`\n    #[asn1(context_specific = \"0\")]\n    pub a: "
       "u8,\n"
       "    /// `b`\n    #[asn1(context_specific = \"1\", tag_mode = \"IMPLICIT\")]\n    pub b: bool,\n}\n"},
      {"DEFINITIONS IMPLICIT TAGS ::=",
       "S ::= SEQUENCE { a [0] BOOLEAN OPTIONAL, c [APPLICATION 2] C }\nC ::= CHOICE { x NULL }",
       "pub struct S {\n    /// `a`\n    #[asn1(context_specific = \"0\", tag_mode = \"IMPLICIT\", optional = "
       "\"true\")]\n"
       "    pub a: Option<bool>,\n    /// `c`\n    #[asn1(application = \"2\")]\n    pub c: C,\n}\n\n"
       "/// `C`\n#[derive(Choice, Clone, Debug, PartialEq, Eq)]\npub enum C {\n    /// `x`\n    X(Null),\n}\n"},
      {"DEFINITIONS AUTOMATIC TAGS ::=", "S ::= SEQUENCE { a BOOLEAN, b ANY, ... }",
       "pub struct S<'a> {\n    /// `a`\n    #[asn1(context_specific = \"0\", tag_mode = \"IMPLICIT\")]\n    pub a: "
       "bool,\n"
       "    /// `b`\n    #[asn1(context_specific = \"1\")]\n    pub b: Any<'a>,\n"
       "    /// The components after the extension marker that the module does not list.\n"
       "    #[asn1(other = \"true\")]\n    pub extensions: Vec<Any<'a>>,\n}\n"},
      {"DEFINITIONS AUTOMATIC TAGS ::=", "S ::= SEQUENCE { a BOOLEAN, b [5] NULL }",
       "pub struct S {\n    /// `a`\n    pub a: bool,\n    /// `b`\n    #[asn1(context_specific = \"5\", tag_mode = "
       "\"IMPLICIT\")]\n"
       "    pub b: Null,\n}\n"},
      {"DEFINITIONS ::=",
       "S ::= [APPLICATION 3] IMPLICIT SEQUENCE { a [0] EXPLICIT BOOLEAN DEFAULT TRUE, ..., b NULL }",
       "pub struct S<'a> {\n    /// `a`\n    #[asn1(context_specific = \"0\", tag_mode = \"EXPLICIT\", default = "
       "\"default_s_a\")]\n"
       "    pub a: bool,\n    /// `b`\n    pub b: Option<Null>,\n"
       "    /// The components after the extension marker that the module does not list.\n"
       "    #[asn1(other = \"true\")]\n    pub extensions: Vec<Any<'a>>,\n}\n\nfn default_s_a() -> bool {\n    "
       "true\n}\n"},
  };
  for (const TaggingCase& c : cases) {
    EXPECT_EQ(struct_body(compiled({module(c.body, c.header)})), c.expected) << c.body;
  }
}

TEST(Asn1CompileTest, ImportsNameTypesOfTheOtherModulesAndValuesResolveAcrossThem) {
  const std::string base = module("T ::= SEQUENCE { s OCTET STRING }\nid-base OBJECT IDENTIFIER ::= { iso(1) 2 }");
  const std::string user =
      "U DEFINITIONS ::= BEGIN\nIMPORTS T, id-base FROM M;\n"
      "id-user OBJECT IDENTIFIER ::= { id-base 3 }\nL ::= SEQUENCE OF T\nEND\n";
  const std::string out = compiled({base, user});
  EXPECT_NE(out.find("use super::m::T;\nuse quarn::asn1::ObjectIdentifier;\n\n/// `id-user`\n"
                     "pub const ID_USER: ObjectIdentifier = "
                     "ObjectIdentifier::new(\"1.2.3\");\n\n"
                     "/// `L`\npub type L<'a> = Vec<T<'a>>;\n"),
            std::string::npos)
      << out;
  // The runtime's big integer belongs to the module that defines the alias, not to its users.
  const std::string serial = module("Serial ::= INTEGER");
  const std::string holder = "U DEFINITIONS ::= BEGIN\nIMPORTS Serial FROM M;\nH ::= SEQUENCE { s Serial }\nEND\n";
  EXPECT_NE(compiled({serial, holder}).find("use super::m::Serial;\nuse quarn_derive::Sequence;\n\n"),
            std::string::npos)
      << compiled({serial, holder});
  EXPECT_EQ(compiled({user}), "m0.asn:2:25: module `M` is not among the given modules [M]\n");
  EXPECT_EQ(compiled({base, "U DEFINITIONS ::= BEGIN\nIMPORTS X FROM M;\nEND\n"}),
            "m1.asn:2:9: `X` is not defined in module `M` [X]\n");
}

// A module passes on what it imports: the Rust item is the defining module's, and a symbol that no
// module on the way defines is an error on the import that names it.
TEST(Asn1CompileTest, ImportsReachThroughModulesThatImportThemToo) {
  const std::string base = module("T ::= SEQUENCE { s OCTET STRING }\nid-base OBJECT IDENTIFIER ::= { iso(1) 2 }");
  const std::string middle = "V DEFINITIONS ::= BEGIN\nIMPORTS T, id-base FROM M;\nEND\n";
  const std::string user =
      "U DEFINITIONS ::= BEGIN\nIMPORTS T, id-base FROM V;\n"
      "id-user OBJECT IDENTIFIER ::= { id-base 3 }\nL ::= SEQUENCE OF T\nEND\n";
  const std::string out = compiled({base, middle, user});
  EXPECT_NE(out.find("use super::m::T;\nuse quarn::asn1::ObjectIdentifier;\n\n/// `id-user`\n"
                     "pub const ID_USER: ObjectIdentifier = ObjectIdentifier::new(\"1.2.3\");\n"),
            std::string::npos)
      << out;
  const std::string passing_on_nothing = "V DEFINITIONS ::= BEGIN\nIMPORTS X FROM W;\nEND\n";
  const std::string defining_nothing = "W DEFINITIONS ::= BEGIN\nIMPORTS X FROM V;\nEND\n";
  const std::string asking = "U DEFINITIONS ::= BEGIN\nIMPORTS X FROM V;\nEND\n";
  EXPECT_EQ(compiled({passing_on_nothing, defining_nothing}),
            "m0.asn:2:9: `X` is imported from module to module in a cycle and defined in none [X]\n");
  EXPECT_EQ(compiled({base, "V DEFINITIONS ::= BEGIN\nIMPORTS T FROM M;\nEND\n", asking}),
            "m2.asn:2:9: `X` is not defined in module `V` [X]\n");
  EXPECT_EQ(compiled({base, "V DEFINITIONS ::= BEGIN\nIMPORTS X FROM M;\nEND\n", asking}),
            "m1.asn:2:9: `X` is not defined in module `M` [X]\n");
  EXPECT_EQ(compiled({asking, "V DEFINITIONS ::= BEGIN\nIMPORTS X FROM W;\nEND\n", "W DEFINITIONS ::= BEGIN\nEND\n"}),
            "m0.asn:2:9: `X` is imported from module `V`, which takes it from `W`, where it is not defined [X]\n");
}

TEST(Asn1CompileTest, RootsLimitTheTypesToWhatTheyUse) {
  const std::string text = module("A ::= SEQUENCE { b B }\nB ::= BOOLEAN\nC ::= SET { x NULL }");
  const std::string out = compiled({text}, {"A"});
  EXPECT_NE(out.find("pub type B = bool;"), std::string::npos) << out;
  EXPECT_EQ(out.find("pub struct C"), std::string::npos) << out;
  EXPECT_EQ(compiled({text}, {"Z"}), "no type `Z` in the given modules\n");
}

// An excerpt that only lends its class to another module gives no Rust module of its own.
TEST(Asn1CompileTest, AModuleOfClassesAloneIsNotWritten) {
  const std::string classes = module("ALGORITHM ::= CLASS { &id OBJECT IDENTIFIER UNIQUE }");
  const std::string user =
      "U DEFINITIONS ::= BEGIN\nIMPORTS ALGORITHM FROM M;\nA ::= SEQUENCE { id ALGORITHM.&id }\nEND\n";
  EXPECT_EQ(compiled({classes, user}),
            "//! The ASN.1 module `U`, written by quarn-asn1.\n\n"
            "#![allow(\n    clippy::enum_variant_names,\n    clippy::large_enum_variant,\n"
            "    clippy::struct_excessive_bools,\n    clippy::struct_field_names\n)]\n\n"
            "use quarn::asn1::ObjectIdentifier;\nuse quarn_derive::Sequence;\n\n"
            "/// `A`\n#[derive(Sequence, Clone, Debug, PartialEq, Eq)]\npub struct A {\n    /// `id`\n"
            "    pub id: ObjectIdentifier,\n}\n");
  EXPECT_EQ(compiled({classes}), "m0.asn:1:1: nothing to write: the modules given define no type and no value [M]\n");
}

// Owned, a structure of octet strings no longer borrows, and neither does what holds it.
TEST(Asn1CompileTest, OwnedOctetStringsTakeNoLifetime) {
  const std::string text = module("A ::= SEQUENCE { b B, c [0] OCTET STRING }\nB ::= SEQUENCE OF OCTET STRING");
  const std::string out = compiled({text}, {}, {"owned-octet-strings"});
  EXPECT_NE(out.find("use quarn::asn1::OctetString;\n"), std::string::npos) << out;
  EXPECT_NE(out.find("pub struct A {\n    /// `b`\n    pub b: B,\n"), std::string::npos) << out;
  EXPECT_NE(out.find("pub type B = Vec<OctetString>;"), std::string::npos) << out;
  EXPECT_NE(compiled({text}).find("pub type B<'a> = Vec<OctetStringRef<'a>>;"), std::string::npos);
  EXPECT_EQ(compiled({text}, {}, {"owned-bit-strings"}), "malformed request\n");
}

// Owned, an open type is an `OwnedAny`, whether `ANY`, a parameter or a type field that the module
// leaves open, and the DEFAULTs of open types and octet strings are values of the owned types.
TEST(Asn1CompileTest, OwnedOctetStringsMakeOpenTypesOwnedToo) {
  const std::string text = module(
      "A ::= SEQUENCE { alg Alg DEFAULT { id { 1 2 }, parameters NULL : NULL }, octets OCTET STRING DEFAULT 'A0'H,\n"
      "  wrapped Wrapped{INTEGER} }\n"
      "Alg ::= SEQUENCE { id OBJECT IDENTIFIER, parameters ANY DEFINED BY id OPTIONAL }\n"
      "Wrapped{T} ::= SEQUENCE { inner T }");
  const std::string out = compiled({text}, {}, {"owned-octet-strings"});
  for (const char* expected : {
           "use quarn::asn1::{ObjectIdentifier, OctetString, OwnedAny};\n",
           "pub struct A {\n",
           "fn default_a_alg() -> Alg {\n    let value = OwnedAny::new(quarn::Tag::Null, b\"\");\n",
           "fn default_a_octets() -> OctetString {\n"
           "    OctetString::new(b\"\\xa0\").expect(\"the value is a valid OCTET STRING\")\n}\n",
           "    pub parameters: Option<OwnedAny>,\n",
           "pub struct Wrapped {\n    /// `inner`\n    pub inner: OwnedAny,\n}\n",
       }) {
    EXPECT_NE(out.find(expected), std::string::npos) << expected << "\nin\n" << out;
  }
  EXPECT_EQ(out.find("<'a>"), std::string::npos) << out;
}

// Owned, what an extensible type keeps of later versions is owned as its open types are, so that
// it takes no lifetime either.
TEST(Asn1CompileTest, OwnedOctetStringsKeepUnlistedMembersOwned) {
  const std::string text = module(
      "S ::= SEQUENCE { a INTEGER (0..9), ... }\nT ::= SET { b [0] BOOLEAN, ... }\n"
      "C ::= CHOICE { a BOOLEAN, ... }");
  const std::string out = compiled({text}, {}, {"owned-octet-strings"});
  for (const char* expected : {
           "use quarn::asn1::OwnedAny;\n",
           "pub struct S {\n",
           "    #[asn1(other = \"true\")]\n    pub extensions: Vec<OwnedAny>,\n}\n",
           "pub struct T {\n",
           "pub enum C {\n",
           "    #[asn1(other = \"true\")]\n    Other(OwnedAny),\n}\n",
       }) {
    EXPECT_NE(out.find(expected), std::string::npos) << expected << "\nin\n" << out;
  }
  EXPECT_EQ(out.find("<'a>"), std::string::npos) << out;
  EXPECT_EQ(out.find("Any<'a>"), std::string::npos) << out;
  const std::string borrowed = compiled({text});
  EXPECT_NE(borrowed.find("    Other(Any<'a>),\n"), std::string::npos) << borrowed;
  EXPECT_NE(borrowed.find("    pub extensions: Vec<Any<'a>>,\n"), std::string::npos) << borrowed;
}

TEST(Asn1CompileTest, NamesFollowRustConventions) {
  EXPECT_EQ(camel_case("TBSCertificate"), "TbsCertificate");
  EXPECT_EQ(camel_case("X520dnQualifier"), "X520dnQualifier");
  EXPECT_EQ(camel_case("e163-4-address"), "E1634Address");
  EXPECT_EQ(snake_case("subjectUniqueID"), "subject_unique_id");
  EXPECT_EQ(snake_case("type"), "type_");
  EXPECT_EQ(screaming_case("id-at-commonName"), "ID_AT_COMMON_NAME");
  EXPECT_EQ(snake_case("PKIX1Explicit88"), "pkix1_explicit88");
  EXPECT_EQ(snake_case("ELDAPv3"), "eldapv3");
  EXPECT_EQ(camel_case("IPAddress"), "IpAddress");
}

// Of two names written alike in Rust the first keeps the name and the later one is numbered, in
// every scope; a reference or a DEFAULT before the renamed item's assignment takes the new name.
TEST(Asn1CompileTest, NamesWrittenAlikeAreNumberedInTheirOrder) {
  const std::string out =
      compiled({module("id-dsa-with-sha1 OBJECT IDENTIFIER ::= { 1 2 }\nid-dsaWithSHA1 OBJECT IDENTIFIER ::= { 1 3 }\n"
                       "S ::= SEQUENCE { a-b Type-a, aB TypeA, e E DEFAULT aB }\nType-a ::= BOOLEAN\n"
                       "TypeA ::= CHOICE { x-y NULL, xY BOOLEAN }\nE ::= ENUMERATED { a-b, aB }")});
  for (const char* expected : {
           "/// `id-dsaWithSHA1` (renamed: `id-dsa-with-sha1` is `ID_DSA_WITH_SHA1`)\n"
           "pub const ID_DSA_WITH_SHA1_2: ObjectIdentifier",
           "    /// `a-b`\n    pub a_b: TypeA,\n    /// `aB` (renamed: `a-b` is `a_b`)\n    pub a_b_2: TypeA2,\n",
           "fn default_s_e() -> E {\n    E::AB2\n}",
           "/// `TypeA` (renamed: `Type-a` is `TypeA`)\n#[derive(Choice, Clone, Debug, PartialEq, Eq)]\npub enum "
           "TypeA2 {",
           "    /// `xY` (renamed: `x-y` is `XY`)\n    XY2(bool),\n",
           "    /// `aB` (renamed: `a-b` is `AB`)\n    AB2 = 1,\n",
       }) {
    EXPECT_NE(out.find(expected), std::string::npos) << expected << "\nin\n" << out;
  }
}

// A DEFAULT of a SEQUENCE type, of named bits or of octets is the body of the default's function;
// an open type's value is encoded here, in DER, and a value assignment of such a type is a
// function of its own.
TEST(Asn1CompileTest, StructuredDefaultsAndValuesAreFunctions) {
  const std::string out = compiled({module(
      "A ::= SEQUENCE { alg Alg DEFAULT alg-default, flags Flags DEFAULT { b }, octets OCTET STRING DEFAULT 'A0'H }\n"
      "Alg ::= SEQUENCE { id OBJECT IDENTIFIER, parameters ANY DEFINED BY id OPTIONAL }\n"
      "Flags ::= BIT STRING { a(0), b(1), c(2) }\n"
      "alg-default Alg ::= { id { 1 2 }, parameters Alg : { id { 1 3 }, parameters BOOLEAN : TRUE } }\n"
      "alg-bare Alg ::= { id alg-id }\nalg-id OBJECT IDENTIFIER ::= { 1 4 }")});
  for (const char* expected : {
           "#[must_use]\npub fn alg_default() -> Alg<'static> {\n"
           "    let value = Any::new(quarn::Tag::Sequence, b\"\\x06\\x01\\x2b\\x01\\x01\\xff\");\n    Alg {\n"
           "        id: ObjectIdentifier::new(\"1.2\"),\n"
           "        parameters: Some(value.expect(\"the value is a valid encoding\")),\n    }\n}\n",
           "#[must_use]\npub fn alg_bare() -> Alg<'static> {\n    Alg {\n"
           "        id: ObjectIdentifier::new(\"1.4\"),\n        parameters: None,\n    }\n}\n",
           "fn default_a_alg<'a>() -> Alg<'a> {\n    let value = Any::new(quarn::Tag::Sequence, b\"",
           "fn default_a_flags<'a>() -> Flags<'a> {\n"
           "    BitStringRef::new(6, b\"\\x40\").expect(\"the value is a valid BIT STRING\")\n}\n",
           "fn default_a_octets<'a>() -> OctetStringRef<'a> {\n"
           "    OctetStringRef::new(b\"\\xa0\").expect(\"the value is a valid OCTET STRING\")\n}\n",
       }) {
    EXPECT_NE(out.find(expected), std::string::npos) << expected << "\nin\n" << out;
  }
}

// X.501's `base [0] LocalName DEFAULT {}`: an empty collection, through the alias that names it.
TEST(Asn1CompileTest, EmptyCollectionsAreDefaults) {
  const std::string out =
      compiled({module("A ::= SEQUENCE { names [0] Names DEFAULT {}, flags [1] SET OF BOOLEAN DEFAULT {} }\n"
                       "Names ::= SEQUENCE OF UTF8String")});
  for (const char* expected : {"fn default_a_names<'a>() -> Names<'a> {\n    Vec::new()\n}\n",
                               "fn default_a_flags() -> SetOf<bool> {\n    SetOf::new()\n}\n"}) {
    EXPECT_NE(out.find(expected), std::string::npos) << expected << "\nin\n" << out;
  }
}

// The struct of an imported SEQUENCE is written by its own module, whose names its value uses;
// that module's DEFAULT functions are its own, so a value cannot leave such a component out.
TEST(Asn1CompileTest, DefaultsOfAnotherModulesSequenceAreItsStruct) {
  const std::string base = module(
      "Alg ::= SEQUENCE { id OBJECT IDENTIFIER, parameters ANY DEFINED BY id OPTIONAL, v Version DEFAULT v1 }\n"
      "Version ::= INTEGER { v1(0), v2(1) }\nid-base OBJECT IDENTIFIER ::= { 1 2 }");
  const std::string user =
      "U DEFINITIONS ::= BEGIN\nIMPORTS Alg, id-base FROM M;\n"
      "A ::= SEQUENCE { alg Alg DEFAULT { id id-base, v v2 } }\nEND\n";
  const std::string out = compiled({base, user});
  EXPECT_NE(out.find("use super::m::{Alg, Version};\nuse quarn::asn1::ObjectIdentifier;\n"), std::string::npos) << out;
  EXPECT_NE(out.find("fn default_a_alg<'a>() -> Alg<'a> {\n    Alg {\n        id: ObjectIdentifier::new(\"1.2\"),\n"
                     "        parameters: None,\n        v: Version::V2,\n    }\n}\n"),
            std::string::npos)
      << out;
  const std::string leaving_out =
      "U DEFINITIONS ::= BEGIN\nIMPORTS Alg FROM M;\nA ::= SEQUENCE { alg Alg DEFAULT { id { 1 3 } } }\nEND\n";
  EXPECT_EQ(compiled({base, leaving_out}),
            "m1.asn:3:34: a value that leaves out the DEFAULT component `v` of another module's type is not "
            "supported yet [{ id { 1 3 } }]\n");
}

// The open type's encoding leaves out what equals its DEFAULT, and tags as the module says.
TEST(Asn1CompileTest, OpenTypeValuesAreEncodedInDer) {
  const std::string out = compiled(
      {module("v S ::= { p P : { a 5, b TRUE, c '11'B } }\nS ::= SEQUENCE { p ANY }\n"
              "P ::= SEQUENCE { a [0] INTEGER DEFAULT 5, b [1] IMPLICIT BOOLEAN, c [2] BIT STRING { x(0), y(1) } }",
              "DEFINITIONS EXPLICIT TAGS ::=")});
  EXPECT_NE(out.find("quarn::Tag::Sequence,\n        b\"\\x81\\x01\\xff\\xa2\\x04\\x03\\x02\\x06\\xc0\",\n"),
            std::string::npos)
      << out;
}

// An open type's value is an `Any` under the runtime's variant of its universal tag, in the form that
// the variant carries; a tag of another form, of another class or without a variant has no such
// `Any`. Line 5 holds the value.
TEST(Asn1CompileTest, OpenTypeValuesTakeTheRuntimesUniversalTags) {
  const struct {
    const char* type;
    const char* value;
    const char* expected;
  } cases[] = {
      {"BOOLEAN", "TRUE", "Any::new(quarn::Tag::Boolean, b\"\\xff\")"},
      {"ENUMERATED { a(1) }", "a", "Any::new(quarn::Tag::Enumerated, b\"\\x01\")"},
      {"[UNIVERSAL 17] EXPLICIT INTEGER", "5", "Any::new(quarn::Tag::Set, b\"\\x02\\x01\\x05\")"},
      {"[UNIVERSAL 12] IMPLICIT OCTET STRING", "'41'H", "Any::new(quarn::Tag::Utf8String, b\"\\x41\")"},
      {"[UNIVERSAL 16] IMPLICIT INTEGER", "5",
       "m0.asn:5:13: an open type's value of this type is not supported yet [T : 5]\n"},
      {"[UNIVERSAL 4] EXPLICIT NULL", "NULL",
       "m0.asn:5:13: an open type's value of this type is not supported yet [T : NULL]\n"},
      {"[UNIVERSAL 7] IMPLICIT NULL", "NULL",
       "m0.asn:5:13: an open type's value of this type is not supported yet [T : NULL]\n"},
  };
  for (const auto& c : cases) {
    const std::string out = compiled(
        {module("S ::= SEQUENCE { p ANY }\nT ::= " + std::string(c.type) + "\nv S ::= { p T : " + c.value + " }")});
    const bool refused = std::string_view(c.expected).starts_with("m0.asn");
    if (refused) {
      EXPECT_EQ(out, c.expected) << c.type;
    } else {
      EXPECT_NE(out.find(c.expected), std::string::npos) << c.type << "\nin\n" << out;
    }
  }
}

// A tag of a type assignment that is no SEQUENCE moves to the components of the type; COMPONENTS OF
// brings in the root components of a SEQUENCE, with their own tags.
TEST(Asn1CompileTest, TagsOfTypeAssignmentsAndIncludedComponentsLandOnTheComponents) {
  const std::string text = module(
      "S ::= SEQUENCE { id Id, COMPONENTS OF Base, c Choice }\n"
      "Id ::= [APPLICATION 2] INTEGER (0..9)\n"
      "Choice ::= [3] CHOICE { x NULL }\n"
      "Base ::= SEQUENCE { b [0] BOOLEAN, ..., later NULL }",
      "DEFINITIONS IMPLICIT TAGS ::=");
  EXPECT_EQ(
      struct_body(compiled({text}, {"S"})),
      "pub struct S {\n    /// `id`\n    #[asn1(application = \"2\", tag_mode = \"IMPLICIT\")]\n    pub id: Id,\n"
      "    /// `b`\n    #[asn1(context_specific = \"0\", tag_mode = \"IMPLICIT\")]\n    pub b: bool,\n"
      "    /// `c`\n    #[asn1(context_specific = \"3\")]\n    pub c: Choice,\n}\n\n"
      "/// `Id` with the constraint `(0..9)`\n///\n/// Tagged `[APPLICATION 2] IMPLICIT`: the components of this "
      "type carry the tag, the type alone is read and written without it.\npub type Id = u8;\n\n"
      "/// `Choice`\n///\n/// Tagged `[3] EXPLICIT`: the components of this type carry the tag, the type alone is "
      "read and written without it.\n#[derive(Choice, Clone, Debug, PartialEq, Eq)]\npub enum Choice {\n"
      "    /// `x`\n    X(Null),\n}\n\n"
      "/// `Base`\n#[derive(Sequence, Clone, Debug, PartialEq, Eq)]\npub struct Base<'a> {\n    /// `b`\n"
      "    #[asn1(context_specific = \"0\", tag_mode = \"IMPLICIT\")]\n    pub b: bool,\n    /// `later`\n"
      "    pub later: Option<Null>,\n"
      "    /// The components after the extension marker that the module does not list.\n"
      "    #[asn1(other = \"true\")]\n    pub extensions: Vec<Any<'a>>,\n}\n");
}

// A SET is a `Set` struct: tagged, nested, extensible or not; an extensible one keeps the
// components it does not list, as a SEQUENCE does.
TEST(Asn1CompileTest, SetsAreSetStructs) {
  const std::string text = module("S ::= [APPLICATION 1] SET { a [0] BOOLEAN, n SET { x INTEGER OPTIONAL }, ... }",
                                  "DEFINITIONS IMPLICIT TAGS ::=");
  const std::string out = compiled({text}, {"S"});
  EXPECT_NE(out.find("#[derive(Set, Clone, Debug, PartialEq, Eq)]\n#[asn1(application = \"1\", tag_mode = "
                     "\"IMPLICIT\")]\npub struct S<'a> {"),
            std::string::npos)
      << out;
  EXPECT_EQ(struct_body(out),
            "pub struct S<'a> {\n    /// `a`\n    #[asn1(context_specific = \"0\")]\n    pub a: bool,\n"
            "    /// `n`\n    pub n: SN<'a>,\n"
            "    /// The components after the extension marker that the module does not list.\n"
            "    #[asn1(other = \"true\")]\n    pub extensions: Vec<Any<'a>>,\n}\n\n"
            "/// The type in the component `n` of [`S`].\n#[derive(Set, Clone, Debug, PartialEq, Eq)]\n"
            "pub struct SN<'a> {\n    /// `x`\n    pub x: Option<IntRef<'a>>,\n}\n");
}

// An OID DEFAULT, braced or by name, is the runtime's const constructor in the default's function.
TEST(Asn1CompileTest, OidDefaultsAreObjectIdentifierConstants) {
  const std::string text = module(
      "A ::= SEQUENCE { hash OBJECT IDENTIFIER DEFAULT id-sha1, mgf Id DEFAULT { 1 2 840 113549 1 1 8 } }\n"
      "Id ::= OBJECT IDENTIFIER\nid-sha1 OBJECT IDENTIFIER ::= { iso(1) 3 14 3 2 26 }");
  const std::string out = compiled({text});
  EXPECT_NE(out.find("fn default_a_hash() -> ObjectIdentifier {\n    ObjectIdentifier::new(\"1.3.14.3.2.26\")\n}\n\n"
                     "fn default_a_mgf() -> Id {\n    ObjectIdentifier::new(\"1.2.840.113549.1.1.8\")\n}\n"),
            std::string::npos)
      << out;
}

// An extensible CHOICE holds the alternatives of later versions in a last `other` variant, named
// apart from an alternative of the name `Other`; one without a marker has none.
TEST(Asn1CompileTest, ExtensibleChoicesKeepUnlistedAlternatives) {
  const std::string text = module("A ::= CHOICE { other [0] NULL, ... }\nB ::= CHOICE { b [0] NULL }");
  const std::string out = compiled({text});
  EXPECT_NE(out.find("pub enum A<'a> {\n    /// `other`\n    #[asn1(context_specific = \"0\")]\n    Other(Null),\n"
                     "    /// An alternative after the extension marker that the module does not list.\n"
                     "    #[asn1(other = \"true\")]\n    UnlistedAlternative(Any<'a>),\n}"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("pub enum B {\n    /// `b`\n    #[asn1(context_specific = \"0\")]\n    B(Null),\n}"),
            std::string::npos)
      << out;
}

// The implicit mode of a module is written once on a CHOICE that has an implicit alternative,
// beside untagged ones; an explicit alternative, over a CHOICE, says so.
TEST(Asn1CompileTest, ChoicesWriteTheImplicitModeOnceBesideUntaggedAlternatives) {
  const std::string text =
      module("A ::= CHOICE { name UTF8String, id [0] INTEGER (0..9), inner [1] B }\nB ::= CHOICE { x NULL }",
             "DEFINITIONS IMPLICIT TAGS ::=");
  const std::string out = compiled({text}, {"A"});
  EXPECT_NE(
      out.find("#[derive(Choice, Clone, Debug, PartialEq, Eq)]\n#[asn1(tag_mode = \"IMPLICIT\")]\n"
               "pub enum A<'a> {\n    /// `name`\n    Name(Utf8StringRef<'a>),\n"
               "    /// `id` with the constraint `(0..9)`\n    #[asn1(context_specific = \"0\")]\n    Id(u8),\n"
               "    /// `inner`\n    #[asn1(context_specific = \"1\", tag_mode = \"EXPLICIT\")]\n    Inner(B),\n}"),
      std::string::npos)
      << out;
}

// Parameters stand for open types, class fields for their declared types or open types, and
// classes, object sets and objects give no item of their own.
// `BAG-TYPE ::= TYPE-IDENTIFIER`: its fields are the class's, and its objects give no const, in the
// module of the alias and in one that imports it.
TEST(Asn1CompileTest, ClassAliasesStandForTheirClass) {
  const std::string bags = module(
      "BAG ::= TYPE-IDENTIFIER\nKEYED ::= CLASS { &id INTEGER, &Type }\nKEY ::= KEYED\n"
      "Bags BAG ::= { bag, ... }\nbag BAG ::= { NULL IDENTIFIED BY { 1 2 } }\n"
      "Stored ::= SEQUENCE { id BAG.&id ({Bags}), value [0] EXPLICIT BAG.&Type ({Bags}{@id}), key KEY.&id }");
  const std::string user = "U DEFINITIONS ::= BEGIN\nIMPORTS BAG FROM M;\nHeld ::= SEQUENCE { id BAG.&id }\nEND\n";
  const std::string out = compiled({bags, user});
  EXPECT_NE(
      out.find("pub struct Stored<'a> {\n    /// `id` with the constraint `({Bags})`\n    pub id: ObjectIdentifier,\n"
               "    /// `value` with the constraint `({Bags}{@id})`\n    #[asn1(context_specific = \"0\")]\n"
               "    pub value: Any<'a>,\n    /// `key`\n    pub key: IntRef<'a>,\n}\n"),
      std::string::npos)
      << out;
  EXPECT_NE(out.find("pub struct Held {\n    /// `id`\n    pub id: ObjectIdentifier,\n}\n"), std::string::npos) << out;
  EXPECT_EQ(out.find("BAGS"), std::string::npos) << out;
}

// A class, an alias of one and a macro write no item, so a type that Rust names alike keeps its
// name, whichever comes first.
TEST(Asn1CompileTest, ClassesAndMacrosTakeNoRustName) {
  const std::string out =
      compiled({module("BAG ::= TYPE-IDENTIFIER\nBag ::= NULL\nKEYED ::= CLASS { &id INTEGER }\nKeyed ::= BOOLEAN\n"
                       "Key ::= OCTET STRING\nKEY ::= KEYED\nTHING MACRO ::= BEGIN TYPE NOTATION ::= \"x\" "
                       "VALUE NOTATION ::= value(VALUE INTEGER) END\nThing ::= INTEGER { a(1) }")});
  for (const char* expected : {"pub type Bag = Null;\n", "pub type Keyed = bool;\n",
                               "pub type Key<'a> = OctetStringRef<'a>;\n", "pub enum Thing {\n"}) {
    EXPECT_NE(out.find(expected), std::string::npos) << expected << "\nin\n" << out;
  }
  EXPECT_EQ(out.find("renamed"), std::string::npos) << out;
}

// X.501's `ATTRIBUTE.&equality-match.&AssertionType`: a field of the class that an object field of
// the first class is declared with, through an alias of that class too.
TEST(Asn1CompileTest, FieldsReachedThroughObjectFieldsAreThoseOfTheObjectsClass) {
  const std::string out = compiled(
      {module("ATTRIBUTE ::= CLASS { &Type, &equality-match MATCHING-RULE OPTIONAL, &id OBJECT IDENTIFIER UNIQUE }\n"
              "MATCHING-RULE ::= CLASS { &AssertionType OPTIONAL, &parent RULE OPTIONAL, &code INTEGER (0..9) }\n"
              "RULE ::= MATCHING-RULE\n"
              "Assertion ::= SEQUENCE { type ATTRIBUTE.&id, assertion ATTRIBUTE.&equality-match.&AssertionType,\n"
              "  code ATTRIBUTE.&equality-match.&parent.&code }")});
  EXPECT_NE(out.find("pub struct Assertion<'a> {\n    /// `type`\n    pub type_: ObjectIdentifier,\n"
                     "    /// `assertion`\n    pub assertion: Any<'a>,\n    /// `code`\n    pub code: u8,\n}\n"),
            std::string::npos)
      << out;
}

TEST(Asn1CompileTest, ParameterisedTypesAndClassFieldsAreOpenTypesOrTheirFieldTypes) {
  const std::string text = module(
      "ALGORITHM ::= CLASS { &id OBJECT IDENTIFIER UNIQUE, &Params OPTIONAL } WITH SYNTAX { ID &id }\n"
      "Algorithms ALGORITHM ::= { { ID id-a }, ... }\n"
      "id-a OBJECT IDENTIFIER ::= { 1 2 }\n"
      "a ALGORITHM ::= { ID id-a }\n"
      "Identifier { ALGORITHM : Set, Extra } ::= SEQUENCE {\n"
      "  id ALGORITHM.&id ({Set}), params [0] ALGORITHM.&Params ({Set}{@id}) OPTIONAL, extra Extra }\n"
      "Keyed ::= SEQUENCE { by Identifier {{ Algorithms }, INTEGER}, id TYPE-IDENTIFIER.&id }",
      "DEFINITIONS IMPLICIT TAGS ::=");
  EXPECT_EQ(struct_body(compiled({text})),
            "pub struct Identifier<'a> {\n    /// `id` with the constraint `({Set})`\n    pub id: ObjectIdentifier,\n"
            "    /// `params` with the constraint `({Set}{@id})`\n    #[asn1(context_specific = \"0\", optional = "
            "\"true\")]\n    pub params: Option<Any<'a>>,\n    /// `extra`\n    pub extra: Any<'a>,\n}\n\n"
            "/// `Keyed`\n#[derive(Sequence, Clone, Debug, PartialEq, Eq)]\npub struct Keyed<'a> {\n    /// `by`\n"
            "    pub by: Identifier<'a>,\n    /// `id`\n    pub id: ObjectIdentifier,\n}\n");
}

// X.208's macros: a MACRO's body, a grammar of its own, is read to its END and kept by name for
// the modules that import it; a value in a macro's notation, of this module's macro or of an
// imported one, is read to its `::=` and value and gives no item. A value of a type named in
// capitals keeps its const.
TEST(Asn1CompileTest, MacrosAndTheValuesInTheirNotationArePassedOver) {
  const std::string smi = module(
      "OBJECT-IDENTITY MACRO ::= BEGIN\n"
      "  TYPE NOTATION ::= \"STATUS\" Status \"DESCRIPTION\" Text\n"
      "  VALUE NOTATION ::= value(VALUE OBJECT IDENTIFIER)\n"
      "  Status ::= \"current\" | \"obsolete\"\n"
      "  Text ::= \"\"\"\" string \"\"\"\"\n"
      "END\n"
      "zeroDotZero OBJECT-IDENTITY STATUS current DESCRIPTION \"null \"\"ids\"\"\" ::= { 0 0 }\n"
      "Name ::= OBJECT IDENTIFIER");
  const std::string mib =
      "MIB DEFINITIONS ::= BEGIN\nIMPORTS OBJECT-IDENTITY, Name FROM M;\n"
      "thing OBJECT-IDENTITY STATUS obsolete DESCRIPTION \"a { brace\" ::= { iso 3 }\n"
      "ID ::= INTEGER\nmax ID ::= 7\nEND\n";
  EXPECT_EQ(
      compiled({smi, mib}),
      "//! The ASN.1 module `M`, written by quarn-asn1.\n\n"
      "#![allow(\n    clippy::enum_variant_names,\n    clippy::large_enum_variant,\n"
      "    clippy::struct_excessive_bools,\n    clippy::struct_field_names\n)]\n\n"
      "use quarn::asn1::ObjectIdentifier;\n\n/// `Name`\npub type Name = ObjectIdentifier;\n"
      "//! The ASN.1 module `MIB`, written by quarn-asn1.\n\n"
      "#![allow(\n    clippy::enum_variant_names,\n    clippy::large_enum_variant,\n"
      "    clippy::struct_excessive_bools,\n    clippy::struct_field_names\n)]\n\n"
      "use quarn::asn1::IntRef;\n\n/// `max`\npub const MAX: i64 = 7;\n\n/// `ID`\npub type Id<'a> = IntRef<'a>;\n");
}

// A component may go unnamed (X.208): it is named after its type, and its doc says so.
TEST(Asn1CompileTest, UnnamedComponentsAreNamedAfterTheirTypes) {
  const std::string text = module(
      "V ::= SEQUENCE { name OBJECT IDENTIFIER, CHOICE { v NULL, e [0] IMPLICIT NULL }, Flag }\n"
      "Flag ::= BOOLEAN");
  EXPECT_EQ(struct_body(compiled({text}, {"V"})),
            "pub struct V {\n    /// `name`\n    pub name: ObjectIdentifier,\n"
            "    /// `choice`: unnamed in the module, named after its type\n    pub choice: VChoice,\n"
            "    /// `flag`: unnamed in the module, named after its type\n    pub flag: Flag,\n}\n\n"
            "/// The type in the component `choice` of [`V`].\n#[derive(Choice, Clone, Debug, PartialEq, Eq)]\n"
            "#[asn1(tag_mode = \"IMPLICIT\")]\npub enum VChoice {\n    /// `v`\n    V(Null),\n    /// `e`\n"
            "    #[asn1(context_specific = \"0\")]\n    E(Null),\n}\n\n"
            "/// `Flag`\npub type Flag = bool;\n");
}

// An implicit UNIVERSAL tag of the type's own number is no tag; an upper end beyond i64 chooses u64
// over non-negative numbers and the big integer over any other, and a negative end is printed as
// written.
TEST(Asn1CompileTest, OwnUniversalTagsAndWideRangesAreTheTypesThemselves) {
  const std::string text = module(
      "S ::= SEQUENCE { a Integer32, b Counter64, c INTEGER (-1..18446744073709551615) }\n"
      "Integer32 ::= [UNIVERSAL 2] IMPLICIT INTEGER (-2147483648..2147483647)\n"
      "Counter64 ::= [APPLICATION 6] IMPLICIT INTEGER (0..18446744073709551615)");
  EXPECT_EQ(struct_body(compiled({text})),
            "pub struct S<'a> {\n    /// `a`\n    pub a: Integer32,\n    /// `b`\n"
            "    #[asn1(application = \"6\", tag_mode = \"IMPLICIT\")]\n    pub b: Counter64,\n"
            "    /// `c` with the constraint `(-1..18446744073709551615)`\n    pub c: IntRef<'a>,\n}\n\n"
            "/// `Integer32` with the constraint `(-2147483648..2147483647)`\npub type Integer32 = i32;\n\n"
            "/// `Counter64` with the constraint `(0..18446744073709551615)`\n///\n/// Tagged `[APPLICATION 6] "
            "IMPLICIT`: the components of this type carry the tag, the type alone is read and written without "
            "it.\npub type Counter64 = u64;\n");
}

// A tag over a SEQUENCE type gives a struct of that tag with the SEQUENCE's components, and
// COMPONENTS OF brings them into another; their anonymous types are the SEQUENCE's own, written
// once with it, also when only the other types are asked for.
TEST(Asn1CompileTest, TaggedAndIncludedSequencesShareTheAnonymousTypesOfTheirSequence) {
  const std::string text = module(
      "Pdu ::= SEQUENCE { status INTEGER { ok(0) } }\nGet ::= [0] IMPLICIT Pdu\n"
      "Reply ::= SEQUENCE { COMPONENTS OF Pdu, more BOOLEAN }");
  const std::string out = compiled({text}, {"Get", "Reply"});
  EXPECT_NE(out.find("pub struct Pdu {\n    /// `status`\n    pub status: PduStatus,\n}\n\n"
                     "/// The type in the component `status` of [`Pdu`].\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("pub struct Get {\n    /// `status`\n    pub status: PduStatus,\n}\n"), std::string::npos) << out;
  EXPECT_NE(out.find("pub struct Reply {\n    /// `status`\n    pub status: PduStatus,\n    /// `more`\n"),
            std::string::npos)
      << out;
  EXPECT_EQ(out.find("GetStatus"), std::string::npos) << out;
  EXPECT_EQ(out.find("ReplyStatus"), std::string::npos) << out;
}

}  // namespace
}  // namespace qd::asn1
