/*
 * Wraps two finished codec bodies in their trait impls with a single template expansion, adding no
 * checks of its own.
 */
#include "sequence/value_impls.h"

#include <utility>

#include "syntax/template.h"

namespace qd {

// The bodies are pasted in as they are, so they must use the names `reader` and `writer` and end
// in a Result; reader_type must be the same name that the decode body's typed reads were built
// with.
Output value_impls(const DecodingLifetime& lifetime, const Output& reader_type, const TokenTree& ident,
                   const Generics& generics, ValueCodecs codecs) {
  // The content is read in the window that the caller opened to the header's length, so the header
  // itself is left unread.
  static const Template impls(R"(
    #[automatically_derived]
    impl #impl_generics ::quarn::DecodeValue<#lt> for #ident #type_generics #where_clause {
      fn decode_value<#reader_type: ::quarn::Reader<#lt>>(reader: &mut #reader_type, _header: ::quarn::Header,) -> ::quarn::Result<Self> {
        #decode
      }
    }

    // The length is the provided method's count of what `encode_value` writes, so that the output
    // holds one copy of each field's encoder.
    #[automatically_derived]
    impl #impl_generics ::quarn::EncodeValue for #ident #type_generics #where_clause {
      fn encode_value(&self, writer: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        #encode
      }
    }
  )");
  // The impl's parameters must declare the lifetime that `DecodeValue` names, so they come from
  // lifetime.generics, while the type's arguments come from the struct's own generics.
  return impls.expand({
      {"impl_generics", lifetime.generics.impl_generics()},
      {"lt", lifetime.lifetime},
      {"reader_type", reader_type},
      {"ident", ident},
      {"type_generics", generics.type_generics()},
      {"where_clause", generics.where_clause},
      {"decode", std::move(codecs.decode)},
      {"encode", std::move(codecs.encode)},
  });
}

}  // namespace qd
