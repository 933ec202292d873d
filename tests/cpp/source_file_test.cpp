#include "tool/source_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support.h"

namespace qd::test {
namespace {

const char* derive_name(Derive derive) {
  switch (derive) {
    case Derive::Choice: return "Choice";
    case Derive::Enumerated: return "Enumerated";
    case Derive::Sequence: return "Sequence";
    case Derive::ValueOrd: return "ValueOrd";
    case Derive::Set: return "Set";
  }
  return "?";
}

// Each request as `Derive Type @ call-site text: item tokens`.
std::vector<std::string> requests_in(const std::string& source) {
  FileSpans spans;
  auto file = lex(source, spans);
  if (!file.ok()) return {"<lex error: " + file.error().message + ">"};
  std::vector<std::string> out;
  for (const DeriveRequest& request : find_derive_requests(file.value(), spans)) {
    const ByteRange at = request.call_site;
    out.push_back(std::string(derive_name(request.derive)) + " " + request.type_name + " @ " +
                  source.substr(at.begin, at.end - at.begin) + ": " + to_string(request.item));
  }
  return out;
}

struct Request {
  const char* derive_type_and_call_site;
  const char* item;  // Rust text, compared token by token
};

struct Case {
  const char* source;
  std::vector<Request> requests;
};

class SourceFileTest : public testing::TestWithParam<Case> {};

TEST_P(SourceFileTest, FindsTheDerives) {
  std::vector<std::string> expected;
  for (const Request& request : GetParam().requests) {
    expected.push_back(std::string(request.derive_type_and_call_site) + ": " + tokens_of(request.item));
  }
  EXPECT_EQ(requests_in(GetParam().source), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Items, SourceFileTest,
    testing::Values(
        // The derive attributes leave the item; other attributes and doc comments stay, in order.
        Case{"/// A.\n#[derive(Debug, Sequence)] #[asn1(tag_mode = \"IMPLICIT\")] pub struct A { a: u8 }",
             {{"Sequence A @ Sequence", "#[doc = \" A.\"] #[asn1(tag_mode = \"IMPLICIT\")] pub struct A { a: u8 }"}}},
        // Several lists, the crate's paths, and others' derives of the same names.
        Case{"#[derive(::quarn_derive::Choice, other::Choice)]\n#[derive(quarn_derive::ValueOrd)] enum E { A(u8) }",
             {{"Choice E @ ::quarn_derive::Choice", "enum E { A(u8) }"},
              {"ValueOrd E @ quarn_derive::ValueOrd", "enum E { A(u8) }"}}},
        // A tuple struct ends at its `;`, and the search goes on after it.
        Case{"#[derive(Sequence)] struct T(u8);\n#[derive(Enumerated)] #[repr(u8)] enum V { A = 0 }",
             {{"Sequence T @ Sequence", "struct T(u8);"},
              {"Enumerated V @ Enumerated", "#[repr(u8)] enum V { A = 0 }"}}},
        // Items nested in modules and function bodies, behind `pub(crate)`; unions too.
        Case{"mod m { fn f() { #[derive(ValueOrd)] pub(crate) union U { a: u8 } } }",
             {{"ValueOrd U @ ValueOrd", "pub(crate) union U { a: u8 }"}}},
        // Attributes on other items, derives of other names, and inner attributes find nothing.
        Case{"#![derive(Sequence)]\n#[derive(Sequence)] fn f() {}\n#[derive(Clone)] struct S;\n#[test] fn t() {}", {}},
        // A macro's body is searched where the macro is used, not where it is defined.
        Case{"macro_rules! m { ($t:ty) => { #[derive(Sequence)] struct S { a: $t } } }", {}}));

}  // namespace
}  // namespace qd::test
