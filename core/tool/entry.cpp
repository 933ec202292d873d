// The function the expansion viewer calls. Nothing may unwind out of it: a failure becomes a
// failure status.
#include <cstdint>
#include <string>
#include <string_view>

#include "bridge/core_buffer.h"
#include "bridge/wire.h"
#include "lib.h"
#include "tool/expand_file.h"

// The records number the derives by their order in `qd::Derive`, which the viewer reads as the
// wire's codes.
#define QD_WIRE_DERIVE(name, value) \
  static_assert(static_cast<std::uint32_t>(qd::Derive::name) == (value), "a derive's record byte is its wire code");
#include "syntax/wire.def"

// The status byte, then the records; an empty answer when the core failed outright.
extern "C" qd::CoreBuffer quarn_derive_expand_file(const std::uint8_t* source, std::size_t len) noexcept {
  try {
    std::string out(1, qd::wire::kStatusTokensFollow);
    out += qd::expand_file(std::string_view(reinterpret_cast<const char*>(source), len));
    return qd::to_buffer(out);
  } catch (...) {
  }
  return {nullptr, 0};
}
