// A whole Rust source file as the expansion viewer reads it: lexed with every span traceable to
// its bytes, and searched for the items that ask for one of the four derives.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "lib.h"
#include "syntax/lexer.h"

namespace qd {

struct ByteRange {
  std::size_t begin = 0;
  std::size_t end = 0;
};

// One derive as the compiler would run it: the item without its `derive` attributes, and the
// derive's path in the attribute, where the compiler places what the derive puts at the call site.
struct DeriveRequest {
  Derive derive = Derive::Sequence;
  std::string type_name;
  TokenStream item;
  ByteRange call_site;
};

// Span handles for a file: each token's byte range, with the call site (handle 0) standing for
// whichever derive runs.
class FileSpans final : public SpanSource {
 public:
  FileSpans() : ranges_(1) {}

  Span span(std::size_t begin, std::size_t end) override;
  void set_call_site(ByteRange range) { ranges_[kCallSite] = range; }
  // From the start of the first token to the end of the last; unknown handles are the call site.
  ByteRange bytes_of(SpanRange range) const;

 private:
  ByteRange range_of(Span span) const;

  std::vector<ByteRange> ranges_;
};

// Every struct, enum and union, at the top level or nested in braces (modules, function bodies),
// with one of the four derives in a `#[derive(...)]` list, named plainly or as
// `quarn_derive::Name`; one request per derive, in the order of the file and of the lists.
std::vector<DeriveRequest> find_derive_requests(const TokenStream& file, const FileSpans& spans);

}  // namespace qd
