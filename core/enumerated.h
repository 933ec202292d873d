// `#[derive(Enumerated)]`: a C-like enum with `#[repr(u8|u16|u32)]` as ENUMERATED (or INTEGER).
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "syntax/derive_input.h"
#include "syntax/output.h"

namespace qd {

class EnumeratedVariant {
 public:
  static Result<EnumeratedVariant> new_(const Variant& variant);
  // The variant that holds every number that no other variant lists.
  bool is_other() const { return other_type_.has_value(); }
  const TokenTree& ident() const { return ident_; }
  // The type of the `other` variant's one field, as written.
  const TokenStream& other_type() const { return *other_type_; }
  Output to_try_from_tokens() const;
  // The number that the variant stands for, as an arm of a match on `*self`.
  Output to_number_tokens() const;

 private:
  TokenTree ident_;
  TokenTree discriminant_;
  std::optional<TokenStream> other_type_;
};

class DeriveEnumerated {
 public:
  static Result<DeriveEnumerated> new_(DeriveInput input);
  Output to_tokens() const;

 private:
  TokenTree ident_;
  TokenTree repr_;
  bool integer_ = false;
  std::vector<EnumeratedVariant> variants_;
  std::optional<std::size_t> other_;  // the index of the `other` variant
};

}  // namespace qd
