// The syntax tree of one item handed to a derive, and its parser.
#pragma once

#include <optional>
#include <vector>

#include "syntax/parse.h"
#include "syntax/token.h"

namespace qd {

// One outer attribute `#[path ...]`.
struct Attribute {
  enum class Style { Word, List, NameValue };

  SpanRange place;  // of `#` and the bracket group
  Path path;
  Style style = Style::Word;
  // List style: the tokens inside the delimiters, `(...)`, `[...]` or `{...}` alike.
  // NameValue style: the tokens after `=`.
  TokenStream arguments;
  Span arguments_end = kCallSite;  // List style: the closing delimiter's span

  SpanRange span() const { return place; }
};

struct Type {
  TokenStream tokens;  // as written (an invisible group from `$t:ty` is kept)
  // Set when the type, seen through invisible groups, is a path type: `A`, `a::B<'x, C>`,
  // `::c::D`, or a qualified path `<T as Trait>::X`.
  std::optional<TokenStream> path;

  SpanRange span() const { return span_of(tokens); }
  // `Option<…>`, `core::option::Option<…>` or `std::option::Option<…>`, the last two with or
  // without a leading `::`.
  bool is_written_as_option() const;
};

// What an `Option<…>` holds, in the spellings that `is_written_as_option` accepts.
std::optional<Type> option_argument(const Type& type);

// A type written as `Box<T>`, or `alloc::boxed::Box<T>` or `std::boxed::Box<T>` with or without a
// leading `::`: a box of one value, which the derives decode and encode as that value.
struct BoxedType {
  TokenStream box_path;  // the path as written without its arguments, for `«box_path»::new`
  Type inner;
};
std::optional<BoxedType> boxed_type(const Type& type);

struct Field {
  std::vector<Attribute> attrs;
  TokenStream visibility;
  std::optional<TokenTree> ident;  // absent for a tuple field
  Type type;
  SpanRange place;  // of the whole field, attributes included

  SpanRange span() const { return place; }
};

enum class FieldsStyle { Named, Unnamed, Unit };

struct Fields {
  FieldsStyle style = FieldsStyle::Unit;
  std::vector<Field> list;
};

struct Expr {
  TokenStream tokens;  // as written

  SpanRange span() const { return span_of(tokens); }
  // The one integer literal that the expression is, seen through invisible groups; nullptr for any
  // other expression (`-1`, `(1)`, a path, a float, ...).
  const TokenTree* integer_literal() const;
};

struct Variant {
  std::vector<Attribute> attrs;
  TokenTree ident;
  Fields fields;
  std::optional<Expr> discriminant;
  SpanRange place;  // of the whole variant, attributes and discriminant included

  SpanRange span() const { return place; }
};

struct GenericParam {
  enum class Kind { Lifetime, Type, Const };

  Kind kind = Kind::Type;
  TokenStream name;         // `'a` (two tokens), `T` or `N`
  TokenStream declaration;  // as the impl generics write it: attributes, name, bounds or `const N: T`; no default
};

struct Generics {
  std::vector<GenericParam> params;
  TokenStream where_clause;  // `where ...` as written, or empty

  // `<'a, T: Bound, const N: usize>`, or empty when there are no parameters.
  TokenStream impl_generics() const;
  // `<'a, T, N>`, or empty when there are no parameters.
  TokenStream type_generics() const;
  // The same two lists without their angle brackets, empty when there are no parameters.
  TokenStream impl_params() const;
  TokenStream type_args() const;
  // The first lifetime parameter's name (`'a`), if any.
  std::optional<TokenStream> first_lifetime() const;
};

enum class DataKind { Struct, Enum, Union };

struct DeriveInput {
  std::vector<Attribute> attrs;
  TokenStream visibility;
  TokenTree ident;
  Generics generics;
  DataKind kind = DataKind::Struct;
  Fields fields;                  // struct and union
  std::vector<Variant> variants;  // enum
};

// A new `'__quarn_lifetime` at the call site, for impls that need a lifetime the item does not declare.
TokenStream default_lifetime();

// The lifetime that an impl of the runtime's decoding traits binds them and the reader to: the
// item's first lifetime parameter, or a new `'__quarn_lifetime`, which `generics` then declares
// first. Other lifetime parameters stay ordinary parameters.
struct DecodingLifetime {
  TokenStream lifetime;
  Generics generics;
};

DecodingLifetime decoding_lifetime(const Generics& generics);

Result<DeriveInput> parse_derive_input(const TokenStream& input);

}  // namespace qd
