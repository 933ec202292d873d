struct S { #[asn1(context_specific = "0")] a: Option<u8>, #[asn1(context_specific = "1", tag_mode = "IMPLICIT")] b: ::core::option::Option<u8>, #[asn1(context_specific = "2", optional = "false")] c: std::option::Option<u8> }
// ---- expands to ----
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::DecodeValue<'__quarn_lifetime> for S {
    fn decode_value<R: ::quarn::Reader<'__quarn_lifetime>>(reader: &mut R, _header: ::quarn::Header,) -> ::quarn::Result<Self> {
        let a: Option<u8>= ::quarn::in_field(::quarn::asn1::ContextSpecific::<u8>::decode_explicit_field(reader, ::quarn::TagNumber::N0), "S", "a")?;
        let b: ::core::option::Option<u8>= ::quarn::in_field(::quarn::asn1::ContextSpecific::<u8>::decode_implicit_field(reader, ::quarn::TagNumber::N1), "S", "b")?;
        let c: std::option::Option<u8> = ::quarn::in_field(::quarn::asn1::ContextSpecific::<std::option::Option<u8>>::decode_explicit_value(reader, ::quarn::TagNumber::N2), "S", "c")?;
        ::core::result::Result::Ok(Self { a, b, c })
    }
}
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::EncodeValue for S {
    fn encode_value(&self, writer: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        ::quarn::encode_field(&::quarn::asn1::ContextSpecificRef::optional(::quarn::TagNumber::N0, ::quarn::TagMode::Explicit, self.a.as_ref()), writer, "S", "a")?;
        ::quarn::encode_field(&::quarn::asn1::ContextSpecificRef::optional(::quarn::TagNumber::N1, ::quarn::TagMode::Implicit, self.b.as_ref()), writer, "S", "b")?;
        ::quarn::encode_field(&::quarn::asn1::ContextSpecificRef {
            tag_number: ::quarn::TagNumber::N2,
            tag_mode: ::quarn::TagMode::Explicit,
            value: &self.c,
        }, writer, "S", "c")?;
        ::core::result::Result::Ok(())
    }
}
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::Sequence<'__quarn_lifetime> for S {}
