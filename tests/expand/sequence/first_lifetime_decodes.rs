struct S<'a, T>;
// ---- expands to ----
#[automatically_derived]
impl<'a, T> ::quarn::DecodeValue<'a> for S<'a, T> {
    fn decode_value<R: ::quarn::Reader<'a>>(reader: &mut R, _header: ::quarn::Header,) -> ::quarn::Result<Self> {
        ::core::result::Result::Ok(Self {})
    }
}
#[automatically_derived]
impl<'a, T> ::quarn::EncodeValue for S<'a, T> {
    fn encode_value(&self, writer: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        ::core::result::Result::Ok(())
    }
}
#[automatically_derived]
impl<'a, T> ::quarn::Sequence<'a> for S<'a, T> {}
