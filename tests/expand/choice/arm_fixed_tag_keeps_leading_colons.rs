enum E<'a> { Data(::quarn::asn1::Any<'a>) }
// ---- expands to ----
#[automatically_derived]
impl<'a> ::quarn::Choice<'a> for E<'a> {
    const TAGS: ::quarn::Tags = ::quarn::Tags::AnyOf(&[::quarn::Tags::One(<::quarn::asn1::Any<'a> as ::quarn::FixedTag>::TAG)]);
    fn can_decode(tag: ::quarn::Tag) -> bool {
        ::quarn::Tags::has_alternative(Self::TAGS, tag)
    }
}
#[automatically_derived]
impl<'a> ::quarn::Decode<'a> for E<'a> {
    fn decode<R: ::quarn::Reader<'a>>(reader: &mut R) -> ::quarn::Result<Self> {
        let tag = reader.peek_tag()?;
        match ::quarn::Tags::alternative(<Self as ::quarn::Choice<'a>>::TAGS, tag) {
            0 => ::quarn::in_field(reader.decode::<::quarn::asn1::Any<'a>>(), "E", "Data").map(Self::Data),
            _ => ::core::result::Result::Err(tag.unexpected_error(::core::option::Option::None)),
        }
    }
}
#[automatically_derived]
impl<'a> ::quarn::EncodeValue for E<'a> {
    fn encode_value(&self, encoder: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        match self {
            Self::Data(variant) => ::quarn::in_field(variant.encode_value(encoder), "E", "Data"),
        }
    }
}
#[automatically_derived]
impl<'a> ::quarn::Tagged for E<'a> {
    fn tag(&self) -> ::quarn::Tag {
        match self {
            Self::Data(_) => <::quarn::asn1::Any<'a> as ::quarn::FixedTag>::TAG,
        }
    }
}
