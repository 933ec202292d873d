struct S { #[asn1(context_specific = "0", optional = "true")] f: T }
// ---- expands to ----
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::DecodeValue<'__quarn_lifetime> for S {
    fn decode_value<R: ::quarn::Reader<'__quarn_lifetime>>(reader: &mut R, _header: ::quarn::Header,) -> ::quarn::Result<Self> {
        let f: T = ::quarn::in_field(::quarn::asn1::ContextSpecific::<>::decode_explicit_field(reader, ::quarn::TagNumber::N0), "S", "f")?;
        ::core::result::Result::Ok(Self { f })
    }
}
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::EncodeValue for S {
    fn encode_value(&self, writer: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        ::quarn::encode_field(&::quarn::asn1::ContextSpecificRef::optional(::quarn::TagNumber::N0, ::quarn::TagMode::Explicit, self.f.as_ref()), writer, "S", "f")?;
        ::core::result::Result::Ok(())
    }
}
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::Sequence<'__quarn_lifetime> for S {}
