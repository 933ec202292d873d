struct AlgorithmIdentifier<'a> { algorithm: ObjectIdentifier, parameters: Option<Any<'a>> }
// ---- expands to ----
#[automatically_derived]
impl<'a> ::quarn::DecodeValue<'a> for AlgorithmIdentifier<'a> {
    fn decode_value<R: ::quarn::Reader<'a>>(reader: &mut R, _header: ::quarn::Header,) -> ::quarn::Result<Self> {
        let algorithm = ::quarn::decode_field::<ObjectIdentifier, R>(reader, "AlgorithmIdentifier", "algorithm")?;
        let parameters = ::quarn::decode_field::<Option<Any<'a>>, R>(reader, "AlgorithmIdentifier", "parameters")?;
        ::core::result::Result::Ok(Self { algorithm, parameters })
    }
}
#[automatically_derived]
impl<'a> ::quarn::EncodeValue for AlgorithmIdentifier<'a> {
    fn encode_value(&self, writer: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        ::quarn::encode_field(&self.algorithm, writer, "AlgorithmIdentifier", "algorithm")?;
        ::quarn::encode_field(&self.parameters, writer, "AlgorithmIdentifier", "parameters")?;
        ::core::result::Result::Ok(())
    }
}
#[automatically_derived]
impl<'a> ::quarn::Sequence<'a> for AlgorithmIdentifier<'a> {}
