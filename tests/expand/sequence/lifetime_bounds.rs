struct S<'a, 'b: 'a>;
// ---- expands to ----
#[automatically_derived]
impl<'a, 'b: 'a> ::quarn::DecodeValue<'a> for S<'a, 'b> {
    fn decode_value<R: ::quarn::Reader<'a>>(reader: &mut R, _header: ::quarn::Header,) -> ::quarn::Result<Self> {
        ::core::result::Result::Ok(Self {})
    }
}
#[automatically_derived]
impl<'a, 'b: 'a> ::quarn::EncodeValue for S<'a, 'b> {
    fn encode_value(&self, writer: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        ::core::result::Result::Ok(())
    }
}
#[automatically_derived]
impl<'a, 'b: 'a> ::quarn::Sequence<'a> for S<'a, 'b> {}
