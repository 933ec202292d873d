// An empty `matches!` and an empty match on `&Self` would not compile; an enum without variants
// can decode nothing and has no value to encode.
enum Never {}
// ---- expands to ----
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::Choice<'__quarn_lifetime> for Never<> {
    const TAGS: ::quarn::Tags = ::quarn::Tags::AnyOf(&[]);
    fn can_decode(tag: ::quarn::Tag) -> bool { false }
}
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::Decode<'__quarn_lifetime> for Never<> {
    fn decode<R: ::quarn::Reader<'__quarn_lifetime>>(reader: &mut R) -> ::quarn::Result<Self> {
        let tag = reader.peek_tag()?;
        match ::quarn::Tags::alternative(<Self as ::quarn::Choice<'__quarn_lifetime>>::TAGS, tag) {
            _ => ::core::result::Result::Err(tag.unexpected_error(::core::option::Option::None)),
        }
    }
}
#[automatically_derived]
impl<> ::quarn::EncodeValue for Never<> {
    fn encode_value(&self, encoder: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        match *self {}
    }
}
#[automatically_derived]
impl<> ::quarn::Tagged for Never<> { fn tag(&self) -> ::quarn::Tag { match *self {} } }
