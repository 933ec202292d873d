// The buffer in which the core answers the Rust side: allocated with malloc, freed by
// `quarn_derive_free`, and laid out as `CoreBuffer` in `src/core_abi.rs`.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace qd {

struct CoreBuffer {
  std::uint8_t* data;
  std::size_t len;
};

// A copy of the bytes that the Rust side owns until it frees it; empty when memory runs out.
CoreBuffer to_buffer(const std::string& bytes) noexcept;

}  // namespace qd
