struct S { #[asn1(application = "31", optional = "true")] f: Option<T>, #[asn1(private = "2", tag_mode = "IMPLICIT", type = "BMPString")] g: String }
// ---- expands to ----
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::DecodeValue<'__quarn_lifetime> for S {
    fn decode_value<R: ::quarn::Reader<'__quarn_lifetime>>(reader: &mut R, _header: ::quarn::Header,) -> ::quarn::Result<Self> {
        let f: Option<T>= ::quarn::in_field(::quarn::asn1::Application::<T>::decode_explicit_field(reader, ::quarn::TagNumber(31)), "S", "f")?;
        let g: String = ::quarn::for_field("S", "g", || {
            let value = ::core::convert::TryInto::try_into(::quarn::asn1::Private::<::quarn::asn1::BmpString>::decode_implicit_value(reader, ::quarn::TagNumber::N2, false)?)?;
            ::core::result::Result::Ok(value)
        })?;
        ::core::result::Result::Ok(Self { f, g })
    }
}
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::EncodeValue for S {
    fn encode_value(&self, writer: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        ::quarn::encode_field(&::quarn::asn1::ApplicationRef::optional(::quarn::TagNumber(31), ::quarn::TagMode::Explicit, self.f.as_ref()), writer, "S", "f")?;
        ::quarn::for_field("S", "g", || ::quarn::Encode::encode(&::quarn::asn1::PrivateRef {
            tag_number: ::quarn::TagNumber::N2,
            tag_mode: ::quarn::TagMode::Implicit,
            value: &::quarn::asn1::BmpString::new(&self.g)?,
        }, writer))?;
        ::core::result::Result::Ok(())
    }
}
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::Sequence<'__quarn_lifetime> for S {}
