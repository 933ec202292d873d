/*
 * Turns ASN.1 names into Rust identifiers and keeps them distinct within a scope. The three case
 * functions share `words_of` for the splitting and differ in how they join and capitalise the
 * words. Their results may still collide, so a caller passes them to `NameScope::give`, where the
 * order of calls decides who keeps the plain name.
 */
#include "asn1/rust_names.h"

#include <algorithm>
#include <array>
#include <vector>

namespace qd::asn1 {
namespace {

bool is_upper(char c) { return c >= 'A' && c <= 'Z'; }
bool is_lower(char c) { return c >= 'a' && c <= 'z'; }
char to_lower(char c) { return is_upper(c) ? static_cast<char>(c - 'A' + 'a') : c; }
char to_upper(char c) { return is_lower(c) ? static_cast<char>(c - 'a' + 'A') : c; }

// Strict and reserved keywords of every edition; `union` and the other weak keywords are names.
constexpr std::array<std::string_view, 51> kRustKeywords{
    "Self",   "abstract", "as",      "async", "await",   "become", "box",   "break", "const", "continue", "crate",
    "do",     "dyn",      "else",    "enum",  "extern",  "false",  "final", "fn",    "for",   "gen",      "if",
    "impl",   "in",       "let",     "loop",  "macro",   "match",  "mod",   "move",  "mut",   "override", "priv",
    "pub",    "ref",      "return",  "self",  "static",  "struct", "super", "trait", "true",  "try",      "type",
    "typeof", "unsafe",   "unsized", "use",   "virtual", "where",  "while"};

// Words split at hyphens and at changes of case: `TBSCertificate` is `TBS` `Certificate`,
// `commonName` is `common` `Name`; digits stay with the word before them.
std::vector<std::string> words_of(std::string_view name) {
  std::vector<std::string> words;
  std::string word;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if (c == '-') {
      // Empty words are dropped, so callers may read `word[0]` unchecked.
      if (!word.empty()) words.push_back(std::move(word));
      word.clear();
      continue;
    }
    // Past either end a hyphen stands in, which is neither upper nor lower case. Thus `subjectIDs`
    // splits into `subject` and `IDs`: the `D` has only one letter after it.
    const char before = i > 0 ? name[i - 1] : '-';
    const char after = i + 1 < name.size() ? name[i + 1] : '-';
    const char second = i + 2 < name.size() ? name[i + 2] : '-';
    // A capital that ends a run of them starts a word only before a word's lowercase letters
    // (`TBSCertificate`), not before a version (`ELDAPv3`).
    const bool starts_word =
        is_upper(c) && !word.empty() && (!is_upper(before) || (is_lower(after) && is_lower(second)));
    if (starts_word) {
      words.push_back(std::move(word));
      word.clear();
    }
    word += c;
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

// Tested after the case conversion, so `type` in snake case becomes `type_`, and `self` in camel
// case becomes `Self_`.
std::string unreserved(std::string name) {
  if (std::find(kRustKeywords.begin(), kRustKeywords.end(), name) != kRustKeywords.end()) name += '_';
  return name;
}

}  // namespace

std::string camel_case(std::string_view name) {
  std::string out;
  for (const std::string& word : words_of(name)) {
    out += to_upper(word[0]);
    for (std::size_t i = 1; i < word.size(); ++i) out += to_lower(word[i]);
  }
  return unreserved(std::move(out));
}

std::string snake_case(std::string_view name) {
  std::string out;
  for (const std::string& word : words_of(name)) {
    if (!out.empty()) out += '_';
    for (const char c : word) out += to_lower(c);
  }
  return unreserved(std::move(out));
}

std::string screaming_case(std::string_view name) {
  std::string out;
  for (const std::string& word : words_of(name)) {
    if (!out.empty()) out += '_';
    for (const char c : word) out += to_upper(c);
  }
  // No keyword in the list is all capitals, so nothing needs escaping here.
  return out;
}

NameScope::Given NameScope::give(const std::string& rust, const std::string& asn1, std::string_view separator) {
  const auto taken = asn1_of_.find(rust);
  if (taken == asn1_of_.end()) {
    asn1_of_.emplace(rust, asn1);
    return {rust, ""};
  }
  // Names the item that holds the plain form, even when numbered forms are taken as well.
  const std::string note = " (renamed: `" + taken->second + "` is `" + rust + "`)";
  for (int number = 2;; ++number) {
    std::string numbered = rust + std::string(separator) + std::to_string(number);
    // `emplace` tests and claims the name in one step. After `id-dsaWithSHA1` has taken
    // `ID_DSA_WITH_SHA1`, `id-dsa-with-sha1` gets `ID_DSA_WITH_SHA1_2`, and a third such name
    // moves on to 3.
    if (asn1_of_.emplace(numbered, asn1).second) return {std::move(numbered), note};
  }
}

}  // namespace qd::asn1
