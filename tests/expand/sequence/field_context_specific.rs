struct S { #[asn1(context_specific = "0")] f: T }
// ---- expands to ----
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::DecodeValue<'__quarn_lifetime> for S {
    fn decode_value<R: ::quarn::Reader<'__quarn_lifetime>>(reader: &mut R, _header: ::quarn::Header,) -> ::quarn::Result<Self> {
        use ::quarn::{ Decode as _, Reader as _ };
        let f: T = ::quarn::for_field("S", "f", || {
            let value = match ::quarn::asn1::ContextSpecific::<>::decode(reader)? {
                field if field.tag_number == ::quarn::TagNumber::N0 => ::core::option::Option::Some(field.value),
                _ => ::core::option::Option::None
            }.ok_or_else(|| {
                ::quarn::Tag::ContextSpecific {
                    number: ::quarn::TagNumber::N0,
                    constructed: true
                }.value_error()
            })?;
            ::core::result::Result::Ok(value)
        })?;
        ::core::result::Result::Ok(Self { f })
    }
}
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::EncodeValue for S {
    fn encode_value(&self, writer: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        use ::quarn::Encode as _;
        ::quarn::encode_field(&::quarn::asn1::ContextSpecificRef {
            tag_number: ::quarn::TagNumber::N0,
            tag_mode: ::quarn::TagMode::Explicit,
            value: &self.f,
        }, writer, "S", "f")?;
        ::core::result::Result::Ok(())
    }
}
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::Sequence<'__quarn_lifetime> for S {}
