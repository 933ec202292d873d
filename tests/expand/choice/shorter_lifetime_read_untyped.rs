enum E<'a: 'b, 'b> { Text(Utf8StringRef<'a>), Data(OctetStringRef<'b>) }
// ---- expands to ----
#[automatically_derived]
impl<'a: 'b, 'b> ::quarn::Choice<'a> for E<'a, 'b> {
    const TAGS: ::quarn::Tags = ::quarn::Tags::AnyOf(&[::quarn::Tags::One(<Utf8StringRef<'a> as ::quarn::FixedTag>::TAG), ::quarn::Tags::One(<OctetStringRef<'b> as ::quarn::FixedTag>::TAG)]);
    fn can_decode(tag: ::quarn::Tag) -> bool {
        ::quarn::Tags::has_alternative(Self::TAGS, tag)
    }
}
#[automatically_derived]
impl<'a: 'b, 'b> ::quarn::Decode<'a> for E<'a, 'b> {
    fn decode<R: ::quarn::Reader<'a>>(reader: &mut R) -> ::quarn::Result<Self> {
        let tag = reader.peek_tag()?;
        match ::quarn::Tags::alternative(<Self as ::quarn::Choice<'a>>::TAGS, tag) {
            0 => ::quarn::in_field(reader.decode::<Utf8StringRef<'a>>(), "E", "Text").map(Self::Text),
            1 => ::quarn::in_field(reader.decode(), "E", "Data").map(Self::Data),
            _ => ::core::result::Result::Err(tag.unexpected_error(::core::option::Option::None)),
        }
    }
}
#[automatically_derived]
impl<'a: 'b, 'b> ::quarn::EncodeValue for E<'a, 'b> {
    fn encode_value(&self, encoder: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        match self {
            Self::Text(variant) => ::quarn::in_field(variant.encode_value(encoder), "E", "Text"),
            Self::Data(variant) => ::quarn::in_field(variant.encode_value(encoder), "E", "Data"),
        }
    }
}
#[automatically_derived]
impl<'a: 'b, 'b> ::quarn::Tagged for E<'a, 'b> {
    fn tag(&self) -> ::quarn::Tag {
        match self {
            Self::Text(_) => <Utf8StringRef<'a> as ::quarn::FixedTag>::TAG,
            Self::Data(_) => <OctetStringRef<'b> as ::quarn::FixedTag>::TAG,
        }
    }
}
