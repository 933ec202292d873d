#[asn1(tag_mode = "IMPLICIT")] struct S { #[asn1(context_specific = "2")] f: T }
// ---- expands to ----
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::DecodeValue<'__quarn_lifetime> for S {
    fn decode_value<R: ::quarn::Reader<'__quarn_lifetime>>(reader: &mut R, _header: ::quarn::Header,) -> ::quarn::Result<Self> {
        let f: T = ::quarn::in_field(::quarn::asn1::ContextSpecific::<T>::decode_implicit_value(reader, ::quarn::TagNumber::N2, <T as ::quarn::FixedForm>::CONSTRUCTED), "S", "f")?;
        ::core::result::Result::Ok(Self { f })
    }
}
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::EncodeValue for S {
    fn encode_value(&self, writer: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        ::quarn::encode_field(&::quarn::asn1::ContextSpecificRef {
            tag_number: ::quarn::TagNumber::N2,
            tag_mode: ::quarn::TagMode::Implicit,
            value: &self.f,
        }, writer, "S", "f")?;
        ::core::result::Result::Ok(())
    }
}
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::Sequence<'__quarn_lifetime> for S {}
