use crate::writer::HeaderBytes;
use crate::{Decode, Encode, Error, ErrorKind, Length, Reader, Result, Tag, Writer};

/// The identifier and length octets that open every TLV.
#[derive(Clone, Copy, Debug, PartialEq, Eq)]
pub struct Header {
    /// The value's tag.
    pub tag: Tag,
    /// The length of the value's content octets.
    pub length: Length,
}

impl Header {
    /// The header of a value with `tag` and `length` content octets.
    pub fn new(tag: Tag, length: Length) -> Self {
        Self { tag, length }
    }

    /// Reads the next header, which must carry `tag`; any other tag is an error placed at the
    /// header's first byte.
    pub fn decode_with_tag<'a, R: Reader<'a>>(reader: &mut R, tag: Tag) -> Result<Self> {
        let start = reader.position();
        let header = Self::decode(reader)?;
        if header.tag != tag {
            return Err(Error::new(
                ErrorKind::TagUnexpected {
                    expected: Some(tag),
                    actual: header.tag,
                },
                start,
            ));
        }
        Ok(header)
    }
}

impl<'a> Decode<'a> for Header {
    fn decode<R: Reader<'a>>(reader: &mut R) -> Result<Self> {
        let tag = Tag::decode(reader)?;
        let length = Length::decode(reader)?;
        Ok(Self { tag, length })
    }
}

impl Encode for Header {
    fn encoded_len(&self) -> Result<Length> {
        self.tag.encoded_len()? + self.length.encoded_len()?
    }

    fn encode(&self, writer: &mut impl Writer) -> Result<()> {
        writer.write(HeaderBytes::of(self)?.as_slice())
    }
}
