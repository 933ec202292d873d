#[asn1(private = "1000")] struct Request<'a> { body: Any<'a> }
// ---- expands to ----
#[automatically_derived]
impl<'a> ::quarn::DecodeValue<'a> for Request<'a> {
    fn decode_value<R: ::quarn::Reader<'a>>(reader: &mut R, _header: ::quarn::Header,) -> ::quarn::Result<Self> {
        reader.read_value(::quarn::Tag::Sequence, |reader| {
            let body = ::quarn::decode_field::<Any<'a>, R>(reader, "Request", "body")?;
            ::core::result::Result::Ok(Self { body })
        })
    }
}
#[automatically_derived]
impl<'a> ::quarn::EncodeValue for Request<'a> {
    fn encode_value(&self, writer: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        ::quarn::Writer::write_nested(writer, ::quarn::Tag::Sequence, || [::quarn::in_field(::quarn::Encode::encoded_len(&self.body), "Request", "body")?].into_iter().try_fold(::quarn::Length::ZERO, |acc, len| acc + len), |writer| {
            ::quarn::encode_field(&self.body, writer, "Request", "body")?;
            ::core::result::Result::Ok(())
        })
    }
}
#[automatically_derived]
impl<'a> ::quarn::Sequence<'a> for Request<'a> {
    const TYPE_TAG: ::quarn::Tag = ::quarn::Tag::Private {
        constructed: true,
        number: ::quarn::TagNumber(1000),
    };
}
