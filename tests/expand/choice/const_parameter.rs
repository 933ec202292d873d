enum C<const N: usize> { A(bool), B(u8) }
// ---- expands to ----
#[automatically_derived]
impl<'__quarn_lifetime, const N: usize> ::quarn::Choice<'__quarn_lifetime> for C<N> {
    const TAGS: ::quarn::Tags = ::quarn::Tags::AnyOf(&[::quarn::Tags::One(<bool as ::quarn::FixedTag>::TAG), ::quarn::Tags::One(<u8 as ::quarn::FixedTag>::TAG)]);
    fn can_decode(tag: ::quarn::Tag) -> bool {
        ::quarn::Tags::has_alternative(Self::TAGS, tag)
    }
}
#[automatically_derived]
impl<'__quarn_lifetime, const N: usize> ::quarn::Decode<'__quarn_lifetime> for C<N> {
    fn decode<R: ::quarn::Reader<'__quarn_lifetime>>(reader: &mut R) -> ::quarn::Result<Self> {
        let tag = reader.peek_tag()?;
        match ::quarn::Tags::alternative(<Self as ::quarn::Choice<'__quarn_lifetime>>::TAGS, tag) {
            0 => ::quarn::in_field(reader.decode::<bool>(), "C", "A").map(Self::A),
            1 => ::quarn::in_field(reader.decode::<u8>(), "C", "B").map(Self::B),
            _ => ::core::result::Result::Err(tag.unexpected_error(::core::option::Option::None)),
        }
    }
}
#[automatically_derived]
impl<const N: usize> ::quarn::EncodeValue for C<N> {
    fn encode_value(&self, encoder: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        match self {
            Self::A(variant) => ::quarn::in_field(variant.encode_value(encoder), "C", "A"),
            Self::B(variant) => ::quarn::in_field(variant.encode_value(encoder), "C", "B"),
        }
    }
}
#[automatically_derived]
impl<const N: usize> ::quarn::Tagged for C<N> {
    fn tag(&self) -> ::quarn::Tag {
        match self {
            Self::A(_) => <bool as ::quarn::FixedTag>::TAG,
            Self::B(_) => <u8 as ::quarn::FixedTag>::TAG,
        }
    }
}
