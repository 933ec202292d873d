enum E { #[asn1(context_specific = "7", tag_mode = "IMPLICIT", type = "OCTET STRING")] Ip(Vec<u8>) }
// ---- expands to ----
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::Choice<'__quarn_lifetime> for E<> {
    const TAGS: ::quarn::Tags = ::quarn::Tags::AnyOf(&[::quarn::Tags::One(::quarn::Tag::ContextSpecific {
        constructed: false,
        number: ::quarn::TagNumber::N7,
    })]);
    fn can_decode(tag: ::quarn::Tag) -> bool {
        tag == ::quarn::Tag::ContextSpecific {
            constructed: false,
            number: ::quarn::TagNumber::N7,
        }
    }
}
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::Decode<'__quarn_lifetime> for E<> {
    fn decode<R: ::quarn::Reader<'__quarn_lifetime>>(reader: &mut R) -> ::quarn::Result<Self> {
        match reader.peek_tag()? {
            ::quarn::Tag::ContextSpecific {
                constructed: false,
                number: ::quarn::TagNumber::N7,
            } => ::quarn::for_field("E", "Ip", || {
                let value = ::core::convert::TryInto::try_into(::quarn::asn1::ContextSpecific::<::quarn::asn1::OctetStringRef>::decode_implicit_value(reader, ::quarn::TagNumber::N7, false)?)?;
                ::core::result::Result::Ok(value)
            }).map(Self::Ip),
            actual => ::core::result::Result::Err(::quarn::ErrorKind::TagUnexpected {
                expected: ::core::option::Option::None,
                actual
            }.into()),
        }
    }
}
#[automatically_derived]
impl<> ::quarn::EncodeValue for E<> {
    fn encode_value(&self, encoder: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        match self {
            Self::Ip(variant) => ::quarn::for_field("E", "Ip", || ::quarn::asn1::ContextSpecificRef {
                tag_number: ::quarn::TagNumber::N7,
                tag_mode: ::quarn::TagMode::Implicit,
                value: &::quarn::asn1::OctetStringRef::new(variant)?,
            }.encode_value(encoder)),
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
