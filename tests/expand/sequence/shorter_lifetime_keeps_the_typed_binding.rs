struct S<'a, 'b> where 'a: 'b { any: Any<'a>, bytes: OctetStringRef<'b> }
// ---- expands to ----
#[automatically_derived]
impl<'a, 'b> ::quarn::DecodeValue<'a> for S<'a, 'b> where 'a: 'b {
    fn decode_value<R: ::quarn::Reader<'a>>(reader: &mut R, _header: ::quarn::Header,) -> ::quarn::Result<Self> {
        let any = ::quarn::decode_field::<Any<'a>, R>(reader, "S", "any")?;
        let bytes: OctetStringRef<'b> = ::quarn::decode_field(reader, "S", "bytes")?;
        ::core::result::Result::Ok(Self { any, bytes })
    }
}
#[automatically_derived]
impl<'a, 'b> ::quarn::EncodeValue for S<'a, 'b> where 'a: 'b {
    fn encode_value(&self, writer: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        ::quarn::encode_field(&self.any, writer, "S", "any")?;
        ::quarn::encode_field(&self.bytes, writer, "S", "bytes")?;
        ::core::result::Result::Ok(())
    }
}
#[automatically_derived]
impl<'a, 'b> ::quarn::Sequence<'a> for S<'a, 'b> where 'a: 'b {}
