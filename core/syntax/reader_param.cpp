/*
 * Picks a type parameter name for generated code that doesn't collide with names the item uses. It
 * first gathers words into a set from the generic parameters, the field types and the `asn1`
 * attributes of fields and variants, then tries candidates against that set. Gathering too much is
 * harmless: a word that is no type merely leads to a higher suffix.
 */
#include "syntax/reader_param.h"

#include <string>
#include <unordered_set>

#include "syntax/token.h"

namespace qd {
namespace {

using Names = std::unordered_set<std::string>;

bool is_ident_char(char c) {
  return c == '_' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Every word of a literal's text: a `default` path is written inside a string.
void add_words(const std::string& text, Names& names) {
  std::size_t start = 0;
  // Runs one step past the end so that a word ending the text is stored too. `"a::R1"` with its
  // quotes gives `a` and `R1`; the second colon finds an empty word and adds nothing.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && is_ident_char(text[i])) continue;
    if (i > start) names.insert(text.substr(start, i - start));
    start = i + 1;
  }
}

// Depth is bounded by the input's nesting limit.
void add_names(const TokenStream& tokens, Names& names) {
  for (const TokenTree& token : tokens) {
    if (token.is_ident()) names.insert(token.text);
    if (token.is_literal()) add_words(token.text, names);
    if (token.is_group()) add_names(token.stream, names);
  }
}

void add_asn1_names(const std::vector<Attribute>& attributes, Names& names) {
  for (const Attribute& attribute : attributes) {
    // Words in other attributes, such as doc text, are left out of the set.
    if (attribute.path.is_ident("asn1")) add_names(attribute.arguments, names);
  }
}

void add_field_names(const Fields& fields, Names& names) {
  for (const Field& field : fields.list) {
    add_names(field.type.tokens, names);
    add_asn1_names(field.attrs, names);
  }
}

}  // namespace

TokenStream reader_type_param(const DeriveInput& input) {
  Names names;
  for (const GenericParam& param : input.generics.params) add_names(param.name, names);
  add_field_names(input.fields, names);
  for (const Variant& variant : input.variants) {
    add_asn1_names(variant.attrs, names);
    add_field_names(variant.fields, names);
  }
  std::string name = "R";
  // With `R` and `R1` taken, the suffix goes 1, 2 and the result is `R2`. The set is finite, so a
  // free name is reached.
  for (int suffix = 1; names.count(name) != 0; ++suffix) name = "R" + std::to_string(suffix);
  return {make_ident(name)};
}

}  // namespace qd
