// The Rust source for each module: a const per OID, INTEGER or BOOLEAN value, and per type
// assignment the type a careful user would write, with the derives' `asn1` attributes.
#pragma once

#include <string>
#include <vector>

#include "asn1/resolve.h"

namespace qd::asn1 {

struct RustModule {
  std::string file_stem;  // the Rust module's name: `pkix1_explicit88`
  std::string text;
};

struct Written {
  std::vector<RustModule> modules;
  std::vector<Error> errors;  // at most one per assignment, in the order of the modules
};

// Choices of the user that change the types written, not what they read in DER.
struct WriterOptions {
  // `OctetString` instead of `OctetStringRef`, and `OwnedAny` instead of `Any` for the open types
  // that may hold one: they join the segments that BER may send an OCTET STRING in, which a
  // borrowed one cannot point to.
  bool owned_octet_strings = false;
};

// `roots` limits the types written to those named and what they use; empty, every type is.
Written write_rust(const Resolver& resolver, const std::vector<std::string>& roots, WriterOptions options);

}  // namespace qd::asn1
