//! UTF8String as Rust text.

use alloc::string::String;

use super::character_string::refused_at;
use super::utf8_string::utf8_text;
use super::Utf8StringRef;
use crate::decode::decode_owned;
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

/// Joins a UTF8String that BER sends in segments.
impl<'a> DecodeValue<'a> for String {
    fn decode_value<R: Reader<'a>>(reader: &mut R, header: Header) -> Result<Self> {
        decode_owned(
            reader,
            header,
            |content| utf8_text(content, header.tag).map(String::from),
            |content, kind| refused_at(content, kind, 1),
        )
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
