//! BIT STRING, borrowed.

use alloc::vec::Vec;
use core::cmp::Ordering;

use crate::decode::decode_primitive;
use crate::{
    DecodeValue, EncodeValue, EncodingRules, Error, ErrorKind, FixedTag, Header, Length, Reader,
    Result, Tag, ValueOrd, Writer,
};

/// A BIT STRING: whole octets, of which the last `unused_bits` bits are padding. DER demands
/// zero padding; BER allows any, which [`BitStringRef::raw_bytes`] gives as read but which is no
/// part of the value: equality, order and encoding take the padding as zeros.
#[derive(Clone, Copy, Debug)]
pub struct BitStringRef<'a> {
    unused_bits: u8,
    bytes: &'a [u8],
}

impl<'a> BitStringRef<'a> {
    /// The bits of `bytes` without the last `unused_bits` of them, which must be zero.
    pub fn new(unused_bits: u8, bytes: &'a [u8]) -> Result<Self> {
        Self::from_parts(unused_bits, bytes, Tag::BitString, EncodingRules::Der)
            .map_err(Error::from)
    }

    /// All the bits of `bytes`.
    pub fn from_bytes(bytes: &'a [u8]) -> Result<Self> {
        Self::new(0, bytes)
    }

    /// The octets, padding included, as read.
    pub fn raw_bytes(&self) -> &'a [u8] {
        self.bytes
    }

    /// The number of padding bits at the end of the last octet.
    pub fn unused_bits(&self) -> u8 {
        self.unused_bits
    }

    /// The number of bits.
    pub fn bit_len(&self) -> usize {
        self.bytes.len() * 8 - usize::from(self.unused_bits)
    }

    /// The bits as whole octets, if no bit is padding.
    fn whole_octets(&self) -> Result<&'a [u8]> {
        match self.unused_bits {
            0 => Ok(self.bytes),
            _ => Err(Tag::BitString.value_error()),
        }
    }

    /// The bits of the last octet that are padding.
    fn padding_mask(&self) -> u8 {
        (1u8 << self.unused_bits) - 1
    }

    /// The octets, the padding cleared.
    fn padded_as_zeros(&self) -> impl Iterator<Item = u8> + 'a {
        let (whole, last) = self.octets();
        whole.iter().copied().chain(last)
    }

    /// The octets before the last, and the last with its padding cleared.
    fn octets(&self) -> (&'a [u8], Option<u8>) {
        match self.bytes.split_last() {
            Some((last, whole)) => (whole, Some(last & !self.padding_mask())),
            None => (self.bytes, None),
        }
    }

    fn from_parts(
        unused_bits: u8,
        bytes: &'a [u8],
        tag: Tag,
        rules: EncodingRules,
    ) -> core::result::Result<Self, ErrorKind> {
        let padding_mask = match (unused_bits, bytes.last()) {
            (0, _) => 0,
            (1..=7, Some(_)) => (1u8 << unused_bits) - 1,
            _ => return Err(ErrorKind::Value { tag }),
        };
        let padded = bytes.last().is_some_and(|last| last & padding_mask != 0);
        if padded && rules == EncodingRules::Der {
            return Err(ErrorKind::Noncanonical { tag });
        }
        Length::try_from(bytes.len() + 1).map_err(|err| err.kind())?;
        Ok(Self { unused_bits, bytes })
    }
}

impl<'a> DecodeValue<'a> for BitStringRef<'a> {
    fn decode_value<R: Reader<'a>>(reader: &mut R, header: Header) -> Result<Self> {
        let rules = reader.encoding_rules();
        decode_primitive(reader, header, |content| match content {
            [unused_bits, bytes @ ..] => Self::from_parts(*unused_bits, bytes, header.tag, rules),
            [] => Err(ErrorKind::Value { tag: header.tag }),
        })
    }
}

impl EncodeValue for BitStringRef<'_> {
    fn value_len(&self) -> Result<Length> {
        Length::try_from(self.bytes.len() + 1)
    }

    fn encode_value(&self, writer: &mut impl Writer) -> Result<()> {
        writer.write_byte(self.unused_bits)?;
        let (whole, last) = self.octets();
        writer.write(whole)?;
        last.map_or(Ok(()), |last| writer.write_byte(last))
    }
}

impl FixedTag for BitStringRef<'_> {
    const TAG: Tag = Tag::BitString;
}

impl ValueOrd for BitStringRef<'_> {
    /// Bit by bit; a string that is the beginning of another comes first.
    fn value_cmp(&self, other: &Self) -> Result<Ordering> {
        // With the padding as zeros, whole octets compare as the bits do, and equal octets leave
        // only the lengths to tell the strings apart.
        let by_bytes = self.padded_as_zeros().cmp(other.padded_as_zeros());
        Ok(by_bytes.then_with(|| self.bit_len().cmp(&other.bit_len())))
    }
}

impl PartialEq for BitStringRef<'_> {
    fn eq(&self, other: &Self) -> bool {
        (self.unused_bits, self.octets()) == (other.unused_bits, other.octets())
    }
}

impl Eq for BitStringRef<'_> {}

impl core::hash::Hash for BitStringRef<'_> {
    fn hash<H: core::hash::Hasher>(&self, state: &mut H) {
        (self.unused_bits, self.octets()).hash(state);
    }
}

impl<'a> TryFrom<&'a [u8]> for BitStringRef<'a> {
    type Error = Error;

    fn try_from(bytes: &'a [u8]) -> Result<Self> {
        Self::from_bytes(bytes)
    }
}

impl<'a, 'b> TryFrom<&'a &'b [u8]> for BitStringRef<'b> {
    type Error = Error;

    fn try_from(bytes: &'a &'b [u8]) -> Result<Self> {
        Self::from_bytes(bytes)
    }
}

impl<'a> TryFrom<&'a Vec<u8>> for BitStringRef<'a> {
    type Error = Error;

    fn try_from(bytes: &'a Vec<u8>) -> Result<Self> {
        Self::from_bytes(bytes)
    }
}

impl<'a, 'b> TryFrom<&'a BitStringRef<'b>> for BitStringRef<'b> {
    type Error = Error;

    fn try_from(bits: &'a BitStringRef<'b>) -> Result<Self> {
        Ok(*bits)
    }
}

impl<'a> TryFrom<BitStringRef<'a>> for &'a [u8] {
    type Error = Error;

    fn try_from(bits: BitStringRef<'a>) -> Result<Self> {
        bits.whole_octets()
    }
}

impl TryFrom<BitStringRef<'_>> for Vec<u8> {
    type Error = Error;

    fn try_from(bits: BitStringRef<'_>) -> Result<Self> {
        bits.whole_octets().map(<[u8]>::to_vec)
    }
}
