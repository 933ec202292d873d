// The one function the compiler's side calls. Nothing may unwind out of it: every failure,
// expected or not, becomes tokens or a failure status.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include "bridge/wire.h"
#include "lib.h"
#include "syntax/diagnostics.h"

namespace {

struct CoreBuffer {
  std::uint8_t* data;
  std::size_t len;
};

// The status byte before the tokens; an empty answer means the core failed outright.
constexpr char kTokensFollow = 0;

bool derive_from_index(std::uint32_t index, qd::Derive& derive) {
  switch (index) {
    case 0: derive = qd::Derive::Choice; return true;
    case 1: derive = qd::Derive::Enumerated; return true;
    case 2: derive = qd::Derive::Sequence; return true;
    case 3: derive = qd::Derive::ValueOrd; return true;
    default: return false;
  }
}

std::string answer(std::uint32_t derive_index, const std::uint8_t* input, std::size_t len) {
  std::string out(1, kTokensFollow);
  qd::Derive derive{};
  if (!derive_from_index(derive_index, derive)) {
    qd::encode_wire(qd::compile_error(qd::error_at_call_site("internal error: unknown derive")), out);
    return out;
  }
  auto tokens = qd::decode_wire(input, len);
  qd::encode_wire(tokens.ok() ? qd::derive(derive, tokens.value()) : qd::compile_error(tokens.error()), out);
  return out;
}

CoreBuffer to_buffer(const std::string& bytes) {
  auto* data = static_cast<std::uint8_t*>(std::malloc(bytes.size()));
  if (data == nullptr) return {nullptr, 0};
  std::memcpy(data, bytes.data(), bytes.size());
  return {data, bytes.size()};
}

}  // namespace

extern "C" CoreBuffer quarn_derive_expand(std::uint32_t derive, const std::uint8_t* input, std::size_t len) noexcept {
  try {
    return to_buffer(answer(derive, input, len));
  } catch (const std::exception& e) {
    try {
      std::string out(1, kTokensFollow);
      qd::encode_wire(qd::compile_error(qd::error_at_call_site(std::string("internal error: ") + e.what())), out);
      return to_buffer(out);
    } catch (...) {
    }
  } catch (...) {
  }
  return {nullptr, 0};
}

extern "C" void quarn_derive_free(CoreBuffer buffer) noexcept { std::free(buffer.data); }
