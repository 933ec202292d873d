#include "set.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "sequence/value_impls.h"
#include "syntax/reader_param.h"
#include "syntax/template.h"

namespace qd {
namespace {

// The pieces that each component adds to the impls: a match arm by its index for the reads and
// the writes, which run in the order of `CANONICAL_ORDER`, its tags for that order, and for an
// untagged component the tag of the value it holds, by which DER places an untagged CHOICE.
struct ComponentFragments {
  Output value_tag_arms;
  Output slots;
  Output decode_arms;
  Output field_names;
  Output present_fields;
  Output value_lens;
  Output encode_arms;
  Output tags;
};

// A component's encoded length, its error naming the field of the type `type_name`.
Output component_len(const Output& type_name, const SequenceField& field) {
  static const Template encoded_len("::quarn::Encode::encoded_len(&#encoder)");
  static const Template checked("#len?");
  Output len = encoded_len.expand({{"encoder", field.to_encode_tokens()}});
  return checked.expand({{"len", in_field(std::move(len), type_name, string_literal_output(field.ident().text))}});
}

// Each component's error names the field on its way out, as a SEQUENCE's do.
ComponentFragments collect_components(const TokenTree& ident, const std::vector<SequenceField>& fields,
                                      const Output& reader_type, const TokenStream& lifetime) {
  static const Template slot("let mut #field = ::core::option::Option::None;");
  // A component's decoder is written once, for the reads by tag and in the canonical order alike:
  // the compiler checks a function in time that grows faster than its closures, and the decoders
  // hold one or two each.
  static const Template decode_arm(
      "#index => if #field.is_none() { #field = ::core::option::Option::Some({ #decode_statement #field }); "
      "continue; },");
  static const Template present("::core::option::Option::Some(#field)");
  static const Template encode_arm("#index => #encode?,");
  static const Template value_tag_arm("#index => #value_tag,");
  const Output type_name = string_literal_output(ident.text);
  ComponentFragments fragments;
  std::vector<Output> names;
  std::vector<Output> present_fields;
  std::vector<Output> lens;
  std::vector<Output> tags;
  for (std::size_t index = 0; index < fields.size(); ++index) {
    const SequenceField& field = fields[index];
    const Output name{field.ident()};
    const Output index_literal{make_literal(std::to_string(index) + "usize")};
    append(fragments.slots, slot.expand({{"field", name}}));
    append(fragments.decode_arms,
           decode_arm.expand({{"index", index_literal},
                              {"field", name},
                              {"decode_statement", field.to_decode_tokens(type_name, lifetime, reader_type)}}));
    names.push_back(name);
    present_fields.push_back(present.expand({{"field", name}}));
    lens.push_back(component_len(type_name, field));
    append(fragments.encode_arms,
           encode_arm.expand({{"index", index_literal}, {"encode", field.to_encode_in_field_tokens(type_name)}}));
    tags.push_back(field.to_tags_tokens(lifetime));
    if (std::optional<Output> value_tag = field.to_value_tag_tokens()) {
      append(fragments.value_tag_arms,
             value_tag_arm.expand({{"index", index_literal}, {"value_tag", std::move(*value_tag)}}));
    }
  }
  fragments.field_names = join(std::move(names), ',');
  fragments.present_fields = join(std::move(present_fields), ',');
  fragments.value_lens = join(std::move(lens), ',');
  fragments.tags = join(std::move(tags), ',');
  return fragments;
}

struct FieldTag {
  std::string notation;
  std::size_t index;
};

struct RepeatedTag {
  std::size_t field;
  std::size_t earlier;
};

// The earliest field whose tag an earlier field has, and the first field of that tag. The tags are
// sorted rather than compared pair by pair, so that a wide SET costs no more per field than a
// narrow one. A stable sort keeps each run of one tag in field order, so the earliest repeat is
// the second of its run, and the field before it there is the run's first.
std::optional<RepeatedTag> first_repeated_tag(std::vector<FieldTag> by_tag) {
  std::stable_sort(by_tag.begin(), by_tag.end(),
                   [](const FieldTag& a, const FieldTag& b) { return a.notation < b.notation; });
  std::optional<RepeatedTag> first;
  for (std::size_t at = 1; at < by_tag.size(); ++at) {
    const bool repeats = by_tag[at - 1].notation == by_tag[at].notation;
    if (repeats && (!first || by_tag[at].index < first->field)) {
      first = RepeatedTag{by_tag[at].index, by_tag[at - 1].index};
    }
  }
  return first;
}

// Components of one tag would have no place in the canonical order, and a decoder could not tell
// them apart. The tags that the derive knows are compared here, where the error can name the
// field; the tags that only the compiler knows are compared by the order's constant. The error is
// the one that reading the fields in order meets first: a field that takes every tag, or the
// second field of a tag, which names the first.
Status check_one_component_per_tag(const std::vector<SequenceField>& fields) {
  std::vector<FieldTag> by_tag;
  std::optional<std::size_t> every_tag;
  for (std::size_t index = 0; index < fields.size() && !every_tag; ++index) {
    const std::optional<KnownTag> tag = fields[index].known_tag();
    if (!tag) continue;
    if (tag->is_every_tag()) {
      every_tag = index;
    } else {
      by_tag.push_back({tag->notation(), index});
    }
  }
  if (const std::optional<RepeatedTag> repeated = first_repeated_tag(std::move(by_tag))) {
    const SequenceField& field = fields[repeated->field];
    return error_at("duplicate tag " + field.known_tag()->described() + ": field `" +
                        to_string(TokenStream{fields[repeated->earlier].ident()}) +
                        "` has it too, and the components of a SET need distinct tags",
                    span_of(field.ident()));
  }
  if (every_tag) {
    return error_at("this field takes every tag, so a SET could not tell it from its other components",
                    span_of(fields[*every_tag].ident()));
  }
  return success();
}

// The unlisted components that an extensible SET keeps, in its `other` field: read where no listed
// component has the tag, written among the listed ones where their tags put them.
struct UnlistedFragments {
  Output slot;
  Output read_arm;
  Output field;  // `, «FIELD»` for the struct literal
};

UnlistedFragments unlisted_fragments(const TokenTree& ident, const std::optional<SequenceField>& other) {
  static const Template slot("let mut #field: #type = ::core::default::Default::default();");
  static const Template read_arm("::core::option::Option::None => { #field.push(#read); continue; }");
  static const Template field(", #field");
  if (!other) return {};
  const Output name{other->ident()};
  return {slot.expand({{"field", name}, {"type", other->field_type().tokens}}),
          read_arm.expand({{"field", name},
                           {"read", decode_in_field(string_literal_output(ident.text),
                                                    string_literal_output(other->ident().text))}}),
          field.expand({{"field", name}})};
}

Output read_components(ComponentFragments& fragments, UnlistedFragments unlisted, const TokenStream& lifetime) {
  static const Template no_components("::core::result::Result::Ok(Self {})");
  // A tag that no component has takes no arm, which leaves it to the error for a tag unexpected.
  static const Template unexpected_arm("::core::option::Option::None => ::core::primitive::usize::MAX,");
  // BER sends the components in any order. Where an untagged CHOICE places a component by its
  // value, DER reads them by tag too; so it does where unlisted components may come between them.
  static const Template by_tag_unless_der_order(R"(
      reader.encoding_rules() == ::quarn::EncodingRules::Ber
        || ::quarn::orders_by_value(<Self as ::quarn::Set<#lt>>::COMPONENT_TAGS))");
  static const Template always_by_tag("true");
  // While reading by tag, each component is looked up by its tag, each after the one before it
  // under DER, and a tag that no component has, or that of one already read, is unexpected. What
  // is left is read in the canonical order, where an absent one gives its default, `None` or the
  // error; every index comes once in that order, so every slot is filled when the reads are done.
  static const Template in_canonical_order(R"(
      #slots
      #unlisted_slot
      let by_tag = #by_tag;
      let mut previous = ::core::option::Option::None;
      let mut canonical = <Self as ::quarn::Set<#lt>>::CANONICAL_ORDER.iter();
      loop {
        let tag = if by_tag && !reader.is_finished() {
          ::core::option::Option::Some(reader.peek_tag()?)
        } else {
          ::core::option::Option::None
        };
        let index = match tag {
          ::core::option::Option::Some(tag) => {
            if !::quarn::follows_in_set(reader.encoding_rules(), previous, tag) {
              return ::core::result::Result::Err(reader.error(::quarn::ErrorKind::SetComponentOrder));
            }
            previous = ::core::option::Option::Some(tag);
            match ::quarn::component_with_tag(
              <Self as ::quarn::Set<#lt>>::COMPONENT_TAGS, <Self as ::quarn::Set<#lt>>::CANONICAL_ORDER, tag,
            ) {
              ::core::option::Option::Some(index) => index,
              #not_found_arm
            }
          }
          ::core::option::Option::None => match canonical.next() {
            ::core::option::Option::Some(index) => *index,
            ::core::option::Option::None => break,
          },
        };
        match index { #decode_arms _ => {} }
        if let ::core::option::Option::Some(tag) = tag {
          return ::core::result::Result::Err(reader.error(::quarn::ErrorKind::TagUnexpected {
            expected: ::core::option::Option::None, actual: tag,
          }));
        }
      }
      match (#field_names,) {
        (#present_fields,) => ::core::result::Result::Ok(Self { #field_names #unlisted_field }),
        _ => ::core::unreachable!("the canonical order holds every component"),
      })");
  if (fragments.field_names.empty()) return no_components.expand({});
  const bool keeps_unlisted = !unlisted.slot.empty();
  return in_canonical_order.expand(
      {{"slots", std::move(fragments.slots)},
       {"unlisted_slot", std::move(unlisted.slot)},
       {"by_tag", keeps_unlisted ? always_by_tag.expand({}) : by_tag_unless_der_order.expand({{"lt", lifetime}})},
       {"lt", lifetime},
       {"not_found_arm", keeps_unlisted ? std::move(unlisted.read_arm) : unexpected_arm.expand({})},
       {"decode_arms", std::move(fragments.decode_arms)},
       {"field_names", fragments.field_names},
       {"present_fields", std::move(fragments.present_fields)},
       {"unlisted_field", std::move(unlisted.field)}});
}

Output write_components(ComponentFragments& fragments, const std::optional<SequenceField>& other,
                        const TokenStream& lifetime) {
  static const Template no_components("::core::result::Result::Ok(())");
  static const Template in_canonical_order(R"(
      let order = ::quarn::encoding_order(
        <Self as ::quarn::Set<#lt>>::COMPONENT_TAGS,
        <Self as ::quarn::Set<#lt>>::CANONICAL_ORDER,
        #value_tag,
      );
      for index in order.iter() {
        match *index { #encode_arms _ => {} }
      }
      ::core::result::Result::Ok(()))");
  static const Template among_unlisted(R"(
      ::quarn::write_set(
        writer,
        <Self as ::quarn::Set<#lt>>::COMPONENT_TAGS,
        <Self as ::quarn::Set<#lt>>::CANONICAL_ORDER,
        #value_tag,
        &self.#unlisted,
        |writer, index| {
          match index { #encode_arms _ => {} }
          ::core::result::Result::Ok(())
        },
      ))");
  static const Template no_value_tags("|_| ::core::option::Option::None");
  static const Template value_tags("|index| match index { #arms _ => ::core::option::Option::None }");
  if (fragments.field_names.empty()) return no_components.expand({});
  Output value_tag = fragments.value_tag_arms.empty()
                         ? no_value_tags.expand({})
                         : value_tags.expand({{"arms", std::move(fragments.value_tag_arms)}});
  if (other) {
    return among_unlisted.expand({{"lt", lifetime},
                                  {"encode_arms", std::move(fragments.encode_arms)},
                                  {"value_tag", std::move(value_tag)},
                                  {"unlisted", {other->ident()}}});
  }
  return in_canonical_order.expand(
      {{"lt", lifetime}, {"encode_arms", std::move(fragments.encode_arms)}, {"value_tag", std::move(value_tag)}});
}

// The two bodies that differ when the struct's own tag is explicit: the content is then the whole
// SET, header included, under that tag. The components are read in the window that the caller
// opened for the content, as a SEQUENCE's fields are.
ValueCodecs set_codecs(const TokenTree& ident, ComponentFragments fragments, const std::optional<SequenceField>& other,
                       const TokenStream& lifetime, bool explicit_tag) {
  static const Template components_len(
      "[#value_lens].into_iter().try_fold(::quarn::Length::ZERO, |acc, len| acc + len)");
  static const Template decode_within_set("reader.read_value(::quarn::Tag::Set, |reader| { #read })");
  static const Template encode_with_set_header(
      "::quarn::Writer::write_nested(writer, ::quarn::Tag::Set, || #components_len, |writer| { #write })");
  Output read = read_components(fragments, unlisted_fragments(ident, other), lifetime);
  Output write = write_components(fragments, other, lifetime);
  if (!explicit_tag) return {std::move(read), std::move(write)};
  // A writer of its own asks for the inner header's length before the components write.
  Output len = components_len.expand({{"value_lens", std::move(fragments.value_lens)}});
  return {decode_within_set.expand({{"read", std::move(read)}}),
          encode_with_set_header.expand({{"components_len", std::move(len)}, {"write", std::move(write)}})};
}

// The type's tag: SET, or the struct's own tag, constructed whichever the mode.
Output set_type_tag(const TypeAttrs& type_attrs) {
  static const Template set("::quarn::Tag::Set");
  if (!type_attrs.class_number) return set.expand({});
  return Tag::InClass(TagForm::Constructed(), *type_attrs.class_number).to_tokens();
}

}  // namespace

DeriveSet::DeriveSet(TokenTree ident, Generics generics, TypeAttrs type_attrs, Output reader_param,
                     std::vector<SequenceField> fields, std::optional<SequenceField> other)
    : ident_(std::move(ident)),
      generics_(std::move(generics)),
      type_attrs_(type_attrs),
      reader_param_(std::move(reader_param)),
      fields_(std::move(fields)),
      other_(std::move(other)) {}

Result<DeriveSet> DeriveSet::new_(DeriveInput input) {
  if (input.kind != DataKind::Struct) {
    return error_at("can't derive `Set` on this type: only `struct` types are allowed", span_of(input.ident));
  }
  QD_TRY_ASSIGN(const TypeAttrs type_attrs, TypeAttrs::parse(input.attrs, KeyPlace::Struct));
  std::vector<SequenceField> fields;
  std::optional<SequenceField> other;
  for (const Field& field : input.fields.list) {
    QD_TRY_ASSIGN(SequenceField set_field, SequenceField::new_(field, type_attrs));
    if (set_field.is_other()) {
      if (other) {
        return error_at("a SET has one `other` field: `" + to_string(TokenStream{other->ident()}) + "` already is",
                        span_of(set_field.ident()));
      }
      other = std::move(set_field);
      continue;
    }
    fields.push_back(std::move(set_field));
  }
  if (other && fields.empty()) {
    return error_at("the `other` field keeps the components that the others do not list, so a SET needs one more",
                    span_of(other->ident()));
  }
  QD_TRY(check_one_component_per_tag(fields));
  Output reader_param = reader_type_param(input);
  return DeriveSet(std::move(input.ident), std::move(input.generics), type_attrs, std::move(reader_param),
                   std::move(fields), std::move(other));
}

Output DeriveSet::to_tokens() const {
  static const Template impls(R"(
    #[automatically_derived]
    impl #impl_generics ::quarn::Sequence<#lt> for #ident #type_generics #where_clause {
      const TYPE_TAG: ::quarn::Tag = #type_tag;
    }

    #[automatically_derived]
    impl #impl_generics ::quarn::Set<#lt> for #ident #type_generics #where_clause {
      const COMPONENT_TAGS: &'static [::quarn::Tags] = &[#tags];
      const CANONICAL_ORDER: &'static [usize] = &::quarn::canonical_order([#tags]);
    }
  )");
  const DecodingLifetime lifetime = decoding_lifetime(generics_);
  const bool explicit_tag = type_attrs_.class_number && type_attrs_.tag_mode.kind() == TagMode::Kind::Explicit;
  ComponentFragments fragments = collect_components(ident_, fields_, reader_param_, lifetime.lifetime);
  Output tags = fragments.tags;
  if (other_)
    fragments.value_lens =
        join({std::move(fragments.value_lens), component_len(string_literal_output(ident_.text), *other_)}, ',');
  ValueCodecs codecs = set_codecs(ident_, std::move(fragments), other_, lifetime.lifetime, explicit_tag);
  Output out = value_impls(lifetime, reader_param_, ident_, generics_, std::move(codecs));
  append(out, impls.expand({
                  {"impl_generics", lifetime.generics.impl_generics()},
                  {"lt", lifetime.lifetime},
                  {"ident", ident_},
                  {"type_generics", generics_.type_generics()},
                  {"where_clause", generics_.where_clause},
                  {"type_tag", set_type_tag(type_attrs_)},
                  {"tags", tags},
              }));
  return out;
}

}  // namespace qd
