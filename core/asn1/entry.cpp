// The function `quarn-asn1` calls. Nothing may unwind out of it: a failure becomes a failure status.
#include <cstdint>
#include <string>
#include <string_view>

#include "asn1/compile.h"
#include "bridge/core_buffer.h"
#include "bridge/wire.h"

// The status byte, then the records of the answer; an empty answer when the core failed outright.
extern "C" qd::CoreBuffer quarn_asn1_compile(const std::uint8_t* request, std::size_t len) noexcept {
  try {
    std::string out(1, qd::wire::kStatusTokensFollow);
    out += qd::asn1::compile_request(std::string_view(reinterpret_cast<const char*>(request), len));
    return qd::to_buffer(out);
  } catch (...) {
  }
  return {nullptr, 0};
}
