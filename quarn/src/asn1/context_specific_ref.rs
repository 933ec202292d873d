//! A borrowed value under a context-specific tag, for encoding.

use alloc::vec::Vec;

use crate::{
    Decode, Encode, EncodeValue, Header, Length, Reader, Result, SliceReader, Tag, TagMode,
    TagNumber, Tagged, Writer,
};

/// `value` under the context-specific tag `[tag_number]`, applied in `tag_mode`.
///
/// Explicitly tagged, the content is `value`'s complete encoding and the tag is constructed.
/// Implicitly tagged, the content is `value`'s own content and the tag keeps `value`'s form.
#[derive(Debug, PartialEq, Eq)]
pub struct ContextSpecificRef<'a, T: ?Sized> {
    /// The number of the context-specific tag.
    pub tag_number: TagNumber,
    /// How the tag is applied.
    pub tag_mode: TagMode,
    /// The value under the tag.
    pub value: &'a T,
}

impl<T: ?Sized> Clone for ContextSpecificRef<'_, T> {
    fn clone(&self) -> Self {
        *self
    }
}

impl<T: ?Sized> Copy for ContextSpecificRef<'_, T> {}

/// What implicit tagging keeps of a value's encoding: its form and its content.
struct ImplicitParts {
    constructed: bool,
    content: Vec<u8>,
}

/// Splits `value`'s encoding into the parts that implicit tagging keeps. Going through the
/// encoding works for every encodable value, whatever gives it its tag.
fn implicit_parts<T: Encode + ?Sized>(value: &T) -> Result<ImplicitParts> {
    let der = value.to_der()?;
    let mut reader = SliceReader::new(&der)?;
    let header = Header::decode(&mut reader)?;
    let content = reader.read_slice(header.length)?.to_vec();
    Ok(ImplicitParts {
        constructed: header.tag.is_constructed(),
        content,
    })
}

impl<T: Encode + ?Sized> EncodeValue for ContextSpecificRef<'_, T> {
    fn value_len(&self) -> Result<Length> {
        match self.tag_mode {
            TagMode::Explicit => self.value.encoded_len(),
            TagMode::Implicit => Length::try_from(implicit_parts(self.value)?.content.len()),
        }
    }

    fn encode_value(&self, writer: &mut impl Writer) -> Result<()> {
        match self.tag_mode {
            TagMode::Explicit => self.value.encode(writer),
            TagMode::Implicit => writer.write(&implicit_parts(self.value)?.content),
        }
    }
}

impl<T: Encode + ?Sized> Tagged for ContextSpecificRef<'_, T> {
    /// A value that fails to encode is taken as primitive here; encoding it reports the failure.
    fn tag(&self) -> Tag {
        let constructed = match self.tag_mode {
            TagMode::Explicit => true,
            TagMode::Implicit => implicit_parts(self.value).is_ok_and(|parts| parts.constructed),
        };
        Tag::ContextSpecific {
            constructed,
            number: self.tag_number,
        }
    }
}
