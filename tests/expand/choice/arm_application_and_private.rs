enum E { #[asn1(application = "5", tag_mode = "IMPLICIT")] A(bool), #[asn1(private = "4294967295", constructed = "true")] B(T) }
// ---- expands to ----
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::Choice<'__quarn_lifetime> for E<> {
    const TAGS: ::quarn::Tags = ::quarn::Tags::AnyOf(&[::quarn::Tags::One(::quarn::Tag::Application {
        constructed: <bool as ::quarn::FixedForm>::CONSTRUCTED,
        number: ::quarn::TagNumber::N5,
    }), ::quarn::Tags::One(::quarn::Tag::Private {
        constructed: true,
        number: ::quarn::TagNumber(4294967295),
    })]);
    fn can_decode(tag: ::quarn::Tag) -> bool {
        tag == ::quarn::Tag::Application {
            constructed: <bool as ::quarn::FixedForm>::CONSTRUCTED,
            number: ::quarn::TagNumber::N5,
        } || tag == ::quarn::Tag::Private {
            constructed: true,
            number: ::quarn::TagNumber(4294967295),
        }
    }
}
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::Decode<'__quarn_lifetime> for E<> {
    fn decode<R: ::quarn::Reader<'__quarn_lifetime>>(reader: &mut R) -> ::quarn::Result<Self> {
        match reader.peek_tag()? {
            ::quarn::Tag::Application {
                constructed: <bool as ::quarn::FixedForm>::CONSTRUCTED,
                number: ::quarn::TagNumber::N5,
            } => ::quarn::in_field(::quarn::asn1::Application::<bool>::decode_implicit_value(reader, ::quarn::TagNumber::N5, <bool as ::quarn::FixedForm>::CONSTRUCTED), "E", "A").map(Self::A),
            ::quarn::Tag::Private {
                constructed: true,
                number: ::quarn::TagNumber(4294967295),
            } => ::quarn::in_field(::quarn::asn1::Private::<T>::decode_explicit_value(reader, ::quarn::TagNumber(4294967295)), "E", "B").map(Self::B),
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
            Self::A(variant) => ::quarn::in_field(::quarn::asn1::ApplicationRef {
                tag_number: ::quarn::TagNumber::N5,
                tag_mode: ::quarn::TagMode::Implicit,
                value: variant,
            }.encode_value(encoder), "E", "A"),
            Self::B(variant) => ::quarn::in_field(::quarn::asn1::PrivateRef {
                tag_number: ::quarn::TagNumber(4294967295),
                tag_mode: ::quarn::TagMode::Explicit,
                value: variant,
            }.encode_value(encoder), "E", "B"),
        }
    }
}
#[automatically_derived]
impl<> ::quarn::Tagged for E<> {
    fn tag(&self) -> ::quarn::Tag {
        match self {
            Self::A(_) => ::quarn::Tag::Application {
                constructed: <bool as ::quarn::FixedForm>::CONSTRUCTED,
                number: ::quarn::TagNumber::N5,
            },
            Self::B(_) => ::quarn::Tag::Private {
                constructed: true,
                number: ::quarn::TagNumber(4294967295),
            },
        }
    }
}
