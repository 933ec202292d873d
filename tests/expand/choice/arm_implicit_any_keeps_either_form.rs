enum RecipientInfo<'a> { Ktri(KeyTransRecipientInfo<'a>), #[asn1(context_specific = "2", tag_mode = "IMPLICIT")] Kekri(Any<'a>) }
// ---- expands to ----
#[automatically_derived]
impl<'a> ::quarn::Choice<'a> for RecipientInfo<'a> {
    const TAGS: ::quarn::Tags = ::quarn::Tags::AnyOf(&[<KeyTransRecipientInfo<'a> as ::quarn::Choice<'a>>::TAGS, ::quarn::Tags::One(::quarn::Tag::ContextSpecific {
        constructed: false,
        number: ::quarn::TagNumber::N2,
    })]);
    fn can_decode(tag: ::quarn::Tag) -> bool {
        <KeyTransRecipientInfo<'a> as ::quarn::Choice<'a>>::can_decode(tag) || (tag.class() == ::quarn::Class::ContextSpecific &&tag.number() == ::quarn::TagNumber::N2)
    }
}
#[automatically_derived]
impl<'a> ::quarn::Decode<'a> for RecipientInfo<'a> {
    fn decode<R: ::quarn::Reader<'a>>(reader: &mut R) -> ::quarn::Result<Self> {
        let tag = reader.peek_tag()?;
        match ::quarn::Tags::alternative(<Self as ::quarn::Choice<'a>>::TAGS, tag) {
            _ if<KeyTransRecipientInfo<'a> as ::quarn::Choice<'a>>::can_decode(tag) => ::quarn::in_field(reader.decode::<KeyTransRecipientInfo<'a>>(), "RecipientInfo", "Ktri").map(Self::Ktri),
            _ if (tag.class() == ::quarn::Class::ContextSpecific &&tag.number() == ::quarn::TagNumber::N2) => ::quarn::in_field(::quarn::asn1::decode_implicit_alternative::<Any<'a>, R>(reader, tag), "RecipientInfo", "Kekri").map(Self::Kekri),
            _ => ::core::result::Result::Err(tag.unexpected_error(::core::option::Option::None)),
        }
    }
}
#[automatically_derived]
impl<'a> ::quarn::EncodeValue for RecipientInfo<'a> {
    fn encode_value(&self, encoder: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        match self {
            Self::Ktri(variant) => ::quarn::in_field(variant.encode_value(encoder), "RecipientInfo", "Ktri"),
            Self::Kekri(variant) => ::quarn::in_field(::quarn::Encode::encode_content(variant, encoder), "RecipientInfo", "Kekri"),
        }
    }
}
#[automatically_derived]
impl<'a> ::quarn::Tagged for RecipientInfo<'a> {
    fn tag(&self) -> ::quarn::Tag {
        match self {
            Self::Ktri(variant) => ::quarn::Tagged::tag(variant),
            Self::Kekri(variant) => ::quarn::Tagged::tag(&::quarn::asn1::ContextSpecificRef {
                tag_number: ::quarn::TagNumber::N2,
                tag_mode: ::quarn::TagMode::Implicit,
                value: variant,
            }),
        }
    }
}
