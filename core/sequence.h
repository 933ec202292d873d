// `#[derive(Sequence)]`: a struct with named fields as an ASN.1 SEQUENCE.
#pragma once

#include <vector>

#include "sequence/field.h"
#include "syntax/output.h"

namespace qd {

class DeriveSequence {
 public:
  static Result<DeriveSequence> new_(DeriveInput input);
  Output to_tokens() const;

 private:
  DeriveSequence(TokenTree ident, Generics generics, TypeAttrs type_attrs, Output reader_param,
                 std::vector<SequenceField> fields);

  TokenTree ident_;
  Generics generics_;
  TypeAttrs type_attrs_;  // the struct's own tag, if any, and the mode it is applied in
  Output reader_param_;
  std::vector<SequenceField> fields_;
};

}  // namespace qd
