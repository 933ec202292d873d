/// A doc comment.
#[derive(Clone)]
pub struct S {
  /// first
  pub a: u8,
  #[allow(dead_code)] b: bool,
  r#type: u16,
}
// ---- expands to ----
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::DecodeValue<'__quarn_lifetime> for S {
    fn decode_value<R: ::quarn::Reader<'__quarn_lifetime>>(reader: &mut R, _header: ::quarn::Header,) -> ::quarn::Result<Self> {
        use ::quarn::{ Decode as _, DecodeValue as _, Reader as _ };
        let a: u8 = ::quarn::in_field(reader.decode(), "S", "a")?;
        let b: bool = ::quarn::in_field(reader.decode(), "S", "b")?;
        let r#type: u16 = ::quarn::in_field(reader.decode(), "S", "type")?;
        ::core::result::Result::Ok(Self { a, b, r#type })
    }
}
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::EncodeValue for S {
    fn encode_value(&self, writer: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        use ::quarn::Encode as _;
        ::quarn::in_field(self.a.encode(writer), "S", "a")?;
        ::quarn::in_field(self.b.encode(writer), "S", "b")?;
        ::quarn::in_field(self.r#type.encode(writer), "S", "type")?;
        ::core::result::Result::Ok(())
    }
}
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::Sequence<'__quarn_lifetime> for S {}
