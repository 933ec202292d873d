// ASN.1 names as Rust names: `TBSCertificate` as `TbsCertificate`, `tbsCertificate` as
// `tbs_certificate`, `id-pkix` as `ID_PKIX`; a Rust keyword takes a trailing underscore.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace qd::asn1 {

std::string camel_case(std::string_view name);
std::string snake_case(std::string_view name);
std::string screaming_case(std::string_view name);

// The Rust names of one scope: a module's types, its consts, the fields or variants of one type.
// Two ASN.1 names may be written alike in Rust (`id-dsaWithSHA1` and `id-dsa-with-sha1`); the first
// in the module keeps the name, and each later one takes the first of `NAME2`, `NAME3`, ... that
// is free (`NAME_2` where words are joined by `_`), so that a name never depends on what follows it.
class NameScope {
 public:
  struct Given {
    std::string rust;
    // For the doc comment of a renamed item: ` (renamed: `a-b` is `a_b`)`; empty otherwise.
    std::string note;
  };

  // `rust` is the plain Rust form of `asn1`; `separator` goes before a number, `_` or nothing.
  Given give(const std::string& rust, const std::string& asn1, std::string_view separator);
  bool contains(const std::string& rust) const { return asn1_of_.contains(rust); }

 private:
  std::map<std::string, std::string> asn1_of_;
};

}  // namespace qd::asn1
