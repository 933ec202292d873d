//! The components that an extensible SEQUENCE or SET keeps besides the ones it knows.

use alloc::vec::Vec;

use super::{Any, OwnedAny};
use crate::{Decode, Encode, Length, Reader, Result, Tag, Tagged, Writer};

/// A value of any tag kept as it came: what an extensible SEQUENCE or SET holds of the components
/// that it does not list. An [`Any`] borrows it from the input; an [`OwnedAny`] owns it, and joins
/// the segments that BER may send its strings in.
pub trait Unlisted<'a>: Decode<'a> + Encode + Tagged {}

impl<'a> Unlisted<'a> for Any<'a> {}

impl Unlisted<'_> for OwnedAny {}

/// Values written one after another, with no header around them: the unknown components of an
/// extensible SEQUENCE, which its encoder writes back in place after the known ones.
#[derive(Clone, Copy, Debug, PartialEq, Eq)]
pub struct Components<'b, T>(pub &'b [T]);

impl<'a, T: Unlisted<'a>> Components<'_, T> {
    /// Reads every value left in `reader`, as it is. `known` tells the tags that a known field of
    /// the SEQUENCE may take: such a value after the known fields is out of its place, which is
    /// an error rather than a component kept as unknown and so taken from its field.
    pub fn decode_remaining<R: Reader<'a>>(
        reader: &mut R,
        known: impl Fn(Tag) -> bool,
    ) -> Result<Vec<T>> {
        let mut values = Vec::new();
        while !reader.is_finished() {
            let start = reader.position();
            let tag = reader.peek_tag()?;
            if known(tag) {
                return Err(tag.unexpected_error(None).at(start));
            }
            values.push(T::decode(reader)?);
        }
        Ok(values)
    }
}

impl<T: Encode> Encode for Components<'_, T> {
    fn encoded_len(&self) -> Result<Length> {
        self.0
            .iter()
            .try_fold(Length::ZERO, |len, value| len + value.encoded_len()?)
    }

    fn encode(&self, writer: &mut impl Writer) -> Result<()> {
        self.0.iter().try_for_each(|value| value.encode(writer))
    }
}
