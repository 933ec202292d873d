/*
 * Hands out handles as indexes into one growing list, and joins two of them into one stretch of
 * source.
 */
#include "asn1/source_map.h"

namespace qd::asn1 {

Span SourceMap::add(SourcePlace place) {
  places_.push_back(place);
  return static_cast<Span>(places_.size() - 1);
}

SourcePlace SourceMap::place_of(SpanRange range) const {
  const auto at = [&](Span span) { return span < places_.size() ? places_[span] : places_[0]; };
  SourcePlace first = at(range.first);
  const SourcePlace last = at(range.last);
  // With tokens of different files, or a last one that ends before the first begins, only the
  // first token's place is given.
  if (last.file == first.file && last.end > first.begin) first.end = last.end;
  return first;
}

}  // namespace qd::asn1
