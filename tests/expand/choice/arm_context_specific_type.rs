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
        tag == ::quarn::Tag::ContextSpecific {
            constructed: true,
            number: ::quarn::TagNumber::N2,
        }
    }
}
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::Decode<'__quarn_lifetime> for E<> {
    fn decode<R: ::quarn::Reader<'__quarn_lifetime>>(reader: &mut R) -> ::quarn::Result<Self> {
        match reader.peek_tag()? {
            ::quarn::Tag::ContextSpecific {
                constructed: true,
                number: ::quarn::TagNumber::N2,
            } => ::quarn::for_field("E", "Dns", || {
                let value = ::core::convert::TryInto::try_into(::quarn::asn1::ContextSpecific::<::quarn::asn1::Ia5StringRef>::decode_explicit_value(reader, ::quarn::TagNumber::N2)?)?;
                ::core::result::Result::Ok(value)
            }).map(Self::Dns),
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
            Self::Dns(variant) => ::quarn::for_field("E", "Dns", || ::quarn::asn1::ContextSpecificRef {
                tag_number: ::quarn::TagNumber::N2,
                tag_mode: ::quarn::TagMode::Explicit,
                value: &::quarn::asn1::Ia5StringRef::new(variant)?,
            }.encode_value(encoder)),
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
