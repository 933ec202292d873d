enum E { #[asn1(context_specific = "7", tag_mode = "IMPLICIT", type = "OCTET STRING")] Ip(Vec<u8>) }
// ---- expands to ----
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::Choice<'__quarn_lifetime> for E<> {
    const TAGS: ::quarn::Tags = ::quarn::Tags::AnyOf(&[::quarn::Tags::One(::quarn::Tag::ContextSpecific {
        constructed: false,
        number: ::quarn::TagNumber::N7,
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
            0 => ::quarn::for_field("E", "Ip", || {
                let value = ::core::convert::TryInto::try_into(::quarn::asn1::decode_implicit_alternative::<::quarn::asn1::OctetStringRef, R>(reader, tag)?)?;
                ::core::result::Result::Ok(value)
            }).map(Self::Ip),
            _ => ::core::result::Result::Err(tag.unexpected_error(::core::option::Option::None)),
        }
    }
}
#[automatically_derived]
impl<> ::quarn::EncodeValue for E<> {
    fn encode_value(&self, encoder: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        match self {
            Self::Ip(variant) => ::quarn::for_field("E", "Ip", || ::quarn::Encode::encode_content(&::quarn::asn1::OctetStringRef::new(variant)?, encoder)),
        }
    }
}
#[automatically_derived]
impl<> ::quarn::Tagged for E<> {
    fn tag(&self) -> ::quarn::Tag {
        match self {
            Self::Ip(_) => ::quarn::Tag::ContextSpecific {
                constructed: false,
                number: ::quarn::TagNumber::N7,
            },
        }
    }
}
