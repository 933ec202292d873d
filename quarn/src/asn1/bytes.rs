//! OCTET STRING as Rust byte slices.

use super::OctetStringRef;
use crate::{DecodeValue, EncodeValue, FixedTag, Header, Length, Reader, Result, Tag, Writer};

impl EncodeValue for [u8] {
    fn value_len(&self) -> Result<Length> {
        Length::try_from(self.len())
    }

    fn encode_value(&self, writer: &mut impl Writer) -> Result<()> {
        writer.write(self)
    }
}

impl FixedTag for [u8] {
    const TAG: Tag = Tag::OctetString;
}

impl<'a> DecodeValue<'a> for &'a [u8] {
    fn decode_value<R: Reader<'a>>(reader: &mut R, header: Header) -> Result<Self> {
        OctetStringRef::decode_value(reader, header).map(|octets| octets.as_bytes())
    }
}

impl EncodeValue for &[u8] {
    fn value_len(&self) -> Result<Length> {
        (**self).value_len()
    }

    fn encode_value(&self, writer: &mut impl Writer) -> Result<()> {
        (**self).encode_value(writer)
    }
}

impl FixedTag for &[u8] {
    const TAG: Tag = Tag::OctetString;
}
