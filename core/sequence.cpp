#include "sequence.h"

#include <string>
#include <unordered_map>
#include <utility>

#include "sequence/value_impls.h"
#include "syntax/reader_param.h"
#include "syntax/template.h"

namespace qd {
namespace {

// The pieces that each field adds to the impls, in declaration order.
struct FieldFragments {
  Output decode_statements;
  Output field_names;
  Output value_lens;
  Output encode_statements;
};

// The closure that tells the `other` field which tags the fields that may be absent could take:
// such a component after the known fields is out of place, not unknown.
Output known_tags(const std::vector<SequenceField>& fields) {
  static const Template none("|_| false");
  static const Template closure("|tag| #tests");
  std::vector<Output> tests;
  for (const SequenceField& field : fields) {
    if (std::optional<Output> test = field.to_takes_tag_tokens()) tests.push_back(std::move(*test));
  }
  if (tests.empty()) return none.expand({});
  return closure.expand({{"tests", any_of(std::move(tests))}});
}

// Each field's error names the field on its way out, which costs the fields that succeed nothing.
FieldFragments collect_fragments(const TokenTree& ident, const std::vector<SequenceField>& fields,
                                 const TokenStream& lifetime, const Output& reader_type) {
  static const Template value_len("::quarn::Encode::encoded_len(&#encoder)");
  static const Template checked("#result?");
  static const Template statement("#result?;");
  const Output type_name = string_literal_output(ident.text);
  FieldFragments fragments;
  std::vector<Output> names;
  std::vector<Output> lens;
  for (const SequenceField& field : fields) {
    append(fragments.decode_statements, field.is_other() ? field.to_other_decode_tokens(known_tags(fields), type_name)
                                                         : field.to_decode_tokens(type_name, lifetime, reader_type));
    names.push_back(Output{field.ident()});
    const Output field_name = string_literal_output(field.ident().text);
    lens.push_back(checked.expand(
        {{"result", in_field(value_len.expand({{"encoder", field.to_encode_tokens()}}), type_name, field_name)}}));
    append(fragments.encode_statements, statement.expand({{"result", field.to_encode_in_field_tokens(type_name)}}));
  }
  fragments.field_names = join(std::move(names), ',');
  fragments.value_lens = join(std::move(lens), ',');
  return fragments;
}

std::string name_of(const SequenceField& field) { return "`" + to_string(TokenStream{field.ident()}) + "`"; }

// A decoder that meets the tag of a field that may be absent takes it for that field, so every
// field from there up to the next one that must be present needs another tag, as X.680 requires;
// a field that may be absent and takes every tag (`Option<Any>`) leaves no tag to the fields after
// it. Tags that only the compiler knows (the user's types, type parameters) are not compared. The
// fields of a run are looked up by tag notation, so that a wide SEQUENCE costs no more per field
// than a narrow one.
class AbsentFieldRun {
 public:
  bool empty() const { return first_ == nullptr; }

  Status check(const SequenceField& field, const std::optional<KnownTag>& tag) const {
    if (every_tag_) {
      return error_at("field " + name_of(*every_tag_) + " is OPTIONAL or DEFAULT and takes every tag, so no field " +
                          "can follow it",
                      span_of(field.ident()));
    }
    if (!tag) return success();
    if (tag->is_every_tag() && first_) {
      return error_at("this field takes every tag, so it cannot follow field " + name_of(*first_) +
                          ", which is OPTIONAL or DEFAULT",
                      span_of(field.ident()));
    }
    const auto earlier = by_tag_.find(tag->notation());
    if (earlier == by_tag_.end()) return success();
    return error_at("duplicate tag " + tag->described() + ": field " + name_of(*earlier->second) +
                        " is OPTIONAL or DEFAULT, so the fields after it need other tags",
                    span_of(field.ident()));
  }

  void add(const SequenceField& field, const std::optional<KnownTag>& tag) {
    if (!field.may_be_absent()) {
      *this = AbsentFieldRun();
      return;
    }
    if (!first_) first_ = &field;
    if (!tag) return;
    if (tag->is_every_tag()) {
      every_tag_ = &field;
    } else {
      by_tag_.emplace(tag->notation(), &field);
    }
  }

 private:
  std::unordered_map<std::string, const SequenceField*> by_tag_;
  const SequenceField* first_ = nullptr;
  const SequenceField* every_tag_ = nullptr;
};

Status check_distinct_tags(const std::vector<SequenceField>& fields) {
  AbsentFieldRun run;
  for (const SequenceField& field : fields) {
    // A required field with no field that may be absent before it clashes with none.
    if (run.empty() && !field.may_be_absent()) continue;
    const std::optional<KnownTag> tag = field.known_tag();
    QD_TRY(run.check(field, tag));
    run.add(field, tag);
  }
  return success();
}

// The two bodies that differ when the struct's own tag is explicit: the content is then the whole
// SEQUENCE, header included, under that tag. The fields are read in the window that the caller
// opened for the content, which holds them to it.
ValueCodecs content_codecs(FieldFragments fragments, bool explicit_tag) {
  static const Template read_fields("#decode_statements ::core::result::Result::Ok(Self { #field_names })");
  static const Template fields_len("[#value_lens].into_iter().try_fold(::quarn::Length::ZERO, |acc, len| acc + len)");
  static const Template encode("#encode_statements ::core::result::Result::Ok(())");
  static const Template decode_within_sequence("reader.read_value(::quarn::Tag::Sequence, |reader| { #read_fields })");
  static const Template encode_with_sequence_header(
      "::quarn::Writer::write_nested(writer, ::quarn::Tag::Sequence, || #fields_len, |writer| {"
      "#encode_statements ::core::result::Result::Ok(()) })");
  Output read = read_fields.expand({{"decode_statements", std::move(fragments.decode_statements)},
                                    {"field_names", std::move(fragments.field_names)}});
  Output& statements = fragments.encode_statements;
  if (!explicit_tag) {
    return {std::move(read), encode.expand({{"encode_statements", std::move(statements)}})};
  }
  // A writer of its own asks for the inner header's length before the fields write.
  Output len = fields_len.expand({{"value_lens", std::move(fragments.value_lens)}});
  return {decode_within_sequence.expand({{"read_fields", std::move(read)}}),
          encode_with_sequence_header.expand(
              {{"fields_len", std::move(len)}, {"encode_statements", std::move(statements)}})};
}

// The `Sequence` impl's items: the struct's own tag, constructed whichever the mode, or nothing for
// the SEQUENCE tag that the trait provides.
Output sequence_items(const TypeAttrs& type_attrs) {
  if (!type_attrs.class_number) return {};
  static const Template type_tag("const TYPE_TAG: ::quarn::Tag = #tag;");
  return type_tag.expand({{"tag", Tag::InClass(TagForm::Constructed(), *type_attrs.class_number).to_tokens()}});
}

}  // namespace

DeriveSequence::DeriveSequence(TokenTree ident, Generics generics, TypeAttrs type_attrs, Output reader_param,
                               std::vector<SequenceField> fields)
    : ident_(std::move(ident)),
      generics_(std::move(generics)),
      type_attrs_(type_attrs),
      reader_param_(std::move(reader_param)),
      fields_(std::move(fields)) {}

Result<DeriveSequence> DeriveSequence::new_(DeriveInput input) {
  if (input.kind != DataKind::Struct) {
    return error_at("can't derive `Sequence` on this type: only `struct` types are allowed", span_of(input.ident));
  }
  QD_TRY_ASSIGN(const TypeAttrs type_attrs, TypeAttrs::parse(input.attrs, KeyPlace::Struct));
  std::vector<SequenceField> fields;
  for (const Field& field : input.fields.list) {
    QD_TRY_ASSIGN(SequenceField sequence_field, SequenceField::new_(field, type_attrs));
    if (!fields.empty() && fields.back().is_other()) {
      return error_at("the `other` field collects the components after the known ones, so it is the last field",
                      span_of(fields.back().ident()));
    }
    fields.push_back(std::move(sequence_field));
  }
  QD_TRY(check_distinct_tags(fields));
  Output reader_param = reader_type_param(input);
  return DeriveSequence(std::move(input.ident), std::move(input.generics), type_attrs, std::move(reader_param),
                        std::move(fields));
}

Output DeriveSequence::to_tokens() const {
  static const Template impls(R"(
    #[automatically_derived]
    impl #impl_generics ::quarn::Sequence<#lt> for #ident #type_generics #where_clause { #sequence_items }
  )");
  const DecodingLifetime lifetime = decoding_lifetime(generics_);
  const bool explicit_tag = type_attrs_.class_number && type_attrs_.tag_mode.kind() == TagMode::Kind::Explicit;
  ValueCodecs codecs =
      content_codecs(collect_fragments(ident_, fields_, lifetime.lifetime, reader_param_), explicit_tag);
  Output out = value_impls(lifetime, reader_param_, ident_, generics_, std::move(codecs));
  append(out, impls.expand({
                  {"impl_generics", lifetime.generics.impl_generics()},
                  {"lt", lifetime.lifetime},
                  {"ident", ident_},
                  {"type_generics", generics_.type_generics()},
                  {"where_clause", generics_.where_clause},
                  {"sequence_items", sequence_items(type_attrs_)},
              }));
  return out;
}

}  // namespace qd
