enum E { #[asn1(type = "UTF8String")] Name(String) }
// ---- expands to ----
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::Choice<'__quarn_lifetime> for E<> {
    const TAGS: ::quarn::Tags = ::quarn::Tags::AnyOf(&[::quarn::Tags::One(::quarn::Tag::Utf8String)]);
    fn can_decode(tag: ::quarn::Tag) -> bool { tag == ::quarn::Tag::Utf8String }
}
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::Decode<'__quarn_lifetime> for E<> {
    fn decode<R: ::quarn::Reader<'__quarn_lifetime>>(reader: &mut R) -> ::quarn::Result<Self> {
        match reader.peek_tag()? {
            ::quarn::Tag::Utf8String => ::quarn::for_field("E", "Name", || {
                let value = ::core::convert::TryInto::try_into(reader.decode::<::quarn::asn1::Utf8StringRef>()?)?;
                ::core::result::Result::Ok(value)
            }).map(Self::Name),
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
            Self::Name(variant) => ::quarn::for_field("E", "Name", || ::quarn::asn1::Utf8StringRef::new(variant)?.encode_value(encoder)),
        }
    }
}
#[automatically_derived]
impl<> ::quarn::Tagged for E<> {
    fn tag(&self) -> ::quarn::Tag {
        match self { Self::Name(_) => ::quarn::Tag::Utf8String, }
    }
}
