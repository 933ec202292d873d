#[asn1(tag_mode = "IMPLICIT")] enum E<'a> { #[asn1(context_specific = "0", type = "BIT STRING")] Key(&'a [u8]) }
// ---- expands to ----
#[automatically_derived]
impl<'a> ::quarn::Choice<'a> for E<'a> {
    const TAGS: ::quarn::Tags = ::quarn::Tags::AnyOf(&[::quarn::Tags::One(::quarn::Tag::ContextSpecific {
        constructed: false,
        number: ::quarn::TagNumber::N0,
    })]);
    fn can_decode(tag: ::quarn::Tag) -> bool {
        tag == ::quarn::Tag::ContextSpecific {
            constructed: false,
            number: ::quarn::TagNumber::N0,
        }
    }
}
#[automatically_derived]
impl<'a> ::quarn::Decode<'a> for E<'a> {
    fn decode<R: ::quarn::Reader<'a>>(reader: &mut R) -> ::quarn::Result<Self> {
        match reader.peek_tag()? {
            ::quarn::Tag::ContextSpecific {
                constructed: false,
                number: ::quarn::TagNumber::N0,
            } => ::quarn::for_field("E", "Key", || {
                let value = ::core::convert::TryInto::try_into(::quarn::asn1::ContextSpecific::<::quarn::asn1::BitStringRef>::decode_implicit_value(reader, ::quarn::TagNumber::N0, false)?)?;
                ::core::result::Result::Ok(value)
            }).map(Self::Key),
            actual => ::core::result::Result::Err(::quarn::ErrorKind::TagUnexpected {
                expected: ::core::option::Option::None,
                actual
            }.into()),
        }
    }
}
#[automatically_derived]
impl<'a> ::quarn::EncodeValue for E<'a> {
    fn encode_value(&self, encoder: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        match self {
            Self::Key(variant) => ::quarn::for_field("E", "Key", || ::quarn::asn1::ContextSpecificRef {
                tag_number: ::quarn::TagNumber::N0,
                tag_mode: ::quarn::TagMode::Implicit,
                value: &<::quarn::asn1::BitStringRef as ::core::convert::TryFrom<_>>::try_from(variant)?,
            }.encode_value(encoder)),
        }
    }
}
#[automatically_derived]
impl<'a> ::quarn::Tagged for E<'a> {
    fn tag(&self) -> ::quarn::Tag {
        match self {
            Self::Key(_) => ::quarn::Tag::ContextSpecific {
                constructed: false,
                number: ::quarn::TagNumber::N0,
            },
        }
    }
}
