#include "asn1_type.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "syntax/template.h"

namespace qd {
namespace {

// How the runtime type is made from a Rust value: its own `new`, or the standard conversion.
enum class Build { New, TryFrom };

// Everything the library knows of one ASN.1 type: the keyword users write and the runtime names
// the output uses.
struct Asn1TypeRow {
  Asn1Type::Kind kind;
  std::string_view keyword;
  UniversalTag::Kind tag;
  std::string_view type_name;  // the runtime type under `::quarn::asn1`
  Build build;
};

constexpr std::array kAsn1Types{
#define QD_ASN1_TYPE(kind, keyword, tag, runtime_type, build) \
  Asn1TypeRow{Asn1Type::Kind::kind, keyword, UniversalTag::Kind::tag, #runtime_type, Build::build},
#include "asn1_type.def"
};

constexpr bool rows_follow_kinds() {
  for (std::size_t i = 0; i < kAsn1Types.size(); ++i) {
    if (static_cast<std::size_t>(kAsn1Types[i].kind) != i) return false;
  }
  return true;
}
static_assert(rows_follow_kinds(), "row_of indexes the table by kind");

const Asn1TypeRow& row_of(Asn1Type::Kind kind) { return kAsn1Types[static_cast<std::size_t>(kind)]; }

}  // namespace

std::optional<Asn1Type> Asn1Type::from_str(std::string_view text) {
  for (const Asn1TypeRow& row : kAsn1Types) {
    if (row.keyword == text) return Asn1Type(row.kind);
  }
  return std::nullopt;
}

std::optional<Asn1Type> Asn1Type::of_runtime_type(const TokenTree& ident) {
  for (const Asn1TypeRow& row : kAsn1Types) {
    if (ident.is_ident(row.type_name)) return Asn1Type(row.kind);
  }
  return std::nullopt;
}

UniversalTag Asn1Type::universal_tag() const { return UniversalTag(row_of(kind_).tag); }

std::string Asn1Type::keywords() {
  std::string list;
  for (const Asn1TypeRow& row : kAsn1Types) {
    if (!list.empty()) list += ", ";
    list += "`" + std::string(row.keyword) + "`";
  }
  return list;
}

Output Asn1Type::tag() const { return universal_tag().to_tokens(); }

Output Asn1Type::type_path() const {
  static const Template type_path("::quarn::asn1::#type_name");
  return type_path.expand({{"type_name", ident_output(row_of(kind_).type_name)}});
}

Output Asn1Type::decoder() const {
  static const Template decoder("reader.decode::<#type_path>()?");
  return decoder.expand({{"type_path", type_path()}});
}

// The conversion is named through its trait, which not every edition's prelude holds.
Output Asn1Type::builder(const Output& value) const {
  static const Template new_("#type_path::new(#value)");
  static const Template try_from("<#type_path as ::core::convert::TryFrom<_>>::try_from(#value)");
  const Template& build = row_of(kind_).build == Build::New ? new_ : try_from;
  return build.expand({{"type_path", type_path()}, {"value", value}});
}

Output Asn1Type::encoder(const Output& value) const {
  static const Template encoder("#builder?");
  return encoder.expand({{"builder", builder(value)}});
}

// Built from a borrow, so that an owned field (`String`, `Vec<u8>`) is not moved out of `self`.
Output Asn1Type::field_encoder(Output field, bool optional) const {
  static const Template borrowed("&#field");
  static const Template optional_encoder("#field.as_ref().map(|field| #builder).transpose()?");
  if (!optional) return encoder(borrowed.expand({{"field", std::move(field)}}));
  return optional_encoder.expand({{"field", std::move(field)}, {"builder", builder(ident_output("field"))}});
}

}  // namespace qd
