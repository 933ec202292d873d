#[asn1(tag_mode = "IMPLICIT")]
struct Label<'a> { #[asn1(universal = "12")] text: OctetStringRef<'a>, #[asn1(universal = "35", optional = "true")] iri: Option<OctetStringRef<'a>>, #[asn1(universal = "16", tag_mode = "EXPLICIT")] wrapped: u8 }
// ---- expands to ----
#[automatically_derived]
impl<'a> ::quarn::DecodeValue<'a> for Label<'a> {
    fn decode_value<R: ::quarn::Reader<'a>>(reader: &mut R, _header: ::quarn::Header,) -> ::quarn::Result<Self> {
        let text: OctetStringRef<'a>= ::quarn::in_field(::quarn::asn1::Universal::<OctetStringRef<'a>>::decode_implicit_value(reader, ::quarn::TagNumber::N12, <OctetStringRef<'a> as ::quarn::FixedForm>::CONSTRUCTED), "Label", "text")?;
        let iri: Option<OctetStringRef<'a>>= ::quarn::in_field(::quarn::asn1::Universal::<OctetStringRef<'a>>::decode_implicit_field(reader, ::quarn::TagNumber(35)), "Label", "iri")?;
        let wrapped: u8 = ::quarn::in_field(::quarn::asn1::Universal::<u8>::decode_explicit_value(reader, ::quarn::TagNumber::N16), "Label", "wrapped")?;
        ::core::result::Result::Ok(Self { text, iri, wrapped })
    }
}
#[automatically_derived]
impl<'a> ::quarn::EncodeValue for Label<'a> {
    fn encode_value(&self, writer: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        ::quarn::encode_field(&::quarn::asn1::UniversalRef {
            tag_number: ::quarn::TagNumber::N12,
            tag_mode: ::quarn::TagMode::Implicit,
            value: &self.text,
        }, writer, "Label", "text")?;
        ::quarn::encode_field(&::quarn::asn1::UniversalRef::optional(::quarn::TagNumber(35), ::quarn::TagMode::Implicit, self.iri.as_ref()), writer, "Label", "iri")?;
        ::quarn::encode_field(&::quarn::asn1::UniversalRef {
            tag_number: ::quarn::TagNumber::N16,
            tag_mode: ::quarn::TagMode::Explicit,
            value: &self.wrapped,
        }, writer, "Label", "wrapped")?;
        ::core::result::Result::Ok(())
    }
}
#[automatically_derived]
impl<'a> ::quarn::Sequence<'a> for Label<'a> {}
