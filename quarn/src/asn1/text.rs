//! UTF8String as Rust text.

use alloc::string::String;

use super::Utf8StringRef;
use crate::{DecodeValue, EncodeValue, FixedTag, Header, Length, Reader, Result, Tag, Writer};

impl EncodeValue for str {
    fn value_len(&self) -> Result<Length> {
        Length::try_from(self.len())
    }

    fn encode_value(&self, writer: &mut impl Writer) -> Result<()> {
        writer.write(self.as_bytes())
    }
}

impl FixedTag for str {
    const TAG: Tag = Tag::Utf8String;
}

impl<'a> DecodeValue<'a> for &'a str {
    fn decode_value<R: Reader<'a>>(reader: &mut R, header: Header) -> Result<Self> {
        Utf8StringRef::decode_value(reader, header).map(|text| text.as_str())
    }
}

impl EncodeValue for &str {
    fn value_len(&self) -> Result<Length> {
        (**self).value_len()
    }

    fn encode_value(&self, writer: &mut impl Writer) -> Result<()> {
        (**self).encode_value(writer)
    }
}

impl FixedTag for &str {
    const TAG: Tag = Tag::Utf8String;
}

impl<'a> DecodeValue<'a> for String {
    fn decode_value<R: Reader<'a>>(reader: &mut R, header: Header) -> Result<Self> {
        Utf8StringRef::decode_value(reader, header).map(String::from)
    }
}

impl EncodeValue for String {
    fn value_len(&self) -> Result<Length> {
        self.as_str().value_len()
    }

    fn encode_value(&self, writer: &mut impl Writer) -> Result<()> {
        self.as_str().encode_value(writer)
    }
}

impl FixedTag for String {
    const TAG: Tag = Tag::Utf8String;
}
