//! SET OF, kept in DER order.

use alloc::vec::Vec;
use core::cmp::Ordering;

use super::sequence_of::{elements_len, encode_elements, room_for_elements};
use crate::{
    Decode, DecodeValue, Encode, EncodeValue, EncodingRules, ErrorKind, FixedTag, Header, Length,
    Reader, Result, Tag, Writer,
};

/// A SET OF: elements in ascending order of their DER encodings (X.690 11.6), as DER demands.
/// Equal elements may repeat.
#[derive(Clone, Debug, PartialEq, Eq, Hash)]
pub struct SetOf<T> {
    elements: Vec<T>,
}

impl<T> SetOf<T> {
    /// The empty set.
    pub fn new() -> Self {
        Self {
            elements: Vec::new(),
        }
    }

    /// The elements, in DER order.
    pub fn as_slice(&self) -> &[T] {
        &self.elements
    }

    /// The number of elements.
    pub fn len(&self) -> usize {
        self.elements.len()
    }

    /// Whether there are no elements.
    pub fn is_empty(&self) -> bool {
        self.elements.is_empty()
    }

    /// The elements, in DER order.
    pub fn iter(&self) -> core::slice::Iter<'_, T> {
        self.elements.iter()
    }

    /// The elements, in DER order.
    pub fn into_vec(self) -> Vec<T> {
        self.elements
    }
}

impl<T> Default for SetOf<T> {
    fn default() -> Self {
        Self::new()
    }
}

impl<'s, T> IntoIterator for &'s SetOf<T> {
    type Item = &'s T;
    type IntoIter = core::slice::Iter<'s, T>;

    fn into_iter(self) -> Self::IntoIter {
        self.iter()
    }
}

impl<T: Encode> TryFrom<Vec<T>> for SetOf<T> {
    type Error = crate::Error;

    /// Sorts `elements` into DER order; fails if one of them cannot be encoded. The elements are
    /// encoded one after another into one buffer, and sorted by where their encodings lie in it.
    fn try_from(elements: Vec<T>) -> Result<Self> {
        let mut encodings = Vec::new();
        let mut keyed = Vec::with_capacity(elements.len());
        for (index, element) in elements.into_iter().enumerate() {
            let start = encodings.len();
            element
                .encode(&mut encodings)
                .map_err(|err| err.in_element(index))?;
            keyed.push((Encoded::new(&encodings, start), element));
        }
        keyed.sort_by(|(left, _), (right, _)| left.cmp(right, &encodings));
        Ok(Self {
            elements: keyed.into_iter().map(|(_, element)| element).collect(),
        })
    }
}

/// Where an element's encoding lies in the buffer of all of them, with its first eight bytes as a
/// number (zeros after a shorter encoding): most comparisons end there, without comparing slices.
struct Encoded {
    prefix: u64,
    start: usize,
    end: usize,
}

impl Encoded {
    /// The encoding from `start` to the end of `encodings`.
    fn new(encodings: &[u8], start: usize) -> Self {
        let encoding = &encodings[start..];
        let head = &encoding[..encoding.len().min(8)];
        let mut prefix = [0; 8];
        prefix[..head.len()].copy_from_slice(head);
        Self {
            prefix: u64::from_be_bytes(prefix),
            start,
            end: encodings.len(),
        }
    }

    /// The order of the encodings' bytes, the first eight of which the prefixes hold: a shorter
    /// encoding's padding zeros only tie with bytes that the full comparison then takes apart.
    #[inline]
    fn cmp(&self, other: &Self, encodings: &[u8]) -> Ordering {
        self.prefix
            .cmp(&other.prefix)
            .then_with(|| encodings[self.start..self.end].cmp(&encodings[other.start..other.end]))
    }
}

impl<'a, T: Decode<'a> + Encode> DecodeValue<'a> for SetOf<T> {
    /// Under DER rejects elements out of order, comparing the encodings as read. Under BER takes
    /// them in any order and sorts them by their DER encodings, which is the order they encode in.
    fn decode_value<R: Reader<'a>>(reader: &mut R, header: Header) -> Result<Self> {
        if reader.encoding_rules() == EncodingRules::Ber {
            return Self::decode_ber(reader, header);
        }
        reader.read_nested(header.length, |reader| {
            let mut elements = room_for_elements(reader);
            let mut previous: Option<&'a [u8]> = None;
            while !reader.is_finished() {
                let start = reader.position();
                let index = elements.len();
                let (element, encoding) = reader
                    .read_captured(|reader| T::decode(reader))
                    .map_err(|err| err.in_element(index))?;
                if previous.is_some_and(|previous| previous.cmp(encoding) == Ordering::Greater) {
                    return Err(crate::Error::new(ErrorKind::SetOrdering, start).in_element(index));
                }
                previous = Some(encoding);
                elements.push(element);
            }
            Ok(Self { elements })
        })
    }
}

impl<T: Encode> SetOf<T> {
    /// The elements in the order read, sorted; a SET OF of one element, as most are, is sorted
    /// already.
    fn decode_ber<'a, R: Reader<'a>>(reader: &mut R, header: Header) -> Result<Self>
    where
        T: Decode<'a>,
    {
        let elements = Vec::<T>::decode_value(reader, header)?;
        if elements.len() < 2 {
            return Ok(Self { elements });
        }
        Self::try_from(elements)
    }
}

impl<T: Encode> EncodeValue for SetOf<T> {
    fn value_len(&self) -> Result<Length> {
        elements_len(&self.elements)
    }

    fn encode_value(&self, writer: &mut impl Writer) -> Result<()> {
        encode_elements(&self.elements, writer)
    }
}

impl<T> FixedTag for SetOf<T> {
    const TAG: Tag = Tag::Set;
}
