#[asn1(tag_mode = "IMPLICIT")] enum E<'a> { #[asn1(context_specific = "6")] Uri(Ia5StringRef<'a>) }
// ---- expands to ----
#[automatically_derived]
impl<'a> ::quarn::Choice<'a> for E<'a> {
    const TAGS: ::quarn::Tags = ::quarn::Tags::AnyOf(&[::quarn::Tags::One(::quarn::Tag::ContextSpecific {
        constructed: <Ia5StringRef<'a> as ::quarn::FixedForm>::CONSTRUCTED,
        number: ::quarn::TagNumber::N6,
    })]);
    fn can_decode(tag: ::quarn::Tag) -> bool {
        tag == ::quarn::Tag::ContextSpecific {
            constructed: <Ia5StringRef<'a> as ::quarn::FixedForm>::CONSTRUCTED,
            number: ::quarn::TagNumber::N6,
        }
    }
}
#[automatically_derived]
impl<'a> ::quarn::Decode<'a> for E<'a> {
    fn decode<R: ::quarn::Reader<'a>>(reader: &mut R) -> ::quarn::Result<Self> {
        match reader.peek_tag()? {
            ::quarn::Tag::ContextSpecific {
                constructed: <Ia5StringRef<'a> as ::quarn::FixedForm>::CONSTRUCTED,
                number: ::quarn::TagNumber::N6,
            } => ::quarn::in_field(::quarn::asn1::ContextSpecific::<Ia5StringRef<'a>>::decode_implicit_value(reader, ::quarn::TagNumber::N6, <Ia5StringRef<'a> as ::quarn::FixedForm>::CONSTRUCTED), "E", "Uri").map(Self::Uri),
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
            Self::Uri(variant) => ::quarn::in_field(::quarn::asn1::ContextSpecificRef {
                tag_number: ::quarn::TagNumber::N6,
                tag_mode: ::quarn::TagMode::Implicit,
                value: variant,
            }.encode_value(encoder), "E", "Uri"),
        }
    }
}
#[automatically_derived]
impl<'a> ::quarn::Tagged for E<'a> {
    fn tag(&self) -> ::quarn::Tag {
        match self {
            Self::Uri(_) => ::quarn::Tag::ContextSpecific {
                constructed: <Ia5StringRef<'a> as ::quarn::FixedForm>::CONSTRUCTED,
                number: ::quarn::TagNumber::N6,
            },
        }
    }
}
