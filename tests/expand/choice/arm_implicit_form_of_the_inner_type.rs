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
        tag == ::quarn::Tag::ContextSpecific {
            constructed: <u8 as ::quarn::FixedForm>::CONSTRUCTED,
            number: ::quarn::TagNumber::N0,
        } || tag == ::quarn::Tag::ContextSpecific {
            constructed: <Vec<Name> as ::quarn::FixedForm>::CONSTRUCTED,
            number: ::quarn::TagNumber::N1,
        }
    }
}
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::Decode<'__quarn_lifetime> for E<> {
    fn decode<R: ::quarn::Reader<'__quarn_lifetime>>(reader: &mut R) -> ::quarn::Result<Self> {
        match reader.peek_tag()? {
            ::quarn::Tag::ContextSpecific {
                constructed: <u8 as ::quarn::FixedForm>::CONSTRUCTED,
                number: ::quarn::TagNumber::N0,
            } => ::quarn::in_field(::quarn::asn1::ContextSpecific::<u8>::decode_implicit_value(reader, ::quarn::TagNumber::N0, <u8 as ::quarn::FixedForm>::CONSTRUCTED), "E", "Number").map(Self::Number),
            ::quarn::Tag::ContextSpecific {
                constructed: <Vec<Name> as ::quarn::FixedForm>::CONSTRUCTED,
                number: ::quarn::TagNumber::N1,
            } => ::quarn::in_field(::quarn::asn1::ContextSpecific::<Vec<Name>>::decode_implicit_value(reader, ::quarn::TagNumber::N1, <Vec<Name> as ::quarn::FixedForm>::CONSTRUCTED), "E", "Names").map(Self::Names),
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
            Self::Number(variant) => ::quarn::in_field(::quarn::asn1::ContextSpecificRef {
                tag_number: ::quarn::TagNumber::N0,
                tag_mode: ::quarn::TagMode::Implicit,
                value: variant,
            }.encode_value(encoder), "E", "Number"),
            Self::Names(variant) => ::quarn::in_field(::quarn::asn1::ContextSpecificRef {
                tag_number: ::quarn::TagNumber::N1,
                tag_mode: ::quarn::TagMode::Implicit,
                value: variant,
            }.encode_value(encoder), "E", "Names"),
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
