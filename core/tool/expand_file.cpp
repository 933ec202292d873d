/*
 * Lexes one source file, runs each derive request found in it, and appends one record per request
 * in the order found. A derive that fails gets an error record and the loop goes on, while a file
 * that is too large or does not lex ends the answer at once.
 */
#include "tool/expand_file.h"

#include <cstdint>
#include <limits>

#include "lib.h"
#include "tool/rust_layout.h"
#include "tool/source_file.h"

namespace qd {
namespace {

// Lowest byte first: 258 is written as 02 01 00 00. Bits above the 32nd are dropped.
void put_u32(std::string& out, std::size_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((v >> shift) & 0xff);
}

void put_string(std::string& out, std::string_view text) {
  put_u32(out, text.size());
  out += text;
}

void put_range(std::string& out, ByteRange range) {
  put_u32(out, range.begin);
  put_u32(out, range.end);
}

void put_request(std::string& out, char kind, const DeriveRequest& request) {
  out += kind;
  out += static_cast<char>(request.derive);
  put_string(out, request.type_name);
}

}  // namespace

std::string expand_file(std::string_view source) {
  std::string out;
  // Called only while `out` is still empty, which keeps the `X` record alone in the answer.
  auto file_not_read = [&out](ByteRange range, std::string_view message) {
    out += 'X';
    put_range(out, range);
    put_string(out, message);
    return out;
  };
  // Every offset in the answer must fit its 32 bits.
  if (source.size() > std::numeric_limits<std::uint32_t>::max()) return file_not_read({}, "this file is too large");
  FileSpans spans;
  auto file = lex(source, spans);
  if (!file.ok()) return file_not_read(spans.bytes_of(file.error().span), file.error().message);
  for (const DeriveRequest& request : find_derive_requests(file.value(), spans)) {
    // Set anew before each expansion, as the requests share one `spans`, which also places their
    // errors.
    spans.set_call_site(request.call_site);
    auto output = expand(request.derive, request.item);
    if (output.ok()) {
      put_request(out, 'O', request);
      put_string(out, rust_layout(output.value().to_tokens()));
    } else {
      put_request(out, 'E', request);
      put_range(out, spans.bytes_of(output.error().span));
      out += static_cast<char>(output.error().span.first == kCallSite);
      put_string(out, output.error().message);
    }
  }
  return out;
}

}  // namespace qd
