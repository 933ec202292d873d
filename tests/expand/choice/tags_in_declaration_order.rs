enum E {
    A(bool),
    #[asn1(context_specific = "3")] B(u32),
    #[asn1(type = "OCTET STRING")] C(Vec<u8>),
}
// ---- expands to ----
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::Choice<'__quarn_lifetime> for E<> {
    const TAGS: ::quarn::Tags = ::quarn::Tags::AnyOf(&[::quarn::Tags::One(<bool as ::quarn::FixedTag>::TAG), ::quarn::Tags::One(::quarn::Tag::ContextSpecific {
        constructed: true,
        number: ::quarn::TagNumber::N3,
    }), ::quarn::Tags::One(::quarn::Tag::OctetString)]);
    fn can_decode(tag: ::quarn::Tag) -> bool {
        tag == <bool as ::quarn::FixedTag>::TAG || tag == ::quarn::Tag::ContextSpecific {
            constructed: true,
            number: ::quarn::TagNumber::N3,
        } || tag == ::quarn::Tag::OctetString
    }
}
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::Decode<'__quarn_lifetime> for E<> {
    fn decode<R: ::quarn::Reader<'__quarn_lifetime>>(reader: &mut R) -> ::quarn::Result<Self> {
        match reader.peek_tag()? {
            <bool as ::quarn::FixedTag>::TAG => ::quarn::in_field(reader.decode::<bool>(), "E", "A").map(Self::A),
            ::quarn::Tag::ContextSpecific {
                constructed: true,
                number: ::quarn::TagNumber::N3,
            } => ::quarn::in_field(::quarn::asn1::ContextSpecific::<u32>::decode_explicit_value(reader, ::quarn::TagNumber::N3), "E", "B").map(Self::B),
            ::quarn::Tag::OctetString => ::quarn::for_field("E", "C", || {
                let value = ::core::convert::TryInto::try_into(reader.decode::<::quarn::asn1::OctetStringRef>()?)?;
                ::core::result::Result::Ok(value)
            }).map(Self::C),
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
            Self::A(variant) => ::quarn::in_field(variant.encode_value(encoder), "E", "A"),
            Self::B(variant) => ::quarn::in_field(::quarn::asn1::ContextSpecificRef {
                tag_number: ::quarn::TagNumber::N3,
                tag_mode: ::quarn::TagMode::Explicit,
                value: variant,
            }.encode_value(encoder), "E", "B"),
            Self::C(variant) => ::quarn::for_field("E", "C", || ::quarn::asn1::OctetStringRef::new(variant)?.encode_value(encoder)),
        }
    }
}
#[automatically_derived]
impl<> ::quarn::Tagged for E<> {
    fn tag(&self) -> ::quarn::Tag {
        match self {
            Self::A(_) => <bool as ::quarn::FixedTag>::TAG,
            Self::B(_) => ::quarn::Tag::ContextSpecific {
                constructed: true,
                number: ::quarn::TagNumber::N3,
            },
            Self::C(_) => ::quarn::Tag::OctetString,
        }
    }
}
