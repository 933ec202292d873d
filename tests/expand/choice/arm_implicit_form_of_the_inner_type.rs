#[asn1(tag_mode = "IMPLICIT")] enum E { #[asn1(context_specific = "0", constructed = "true")] Number(u8), #[asn1(context_specific = "1", constructed = "false")] Names(Vec<Name>) }
// ---- expands to ----
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::Choice<'__quarn_lifetime> for E<> {
    const TAGS: ::quarn::Tags = ::quarn::Tags::AnyOf(&[::quarn::Tags::One(::quarn::Tag::ContextSpecific {
        constructed: <u8 as ::quarn::FixedForm>::CONSTRUCTED,
        number: ::quarn::TagNumber::N0,
    }), ::quarn::Tags::One(::quarn::Tag::ContextSpecific {
        constructed: <Vec<Name> as ::quarn::FixedForm>::CONSTRUCTED,
        number: ::quarn::TagNumber::N1,
    })]);
    fn can_decode(tag: ::quarn::Tag) -> bool {
        ::quarn::Tags::has_alternative(Self::TAGS, tag)
    }
}
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::Decode<'__quarn_lifetime> for E<> {
    fn decode<R: ::quarn::Reader<'__quarn_lifetime>>(reader: &mut R) -> ::quarn::Result<Self> {
        let tag = reader.peek_tag()?;
        match ::quarn::Tags::alternative(<Self as ::quarn::Choice<'__quarn_lifetime>>::TAGS, tag) {
            0 => ::quarn::in_field(::quarn::asn1::decode_implicit_alternative::<u8, R>(reader, tag), "E", "Number").map(Self::Number),
            1 => ::quarn::in_field(::quarn::asn1::decode_implicit_alternative::<Vec<Name>, R>(reader, tag), "E", "Names").map(Self::Names),
            _ => ::core::result::Result::Err(tag.unexpected_error(::core::option::Option::None)),
        }
    }
}
#[automatically_derived]
impl<> ::quarn::EncodeValue for E<> {
    fn encode_value(&self, encoder: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        match self {
            Self::Number(variant) => ::quarn::in_field(::quarn::Encode::encode_content(variant, encoder), "E", "Number"),
            Self::Names(variant) => ::quarn::in_field(::quarn::Encode::encode_content(variant, encoder), "E", "Names"),
        }
    }
}
#[automatically_derived]
impl<> ::quarn::Tagged for E<> {
    fn tag(&self) -> ::quarn::Tag {
        match self {
            Self::Number(_) => ::quarn::Tag::ContextSpecific {
                constructed: <u8 as ::quarn::FixedForm>::CONSTRUCTED,
                number: ::quarn::TagNumber::N0,
            },
            Self::Names(_) => ::quarn::Tag::ContextSpecific {
                constructed: <Vec<Name> as ::quarn::FixedForm>::CONSTRUCTED,
                number: ::quarn::TagNumber::N1,
            },
        }
    }
}
