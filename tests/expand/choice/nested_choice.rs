enum Notice<'a> {
    Text(DisplayText),
    Other(super::Certificate<'a>),
    #[asn1(context_specific = "0")]
    Number(u32),
}
// ---- expands to ----
#[automatically_derived]
impl<'a> ::quarn::Choice<'a> for Notice<'a> {
    const TAGS: ::quarn::Tags = ::quarn::Tags::AnyOf(&[<DisplayText as ::quarn::Choice<'a>>::TAGS, <super::Certificate<'a> as ::quarn::Choice<'a>>::TAGS, ::quarn::Tags::One(::quarn::Tag::ContextSpecific {
        constructed: true,
        number: ::quarn::TagNumber::N0,
    })]);
    fn can_decode(tag: ::quarn::Tag) -> bool {
        <DisplayText as ::quarn::Choice<'a>>::can_decode(tag) || <super::Certificate<'a> as ::quarn::Choice<'a>>::can_decode(tag) || tag == ::quarn::Tag::ContextSpecific {
            constructed: true,
            number: ::quarn::TagNumber::N0,
        }
    }
}
#[automatically_derived]
impl<'a> ::quarn::Decode<'a> for Notice<'a> {
    fn decode<R: ::quarn::Reader<'a>>(reader: &mut R) -> ::quarn::Result<Self> {
        match reader.peek_tag()? {
            tag if<DisplayText as ::quarn::Choice<'a>>::can_decode(tag) => ::quarn::in_field(reader.decode::<DisplayText>(), "Notice", "Text").map(Self::Text),
            tag if<super::Certificate<'a> as ::quarn::Choice<'a>>::can_decode(tag) => ::quarn::in_field(reader.decode::<super::Certificate<'a>>(), "Notice", "Other").map(Self::Other),
            ::quarn::Tag::ContextSpecific {
                constructed: true,
                number: ::quarn::TagNumber::N0,
            } => ::quarn::in_field(::quarn::asn1::ContextSpecific::<u32>::decode_explicit_value(reader, ::quarn::TagNumber::N0), "Notice", "Number").map(Self::Number),
            actual => ::core::result::Result::Err(::quarn::ErrorKind::TagUnexpected {
                expected: ::core::option::Option::None,
                actual
            }.into()),
        }
    }
}
#[automatically_derived]
impl<'a> ::quarn::EncodeValue for Notice<'a> {
    fn encode_value(&self, encoder: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        match self {
            Self::Text(variant) => ::quarn::in_field(variant.encode_value(encoder), "Notice", "Text"),
            Self::Other(variant) => ::quarn::in_field(variant.encode_value(encoder), "Notice", "Other"),
            Self::Number(variant) => ::quarn::in_field(::quarn::asn1::ContextSpecificRef {
                tag_number: ::quarn::TagNumber::N0,
                tag_mode: ::quarn::TagMode::Explicit,
                value: variant,
            }.encode_value(encoder), "Notice", "Number"),
        }
    }
}
#[automatically_derived]
impl<'a> ::quarn::Tagged for Notice<'a> {
    fn tag(&self) -> ::quarn::Tag {
        match self {
            Self::Text(variant) => ::quarn::Tagged::tag(variant),
            Self::Other(variant) => ::quarn::Tagged::tag(variant),
            Self::Number(_) => ::quarn::Tag::ContextSpecific {
                constructed: true,
                number: ::quarn::TagNumber::N0,
            },
        }
    }
}
