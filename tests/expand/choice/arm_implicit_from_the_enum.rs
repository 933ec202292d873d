#[asn1(tag_mode = "IMPLICIT")] enum E<'a> { #[asn1(context_specific = "6")] Uri(Ia5StringRef<'a>) }
// ---- expands to ----
#[automatically_derived]
impl<'a> ::quarn::Choice<'a> for E<'a> {
    const TAGS: ::quarn::Tags = ::quarn::Tags::AnyOf(&[::quarn::Tags::One(::quarn::Tag::ContextSpecific {
        constructed: <Ia5StringRef<'a> as ::quarn::FixedForm>::CONSTRUCTED,
        number: ::quarn::TagNumber::N6,
    })]);
    fn can_decode(tag: ::quarn::Tag) -> bool {
        ::quarn::Tags::has_alternative(Self::TAGS, tag)
    }
}
#[automatically_derived]
impl<'a> ::quarn::Decode<'a> for E<'a> {
    fn decode<R: ::quarn::Reader<'a>>(reader: &mut R) -> ::quarn::Result<Self> {
        let tag = reader.peek_tag()?;
        match ::quarn::Tags::alternative(<Self as ::quarn::Choice<'a>>::TAGS, tag) {
            0 => ::quarn::in_field(::quarn::asn1::decode_implicit_alternative::<Ia5StringRef<'a>, R>(reader, tag), "E", "Uri").map(Self::Uri),
            _ => ::core::result::Result::Err(tag.unexpected_error(::core::option::Option::None)),
        }
    }
}
#[automatically_derived]
impl<'a> ::quarn::EncodeValue for E<'a> {
    fn encode_value(&self, encoder: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        match self {
            Self::Uri(variant) => ::quarn::in_field(::quarn::Encode::encode_content(variant, encoder), "E", "Uri"),
        }
    }
}
#[automatically_derived]
impl<'a> ::quarn::Tagged for E<'a> {
    fn tag(&self) -> ::quarn::Tag {
        match self {
            Self::Uri(_) => ::quarn::Tag::ContextSpecific {
                constructed: <Ia5StringRef<'a> as ::quarn::FixedForm>::CONSTRUCTED,
                number: ::quarn::TagNumber::N6,
            },
        }
    }
}
