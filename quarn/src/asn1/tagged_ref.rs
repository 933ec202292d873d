//! A borrowed value under a tag of any class, for encoding.

use super::tagged_value::tagging_class;
use crate::{Class, Encode, EncodeValue, Length, Result, Tag, TagMode, TagNumber, Tagged, Writer};

/// `value` under the tag `[CLASS tag_number]`, applied in `tag_mode`; `CLASS` is the class's
/// index, as for [`super::TaggedValue`], and the aliases [`ApplicationRef`], [`ContextSpecificRef`],
/// [`PrivateRef`] and [`UniversalRef`] name the four classes.
///
/// Explicitly tagged, the content is `value`'s complete encoding and the tag is constructed.
/// Implicitly tagged, the content is `value`'s own content and the tag keeps `value`'s form.
#[derive(Debug, PartialEq, Eq)]
pub struct TaggedRef<'a, const CLASS: u8, T: ?Sized> {
    /// The number of the tag.
    pub tag_number: TagNumber,
    /// How the tag is applied.
    pub tag_mode: TagMode,
    /// The value under the tag.
    pub value: &'a T,
}

/// `value` under the application tag `[APPLICATION tag_number]`.
pub type ApplicationRef<'a, T> = TaggedRef<'a, { Class::Application as u8 }, T>;

/// `value` under the context-specific tag `[tag_number]`.
pub type ContextSpecificRef<'a, T> = TaggedRef<'a, { Class::ContextSpecific as u8 }, T>;

/// `value` under the private tag `[PRIVATE tag_number]`.
pub type PrivateRef<'a, T> = TaggedRef<'a, { Class::Private as u8 }, T>;

/// `value` under the universal tag `[UNIVERSAL tag_number]`.
pub type UniversalRef<'a, T> = TaggedRef<'a, { Class::Universal as u8 }, T>;

impl<'a, const CLASS: u8, T: ?Sized> TaggedRef<'a, CLASS, T> {
    /// `value`, if present, under the tag `[CLASS tag_number]` applied in `tag_mode`: an optional
    /// field, which encodes to nothing when absent.
    #[must_use]
    pub fn optional(
        tag_number: TagNumber,
        tag_mode: TagMode,
        value: Option<&'a T>,
    ) -> Option<Self> {
        value.map(|value| Self {
            tag_number,
            tag_mode,
            value,
        })
    }
}

impl<const CLASS: u8, T: ?Sized> Clone for TaggedRef<'_, CLASS, T> {
    fn clone(&self) -> Self {
        *self
    }
}

impl<const CLASS: u8, T: ?Sized> Copy for TaggedRef<'_, CLASS, T> {}

/// Implicit tagging takes the value's content as it is, never a temporary encoding of it: tags
/// nest, and each level would encode everything below it again for every level above.
impl<const CLASS: u8, T: Encode + ?Sized> EncodeValue for TaggedRef<'_, CLASS, T> {
    fn value_len(&self) -> Result<Length> {
        match self.tag_mode {
            TagMode::Explicit => self.value.encoded_len(),
            TagMode::Implicit => self.value.content_len(),
        }
    }

    fn encode_value(&self, writer: &mut impl Writer) -> Result<()> {
        match self.tag_mode {
            TagMode::Explicit => self.value.encode(writer),
            TagMode::Implicit => self.value.encode_content(writer),
        }
    }
}

impl<const CLASS: u8, T: Encode + ?Sized> Tagged for TaggedRef<'_, CLASS, T> {
    fn tag(&self) -> Tag {
        let constructed = match self.tag_mode {
            TagMode::Explicit => true,
            TagMode::Implicit => self.value.constructed(),
        };
        Tag::in_class(const { tagging_class(CLASS) }, constructed, self.tag_number)
    }
}
