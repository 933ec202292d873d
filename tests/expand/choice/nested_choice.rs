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
        ::quarn::Tags::has_alternative(Self::TAGS, tag) || <DisplayText as ::quarn::Choice<'a>>::can_decode(tag) || <super::Certificate<'a> as ::quarn::Choice<'a>>::can_decode(tag)
    }
}
#[automatically_derived]
impl<'a> ::quarn::Decode<'a> for Notice<'a> {
    fn decode<R: ::quarn::Reader<'a>>(reader: &mut R) -> ::quarn::Result<Self> {
        let tag = reader.peek_tag()?;
        match ::quarn::Tags::alternative(<Self as ::quarn::Choice<'a>>::TAGS, tag) {
            _ if<DisplayText as ::quarn::Choice<'a>>::can_decode(tag) => ::quarn::in_field(reader.decode::<DisplayText>(), "Notice", "Text").map(Self::Text),
            _ if<super::Certificate<'a> as ::quarn::Choice<'a>>::can_decode(tag) => ::quarn::in_field(reader.decode::<super::Certificate<'a>>(), "Notice", "Other").map(Self::Other),
            2 => ::quarn::in_field(::quarn::asn1::decode_explicit_alternative::<u32, R>(reader, tag), "Notice", "Number").map(Self::Number),
            _ => ::core::result::Result::Err(tag.unexpected_error(::core::option::Option::None)),
        }
    }
}
#[automatically_derived]
impl<'a> ::quarn::EncodeValue for Notice<'a> {
    fn encode_value(&self, encoder: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        match self {
            Self::Text(variant) => ::quarn::in_field(variant.encode_value(encoder), "Notice", "Text"),
            Self::Other(variant) => ::quarn::in_field(variant.encode_value(encoder), "Notice", "Other"),
            Self::Number(variant) => ::quarn::in_field(::quarn::Encode::encode(variant, encoder), "Notice", "Number"),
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
