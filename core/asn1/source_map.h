// Where the front end's spans lie: each token of every module gets a handle that leads back to its
// file and bytes, so that errors keep the core's `Result` and still name a line and a column.
#pragma once

#include <cstddef>
#include <vector>

#include "syntax/result.h"

namespace qd::asn1 {

struct SourcePlace {
  std::size_t file = 0;
  std::size_t begin = 0;
  std::size_t end = 0;
};

class SourceMap {
 public:
  // Handle 0 stands for no place in particular, as the call site does for the derives.
  SourceMap() : places_(1) {}

  Span add(SourcePlace place);
  // From the start of the first token to the end of the last, in the first token's file.
  SourcePlace place_of(SpanRange range) const;

 private:
  std::vector<SourcePlace> places_;
};

}  // namespace qd::asn1
