enum Tagged<T> where T: Clone {
    Plain(T),
    #[asn1(context_specific = "0")]
    Number(u8),
}
// ---- expands to ----
#[automatically_derived]
impl<'__quarn_lifetime, T> ::quarn::Choice<'__quarn_lifetime> for Tagged<T> where T: Clone {
    const TAGS: ::quarn::Tags = ::quarn::Tags::AnyOf(&[<T as ::quarn::Choice<'__quarn_lifetime>>::TAGS, ::quarn::Tags::One(::quarn::Tag::ContextSpecific {
        constructed: true,
        number: ::quarn::TagNumber::N0,
    })]);
    fn can_decode(tag: ::quarn::Tag) -> bool {
        ::quarn::Tags::has_alternative(Self::TAGS, tag) || <T as ::quarn::Choice<'__quarn_lifetime>>::can_decode(tag)
    }
}
#[automatically_derived]
impl<'__quarn_lifetime, T> ::quarn::Decode<'__quarn_lifetime> for Tagged<T> where T: Clone {
    fn decode<R: ::quarn::Reader<'__quarn_lifetime>>(reader: &mut R) -> ::quarn::Result<Self> {
        let tag = reader.peek_tag()?;
        match ::quarn::Tags::alternative(<Self as ::quarn::Choice<'__quarn_lifetime>>::TAGS, tag) {
            _ if<T as ::quarn::Choice<'__quarn_lifetime>>::can_decode(tag) => ::quarn::in_field(reader.decode::<T>(), "Tagged", "Plain").map(Self::Plain),
            1 => ::quarn::in_field(::quarn::asn1::decode_explicit_alternative::<u8, R>(reader, tag), "Tagged", "Number").map(Self::Number),
            _ => ::core::result::Result::Err(tag.unexpected_error(::core::option::Option::None)),
        }
    }
}
#[automatically_derived]
impl<T> ::quarn::EncodeValue for Tagged<T> where T: Clone {
    fn encode_value(&self, encoder: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        match self {
            Self::Plain(variant) => ::quarn::in_field(variant.encode_value(encoder), "Tagged", "Plain"),
            Self::Number(variant) => ::quarn::in_field(::quarn::Encode::encode(variant, encoder), "Tagged", "Number"),
        }
    }
}
#[automatically_derived]
impl<T> ::quarn::Tagged for Tagged<T> where T: Clone {
    fn tag(&self) -> ::quarn::Tag {
        match self {
            Self::Plain(variant) => ::quarn::Tagged::tag(variant),
            Self::Number(_) => ::quarn::Tag::ContextSpecific {
                constructed: true,
                number: ::quarn::TagNumber::N0,
            },
        }
    }
}
