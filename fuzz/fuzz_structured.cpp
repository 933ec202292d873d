// Fuzz input read as choices of a derive input's shape, so that mutations reach attribute reading
// and code generation rather than dying in the lexer.
#include <cstddef>
#include <cstdint>

#include "derive_source.h"
#include "oracles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qd::fuzz::check_source(qd::fuzz::derive_source(data, size));
  return 0;
}
