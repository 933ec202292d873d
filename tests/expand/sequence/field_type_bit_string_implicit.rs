struct S { #[asn1(type = "BIT STRING", tag_mode = "IMPLICIT")] f: T }
// ---- expands to ----
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::DecodeValue<'__quarn_lifetime> for S {
    fn decode_value<R: ::quarn::Reader<'__quarn_lifetime>>(reader: &mut R, _header: ::quarn::Header,) -> ::quarn::Result<Self> {
        use ::quarn::{ Decode as _, Reader as _ };
        let f: T = ::quarn::for_field("S", "f", || {
            let value = ::core::convert::TryInto::try_into(::quarn::asn1::BitStringRef::decode(reader)?)?;
            ::core::result::Result::Ok(value)
        })?;
        ::core::result::Result::Ok(Self { f })
    }
}
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::EncodeValue for S {
    fn encode_value(&self, writer: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        use ::quarn::Encode as _;
        ::quarn::for_field("S", "f", || <::quarn::asn1::BitStringRef as ::core::convert::TryFrom<_>>::try_from(&self.f)?.encode(writer))?;
        ::core::result::Result::Ok(())
    }
}
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::Sequence<'__quarn_lifetime> for S {}
