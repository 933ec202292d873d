/*
 * Finds the boxed type of a field, first in the field's own type and then inside an `Option`,
 * which sets the flag to true.
 */
#include "attributes.h"

namespace qd {

std::optional<FieldBox> FieldBox::of(const FieldAttrs& attrs, const Type& field_type) {
  if (attrs.asn1_type || attrs.default_) return std::nullopt;
  if (std::optional<BoxedType> boxed = boxed_type(field_type)) return FieldBox{std::move(*boxed), false};
  const std::optional<Type> held = option_argument(field_type);
  if (!held) return std::nullopt;
  if (std::optional<BoxedType> boxed = boxed_type(*held)) return FieldBox{std::move(*boxed), true};
  return std::nullopt;
}

}  // namespace qd
