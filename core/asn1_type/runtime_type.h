// What the derives know of the runtime's own types, and of the Rust types that the runtime gives
// a tag, from their names alone.
#pragma once

#include <optional>

#include "asn1_type/universal_tag.h"
#include "syntax/derive_input.h"

namespace qd {

struct RuntimeType {
  UniversalTag tag;  // its `FixedTag`
  // Its `Choice` takes every tag, so that as a value that may be absent it takes whatever comes
  // next (`Any`); as a CHOICE alternative it answers to its `FixedTag` alone.
  bool takes_every_tag = false;

  // The path type whose last segment is one of the runtime's names. Without type information a
  // type of the user's that shares one of these names is taken for it.
  static std::optional<RuntimeType> of(const Type& type);
};

}  // namespace qd
