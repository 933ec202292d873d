// `#[derive(Set)]`: a struct with named fields as an ASN.1 SET, its components written and read
// in the canonical order of their tags.
#pragma once

#include <vector>

#include "sequence/field.h"
#include "syntax/output.h"

namespace qd {

class DeriveSet {
 public:
  static Result<DeriveSet> new_(DeriveInput input);
  Output to_tokens() const;

 private:
  DeriveSet(TokenTree ident, Generics generics, TypeAttrs type_attrs, Output reader_param,
            std::vector<SequenceField> fields, std::optional<SequenceField> other);

  TokenTree ident_;
  Generics generics_;
  TypeAttrs type_attrs_;  // the struct's own tag, if any, and the mode it is applied in
  Output reader_param_;
  std::vector<SequenceField> fields_;   // the listed components
  std::optional<SequenceField> other_;  // the `other` field, which keeps the unlisted ones
};

}  // namespace qd
