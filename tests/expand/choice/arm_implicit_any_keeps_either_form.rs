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
        match reader.peek_tag()? {
            tag if<KeyTransRecipientInfo<'a> as ::quarn::Choice<'a>>::can_decode(tag) => ::quarn::in_field(reader.decode::<KeyTransRecipientInfo<'a>>(), "RecipientInfo", "Ktri").map(Self::Ktri),
            ::quarn::Tag::ContextSpecific { number: ::quarn::TagNumber::N2,.. } => ::quarn::in_field(::quarn::asn1::ContextSpecific::<Any<'a>>::decode_implicit_value(reader, ::quarn::TagNumber::N2, <Any<'a> as ::quarn::FixedForm>::CONSTRUCTED), "RecipientInfo", "Kekri").map(Self::Kekri),
            actual => ::core::result::Result::Err(::quarn::ErrorKind::TagUnexpected {
                expected: ::core::option::Option::None,
                actual
            }.into()),
        }
    }
}
#[automatically_derived]
impl<'a> ::quarn::EncodeValue for RecipientInfo<'a> {
    fn encode_value(&self, encoder: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        match self {
            Self::Ktri(variant) => ::quarn::in_field(variant.encode_value(encoder), "RecipientInfo", "Ktri"),
            Self::Kekri(variant) => ::quarn::in_field(::quarn::asn1::ContextSpecificRef {
                tag_number: ::quarn::TagNumber::N2,
                tag_mode: ::quarn::TagMode::Implicit,
                value: variant,
            }.encode_value(encoder), "RecipientInfo", "Kekri"),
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
