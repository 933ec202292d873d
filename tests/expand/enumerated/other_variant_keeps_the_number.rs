#[repr(u32)] enum ResultCode { Success = 0, #[asn1(other = "true")] Other(u32), OperationsError = 1 }
// ---- expands to ----
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::DecodeValue<'__quarn_lifetime> for ResultCode {
    fn decode_value<R: ::quarn::Reader<'__quarn_lifetime>>(reader: &mut R, header: ::quarn::Header) -> ::quarn::Result<Self> {
        ::quarn::decode_number::<u32, Self, R>(reader, header)
    }
}
#[automatically_derived]
impl ::quarn::EncodeValue for ResultCode {
    fn value_len(&self) -> ::quarn::Result<::quarn::Length> {
        ::quarn::EncodeValue::value_len(&(match *self {
            Self::Success => 0,
            Self::Other(n) => n,
            Self::OperationsError => 1,
        }))
    }
    fn encode_value(&self, encoder: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        ::quarn::EncodeValue::encode_value(&(match *self {
            Self::Success => 0,
            Self::Other(n) => n,
            Self::OperationsError => 1,
        }), encoder)
    }
}
#[automatically_derived]
impl ::quarn::FixedTag for ResultCode {
    const TAG: ::quarn::Tag = ::quarn::Tag::Enumerated;
}
#[automatically_derived]
impl ::core::convert::TryFrom<u32> for ResultCode {
    type Error = ::quarn::Error;
    fn try_from(n: u32) -> ::quarn::Result<Self> {
        match n {
            0 => ::core::result::Result::Ok(Self::Success),
            1 => ::core::result::Result::Ok(Self::OperationsError),
            n => ::core::result::Result::Ok(Self::Other(n)),
        }
    }
}
