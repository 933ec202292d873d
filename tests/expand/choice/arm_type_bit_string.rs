// The length is that of the converted value.
enum E<'a> { #[asn1(type = "BIT STRING")] Key(&'a [u8]) }
// ---- expands to ----
#[automatically_derived]
impl<'a> ::quarn::Choice<'a> for E<'a> {
    const TAGS: ::quarn::Tags = ::quarn::Tags::AnyOf(&[::quarn::Tags::One(::quarn::Tag::BitString)]);
    fn can_decode(tag: ::quarn::Tag) -> bool {
        ::quarn::Tags::has_alternative(Self::TAGS, tag)
    }
}
#[automatically_derived]
impl<'a> ::quarn::Decode<'a> for E<'a> {
    fn decode<R: ::quarn::Reader<'a>>(reader: &mut R) -> ::quarn::Result<Self> {
        let tag = reader.peek_tag()?;
        match ::quarn::Tags::alternative(<Self as ::quarn::Choice<'a>>::TAGS, tag) {
            0 => ::quarn::for_field("E", "Key", || {
                let value = ::core::convert::TryInto::try_into(reader.decode::<::quarn::asn1::BitStringRef>()?)?;
                ::core::result::Result::Ok(value)
            }).map(Self::Key),
            _ => ::core::result::Result::Err(tag.unexpected_error(::core::option::Option::None)),
        }
    }
}
#[automatically_derived]
impl<'a> ::quarn::EncodeValue for E<'a> {
    fn encode_value(&self, encoder: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        match self {
            Self::Key(variant) => ::quarn::for_field("E", "Key", || <::quarn::asn1::BitStringRef as ::core::convert::TryFrom<_>>::try_from(variant)?.encode_value(encoder)),
        }
    }
}
#[automatically_derived]
impl<'a> ::quarn::Tagged for E<'a> {
    fn tag(&self) -> ::quarn::Tag { match self { Self::Key(_) => ::quarn::Tag::BitString, } }
}
