// `#[derive(Sequence)]`: a struct with named fields as an ASN.1 SEQUENCE.
#pragma once

#include <vector>

#include "sequence/field.h"

namespace qd {

class DeriveSequence {
 public:
  static Result<DeriveSequence> new_(DeriveInput input);
  TokenStream to_tokens() const;

 private:
  DeriveSequence(TokenTree ident, Generics generics, std::vector<SequenceField> fields);

  TokenTree ident_;
  Generics generics_;
  std::vector<SequenceField> fields_;
};

}  // namespace qd
