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
        ::quarn::Tags::has_alternative(Self::TAGS, tag)
    }
}
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::Decode<'__quarn_lifetime> for E<> {
    fn decode<R: ::quarn::Reader<'__quarn_lifetime>>(reader: &mut R) -> ::quarn::Result<Self> {
        let tag = reader.peek_tag()?;
        match ::quarn::Tags::alternative(<Self as ::quarn::Choice<'__quarn_lifetime>>::TAGS, tag) {
            0 => ::quarn::in_field(::quarn::asn1::decode_implicit_alternative::<bool, R>(reader, tag), "E", "A").map(Self::A),
            1 => ::quarn::in_field(::quarn::asn1::decode_explicit_alternative::<T, R>(reader, tag), "E", "B").map(Self::B),
            _ => ::core::result::Result::Err(tag.unexpected_error(::core::option::Option::None)),
        }
    }
}
#[automatically_derived]
impl<> ::quarn::EncodeValue for E<> {
    fn encode_value(&self, encoder: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        match self {
            Self::A(variant) => ::quarn::in_field(::quarn::Encode::encode_content(variant, encoder), "E", "A"),
            Self::B(variant) => ::quarn::in_field(::quarn::Encode::encode(variant, encoder), "E", "B"),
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
