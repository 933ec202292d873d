struct S { #[asn1(type = "BIT STRING", tag_mode = "IMPLICIT")] f: T }
// ---- expands to ----
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::DecodeValue<'__quarn_lifetime> for S {
    fn decode_value<R: ::quarn::Reader<'__quarn_lifetime>>(reader: &mut R, _header: ::quarn::Header,) -> ::quarn::Result<Self> {
        let f: T = ::quarn::for_field("S", "f", || {
            let value = ::core::convert::TryInto::try_into(reader.decode::<::quarn::asn1::BitStringRef>()?)?;
            ::core::result::Result::Ok(value)
        })?;
        ::core::result::Result::Ok(Self { f })
    }
}
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::EncodeValue for S {
    fn encode_value(&self, writer: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        ::quarn::for_field("S", "f", || ::quarn::Encode::encode(&<::quarn::asn1::BitStringRef as ::core::convert::TryFrom<_>>::try_from(&self.f)?, writer))?;
        ::core::result::Result::Ok(())
    }
}
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::Sequence<'__quarn_lifetime> for S {}
