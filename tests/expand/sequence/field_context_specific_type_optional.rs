struct S { #[asn1(context_specific = "0", type = "UTF8String", optional = "true")] f: T }
// ---- expands to ----
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::DecodeValue<'__quarn_lifetime> for S {
    fn decode_value<R: ::quarn::Reader<'__quarn_lifetime>>(reader: &mut R, _header: ::quarn::Header,) -> ::quarn::Result<Self> {
        let f: T = ::quarn::for_field("S", "f", || {
            let value = ::quarn::asn1::ContextSpecific::<::quarn::asn1::Utf8StringRef>::decode_explicit_field(reader, ::quarn::TagNumber::N0)?.map(::core::convert::TryInto::try_into).transpose()?;
            ::core::result::Result::Ok(value)
        })?;
        ::core::result::Result::Ok(Self { f })
    }
}
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::EncodeValue for S {
    fn encode_value(&self, writer: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        ::quarn::for_field("S", "f", || ::quarn::Encode::encode(&::quarn::asn1::ContextSpecificRef::optional(::quarn::TagNumber::N0, ::quarn::TagMode::Explicit, self.f.as_ref().map(|field| ::quarn::asn1::Utf8StringRef::new(field)).transpose()?.as_ref()), writer))?;
        ::core::result::Result::Ok(())
    }
}
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::Sequence<'__quarn_lifetime> for S {}
