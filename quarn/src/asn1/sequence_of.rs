//! SEQUENCE OF as `Vec`.

use alloc::vec::Vec;

use crate::{
    Decode, DecodeValue, Encode, EncodeValue, FixedTag, Header, Length, Reader, Result, Tag, Writer,
};

impl<'a, T: Decode<'a>> DecodeValue<'a> for Vec<T> {
    fn decode_value<R: Reader<'a>>(reader: &mut R, header: Header) -> Result<Self> {
        reader.read_nested(header.length, |reader| {
            let mut elements = Vec::new();
            while !reader.is_finished() {
                elements.push(T::decode(reader)?);
            }
            Ok(elements)
        })
    }
}

impl<T: Encode> EncodeValue for Vec<T> {
    fn value_len(&self) -> Result<Length> {
        self.iter()
            .try_fold(Length::ZERO, |len, element| len + element.encoded_len()?)
    }

    fn encode_value(&self, writer: &mut impl Writer) -> Result<()> {
        self.iter().try_for_each(|element| element.encode(writer))
    }
}

impl<T> FixedTag for Vec<T> {
    const TAG: Tag = Tag::Sequence;
}
