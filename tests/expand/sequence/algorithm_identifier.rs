struct AlgorithmIdentifier<'a> { algorithm: ObjectIdentifier, parameters: Option<Any<'a>> }
// ---- expands to ----
#[automatically_derived]
impl<'a> ::quarn::DecodeValue<'a> for AlgorithmIdentifier<'a> {
    fn decode_value<R: ::quarn::Reader<'a>>(reader: &mut R, _header: ::quarn::Header,) -> ::quarn::Result<Self> {
        use ::quarn::{ Decode as _, DecodeValue as _, Reader as _ };
        let algorithm: ObjectIdentifier = ::quarn::in_field(reader.decode(), "AlgorithmIdentifier", "algorithm")?;
        let parameters: Option<Any<'a>> = ::quarn::in_field(reader.decode(), "AlgorithmIdentifier", "parameters")?;
        ::core::result::Result::Ok(Self { algorithm, parameters })
    }
}
#[automatically_derived]
impl<'a> ::quarn::EncodeValue for AlgorithmIdentifier<'a> {
    fn encode_value(&self, writer: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        use ::quarn::Encode as _;
        ::quarn::in_field(self.algorithm.encode(writer), "AlgorithmIdentifier", "algorithm")?;
        ::quarn::in_field(self.parameters.encode(writer), "AlgorithmIdentifier", "parameters")?;
        ::core::result::Result::Ok(())
    }
}
#[automatically_derived]
impl<'a> ::quarn::Sequence<'a> for AlgorithmIdentifier<'a> {}
