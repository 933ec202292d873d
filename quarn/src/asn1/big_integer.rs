//! INTEGER of any size, borrowed as content octets.

use core::cmp::Ordering;

use super::integer::{check_integer_content, unsigned_magnitude};
use crate::decode::decode_primitive;
use crate::{
    DecodeValue, EncodeValue, FixedTag, Header, Length, Reader, Result, Tag, ValueOrd, Writer,
};

/// A signed INTEGER of any size: its minimal two's complement content octets.
#[derive(Clone, Copy, Debug, PartialEq, Eq, Hash)]
pub struct IntRef<'a> {
    content: &'a [u8],
}

impl<'a> IntRef<'a> {
    /// The INTEGER whose two's complement octets, big-endian and minimal, are `content`.
    pub fn new(content: &'a [u8]) -> Result<Self> {
        check_integer_content(content, Tag::Integer)?;
        Length::try_from(content.len())?;
        Ok(Self { content })
    }

    /// The content octets.
    pub fn as_bytes(&self) -> &'a [u8] {
        self.content
    }

    /// Whether the value is below zero.
    pub fn is_negative(&self) -> bool {
        self.content.first().is_some_and(|first| first & 0x80 != 0)
    }
}

impl<'a> DecodeValue<'a> for IntRef<'a> {
    fn decode_value<R: Reader<'a>>(reader: &mut R, header: Header) -> Result<Self> {
        decode_primitive(reader, header, |content| {
            check_integer_content(content, header.tag)?;
            Ok(Self { content })
        })
    }
}

impl EncodeValue for IntRef<'_> {
    fn value_len(&self) -> Result<Length> {
        Length::try_from(self.content.len())
    }

    fn encode_value(&self, writer: &mut impl Writer) -> Result<()> {
        writer.write(self.content)
    }
}

impl FixedTag for IntRef<'_> {
    const TAG: Tag = Tag::Integer;
}

impl ValueOrd for IntRef<'_> {
    fn value_cmp(&self, other: &Self) -> Result<Ordering> {
        // Minimal octets of one sign order by length (longer is further from zero), and numbers
        // of one sign and length order as their two's complement octets do.
        let by_length = self.content.len().cmp(&other.content.len());
        let ordering = match (self.is_negative(), other.is_negative()) {
            (false, true) => Ordering::Greater,
            (true, false) => Ordering::Less,
            (false, false) => by_length.then_with(|| self.content.cmp(other.content)),
            (true, true) => by_length
                .reverse()
                .then_with(|| self.content.cmp(other.content)),
        };
        Ok(ordering)
    }
}

/// A non-negative INTEGER of any size: its magnitude, big-endian, without leading zero octets.
#[derive(Clone, Copy, Debug, PartialEq, Eq, Hash)]
pub struct UintRef<'a> {
    magnitude: &'a [u8],
}

impl<'a> UintRef<'a> {
    /// The number whose big-endian magnitude is `bytes`; leading zero octets are dropped.
    pub fn new(bytes: &'a [u8]) -> Result<Self> {
        let zeros = bytes.iter().take_while(|&&byte| byte == 0).count();
        let magnitude = match bytes {
            [] => return Err(Tag::Integer.value_error()),
            _ if zeros == bytes.len() => &bytes[zeros - 1..],
            _ => &bytes[zeros..],
        };
        let value = Self { magnitude };
        value.value_len()?;
        Ok(value)
    }

    /// The magnitude: big-endian, no leading zero octets, one zero octet for the number zero.
    pub fn as_bytes(&self) -> &'a [u8] {
        self.magnitude
    }

    /// Whether the encoding needs a zero octet before the magnitude to keep the sign bit clear.
    fn needs_sign_octet(&self) -> bool {
        self.magnitude
            .first()
            .is_some_and(|first| first & 0x80 != 0)
    }
}

impl<'a> DecodeValue<'a> for UintRef<'a> {
    fn decode_value<R: Reader<'a>>(reader: &mut R, header: Header) -> Result<Self> {
        decode_primitive(reader, header, |content| {
            let magnitude = unsigned_magnitude(content, header.tag)?;
            Ok(Self { magnitude })
        })
    }
}

impl EncodeValue for UintRef<'_> {
    fn value_len(&self) -> Result<Length> {
        Length::try_from(self.magnitude.len() + usize::from(self.needs_sign_octet()))
    }

    fn encode_value(&self, writer: &mut impl Writer) -> Result<()> {
        if self.needs_sign_octet() {
            writer.write_byte(0)?;
        }
        writer.write(self.magnitude)
    }
}

impl FixedTag for UintRef<'_> {
    const TAG: Tag = Tag::Integer;
}

impl ValueOrd for UintRef<'_> {
    fn value_cmp(&self, other: &Self) -> Result<Ordering> {
        let by_length = self.magnitude.len().cmp(&other.magnitude.len());
        Ok(by_length.then_with(|| self.magnitude.cmp(other.magnitude)))
    }
}
