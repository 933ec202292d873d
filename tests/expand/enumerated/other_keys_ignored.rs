#[repr(u8)] #[asn1(tag_mode = "IMPLICIT", whatever = "x")] enum E { A = 1 }
// ---- expands to ----
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::DecodeValue<'__quarn_lifetime> for E {
    fn decode_value<R: ::quarn::Reader<'__quarn_lifetime>>(reader: &mut R, header: ::quarn::Header) -> ::quarn::Result<Self> {
        ::quarn::decode_number::<u8, Self, R>(reader, header)
    }
}
#[automatically_derived]
impl ::quarn::EncodeValue for E {
    fn value_len(&self) -> ::quarn::Result<::quarn::Length> {
        ::quarn::EncodeValue::value_len(&(*self as u8))
    }
    fn encode_value(&self, encoder: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        ::quarn::EncodeValue::encode_value(&(*self as u8), encoder)
    }
}
#[automatically_derived]
impl ::quarn::FixedTag for E {
    const TAG: ::quarn::Tag = ::quarn::Tag::Enumerated;
}
#[automatically_derived]
impl ::core::convert::TryFrom<u8> for E {
    type Error = ::quarn::Error;
    fn try_from(n: u8) -> ::quarn::Result<Self> {
        match n {
            1 => ::core::result::Result::Ok(Self::A),
            _ => ::core::result::Result::Err(::quarn::ErrorKind::UnknownVariant {
                tag: ::quarn::Tag::Enumerated,
                value: ::core::convert::From::from(n),
                type_name: "E",
            }.into())
        }
    }
}
