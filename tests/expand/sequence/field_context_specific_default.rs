struct S { #[asn1(context_specific = "0", default = "Default::default")] f: T }
// ---- expands to ----
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::DecodeValue<'__quarn_lifetime> for S {
    fn decode_value<R: ::quarn::Reader<'__quarn_lifetime>>(reader: &mut R, _header: ::quarn::Header,) -> ::quarn::Result<Self> {
        let f: T = ::quarn::in_field(reader.read_default(|reader| ::quarn::asn1::ContextSpecific::<T>::decode_explicit_field(reader, ::quarn::TagNumber::N0), Default::default), "S", "f")?;
        ::core::result::Result::Ok(Self { f })
    }
}
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::EncodeValue for S {
    fn encode_value(&self, writer: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        ::quarn::encode_field(&{
            let default_value: T = Default::default();
            if &self.f == &default_value { ::core::option::Option::None } else {
                ::core::option::Option::Some(::quarn::asn1::ContextSpecificRef {
                    tag_number: ::quarn::TagNumber::N0,
                    tag_mode: ::quarn::TagMode::Explicit,
                    value: &self.f,
                })
            }
        }, writer, "S", "f")?;
        ::core::result::Result::Ok(())
    }
}
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::Sequence<'__quarn_lifetime> for S {}
