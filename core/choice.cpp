#include "choice.h"

#include <string>
#include <unordered_map>
#include <utility>

#include "syntax/reader_param.h"
#include "syntax/template.h"

namespace qd {
namespace {

// The fragments of all variants, each list in declaration order. A variant whose tag is fixed is
// found by a lookup among the tags; one whose inner type is asked, or that takes either form, has
// its test in `choice_tests`. The `other` variant has no test: its decode arm ends the match
// wherever the variant stands, so that every other variant keeps its tags.
struct VariantFragments {
  bool has_fixed_tags = false;
  std::vector<Output> variant_tags;
  std::vector<Output> choice_tests;
  bool takes_every_tag = false;
  Output decode_arms;
  Output last_decode_arm;
  Output encode_arms;
  Output tag_arms;
};

VariantFragments fragments_of(const TokenTree& ident, const std::vector<ChoiceVariant>& variants,
                              const TokenStream& lifetime, const Output& reader_type) {
  const Output type_name = string_literal_output(ident.text);
  VariantFragments out;
  static const Template unexpected_tag(
      "_ => ::core::result::Result::Err(tag.unexpected_error(::core::option::Option::None)),");
  for (const ChoiceVariant& variant : variants) {
    if (variant.is_other()) {
      out.takes_every_tag = true;
      out.last_decode_arm = variant.to_decode_tokens(lifetime, reader_type, type_name, 0);
    } else if (variant.tag().is_fixed()) {
      out.has_fixed_tags = true;
    } else {
      out.choice_tests.push_back(variant.tag().to_can_decode_tokens(lifetime));
    }
    if (!variant.is_other()) {
      append(out.decode_arms, variant.to_decode_tokens(lifetime, reader_type, type_name, out.variant_tags.size()));
      out.variant_tags.push_back(variant.tag().to_tags_tokens(lifetime));
    }
    append(out.encode_arms, variant.to_encode_value_tokens(type_name));
    append(out.tag_arms, variant.to_tagged_tokens());
  }
  if (!out.takes_every_tag) out.last_decode_arm = unexpected_tag.expand({});
  return out;
}

// The fixed tags looked up in `TAGS`, form and all, then a test per variant whose tag is not fixed,
// joined by `||`. An enum without variants holds no tag at all; one with an `other` variant holds
// every tag.
Output can_decode_body(VariantFragments& fragments) {
  static const Template fixed("::quarn::Tags::has_alternative(Self::TAGS, tag)");
  static const Template every("let _ = tag; true");
  if (fragments.takes_every_tag) return every.expand({});
  std::vector<Output> tests;
  if (fragments.has_fixed_tags) tests.push_back(fixed.expand({}));
  for (Output& test : fragments.choice_tests) tests.push_back(std::move(test));
  return any_of(std::move(tests));
}

Output alternatives(VariantFragments& fragments) {
  static const Template any_of("::quarn::Tags::AnyOf(&[#tags])");
  return any_of.expand({{"tags", join(std::move(fragments.variant_tags), ',')}});
}

// The alternatives' tags, for a SET that holds the CHOICE untagged; every tag when the `other`
// variant takes those that the others leave. The decoder looks the peeked tag up in them, or, as
// `TAGS` does not list them then, in the same tags as a constant of its own.
struct TagLists {
  Output tags;
  Output looked_up;
};

TagLists tag_lists(VariantFragments& fragments, const TokenStream& lifetime) {
  static const Template every("::quarn::Tags::Every");
  static const Template own("<Self as ::quarn::Choice<#lifetime>>::TAGS");
  static const Template constant("const { #tags }");
  if (fragments.takes_every_tag) return {every.expand({}), constant.expand({{"tags", alternatives(fragments)}})};
  return {alternatives(fragments), own.expand({{"lifetime", lifetime}})};
}

// `match self {}` does not compile for an enum without variants: a reference to one is not an
// empty type, while the enum itself is.
Output match_self(Output arms) {
  static const Template by_reference("match self { #arms }");
  static const Template uninhabited("match *self {}");
  if (arms.empty()) return uninhabited.expand({});
  return by_reference.expand({{"arms", std::move(arms)}});
}

// Alternatives under one tag could not be told apart when decoding: the first would take the
// other's values. Tags that only the compiler knows (the user's types, type parameters) are not
// compared. Looked up by notation, so that a wide CHOICE costs no more per variant than a narrow one.
Status check_distinct_tags(const std::vector<ChoiceVariant>& variants) {
  std::unordered_map<std::string, const ChoiceVariant*> tagged;
  for (const ChoiceVariant& variant : variants) {
    const std::optional<KnownTag>& tag = variant.known_tag();
    if (!tag) continue;
    const auto [earlier, first] = tagged.emplace(tag->notation(), &variant);
    if (first) continue;
    return error_at("duplicate tag " + tag->described() + " in CHOICE: variant `" +
                        to_string(TokenStream{earlier->second->ident()}) + "` already has it",
                    span_of(variant.ident()));
  }
  return success();
}

Status check_one_other(const std::vector<ChoiceVariant>& variants) {
  const ChoiceVariant* other = nullptr;
  for (const ChoiceVariant& variant : variants) {
    if (!variant.is_other()) continue;
    if (other) {
      return error_at("a CHOICE has one `other` variant: `" + to_string(TokenStream{other->ident()}) + "` already is",
                      span_of(variant.ident()));
    }
    other = &variant;
  }
  return success();
}

}  // namespace

Result<DeriveChoice> DeriveChoice::new_(DeriveInput input) {
  if (input.kind != DataKind::Enum) {
    return error_at("can't derive `Choice` on this type: only `enum` types are allowed", span_of(input.ident));
  }
  DeriveChoice model;
  model.ident_ = std::move(input.ident);
  model.reader_param_ = reader_type_param(input);
  model.generics_ = std::move(input.generics);
  QD_TRY_ASSIGN(const TypeAttrs type_attrs, TypeAttrs::parse(input.attrs, KeyPlace::Enum));
  for (const Variant& variant : input.variants) {
    QD_TRY_ASSIGN(ChoiceVariant choice_variant, ChoiceVariant::new_(variant, type_attrs));
    model.variants_.push_back(std::move(choice_variant));
  }
  QD_TRY(check_distinct_tags(model.variants_));
  QD_TRY(check_one_other(model.variants_));
  return model;
}

Output DeriveChoice::to_tokens() const {
  const DecodingLifetime decoding = decoding_lifetime(generics_);
  VariantFragments fragments = fragments_of(ident_, variants_, decoding.lifetime, reader_param_);
  TagLists lists = tag_lists(fragments, decoding.lifetime);

  static const Template impls(R"(
    #[automatically_derived]
    impl<#decode_params> ::quarn::Choice<#lifetime> for #ident<#type_args> #where_clause {
      const TAGS: ::quarn::Tags = #tags;
      fn can_decode(tag: ::quarn::Tag) -> bool { #can_decode }
    }
    #[automatically_derived]
    impl<#decode_params> ::quarn::Decode<#lifetime> for #ident<#type_args> #where_clause {
      fn decode<#reader_type: ::quarn::Reader<#lifetime>>(reader: &mut #reader_type) -> ::quarn::Result<Self> {
        let tag = reader.peek_tag()?;
        match ::quarn::Tags::alternative(#looked_up, tag) {
          #decode_arms
          #last_decode_arm
        }
      }
    }
    // The length is the provided method's count of what `encode_value` writes, which a variant
    // of a `type` writes as the ASN.1 type it converts to.
    #[automatically_derived]
    impl<#impl_params> ::quarn::EncodeValue for #ident<#type_args> #where_clause {
      fn encode_value(&self, encoder: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        #encode_match
      }
    }
    #[automatically_derived]
    impl<#impl_params> ::quarn::Tagged for #ident<#type_args> #where_clause {
      fn tag(&self) -> ::quarn::Tag { #tag_match }
    }
  )");
  return impls.expand({
      {"decode_params", decoding.generics.impl_params()},
      {"lifetime", decoding.lifetime},
      {"impl_params", generics_.impl_params()},
      {"type_args", generics_.type_args()},
      {"where_clause", generics_.where_clause},
      {"reader_type", reader_param_},
      {"ident", {ident_}},
      {"tags", std::move(lists.tags)},
      {"looked_up", std::move(lists.looked_up)},
      {"can_decode", can_decode_body(fragments)},
      {"decode_arms", std::move(fragments.decode_arms)},
      {"last_decode_arm", std::move(fragments.last_decode_arm)},
      {"encode_match", match_self(std::move(fragments.encode_arms))},
      {"tag_match", match_self(std::move(fragments.tag_arms))},
  });
}

}  // namespace qd
