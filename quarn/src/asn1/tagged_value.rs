//! A value under a tag of any class, for decoding and encoding.

use super::TaggedRef;
use crate::error::Found;
use crate::{
    Choice, Class, Decode, DecodeImplicit, Encode, EncodeValue, EncodingRules, Error, ErrorKind,
    Header, Length, Reader, Result, Tag, TagMode, TagNumber, Tagged, Writer,
};

/// `value` under the tag `[CLASS tag_number]`, applied in `tag_mode`. `CLASS` is the class's index,
/// `Class::Application as u8`, `Class::ContextSpecific as u8`, `Class::Private as u8` or
/// `Class::Universal as u8`; the aliases [`Application`], [`ContextSpecific`], [`Private`] and
/// [`Universal`] name the four. A universal tag is how a module of 1988 defines the types that
/// ASN.1 added later: `UTF8String ::= [UNIVERSAL 12] IMPLICIT OCTET STRING`.
///
/// [`Decode`] reads an explicitly tagged value of any number in the class. The field readers
/// [`TaggedValue::decode_explicit`] and [`TaggedValue::decode_implicit`] look for one number and
/// give `None` when the field is absent.
#[derive(Clone, Copy, Debug, PartialEq, Eq)]
pub struct TaggedValue<const CLASS: u8, T> {
    /// The number of the tag.
    pub tag_number: TagNumber,
    /// How the tag is applied.
    pub tag_mode: TagMode,
    /// The value under the tag.
    pub value: T,
}

/// `value` under the application tag `[APPLICATION tag_number]`.
pub type Application<T> = TaggedValue<{ Class::Application as u8 }, T>;

/// `value` under the context-specific tag `[tag_number]`.
pub type ContextSpecific<T> = TaggedValue<{ Class::ContextSpecific as u8 }, T>;

/// `value` under the private tag `[PRIVATE tag_number]`.
pub type Private<T> = TaggedValue<{ Class::Private as u8 }, T>;

/// `value` under the universal tag `[UNIVERSAL tag_number]`.
pub type Universal<T> = TaggedValue<{ Class::Universal as u8 }, T>;

/// The class that a tagged wrapper's `CLASS` index names. Evaluated as an associated constant, so
/// an index beyond the four classes fails the build, not the program.
pub(crate) const fn tagging_class(index: u8) -> Class {
    match index {
        0 => Class::Universal,
        1 => Class::Application,
        2 => Class::ContextSpecific,
        3 => Class::Private,
        _ => {
            panic!("a tagged value's class is UNIVERSAL, APPLICATION, CONTEXT-SPECIFIC or PRIVATE")
        }
    }
}

impl<const CLASS: u8, T> TaggedValue<CLASS, T> {
    const CLASS: Class = tagging_class(CLASS);

    /// Reads the field `[CLASS number] EXPLICIT`, if it is next; gives `None` at any other tag or
    /// at the end.
    pub fn decode_explicit<'a, R: Reader<'a>>(
        reader: &mut R,
        number: TagNumber,
    ) -> Result<Option<Self>>
    where
        T: Decode<'a>,
    {
        if !next_is_field(reader, Self::CLASS, number)? {
            return Ok(None);
        }
        Self::decode(reader).map(Some)
    }

    /// Reads the field `[CLASS number] IMPLICIT`, if it is next; gives `None` at any other tag or
    /// at the end. The tag must have a form that `T` takes: the form of `T`'s own tag, or either
    /// for an `Any`; under BER a string type may come in the constructed form too, as segments.
    pub fn decode_implicit<'a, R: Reader<'a>>(
        reader: &mut R,
        number: TagNumber,
    ) -> Result<Option<Self>>
    where
        T: DecodeImplicit<'a>,
    {
        if !next_is_field(reader, Self::CLASS, number)? {
            return Ok(None);
        }
        Ok(Some(Self {
            tag_number: number,
            tag_mode: TagMode::Implicit,
            value: read_implicit(reader, Self::CLASS, number)?,
        }))
    }

    /// The value of the field `[CLASS number] EXPLICIT`, read as [`TaggedValue::decode_explicit`]
    /// reads the field.
    pub fn decode_explicit_field<'a, R: Reader<'a>>(
        reader: &mut R,
        number: TagNumber,
    ) -> Result<Option<T>>
    where
        T: Decode<'a>,
    {
        Ok(Self::decode_explicit(reader, number)?.map(|field| field.value))
    }

    /// The value of the field `[CLASS number] IMPLICIT`, read as [`TaggedValue::decode_implicit`]
    /// reads the field.
    pub fn decode_implicit_field<'a, R: Reader<'a>>(
        reader: &mut R,
        number: TagNumber,
    ) -> Result<Option<T>>
    where
        T: DecodeImplicit<'a>,
    {
        Ok(Self::decode_implicit(reader, number)?.map(|field| field.value))
    }

    /// The value of the required field `[CLASS number] EXPLICIT`: the next value must be
    /// explicitly tagged in the class, and a value of another number is the error that names the
    /// tag of this one.
    pub fn decode_explicit_value<'a, R: Reader<'a>>(reader: &mut R, number: TagNumber) -> Result<T>
    where
        T: Decode<'a>,
    {
        let field = Self::decode(reader)?;
        if field.tag_number != number {
            let found = Found::Tag(Tag::in_class(Self::CLASS, true, field.tag_number));
            return Err(Tag::in_class(Self::CLASS, true, number)
                .value_error()
                .found(found));
        }
        Ok(field.value)
    }

    /// The value of the required field `[CLASS number] IMPLICIT`, read as
    /// [`TaggedValue::decode_implicit`] reads the field; where it is absent, the error names its
    /// tag in the form that `constructed` gives, that of `T`'s own tag.
    pub fn decode_implicit_value<'a, R: Reader<'a>>(
        reader: &mut R,
        number: TagNumber,
        constructed: bool,
    ) -> Result<T>
    where
        T: DecodeImplicit<'a>,
    {
        let Some(value) = Self::decode_implicit_field(reader, number)? else {
            return Err(missing(
                reader,
                Tag::in_class(Self::CLASS, constructed, number),
            ));
        };
        Ok(value)
    }

    fn to_ref(&self) -> TaggedRef<'_, CLASS, T> {
        TaggedRef {
            tag_number: self.tag_number,
            tag_mode: self.tag_mode,
            value: &self.value,
        }
    }
}

/// Reads the value next, whose tag has the class and number of `[class number] IMPLICIT`, in a
/// form that `T` takes.
fn read_implicit<'a, T, R>(reader: &mut R, class: Class, number: TagNumber) -> Result<T>
where
    T: DecodeImplicit<'a>,
    R: Reader<'a>,
{
    let start = reader.position();
    let header = Header::decode(reader)?;
    let constructed = header.tag.is_constructed();
    let segmented =
        constructed && reader.encoding_rules() == EncodingRules::Ber && T::takes_segments();
    if !T::takes_form(constructed) && !segmented {
        let expected = Tag::in_form(class, !constructed, number);
        return Err(header.tag.unexpected_error(Some(expected)).at(start));
    }
    reader.note_segmented(header.tag, segmented)?;
    reader.read_nested(header.length, |reader| {
        T::decode_implicit_value(reader, header)
    })
}

/// Reads the value next, explicitly tagged in `class`: the tag's number and the value under it.
fn read_explicit<'a, T, R>(reader: &mut R, class: Class) -> Result<(TagNumber, T)>
where
    T: Decode<'a>,
    R: Reader<'a>,
{
    let start = reader.position();
    let header = Header::decode(reader)?;
    let actual = header.tag;
    if actual.class() != class || !actual.is_constructed() {
        let expected =
            (actual.class() == class).then(|| Tag::in_form(class, true, actual.number()));
        return Err(Error::new(
            ErrorKind::TagUnexpected { expected, actual },
            start,
        ));
    }
    let value = reader.read_nested(header.length, |reader| T::decode(reader))?;
    Ok((actual.number(), value))
}

/// The value of the CHOICE alternative `tag` IMPLICIT, once `tag` has been peeked: what
/// [`TaggedValue::decode_implicit_value`] reads for the tag's class, number and form, which the
/// derived decoders take from the peeked tag rather than write out again.
pub fn decode_implicit_alternative<'a, T, R>(reader: &mut R, tag: Tag) -> Result<T>
where
    T: DecodeImplicit<'a>,
    R: Reader<'a>,
{
    if !next_is_field(reader, tag.class(), tag.number())? {
        return Err(tag.value_error());
    }
    read_implicit(reader, tag.class(), tag.number())
}

/// The value of the CHOICE alternative `tag` EXPLICIT, once `tag` has been peeked: what
/// [`TaggedValue::decode_explicit_value`] reads for the tag's class and number.
pub fn decode_explicit_alternative<'a, T, R>(reader: &mut R, tag: Tag) -> Result<T>
where
    T: Decode<'a>,
    R: Reader<'a>,
{
    let (number, value) = read_explicit(reader, tag.class())?;
    if number != tag.number() {
        return Err(Tag::in_class(tag.class(), true, tag.number()).value_error());
    }
    Ok(value)
}

/// The error for a required value with `tag` that is not next, naming what is. The field's read
/// has peeked the next tag already, so it decodes; the bare error only keeps this total.
#[cold]
fn missing<'a, R: Reader<'a>>(reader: &R, tag: Tag) -> Error {
    let error = tag.value_error();
    if reader.is_finished() {
        return error.found(Found::End);
    }
    match reader.peek_tag() {
        Ok(next) => error.found(Found::Tag(next)),
        Err(_) => error,
    }
}

/// Tells whether the value next is tagged `[class number]`. Nothing is skipped to find it: the
/// generated decoders call the field readers for every optional field, not only for extensible
/// ones, and skipping there would drop values that belong to later fields or are duplicates.
fn next_is_field<'a, R: Reader<'a>>(
    reader: &mut R,
    class: Class,
    number: TagNumber,
) -> Result<bool> {
    if reader.is_finished() {
        return Ok(false);
    }
    let next = reader.peek_tag()?;
    Ok(next.class() == class && next.number() == number)
}

impl<'a, const CLASS: u8, T: Decode<'a>> Decode<'a> for TaggedValue<CLASS, T> {
    fn decode<R: Reader<'a>>(reader: &mut R) -> Result<Self> {
        let (tag_number, value) = read_explicit(reader, Self::CLASS)?;
        Ok(Self {
            tag_number,
            tag_mode: TagMode::Explicit,
            value,
        })
    }
}

impl<'a, const CLASS: u8, T: Decode<'a>> Choice<'a> for TaggedValue<CLASS, T> {
    fn can_decode(tag: Tag) -> bool {
        tag.class() == Self::CLASS && tag.is_constructed()
    }
}

impl<const CLASS: u8, T: Encode> EncodeValue for TaggedValue<CLASS, T> {
    fn value_len(&self) -> Result<Length> {
        self.to_ref().value_len()
    }

    fn encode_value(&self, writer: &mut impl Writer) -> Result<()> {
        self.to_ref().encode_value(writer)
    }
}

impl<const CLASS: u8, T: Encode> Tagged for TaggedValue<CLASS, T> {
    fn tag(&self) -> Tag {
        self.to_ref().tag()
    }
}
