//! BOOLEAN as `bool`.

use crate::decode::decode_primitive;
use crate::{
    DecodeValue, EncodeValue, EncodingRules, ErrorKind, FixedTag, Header, Length, Reader, Result,
    Tag, Writer,
};

impl<'a> DecodeValue<'a> for bool {
    /// Under BER any octet other than `00` is true.
    fn decode_value<R: Reader<'a>>(reader: &mut R, header: Header) -> Result<Self> {
        let ber = reader.encoding_rules() == EncodingRules::Ber;
        decode_primitive(reader, header, |content| match content {
            [0x00] => Ok(false),
            [0xff] => Ok(true),
            [_] if ber => Ok(true),
            [_] => Err(ErrorKind::Noncanonical { tag: header.tag }),
            _ => Err(ErrorKind::Value { tag: header.tag }),
        })
    }
}

impl EncodeValue for bool {
    fn value_len(&self) -> Result<Length> {
        Ok(Length::ONE)
    }

    fn encode_value(&self, writer: &mut impl Writer) -> Result<()> {
        writer.write_byte(if *self { 0xff } else { 0x00 })
    }
}

impl FixedTag for bool {
    const TAG: Tag = Tag::Boolean;
}
