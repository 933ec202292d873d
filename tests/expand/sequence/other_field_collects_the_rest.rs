struct Extensible<'a> { version: u8, #[asn1(context_specific = "0", optional = "true")] label: Option<Utf8StringRef<'a>>, note: Option<Ia5StringRef<'a>>, #[asn1(other = "true")] unknown: Vec<Any<'a>> }
// ---- expands to ----
#[automatically_derived]
impl<'a> ::quarn::DecodeValue<'a> for Extensible<'a> {
    fn decode_value<R: ::quarn::Reader<'a>>(reader: &mut R, _header: ::quarn::Header,) -> ::quarn::Result<Self> {
        use ::quarn::{ Decode as _, DecodeValue as _, Reader as _ };
        let version: u8 = ::quarn::in_field(reader.decode(), "Extensible", "version")?;
        let label: Option<Utf8StringRef<'a>>= ::quarn::in_field(::quarn::asn1::ContextSpecific::<>::decode_explicit_field(reader, ::quarn::TagNumber::N0), "Extensible", "label")?;
        let note: Option<Ia5StringRef<'a>>= ::quarn::in_field(reader.decode(), "Extensible", "note")?;
        let unknown: Vec<Any<'a>> = ::quarn::in_field(::quarn::asn1::Components::decode_remaining(reader, |tag| (tag.class() == ::quarn::Class::ContextSpecific &&tag.number() == ::quarn::TagNumber::N0) || <Ia5StringRef<'a> as ::quarn::Choice<'_>>::can_decode(tag)), "Extensible", "unknown")?;
        ::core::result::Result::Ok(Self { version, label, note, unknown })
    }
}
#[automatically_derived]
impl<'a> ::quarn::EncodeValue for Extensible<'a> {
    fn encode_value(&self, writer: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        use ::quarn::Encode as _;
        ::quarn::in_field(self.version.encode(writer), "Extensible", "version")?;
        ::quarn::in_field(::quarn::asn1::ContextSpecificRef::optional(::quarn::TagNumber::N0, ::quarn::TagMode::Explicit, self.label.as_ref()).encode(writer), "Extensible", "label")?;
        ::quarn::in_field(self.note.encode(writer), "Extensible", "note")?;
        ::quarn::in_field(::quarn::asn1::Components(&self.unknown).encode(writer), "Extensible", "unknown")?;
        ::core::result::Result::Ok(())
    }
}
#[automatically_derived]
impl<'a> ::quarn::Sequence<'a> for Extensible<'a> {}
