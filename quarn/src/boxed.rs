//! `Box<T>` as the value it holds, which is how a type refers to itself: a recursive field is an
//! `Option<Box<T>>` or a `Box<T>`.
//!
//! The box takes part through the value-level traits, and the blanket impls give it the rest
//! ([`Decode`](crate::Decode), [`Encode`](crate::Encode), [`Choice`](crate::Choice),
//! [`Tagged`](crate::Tagged)), exactly as they give them to `T`. Its tag comes from being a
//! [`Sequence`] when `T` is one: a `FixedTag` of its own would overlap the one that every
//! `Sequence` gets, and impls of the whole-value traits for any box would overlap the blanket ones,
//! so here a box of a type with any other fixed tag, or of a CHOICE, is not decodable. The derives
//! do not need it to be: they read and write a field or alternative written as a box through the
//! codecs of the type inside. Decoding a nested value opens a reader window, so a chain of boxes
//! is bounded by the reader's depth limit like any nesting.

use alloc::boxed::Box;
use core::cmp::Ordering;

use crate::{
    DecodeValue, EncodeValue, Header, Length, Reader, Result, Sequence, Tag, ValueOrd, Writer,
};

impl<'a, T: DecodeValue<'a>> DecodeValue<'a> for Box<T> {
    fn decode_value<R: Reader<'a>>(reader: &mut R, header: Header) -> Result<Self> {
        T::decode_value(reader, header).map(Box::new)
    }
}

impl<T: EncodeValue + ?Sized> EncodeValue for Box<T> {
    fn value_len(&self) -> Result<Length> {
        (**self).value_len()
    }

    fn encode_value(&self, writer: &mut impl Writer) -> Result<()> {
        (**self).encode_value(writer)
    }
}

/// The box keeps the tag of what it holds, also a tag that the type carries itself.
impl<'a, T: Sequence<'a>> Sequence<'a> for Box<T> {
    const TYPE_TAG: Tag = T::TYPE_TAG;
}

impl<T: ValueOrd + ?Sized> ValueOrd for Box<T> {
    fn value_cmp(&self, other: &Self) -> Result<Ordering> {
        (**self).value_cmp(other)
    }
}
