// Without a lifetime of its own the item gets the default one.
struct S<T>;
// ---- expands to ----
#[automatically_derived]
impl<'__quarn_lifetime, T> ::quarn::DecodeValue<'__quarn_lifetime> for S<T> {
    fn decode_value<R: ::quarn::Reader<'__quarn_lifetime>>(reader: &mut R, _header: ::quarn::Header,) -> ::quarn::Result<Self> {
        ::core::result::Result::Ok(Self {})
    }
}
#[automatically_derived]
impl<'__quarn_lifetime, T> ::quarn::EncodeValue for S<T> {
    fn encode_value(&self, writer: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        ::core::result::Result::Ok(())
    }
}
#[automatically_derived]
impl<'__quarn_lifetime, T> ::quarn::Sequence<'__quarn_lifetime> for S<T> {}
