// `#[derive(Choice)]`: an enum of one-field tuple variants as an ASN.1 CHOICE.
#pragma once

#include <vector>

#include "choice/variant.h"
#include "syntax/output.h"

namespace qd {

class DeriveChoice {
 public:
  static Result<DeriveChoice> new_(DeriveInput input);
  Output to_tokens() const;

 private:
  TokenTree ident_;
  Generics generics_;
  Output reader_param_;
  std::vector<ChoiceVariant> variants_;
};

}  // namespace qd
