use crate::length::read_ber_length;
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

impl Header {
    /// Reads a header by BER. An indefinite length becomes the length of the content before the
    /// end-of-contents octets, and a string in the constructed form gets its primitive tag, with
    /// the reader noting that the content is segments.
    pub(crate) fn decode_ber<'a, R: Reader<'a>>(reader: &mut R) -> Result<Self> {
        let (tag, identifier) = reader.read_captured(|reader| Tag::decode(reader))?;
        let constructed = identifier[0] & CONSTRUCTED_BIT != 0;
        let length_start = reader.position();
        let length = match read_ber_length(reader)? {
            Some(length) => length,
            None if constructed => reader.read_indefinite_length()?,
            None => {
                return Err(Error::new(
                    ErrorKind::LengthIndefinitePrimitive,
                    length_start,
                ))
            }
        };
        reader.note_segmented(tag, constructed && !tag.is_constructed())?;
        Ok(Self { tag, length })
    }
}

/// The identifier octet's bit of the constructed form.
const CONSTRUCTED_BIT: u8 = 0x20;

impl Header {
    /// Reads a header by DER.
    pub(crate) fn decode_der<'a, R: Reader<'a>>(reader: &mut R) -> Result<Self> {
        let tag = Tag::decode(reader)?;
        let length = Length::decode(reader)?;
        Ok(Self { tag, length })
    }
}

/// Reads by the reader's rules, through [`Reader::read_header`].
impl<'a> Decode<'a> for Header {
    fn decode<R: Reader<'a>>(reader: &mut R) -> Result<Self> {
        reader.read_header()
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
