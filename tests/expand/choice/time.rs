// Without a lifetime the default one is declared, and the type arguments are empty.
enum Time {
    #[asn1(type = "UTCTime")]
    UtcTime(UtcTime),
    #[asn1(type = "GeneralizedTime")]
    GeneralTime(GeneralizedTime),
}
// ---- expands to ----
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::Choice<'__quarn_lifetime> for Time<> {
    const TAGS: ::quarn::Tags = ::quarn::Tags::AnyOf(&[::quarn::Tags::One(::quarn::Tag::UtcTime), ::quarn::Tags::One(::quarn::Tag::GeneralizedTime)]);
    fn can_decode(tag: ::quarn::Tag) -> bool {
        ::quarn::Tags::has_alternative(Self::TAGS, tag)
    }
}
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::Decode<'__quarn_lifetime> for Time<> {
    fn decode<R: ::quarn::Reader<'__quarn_lifetime>>(reader: &mut R) -> ::quarn::Result<Self> {
        let tag = reader.peek_tag()?;
        match ::quarn::Tags::alternative(<Self as ::quarn::Choice<'__quarn_lifetime>>::TAGS, tag) {
            0 => ::quarn::for_field("Time", "UtcTime", || {
                let value = ::core::convert::TryInto::try_into(reader.decode::<::quarn::asn1::UtcTime>()?)?;
                ::core::result::Result::Ok(value)
            }).map(Self::UtcTime),
            1 => ::quarn::for_field("Time", "GeneralTime", || {
                let value = ::core::convert::TryInto::try_into(reader.decode::<::quarn::asn1::GeneralizedTime>()?)?;
                ::core::result::Result::Ok(value)
            }).map(Self::GeneralTime),
            _ => ::core::result::Result::Err(tag.unexpected_error(::core::option::Option::None)),
        }
    }
}
#[automatically_derived]
impl<> ::quarn::EncodeValue for Time<> {
    fn encode_value(&self, encoder: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        match self {
            Self::UtcTime(variant) => ::quarn::for_field("Time", "UtcTime", || <::quarn::asn1::UtcTime as ::core::convert::TryFrom<_>>::try_from(variant)?.encode_value(encoder)),
            Self::GeneralTime(variant) => ::quarn::for_field("Time", "GeneralTime", || <::quarn::asn1::GeneralizedTime as ::core::convert::TryFrom<_>>::try_from(variant)?.encode_value(encoder)),
        }
    }
}
#[automatically_derived]
impl<> ::quarn::Tagged for Time<> {
    fn tag(&self) -> ::quarn::Tag {
        match self {
            Self::UtcTime(_) => ::quarn::Tag::UtcTime,
            Self::GeneralTime(_) => ::quarn::Tag::GeneralizedTime,
        }
    }
}
