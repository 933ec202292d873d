struct S { #[asn1(default = "f")] f: T }
// ---- expands to ----
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::DecodeValue<'__quarn_lifetime> for S {
    fn decode_value<R: ::quarn::Reader<'__quarn_lifetime>>(reader: &mut R, _header: ::quarn::Header,) -> ::quarn::Result<Self> {
        let f: T = ::quarn::in_field(reader.read_default(|reader| reader.decode::<::core::option::Option<T>>(), f), "S", "f")?;
        ::core::result::Result::Ok(Self { f })
    }
}
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::EncodeValue for S {
    fn encode_value(&self, writer: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        ::quarn::encode_field(&{
            let default_value: T = f();
            if &self.f == &default_value { ::core::option::Option::None } else {
                ::core::option::Option::Some(::quarn::EncodeRef(&self.f))
            }
        }, writer, "S", "f")?;
        ::core::result::Result::Ok(())
    }
}
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::Sequence<'__quarn_lifetime> for S {}
