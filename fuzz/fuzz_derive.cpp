// Arbitrary bytes through the core, two ways: as Rust source text (lexer, parser, every derive) and
// as the byte form the compiler's side sends. Nothing may crash, hang, leak or throw.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "bridge/wire.h"
#include "lib.h"
#include "syntax/lexer.h"

namespace {

constexpr qd::Derive kDerives[] = {qd::Derive::Choice, qd::Derive::Enumerated, qd::Derive::Sequence,
                                   qd::Derive::ValueOrd};

void derive_all(const qd::TokenStream& tokens) {
  for (qd::Derive derive : kDerives) {
    std::string wire;
    qd::encode_wire(qd::derive(derive, tokens), wire);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qd::FixedSpan spans(1);
  auto lexed = qd::lex(std::string_view(reinterpret_cast<const char*>(data), size), spans);
  if (lexed.ok()) derive_all(lexed.value());
  auto decoded = qd::decode_wire(data, size);
  if (decoded.ok()) derive_all(decoded.value());
  return 0;
}
