// The first lifetime is the decoding lifetime and the only type argument.
enum E<'a, 'b: 'a, T> { Data(Any<'a>), Other(Other<'b>) }
// ---- expands to ----
#[automatically_derived]
impl<'a, 'b: 'a, T> ::quarn::Choice<'a> for E<'a, 'b, T> {
    const TAGS: ::quarn::Tags = ::quarn::Tags::AnyOf(&[::quarn::Tags::One(<Any<'a> as ::quarn::FixedTag>::TAG), <Other<'b> as ::quarn::Choice<'a>>::TAGS]);
    fn can_decode(tag: ::quarn::Tag) -> bool {
        ::quarn::Tags::has_alternative(Self::TAGS, tag) || <Other<'b> as ::quarn::Choice<'a>>::can_decode(tag)
    }
}
#[automatically_derived]
impl<'a, 'b: 'a, T> ::quarn::Decode<'a> for E<'a, 'b, T> {
    fn decode<R: ::quarn::Reader<'a>>(reader: &mut R) -> ::quarn::Result<Self> {
        let tag = reader.peek_tag()?;
        match ::quarn::Tags::alternative(<Self as ::quarn::Choice<'a>>::TAGS, tag) {
            0 => ::quarn::in_field(reader.decode::<Any<'a>>(), "E", "Data").map(Self::Data),
            _ if<Other<'b> as ::quarn::Choice<'a>>::can_decode(tag) => ::quarn::in_field(reader.decode(), "E", "Other").map(Self::Other),
            _ => ::core::result::Result::Err(tag.unexpected_error(::core::option::Option::None)),
        }
    }
}
#[automatically_derived]
impl<'a, 'b: 'a, T> ::quarn::EncodeValue for E<'a, 'b, T> {
    fn encode_value(&self, encoder: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        match self {
            Self::Data(variant) => ::quarn::in_field(variant.encode_value(encoder), "E", "Data"),
            Self::Other(variant) => ::quarn::in_field(variant.encode_value(encoder), "E", "Other"),
        }
    }
}
#[automatically_derived]
impl<'a, 'b: 'a, T> ::quarn::Tagged for E<'a, 'b, T> {
    fn tag(&self) -> ::quarn::Tag {
        match self {
            Self::Data(_) => <Any<'a> as ::quarn::FixedTag>::TAG,
            Self::Other(variant) => ::quarn::Tagged::tag(variant),
        }
    }
}
