struct S<T: Clone + Default, const N: usize = 3>;
// ---- expands to ----
#[automatically_derived]
impl<'__quarn_lifetime, T: Clone + Default, const N: usize> ::quarn::DecodeValue<'__quarn_lifetime> for S<T, N> {
    fn decode_value<R: ::quarn::Reader<'__quarn_lifetime>>(reader: &mut R, _header: ::quarn::Header,) -> ::quarn::Result<Self> {
        ::core::result::Result::Ok(Self {})
    }
}
#[automatically_derived]
impl<'__quarn_lifetime, T: Clone + Default, const N: usize> ::quarn::EncodeValue for S<T, N> {
    fn encode_value(&self, writer: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        ::core::result::Result::Ok(())
    }
}
#[automatically_derived]
impl<'__quarn_lifetime, T: Clone + Default, const N: usize> ::quarn::Sequence<'__quarn_lifetime> for S<T, N> {}
