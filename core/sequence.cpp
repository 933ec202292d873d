#include "sequence.h"

#include "syntax/template.h"

namespace qd {
namespace {

// The lifetime that the decoding traits and the reader are bound to, and the impl's generic
// parameters, which declare it themselves when the struct has no lifetime of its own.
struct DecodingLifetime {
  TokenStream lifetime;
  TokenStream impl_generics;
};

DecodingLifetime decoding_lifetime(const Generics& generics) {
  if (auto first = generics.first_lifetime()) return {std::move(*first), generics.impl_generics()};
  Generics with_default = generics;
  GenericParam lifetime{GenericParam::Kind::Lifetime, default_lifetime(), default_lifetime()};
  with_default.params.insert(with_default.params.begin(), std::move(lifetime));
  return {default_lifetime(), with_default.impl_generics()};
}

// The pieces that each field adds to the three impls, in declaration order.
struct FieldFragments {
  TokenStream decode_statements;
  TokenStream field_names;
  TokenStream value_lens;
  TokenStream encode_statements;
};

FieldFragments collect_fragments(const std::vector<SequenceField>& fields) {
  static const Template value_len("#encoder.encoded_len()?");
  static const Template encode_statement("#encoder.encode(writer)?;");
  FieldFragments fragments;
  std::vector<TokenStream> names;
  std::vector<TokenStream> lens;
  for (const SequenceField& field : fields) {
    append(fragments.decode_statements, field.to_decode_tokens());
    names.push_back(TokenStream{field.ident()});
    const TokenStream encoder = field.to_encode_tokens();
    lens.push_back(value_len.expand({{"encoder", encoder}}));
    append(fragments.encode_statements, encode_statement.expand({{"encoder", encoder}}));
  }
  fragments.field_names = join(names, ',');
  fragments.value_lens = join(lens, ',');
  return fragments;
}

// A decoder that meets the tag of a field that may be absent takes it for that field, so every
// field from there up to the next one that must be present needs another tag, as X.680 requires.
Status check_distinct_tags(const std::vector<SequenceField>& fields) {
  std::vector<const SequenceField*> may_be_absent;
  for (const SequenceField& field : fields) {
    const std::optional<std::string> tag = field.attrs().tag_notation();
    for (const SequenceField* earlier : may_be_absent) {
      if (!tag || earlier->attrs().tag_notation() != tag) continue;
      return error_at("duplicate tag `" + *tag + "`: field `" + to_string({earlier->ident()}) +
                          "` is OPTIONAL or DEFAULT, so the fields after it need other tags",
                      span_of(field.ident()));
    }
    if (!field.may_be_absent()) {
      may_be_absent.clear();
    } else if (tag) {
      may_be_absent.push_back(&field);
    }
  }
  return success();
}

}  // namespace

DeriveSequence::DeriveSequence(TokenTree ident, Generics generics, std::vector<SequenceField> fields)
    : ident_(std::move(ident)), generics_(std::move(generics)), fields_(std::move(fields)) {}

Result<DeriveSequence> DeriveSequence::new_(DeriveInput input) {
  if (input.kind != DataKind::Struct) {
    return error_at("can't derive `Sequence` on this type: only `struct` types are allowed", span_of(input.ident));
  }
  QD_TRY_ASSIGN(const TypeAttrs type_attrs, TypeAttrs::parse(input.attrs));
  std::vector<SequenceField> fields;
  for (const Field& field : input.fields.list) {
    QD_TRY_ASSIGN(SequenceField sequence_field, SequenceField::new_(field, type_attrs));
    fields.push_back(std::move(sequence_field));
  }
  QD_TRY(check_distinct_tags(fields));
  return DeriveSequence(std::move(input.ident), std::move(input.generics), std::move(fields));
}

TokenStream DeriveSequence::to_tokens() const {
  static const Template impls(R"(
    #[automatically_derived]
    impl #impl_generics ::quarn::DecodeValue<#lt> for #ident #type_generics #where_clause {
      fn decode_value<R: ::quarn::Reader<#lt>>(reader: &mut R, header: ::quarn::Header,) -> ::quarn::Result<Self> {
        use ::quarn::{Decode as _, DecodeValue as _, Reader as _};
        reader.read_nested(header.length, |reader| {
          #decode_statements
          ::core::result::Result::Ok(Self { #field_names })
        })
      }
    }

    #[automatically_derived]
    impl #impl_generics ::quarn::EncodeValue for #ident #type_generics #where_clause {
      fn value_len(&self) -> ::quarn::Result<::quarn::Length> {
        use ::quarn::Encode as _;
        [#value_lens].into_iter().try_fold(::quarn::Length::ZERO, |acc, len| acc + len)
      }

      fn encode_value(&self, writer: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        use ::quarn::Encode as _;
        #encode_statements
        ::core::result::Result::Ok(())
      }
    }

    #[automatically_derived]
    impl #impl_generics ::quarn::Sequence<#lt> for #ident #type_generics #where_clause {}
  )");
  const DecodingLifetime lifetime = decoding_lifetime(generics_);
  const FieldFragments fragments = collect_fragments(fields_);
  return impls.expand({
      {"impl_generics", lifetime.impl_generics},
      {"lt", lifetime.lifetime},
      {"ident", TokenStream{ident_}},
      {"type_generics", generics_.type_generics()},
      {"where_clause", generics_.where_clause},
      {"decode_statements", fragments.decode_statements},
      {"field_names", fragments.field_names},
      {"value_lens", fragments.value_lens},
      {"encode_statements", fragments.encode_statements},
  });
}

}  // namespace qd
