//! A value under a context-specific tag, for decoding and encoding.

use super::ContextSpecificRef;
use crate::decode::decode_value_within;
use crate::{
    Choice, Decode, DecodeValue, Encode, EncodeValue, Error, ErrorKind, FixedTag, Header, Length,
    Reader, Result, Tag, TagMode, TagNumber, Tagged, Writer,
};

/// `value` under the context-specific tag `[tag_number]`, applied in `tag_mode`.
///
/// [`Decode`] reads an explicitly tagged value of any number. The field readers
/// [`ContextSpecific::decode_explicit`] and [`ContextSpecific::decode_implicit`] look for one
/// number and give `None` when the field is absent.
#[derive(Clone, Copy, Debug, PartialEq, Eq)]
pub struct ContextSpecific<T> {
    /// The number of the context-specific tag.
    pub tag_number: TagNumber,
    /// How the tag is applied.
    pub tag_mode: TagMode,
    /// The value under the tag.
    pub value: T,
}

impl<T> ContextSpecific<T> {
    /// Reads the field `[number] EXPLICIT`, if it is next; gives `None` at any other tag or at the
    /// end.
    pub fn decode_explicit<'a, R: Reader<'a>>(
        reader: &mut R,
        number: TagNumber,
    ) -> Result<Option<Self>>
    where
        T: Decode<'a>,
    {
        if !next_is_field(reader, number)? {
            return Ok(None);
        }
        Self::decode(reader).map(Some)
    }

    /// Reads the field `[number] IMPLICIT`, if it is next; gives `None` at any other tag or at the
    /// end. The tag must have the form of `T`'s own.
    pub fn decode_implicit<'a, R: Reader<'a>>(
        reader: &mut R,
        number: TagNumber,
    ) -> Result<Option<Self>>
    where
        T: DecodeValue<'a> + FixedTag,
    {
        if !next_is_field(reader, number)? {
            return Ok(None);
        }
        let start = reader.position();
        let header = Header::decode(reader)?;
        let expected = Tag::ContextSpecific {
            constructed: T::TAG.is_constructed(),
            number,
        };
        if header.tag != expected {
            return Err(Error::new(
                ErrorKind::TagUnexpected {
                    expected: Some(expected),
                    actual: header.tag,
                },
                start,
            ));
        }
        let value = decode_value_within(reader, header)?;
        Ok(Some(Self {
            tag_number: number,
            tag_mode: TagMode::Implicit,
            value,
        }))
    }

    fn to_ref(&self) -> ContextSpecificRef<'_, T> {
        ContextSpecificRef {
            tag_number: self.tag_number,
            tag_mode: self.tag_mode,
            value: &self.value,
        }
    }
}

/// Tells whether the value next is tagged `[number]`. Nothing is skipped to find it: the generated
/// decoders call the field readers for every optional field, not only for extensible ones, and
/// skipping there would drop values that belong to later fields or are duplicates.
fn next_is_field<'a, R: Reader<'a>>(reader: &mut R, number: TagNumber) -> Result<bool> {
    if reader.is_finished() {
        return Ok(false);
    }
    Ok(matches!(reader.peek_tag()?, Tag::ContextSpecific { number: next, .. } if next == number))
}

impl<'a, T: Decode<'a>> Decode<'a> for ContextSpecific<T> {
    fn decode<R: Reader<'a>>(reader: &mut R) -> Result<Self> {
        let start = reader.position();
        let header = Header::decode(reader)?;
        let number = match header.tag {
            Tag::ContextSpecific {
                constructed: true,
                number,
            } => number,
            actual => {
                let expected = match actual {
                    Tag::ContextSpecific { number, .. } => Some(Tag::ContextSpecific {
                        constructed: true,
                        number,
                    }),
                    _ => None,
                };
                return Err(Error::new(
                    ErrorKind::TagUnexpected { expected, actual },
                    start,
                ));
            }
        };
        let value = reader.read_nested(header.length, |reader| T::decode(reader))?;
        Ok(Self {
            tag_number: number,
            tag_mode: TagMode::Explicit,
            value,
        })
    }
}

impl<'a, T: Decode<'a>> Choice<'a> for ContextSpecific<T> {
    fn can_decode(tag: Tag) -> bool {
        matches!(
            tag,
            Tag::ContextSpecific {
                constructed: true,
                ..
            }
        )
    }
}

impl<T: Encode> EncodeValue for ContextSpecific<T> {
    fn value_len(&self) -> Result<Length> {
        self.to_ref().value_len()
    }

    fn encode_value(&self, writer: &mut impl Writer) -> Result<()> {
        self.to_ref().encode_value(writer)
    }
}

impl<T: Encode> Tagged for ContextSpecific<T> {
    fn tag(&self) -> Tag {
        self.to_ref().tag()
    }
}
