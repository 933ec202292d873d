struct Extensible<'a> { version: u8, #[asn1(context_specific = "0", optional = "true")] label: Option<Utf8StringRef<'a>>, note: Option<Ia5StringRef<'a>>, #[asn1(other = "true")] unknown: Vec<Any<'a>> }
// ---- expands to ----
#[automatically_derived]
impl<'a> ::quarn::DecodeValue<'a> for Extensible<'a> {
    fn decode_value<R: ::quarn::Reader<'a>>(reader: &mut R, _header: ::quarn::Header,) -> ::quarn::Result<Self> {
        let version = ::quarn::decode_field::<u8, R>(reader, "Extensible", "version")?;
        let label: Option<Utf8StringRef<'a>>= ::quarn::in_field(::quarn::asn1::ContextSpecific::<Utf8StringRef<'a>>::decode_explicit_field(reader, ::quarn::TagNumber::N0), "Extensible", "label")?;
        let note = ::quarn::decode_field::<Option<Ia5StringRef<'a>>, R>(reader, "Extensible", "note")?;
        let unknown: Vec<Any<'a>> = ::quarn::in_field(::quarn::asn1::Components::decode_remaining(reader, |tag| (tag.class() == ::quarn::Class::ContextSpecific &&tag.number() == ::quarn::TagNumber::N0) || <Ia5StringRef<'a> as ::quarn::Choice<'_>>::can_decode(tag)), "Extensible", "unknown")?;
        ::core::result::Result::Ok(Self { version, label, note, unknown })
    }
}
#[automatically_derived]
impl<'a> ::quarn::EncodeValue for Extensible<'a> {
    fn encode_value(&self, writer: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        ::quarn::encode_field(&self.version, writer, "Extensible", "version")?;
        ::quarn::encode_field(&::quarn::asn1::ContextSpecificRef::optional(::quarn::TagNumber::N0, ::quarn::TagMode::Explicit, self.label.as_ref()), writer, "Extensible", "label")?;
        ::quarn::encode_field(&self.note, writer, "Extensible", "note")?;
        ::quarn::encode_field(&::quarn::asn1::Components(&self.unknown), writer, "Extensible", "unknown")?;
        ::core::result::Result::Ok(())
    }
}
#[automatically_derived]
impl<'a> ::quarn::Sequence<'a> for Extensible<'a> {}
