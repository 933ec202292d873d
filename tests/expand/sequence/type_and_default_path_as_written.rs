struct S<'a> { #[asn1(default = "::m::make::<'a>")] f: ::m::Wrapper<'a, Vec<u8>> }
// ---- expands to ----
#[automatically_derived]
impl<'a> ::quarn::DecodeValue<'a> for S<'a> {
    fn decode_value<R: ::quarn::Reader<'a>>(reader: &mut R, _header: ::quarn::Header,) -> ::quarn::Result<Self> {
        let f: ::m::Wrapper<'a, Vec<u8>> = ::quarn::in_field(reader.read_default(|reader| reader.decode::<::core::option::Option<::m::Wrapper<'a, Vec<u8>>>>(), ::m::make::<'a>), "S", "f")?;
        ::core::result::Result::Ok(Self { f })
    }
}
#[automatically_derived]
impl<'a> ::quarn::EncodeValue for S<'a> {
    fn encode_value(&self, writer: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        ::quarn::encode_field(&{
            let default_value: ::m::Wrapper<'a, Vec<u8>> = ::m::make::<'a>();
            if &self.f == &default_value { ::core::option::Option::None } else {
                ::core::option::Option::Some(::quarn::EncodeRef(&self.f))
            }
        }, writer, "S", "f")?;
        ::core::result::Result::Ok(())
    }
}
#[automatically_derived]
impl<'a> ::quarn::Sequence<'a> for S<'a> {}
