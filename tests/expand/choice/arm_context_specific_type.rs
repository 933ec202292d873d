// The tag comes from `context_specific`; `type` only converts the decoded value, and the
// length stays that of the context-specific wrapper, which encodes the value unconverted.
enum E { #[asn1(context_specific = "2", type = "IA5String")] Dns(Name) }
// ---- expands to ----
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::Choice<'__quarn_lifetime> for E<> {
    const TAGS: ::quarn::Tags = ::quarn::Tags::AnyOf(&[::quarn::Tags::One(::quarn::Tag::ContextSpecific {
        constructed: true,
        number: ::quarn::TagNumber::N2,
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
            0 => ::quarn::for_field("E", "Dns", || {
                let value = ::core::convert::TryInto::try_into(::quarn::asn1::decode_explicit_alternative::<::quarn::asn1::Ia5StringRef, R>(reader, tag)?)?;
                ::core::result::Result::Ok(value)
            }).map(Self::Dns),
            _ => ::core::result::Result::Err(tag.unexpected_error(::core::option::Option::None)),
        }
    }
}
#[automatically_derived]
impl<> ::quarn::EncodeValue for E<> {
    fn encode_value(&self, encoder: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        match self {
            Self::Dns(variant) => ::quarn::for_field("E", "Dns", || ::quarn::Encode::encode(&::quarn::asn1::Ia5StringRef::new(variant)?, encoder)),
        }
    }
}
#[automatically_derived]
impl<> ::quarn::Tagged for E<> {
    fn tag(&self) -> ::quarn::Tag {
        match self {
            Self::Dns(_) => ::quarn::Tag::ContextSpecific {
                constructed: true,
                number: ::quarn::TagNumber::N2,
            },
        }
    }
}
