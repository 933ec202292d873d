enum E { #[asn1(context_specific = "0")] Flag(bool) }
// ---- expands to ----
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::Choice<'__quarn_lifetime> for E<> {
    const TAGS: ::quarn::Tags = ::quarn::Tags::AnyOf(&[::quarn::Tags::One(::quarn::Tag::ContextSpecific {
        constructed: true,
        number: ::quarn::TagNumber::N0,
    })]);
    fn can_decode(tag: ::quarn::Tag) -> bool {
        tag == ::quarn::Tag::ContextSpecific {
            constructed: true,
            number: ::quarn::TagNumber::N0,
        }
    }
}
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::Decode<'__quarn_lifetime> for E<> {
    fn decode<R: ::quarn::Reader<'__quarn_lifetime>>(reader: &mut R) -> ::quarn::Result<Self> {
        match reader.peek_tag()? {
            ::quarn::Tag::ContextSpecific {
                constructed: true,
                number: ::quarn::TagNumber::N0,
            } => ::quarn::in_field(::quarn::asn1::ContextSpecific::<bool>::decode_explicit_value(reader, ::quarn::TagNumber::N0), "E", "Flag").map(Self::Flag),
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
            Self::Flag(variant) => ::quarn::in_field(::quarn::asn1::ContextSpecificRef {
                tag_number: ::quarn::TagNumber::N0,
                tag_mode: ::quarn::TagMode::Explicit,
                value: variant,
            }.encode_value(encoder), "E", "Flag"),
        }
    }
}
#[automatically_derived]
impl<> ::quarn::Tagged for E<> {
    fn tag(&self) -> ::quarn::Tag {
        match self {
            Self::Flag(_) => ::quarn::Tag::ContextSpecific {
                constructed: true,
                number: ::quarn::TagNumber::N0,
            },
        }
    }
}
