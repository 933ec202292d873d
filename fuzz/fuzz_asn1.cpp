// Arbitrary bytes as an ASN.1 module through the module compiler: every answer is well formed,
// every error lies on the input's own bytes, and a second run answers the same. A violation
// aborts, so that the fuzzer keeps the input.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "asn1/compile.h"

namespace {

[[noreturn]] void violated(const char* what) {
  std::fprintf(stderr, "fuzz_asn1: %s\n", what);
  std::abort();
}

// Four length bytes, lowest first, then the text as it stands: "fuzz.asn" becomes 08 00 00 00 and
// its eight characters. AnswerReader reads the same layout.
void put_string(std::string_view text, std::string& out) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((text.size() >> (8 * i)) & 0xff);
  out += text;
}

class AnswerReader {
 public:
  explicit AnswerReader(std::string_view bytes) : bytes_(bytes) {}

  bool done() const { return at_ == bytes_.size(); }
  char kind() { return take(1)[0]; }
  std::uint32_t u32() {
    const std::string_view bytes = take(4);
    std::uint32_t value = 0;
    // Starts at the highest byte, so 2c 01 00 00 gives 0x12c, or 300. Without the unsigned cast a
    // byte from 0x80 up could sign-extend over the bits already gathered.
    for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
    return value;
  }
  std::string_view string() { return take(u32()); }

 private:
  std::string_view take(std::size_t n) {
    // `at_` never passes the end, so the subtraction cannot wrap, whereas `at_ + n` could overflow
    // on a huge length where `std::size_t` has 32 bits.
    if (bytes_.size() - at_ < n) violated("truncated answer");
    const std::string_view head = bytes_.substr(at_, n);
    at_ += n;
    return head;
  }

  std::string_view bytes_;
  std::size_t at_ = 0;
};

void check_answer(std::string_view answer, std::size_t text_size) {
  AnswerReader reader(answer);
  bool modules = false;
  bool errors = false;
  while (!reader.done()) {
    const char kind = reader.kind();
    if (kind == 'O') {
      modules = true;
      reader.string();
      reader.string();
    } else if (kind == 'E') {
      errors = true;
      const std::uint32_t file = reader.u32();
      const std::uint32_t begin = reader.u32();
      const std::uint32_t end = reader.u32();
      // The request holds one module, so 0 is its only file index. `end` is exclusive: an empty
      // range at `text_size` passes, as an error at the end of the file needs.
      if (file != 0 || begin > end || end > text_size) violated("an error placed outside the input");
      if (reader.string().empty()) violated("an error without a message");
    } else {
      violated("unknown record");
    }
  }
  // The flags are equal for an empty answer, where both stay false, and for one that mixes the two
  // kinds of record.
  if (modules == errors) violated("an answer needs modules or errors, not both or neither");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string request = "M";
  put_string("fuzz.asn", request);
  put_string(text, request);
  const std::string answer = qd::asn1::compile_request(request);
  check_answer(answer, size);
  // Comparing whole answers byte for byte also catches a changed order of records or state left
  // behind by the first run.
  if (qd::asn1::compile_request(request) != answer) violated("a second run answered differently");
  return 0;
}
