//! OBJECT IDENTIFIER.

use alloc::vec::Vec;
use core::cmp::Ordering;
use core::fmt;
use core::str::FromStr;

use crate::decode::decode_primitive;
use crate::{
    DecodeValue, EncodeValue, Error, ErrorKind, FixedTag, Header, Length, Reader, Result, Tag,
    ValueOrd, Writer,
};

/// An OBJECT IDENTIFIER, held as its content octets (X.690 8.19). Arcs may be as large as `u128`.
#[derive(Clone, Debug, PartialEq, Eq, Hash)]
pub struct ObjectIdentifier {
    content: Vec<u8>,
}

impl ObjectIdentifier {
    /// The identifier whose content octets are `content`.
    pub fn from_bytes(content: &[u8]) -> Result<Self> {
        check_content(content, Tag::ObjectIdentifier)?;
        Length::try_from(content.len())?;
        Ok(Self {
            content: content.to_vec(),
        })
    }

    /// The content octets.
    pub fn as_bytes(&self) -> &[u8] {
        &self.content
    }

    /// The arcs, from the root.
    pub fn arcs(&self) -> impl Iterator<Item = u128> + '_ {
        let mut subidentifiers = Subidentifiers {
            content: &self.content,
        };
        // The first subidentifier packs the first two arcs as 40 * first + second.
        let packed = subidentifiers.next().unwrap_or(0);
        let (first, second) = match packed {
            0..=39 => (0, packed),
            40..=79 => (1, packed - 40),
            _ => (2, packed - 80),
        };
        [first, second].into_iter().chain(subidentifiers)
    }
}

/// Checks content octets: at least one subidentifier, each in its shortest base-128 form, each
/// within `u128`, the last one complete.
fn check_content(content: &[u8], tag: Tag) -> core::result::Result<(), ErrorKind> {
    let mut value = 0u128;
    let mut at_start = true;
    for &byte in content {
        if at_start && byte == 0x80 {
            return Err(ErrorKind::Value { tag });
        }
        if value > u128::MAX >> 7 {
            return Err(ErrorKind::OutOfRange { tag });
        }
        value = (value << 7) | u128::from(byte & 0x7f);
        at_start = byte & 0x80 == 0;
        if at_start {
            value = 0;
        }
    }
    if !at_start || content.is_empty() {
        return Err(ErrorKind::Value { tag });
    }
    Ok(())
}

/// The subidentifiers of checked content octets.
struct Subidentifiers<'a> {
    content: &'a [u8],
}

impl Iterator for Subidentifiers<'_> {
    type Item = u128;

    fn next(&mut self) -> Option<u128> {
        let end = self.content.iter().position(|byte| byte & 0x80 == 0)?;
        let (group, rest) = self.content.split_at(end + 1);
        self.content = rest;
        Some(
            group
                .iter()
                .fold(0, |value, byte| (value << 7) | u128::from(byte & 0x7f)),
        )
    }
}

fn push_base128(content: &mut Vec<u8>, value: u128) {
    let groups = (128 - value.leading_zeros()).div_ceil(7).max(1);
    for group in (0..groups).rev() {
        let bits = ((value >> (7 * group)) & 0x7f) as u8;
        content.push(if group == 0 { bits } else { bits | 0x80 });
    }
}

/// An arc in dotted text: decimal digits, without leading zeros.
fn parse_arc(text: &str) -> Option<u128> {
    let digits_only = !text.is_empty() && text.bytes().all(|byte| byte.is_ascii_digit());
    let padded = text.len() > 1 && text.starts_with('0');
    if !digits_only || padded {
        return None;
    }
    text.parse().ok()
}

impl FromStr for ObjectIdentifier {
    type Err = Error;

    /// Reads dotted text such as `1.2.840.113549`: at least two arcs, the first 0, 1 or 2, the
    /// second below 40 unless the first is 2.
    fn from_str(text: &str) -> Result<Self> {
        let invalid = || Tag::ObjectIdentifier.value_error();
        let arcs: Vec<u128> = text
            .split('.')
            .map(parse_arc)
            .collect::<Option<_>>()
            .ok_or_else(invalid)?;
        let packed = match arcs[..] {
            [first @ 0..=1, second @ 0..=39, ..] => first * 40 + second,
            [2, second, ..] => second.checked_add(80).ok_or_else(invalid)?,
            _ => return Err(invalid()),
        };
        let mut content = Vec::new();
        for subidentifier in core::iter::once(packed).chain(arcs[2..].iter().copied()) {
            push_base128(&mut content, subidentifier);
        }
        Self::from_bytes(&content)
    }
}

impl fmt::Display for ObjectIdentifier {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        for (index, arc) in self.arcs().enumerate() {
            if index > 0 {
                f.write_str(".")?;
            }
            write!(f, "{arc}")?;
        }
        Ok(())
    }
}

impl<'a> DecodeValue<'a> for ObjectIdentifier {
    fn decode_value<R: Reader<'a>>(reader: &mut R, header: Header) -> Result<Self> {
        decode_primitive(reader, header, |content| {
            check_content(content, header.tag)?;
            Ok(Self {
                content: content.to_vec(),
            })
        })
    }
}

impl EncodeValue for ObjectIdentifier {
    fn value_len(&self) -> Result<Length> {
        Length::try_from(self.content.len())
    }

    fn encode_value(&self, writer: &mut impl Writer) -> Result<()> {
        writer.write(&self.content)
    }
}

impl FixedTag for ObjectIdentifier {
    const TAG: Tag = Tag::ObjectIdentifier;
}

impl ValueOrd for ObjectIdentifier {
    /// Arc by arc; an identifier comes before those that extend it.
    fn value_cmp(&self, other: &Self) -> Result<Ordering> {
        Ok(self.arcs().cmp(other.arcs()))
    }
}
