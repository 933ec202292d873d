// The function the compiler's side calls. Nothing may unwind out of it: every failure, expected or
// not, becomes tokens or a failure status.
#include <cstdint>
#include <exception>
#include <string>

#include "bridge/core_buffer.h"
#include "bridge/wire.h"
#include "lib.h"
#include "syntax/diagnostics.h"

namespace {

bool derive_from_index(std::uint32_t index, qd::Derive& derive) {
#define QD_WIRE_DERIVE(name, value) \
  if (index == (value)) {           \
    derive = qd::Derive::name;      \
    return true;                    \
  }
#include "syntax/wire.def"
  return false;
}

std::string answer(std::uint32_t derive_index, const std::uint8_t* input, std::size_t len) {
  // The status byte before the tokens; an empty answer means the core failed outright.
  std::string out(1, qd::wire::kStatusTokensFollow);
  qd::Derive derive{};
  if (!derive_from_index(derive_index, derive)) {
    qd::encode_wire(qd::compile_error(qd::error_at_call_site("internal error: unknown derive")), out);
    return out;
  }
  auto tokens = qd::decode_wire(input, len);
  qd::encode_wire(tokens.ok() ? qd::derive(derive, tokens.value()) : qd::compile_error(tokens.error()), out);
  return out;
}

}  // namespace

extern "C" qd::CoreBuffer quarn_derive_expand(std::uint32_t derive, const std::uint8_t* input,
                                              std::size_t len) noexcept {
  try {
    return qd::to_buffer(answer(derive, input, len));
  } catch (const std::exception& e) {
    try {
      std::string out(1, qd::wire::kStatusTokensFollow);
      qd::encode_wire(qd::compile_error(qd::error_at_call_site(std::string("internal error: ") + e.what())), out);
      return qd::to_buffer(out);
    } catch (...) {
    }
  } catch (...) {
  }
  return {nullptr, 0};
}
