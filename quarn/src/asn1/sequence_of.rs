//! SEQUENCE OF as `Vec`.

use alloc::vec::Vec;

use crate::{
    Decode, DecodeValue, Encode, EncodeValue, FixedTag, Header, Length, Reader, Result, Tag, Writer,
};

impl<'a, T: Decode<'a>> DecodeValue<'a> for Vec<T> {
    fn decode_value<R: Reader<'a>>(reader: &mut R, header: Header) -> Result<Self> {
        reader.read_nested(header.length, |reader| {
            let mut elements = room_for_elements(reader);
            while !reader.is_finished() {
                let index = elements.len();
                elements.push(T::decode(reader).map_err(|err| err.in_element(index))?);
            }
            Ok(elements)
        })
    }
}

impl<T: Encode> EncodeValue for Vec<T> {
    fn value_len(&self) -> Result<Length> {
        elements_len(self)
    }

    fn encode_value(&self, writer: &mut impl Writer) -> Result<()> {
        encode_elements(self, writer)
    }
}

/// A vector with room for the elements of the SEQUENCE OF or SET OF whose window `reader` holds,
/// so that decoding them neither leaves room unused nor moves the vector on the way. Room that
/// cannot be had now is left to the vector's growth, which fails only if the elements do.
pub(crate) fn room_for_elements<'a, T, R: Reader<'a>>(reader: &R) -> Vec<T> {
    let mut elements = Vec::new();
    if let Some(count) = reader.values_left() {
        // Not having the room is no error: pushing the elements asks for it again.
        let _ = elements.try_reserve_exact(count);
    }
    elements
}

/// The content length of a SEQUENCE OF or SET OF, naming the element that fails to measure.
pub(crate) fn elements_len<T: Encode>(elements: &[T]) -> Result<Length> {
    elements
        .iter()
        .enumerate()
        .try_fold(Length::ZERO, |len, (index, element)| {
            len + element.encoded_len().map_err(|err| err.in_element(index))?
        })
}

/// Writes the elements of a SEQUENCE OF or SET OF, naming the element that fails to encode.
pub(crate) fn encode_elements<T: Encode>(elements: &[T], writer: &mut impl Writer) -> Result<()> {
    elements
        .iter()
        .enumerate()
        .try_for_each(|(index, element)| {
            element.encode(writer).map_err(|err| err.in_element(index))
        })
}

impl<T> FixedTag for Vec<T> {
    const TAG: Tag = Tag::Sequence;
}
