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
        let a = ::quarn::decode_field::<u8, R>(reader, "S", "a")?;
        let b = ::quarn::decode_field::<bool, R>(reader, "S", "b")?;
        let r#type = ::quarn::decode_field::<u16, R>(reader, "S", "type")?;
        ::core::result::Result::Ok(Self { a, b, r#type })
    }
}
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::EncodeValue for S {
    fn encode_value(&self, writer: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        ::quarn::encode_field(&self.a, writer, "S", "a")?;
        ::quarn::encode_field(&self.b, writer, "S", "b")?;
        ::quarn::encode_field(&self.r#type, writer, "S", "type")?;
        ::core::result::Result::Ok(())
    }
}
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::Sequence<'__quarn_lifetime> for S {}
