// Turns fuzz input into the source of one well-formed derive input: the choices of shape, names,
// generics, types and `asn1` entries are read from the bytes, so that mutations move between
// items the derives accept and items each of their checks rejects.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace qd::fuzz {

std::string derive_source(const std::uint8_t* data, std::size_t size);

}  // namespace qd::fuzz
