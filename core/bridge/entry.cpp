// The functions the Rust side calls: the derive for the compiler, and the whole-file expansion for
// the viewer. Nothing may unwind out of them: every failure, expected or not, becomes tokens, a
// record, or a failure status.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include "bridge/wire.h"
#include "lib.h"
#include "syntax/diagnostics.h"
#include "tool/expand_file.h"

namespace {

struct CoreBuffer {
  std::uint8_t* data;
  std::size_t len;
};

bool derive_from_index(std::uint32_t index, qd::Derive& derive) {
#define QD_WIRE_DERIVE(name, value) \
  if (index == (value)) {           \
    derive = qd::Derive::name;      \
    return true;                    \
  }
#include "bridge/wire.def"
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
      std::string out(1, qd::wire::kStatusTokensFollow);
      qd::encode_wire(qd::compile_error(qd::error_at_call_site(std::string("internal error: ") + e.what())), out);
      return to_buffer(out);
    } catch (...) {
    }
  } catch (...) {
  }
  return {nullptr, 0};
}

// The records number the derives by their order in `qd::Derive`, which the viewer reads as the
// wire's codes.
#define QD_WIRE_DERIVE(name, value) \
  static_assert(static_cast<std::uint32_t>(qd::Derive::name) == (value), "a derive's record byte is its wire code");
#include "bridge/wire.def"

// The status byte, then the records; an empty answer when the core failed outright.
extern "C" CoreBuffer quarn_derive_expand_file(const std::uint8_t* source, std::size_t len) noexcept {
  try {
    std::string out(1, qd::wire::kStatusTokensFollow);
    out += qd::expand_file(std::string_view(reinterpret_cast<const char*>(source), len));
    return to_buffer(out);
  } catch (...) {
  }
  return {nullptr, 0};
}

extern "C" void quarn_derive_free(CoreBuffer buffer) noexcept { std::free(buffer.data); }
