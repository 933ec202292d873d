// `#[derive(Enumerated)]`: a C-like enum with `#[repr(u8|u16|u32)]` as ENUMERATED (or INTEGER).
#pragma once

#include <vector>

#include "syntax/derive_input.h"

namespace qd {

class EnumeratedVariant {
 public:
  static Result<EnumeratedVariant> new_(const Variant& variant);
  TokenStream to_try_from_tokens() const;

 private:
  TokenTree ident_;
  TokenTree discriminant_;
};

class DeriveEnumerated {
 public:
  static Result<DeriveEnumerated> new_(DeriveInput input);
  TokenStream to_tokens() const;

 private:
  TokenTree ident_;
  TokenTree repr_;
  bool integer_ = false;
  std::vector<EnumeratedVariant> variants_;
};

}  // namespace qd
