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
        ::quarn::Tags::has_alternative(Self::TAGS, tag)
    }
}
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::Decode<'__quarn_lifetime> for E<> {
    fn decode<R: ::quarn::Reader<'__quarn_lifetime>>(reader: &mut R) -> ::quarn::Result<Self> {
        let tag = reader.peek_tag()?;
        match ::quarn::Tags::alternative(<Self as ::quarn::Choice<'__quarn_lifetime>>::TAGS, tag) {
            0 => ::quarn::in_field(reader.decode::<bool>(), "E", "A").map(Self::A),
            1 => ::quarn::in_field(::quarn::asn1::decode_explicit_alternative::<u32, R>(reader, tag), "E", "B").map(Self::B),
            2 => ::quarn::for_field("E", "C", || {
                let value = ::core::convert::TryInto::try_into(reader.decode::<::quarn::asn1::OctetStringRef>()?)?;
                ::core::result::Result::Ok(value)
            }).map(Self::C),
            _ => ::core::result::Result::Err(tag.unexpected_error(::core::option::Option::None)),
        }
    }
}
#[automatically_derived]
impl<> ::quarn::EncodeValue for E<> {
    fn encode_value(&self, encoder: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        match self {
            Self::A(variant) => ::quarn::in_field(variant.encode_value(encoder), "E", "A"),
            Self::B(variant) => ::quarn::in_field(::quarn::Encode::encode(variant, encoder), "E", "B"),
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
