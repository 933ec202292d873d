// The `asn1` helper attribute: its entries, the type-level and field-level records read from
// them, and the decode and encode expressions that follow from a field's record.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "asn1_type.h"
#include "asn1_type/runtime_type.h"
#include "attributes/attribute_key.h"
#include "syntax/derive_input.h"
#include "syntax/output.h"
#include "tag.h"

namespace qd {

// One `name = "value"` entry, as written.
struct AttrNameValue {
  Path name;        // for the keyword `type`: a one-segment path of that identifier, with the keyword's span
  TokenTree value;  // the string literal

  // One entry at the cursor.
  static Result<AttrNameValue> parse(Cursor& cursor);
  // The entries of one `#[asn1(...)]`, in written order; errors placed where the parser stopped.
  static Result<std::vector<AttrNameValue>> parse_attribute(const Attribute& attribute);
  // Appends the entries of every `asn1` attribute of one node; syntax errors placed on the whole
  // attribute.
  static Status from_attributes(const std::vector<Attribute>& attributes, std::vector<AttrNameValue>& entries);

  // The value read as a `T`, or "error parsing attribute" on the name.
  template <class T>
  Result<T> parse_value() const;
};

struct TypeAttrs {
  TagMode tag_mode;
  std::optional<ClassNumber> class_number;  // the type's own tag, where its place takes one

  // `place` is `KeyPlace::Struct` or `KeyPlace::Enum`.
  static Result<TypeAttrs> parse(const std::vector<Attribute>& attributes, KeyPlace place);
};

// What `default` gives: the path of a function that makes the value, or the value itself as a
// literal `true`, `false` or integer, whose tokens carry the string literal's span.
class DefaultValue {
 public:
  // The path, the literal, or the path parser's error.
  static Result<DefaultValue> parse(const TokenTree& string_literal);

  // The function that makes the value for an absent field: `«PATH»`, or `|| «LITERAL»`.
  Output maker() const;
  Output value() const;  // `«PATH»()`, or the literal

 private:
  DefaultValue(TokenStream tokens, bool literal) : tokens_(std::move(tokens)), literal_(literal) {}

  TokenStream tokens_;
  bool literal_;
};

// Where a member stands, which decides what a value that reads every tag (`Any`) is known to take.
enum class MemberOf { Choice, Sequence };

struct FieldAttrs {
  std::optional<Asn1Type> asn1_type;
  std::optional<ClassNumber> class_number;  // from `context_specific`, `application` or `private`
  std::optional<DefaultValue> default_;
  bool extensible = false;
  bool optional = false;
  bool optional_given = false;  // an `optional` entry was written, true or false
  TagMode tag_mode;
  std::optional<SpanRange> tag_mode_entry;  // the member's own `tag_mode` entry, where it has one
  bool constructed = false;                 // as written; a tag's form follows from its mode and type (`tag_form`)
  bool other = false;                       // takes the values that the type does not know

  static Result<FieldAttrs> parse(const std::vector<Attribute>& attributes, const TypeAttrs& type_attrs);

  bool is_optional() const;
  // The form of the tag over a value of `value_type`, the field's Rust type.
  TagForm tag_form(const Output& value_type) const;
  // The tag of `class_number`, the universal tag of `type`, nothing, or the error for the member's
  // own implicit mode without a tag; a mode from the type applies to tagged members only.
  Result<std::optional<Tag>> tag(const Output& value_type) const;
  // The tag of `class_number` or of `type`, else that of the runtime type of the value (what an
  // `Option` or a box holds); nothing where only the compiler knows it.
  std::optional<KnownTag> known_tag(const std::optional<RuntimeType>& runtime_type, MemberOf member_of) const;

  // Whether the value is read as its Rust type reads itself: no tag, `type` or default.
  bool reads_by_type() const { return !class_number && !asn1_type && !default_; }
  // The read of a value of `value_type`; a tag's read names `held_type`, the type that the tag
  // holds, where that is not empty (see `names_read_type`).
  Output decoder(const Output& value_type, const Output& held_type) const;
  // What is written for the value that `binding` names: converted to `type`, then tagged.
  Output encoded_value(const Output& binding) const;
  Output value_encode(const Output& binding) const;
};

// `result`, an expression of a field's (or an alternative's) `Result`, with the field named in its
// error. An expression that returns early with `?` itself runs inside `for_field`'s closure, so that
// the error it returns is named too; any other is handed over as it is, which costs the compiler no
// closure.
Output in_field(Output result, const Output& type_name, const Output& field_name);
// The same for `value`, an expression of the value itself that returns its errors with `?`: one
// that only ends in `?` hands over the `Result` before it, any other runs inside the closure.
Output in_field_value(Output value, const Output& type_name, const Output& field_name);
// The same read as a `Result`, for a caller that maps it instead of taking it apart with `?`.
Output in_field_read(Output value, const Output& type_name, const Output& field_name);
// Whether a read may name `value_type` for the compiler, which then infers no type through the
// `?` (that costs it more than the tokens do): when every lifetime in the type is `lifetime`, the
// decoding one. A value of a shorter lifetime is read as the decoding lifetime's and coerced, which
// only the type of the binding that takes it allows.
bool names_read_type(const TokenStream& value_type, const TokenStream& lifetime);
// A read that names the value's type and the reader's, for `names_read_type`.
struct TypedRead {
  Output value_type;
  Output reader_type;
};
// The read of a field that `reads_by_type`, with the field named in its error, in one call; typed,
// the call names the types.
Output decode_in_field(const Output& type_name, const Output& field_name);
Output decode_in_field(const TypedRead& read, const Output& type_name, const Output& field_name);
// A value that `reads_by_type` read by the reader, named as `names_read_type` allows.
Output decode_by_type(const Output& value_type);
// `encoder`, an expression of the value that a field writes, written with the field named in its
// error: handed to the runtime by reference in one call, or in `for_field`'s closure where it
// returns early with `?` itself.
Output encode_in_field(Output encoder, const Output& type_name, const Output& field_name);

// A field written as `Box<T>` or `Option<Box<T>>`, read, written and compared through `T`'s own
// codecs, so that `T` needs no impls for its box.
struct FieldBox {
  BoxedType boxed;
  bool in_option = false;

  // Nothing for a field of another type, or one with `type` or `default`: the conversion and the
  // default value are the box's own.
  static std::optional<FieldBox> of(const FieldAttrs& attrs, const Type& field_type);
};

}  // namespace qd
