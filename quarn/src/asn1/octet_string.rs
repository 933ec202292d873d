//! OCTET STRING, borrowed and owned.

use alloc::vec::Vec;
use core::cmp::Ordering;

use crate::decode::{decode_owned, decode_primitive};
use crate::{
    DecodeValue, EncodeValue, FixedTag, Header, Length, Reader, Result, Tag, ValueOrd, Writer,
};

/// An OCTET STRING borrowed from the input or from the bytes it was made from.
#[derive(Clone, Copy, Debug, PartialEq, Eq, PartialOrd, Ord, Hash)]
pub struct OctetStringRef<'a> {
    bytes: &'a [u8],
}

impl<'a> OctetStringRef<'a> {
    /// The OCTET STRING holding `bytes` (a slice, a `Vec<u8>`, another `OctetStringRef`, ...).
    pub fn new<B: AsRef<[u8]> + ?Sized>(bytes: &'a B) -> Result<Self> {
        let bytes = bytes.as_ref();
        Length::try_from(bytes.len())?;
        Ok(Self { bytes })
    }

    /// The octets.
    pub fn as_bytes(&self) -> &'a [u8] {
        self.bytes
    }
}

impl AsRef<[u8]> for OctetStringRef<'_> {
    fn as_ref(&self) -> &[u8] {
        self.bytes
    }
}

impl<'a> DecodeValue<'a> for OctetStringRef<'a> {
    fn decode_value<R: Reader<'a>>(reader: &mut R, header: Header) -> Result<Self> {
        decode_primitive(reader, header, |bytes| Ok(Self { bytes }))
    }
}

impl EncodeValue for OctetStringRef<'_> {
    fn value_len(&self) -> Result<Length> {
        Length::try_from(self.bytes.len())
    }

    fn encode_value(&self, writer: &mut impl Writer) -> Result<()> {
        writer.write(self.bytes)
    }
}

impl FixedTag for OctetStringRef<'_> {
    const TAG: Tag = Tag::OctetString;
}

impl ValueOrd for OctetStringRef<'_> {
    fn value_cmp(&self, other: &Self) -> Result<Ordering> {
        Ok(self.bytes.cmp(other.bytes))
    }
}

impl<'a> From<OctetStringRef<'a>> for &'a [u8] {
    fn from(octets: OctetStringRef<'a>) -> &'a [u8] {
        octets.bytes
    }
}

impl From<OctetStringRef<'_>> for Vec<u8> {
    fn from(octets: OctetStringRef<'_>) -> Vec<u8> {
        octets.bytes.to_vec()
    }
}

/// An OCTET STRING that owns its octets, which joins the segments that BER may send it in.
#[derive(Clone, Debug, Default, PartialEq, Eq, PartialOrd, Ord, Hash)]
pub struct OctetString {
    bytes: Vec<u8>,
}

impl OctetString {
    /// The OCTET STRING holding `bytes`.
    pub fn new(bytes: impl Into<Vec<u8>>) -> Result<Self> {
        let bytes = bytes.into();
        Length::try_from(bytes.len())?;
        Ok(Self { bytes })
    }

    /// The octets.
    pub fn as_bytes(&self) -> &[u8] {
        &self.bytes
    }

    /// The octets, borrowed as the borrowed type.
    pub fn as_ref_type(&self) -> OctetStringRef<'_> {
        OctetStringRef { bytes: &self.bytes }
    }
}

impl AsRef<[u8]> for OctetString {
    fn as_ref(&self) -> &[u8] {
        &self.bytes
    }
}

impl<'a> DecodeValue<'a> for OctetString {
    fn decode_value<R: Reader<'a>>(reader: &mut R, header: Header) -> Result<Self> {
        let own = |bytes: &[u8]| {
            Ok(Self {
                bytes: bytes.to_vec(),
            })
        };
        decode_owned(reader, header, own, |_, _| 0)
    }
}

impl EncodeValue for OctetString {
    fn value_len(&self) -> Result<Length> {
        self.as_ref_type().value_len()
    }

    fn encode_value(&self, writer: &mut impl Writer) -> Result<()> {
        writer.write(&self.bytes)
    }
}

impl FixedTag for OctetString {
    const TAG: Tag = Tag::OctetString;
}

impl ValueOrd for OctetString {
    fn value_cmp(&self, other: &Self) -> Result<Ordering> {
        Ok(self.bytes.cmp(&other.bytes))
    }
}

impl From<OctetStringRef<'_>> for OctetString {
    fn from(octets: OctetStringRef<'_>) -> Self {
        Self {
            bytes: octets.bytes.to_vec(),
        }
    }
}

impl From<OctetString> for Vec<u8> {
    fn from(octets: OctetString) -> Vec<u8> {
        octets.bytes
    }
}
