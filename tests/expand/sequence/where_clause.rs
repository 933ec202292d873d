struct S<T> where T: Copy;
// ---- expands to ----
#[automatically_derived]
impl<'__quarn_lifetime, T> ::quarn::DecodeValue<'__quarn_lifetime> for S<T> where T: Copy {
    fn decode_value<R: ::quarn::Reader<'__quarn_lifetime>>(reader: &mut R, _header: ::quarn::Header,) -> ::quarn::Result<Self> {
        ::core::result::Result::Ok(Self {})
    }
}
#[automatically_derived]
impl<'__quarn_lifetime, T> ::quarn::EncodeValue for S<T> where T: Copy {
    fn encode_value(&self, writer: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        ::core::result::Result::Ok(())
    }
}
#[automatically_derived]
impl<'__quarn_lifetime, T> ::quarn::Sequence<'__quarn_lifetime> for S<T> where T: Copy {}
