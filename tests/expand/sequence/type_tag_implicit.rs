#[asn1(tag_mode = "IMPLICIT", application = "0")] struct Bind { version: u8, #[asn1(context_specific = "0")] name: String }
// ---- expands to ----
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::DecodeValue<'__quarn_lifetime> for Bind {
    fn decode_value<R: ::quarn::Reader<'__quarn_lifetime>>(reader: &mut R, _header: ::quarn::Header,) -> ::quarn::Result<Self> {
        let version = ::quarn::decode_field::<u8, R>(reader, "Bind", "version")?;
        let name: String = ::quarn::in_field(::quarn::asn1::ContextSpecific::<String>::decode_implicit_value(reader, ::quarn::TagNumber::N0, <String as ::quarn::FixedForm>::CONSTRUCTED), "Bind", "name")?;
        ::core::result::Result::Ok(Self { version, name })
    }
}
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::EncodeValue for Bind {
    fn encode_value(&self, writer: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        ::quarn::encode_field(&self.version, writer, "Bind", "version")?;
        ::quarn::encode_field(&::quarn::asn1::ContextSpecificRef {
            tag_number: ::quarn::TagNumber::N0,
            tag_mode: ::quarn::TagMode::Implicit,
            value: &self.name,
        }, writer, "Bind", "name")?;
        ::core::result::Result::Ok(())
    }
}
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::Sequence<'__quarn_lifetime> for Bind {
    const TYPE_TAG: ::quarn::Tag = ::quarn::Tag::Application {
        constructed: true,
        number: ::quarn::TagNumber::N0,
    };
}
