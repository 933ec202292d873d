// Arbitrary bytes through the core, two ways: as Rust source text (lexer, parser, every derive) and
// as the byte form the compiler's side sends.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "bridge/wire.h"
#include "oracles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qd::fuzz::check_source(std::string_view(reinterpret_cast<const char*>(data), size));
  auto decoded = qd::decode_wire(data, size);
  if (decoded.ok()) qd::fuzz::check_derives(decoded.value());
  return 0;
}
