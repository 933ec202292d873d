/*
 * Copies bytes into malloc'd memory that the receiver gives back through `quarn_derive_free`,
 * which also takes an empty buffer, as `free` ignores null.
 */
#include "bridge/core_buffer.h"

#include <cstdlib>
#include <cstring>

namespace qd {

CoreBuffer to_buffer(const std::string& bytes) noexcept {
  auto* data = static_cast<std::uint8_t*>(std::malloc(bytes.size()));
  if (data == nullptr) return {nullptr, 0};
  std::memcpy(data, bytes.data(), bytes.size());
  return {data, bytes.size()};
}

}  // namespace qd

extern "C" void quarn_derive_free(qd::CoreBuffer buffer) noexcept { std::free(buffer.data); }
