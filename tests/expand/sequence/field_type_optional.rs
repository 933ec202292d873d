struct S { #[asn1(type = "UTF8String", optional = "true")] f: T }
// ---- expands to ----
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::DecodeValue<'__quarn_lifetime> for S {
    fn decode_value<R: ::quarn::Reader<'__quarn_lifetime>>(reader: &mut R, _header: ::quarn::Header,) -> ::quarn::Result<Self> {
        let f: T = ::quarn::for_field("S", "f", || {
            let value = reader.decode::<::core::option::Option<::quarn::asn1::Utf8StringRef>>()?.map(::core::convert::TryInto::try_into).transpose()?;
            ::core::result::Result::Ok(value)
        })?;
        ::core::result::Result::Ok(Self { f })
    }
}
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::EncodeValue for S {
    fn encode_value(&self, writer: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        ::quarn::for_field("S", "f", || ::quarn::Encode::encode(&self.f.as_ref().map(|field| ::quarn::asn1::Utf8StringRef::new(field)).transpose()?, writer))?;
        ::core::result::Result::Ok(())
    }
}
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::Sequence<'__quarn_lifetime> for S {}
