use alloc::borrow::Cow;
use alloc::vec::Vec;

use crate::{
    BerReader, Error, ErrorKind, FixedTag, Header, Length, Reader, Result, SliceReader, Tag, Tags,
};

/// Decoding of a value's content octets, once its header has been read.
pub trait DecodeValue<'a>: Sized {
    /// Reads the value whose header is `header`; `reader` stands at the first content octet, and
    /// the value must take exactly `header.length` bytes. The runtime calls it with the reader held
    /// to those bytes (a window, see [`Reader::read_nested`]), which checks that they were all
    /// taken, so an impl reads its content without opening a window of its own.
    fn decode_value<R: Reader<'a>>(reader: &mut R, header: Header) -> Result<Self>;
}

/// Reads the content of an ENUMERATED or INTEGER as the number type `N`, then converts the number
/// to `T`, such as an enum of the numbers that it lists. A number that `T` refuses is an error at
/// the first content octet, where the number starts, not after it, where the conversion runs. The
/// derived `Enumerated` types decode through it.
#[inline]
pub fn decode_number<'a, N, T, R>(reader: &mut R, header: Header) -> Result<T>
where
    N: DecodeValue<'a>,
    T: TryFrom<N, Error = Error>,
    R: Reader<'a>,
{
    let start = reader.position();
    T::try_from(N::decode_value(reader, header)?).map_err(|err| err.at(start))
}

/// Decoding of one complete value, header and content.
pub trait Decode<'a>: Sized {
    /// Reads one value.
    fn decode<R: Reader<'a>>(reader: &mut R) -> Result<Self>;

    /// Decodes `bytes`, which must hold exactly one value in DER and nothing after it.
    fn from_der(bytes: &'a [u8]) -> Result<Self> {
        let mut reader = SliceReader::new(bytes)?;
        let value = Self::decode(&mut reader).map_err(|err| err.at(reader.position()))?;
        reader.finish(value)
    }

    /// Decodes `bytes`, which must hold exactly one value in BER and nothing after it. The value
    /// keeps nothing of the encoding's choices: it encodes to DER. A string sent in segments
    /// needs an owned type (see the [crate] documentation).
    fn from_ber(bytes: &'a [u8]) -> Result<Self> {
        let mut reader = BerReader::new(bytes)?;
        let value = Self::decode(&mut reader).map_err(|err| err.at(reader.position()))?;
        reader.finish(value)
    }
}

/// A type that tells from a tag alone whether a value of it may start there, which is what an
/// optional field needs in order to be skipped: `Option<T>` decodes to `None` when the next tag is
/// not one of `T`'s.
pub trait Choice<'a>: Decode<'a> {
    /// The tags that a value of the type may have, known at compile time, which a SET orders an
    /// untagged CHOICE by. A type that does not give them counts as taking every tag, which a SET
    /// refuses to hold untagged.
    const TAGS: Tags = Tags::Every;

    /// Whether a value with `tag` is one of this type's.
    fn can_decode(tag: Tag) -> bool;
}

/// Decoding of a value under an implicit tag, which takes the place of the value's own tag and
/// keeps its form (X.690 8.14.4). Every type with one tag has it; [`crate::asn1::Any`] takes
/// either form and keeps the tag as read, so that it encodes back under the same tag unchanged.
#[diagnostic::on_unimplemented(
    message = "`{Self}` has no one tag for an implicit tag to replace",
    label = "a CHOICE, or a type with tags of its own, under an implicit tag",
    note = "a tag on a CHOICE is always explicit: write `tag_mode = \"EXPLICIT\"` on this field or variant"
)]
pub trait DecodeImplicit<'a>: Sized {
    /// Whether a value in the constructed form (`true`) or the primitive one may stand under the
    /// implicit tag.
    fn takes_form(constructed: bool) -> bool;

    /// Whether BER may send the value in segments under the implicit tag: a string type's may.
    fn takes_segments() -> bool {
        false
    }

    /// Reads the content that `header`, the implicit tag's, announces; `reader` holds exactly
    /// that content.
    fn decode_implicit_value<R: Reader<'a>>(reader: &mut R, header: Header) -> Result<Self>;
}

impl<'a, T: DecodeValue<'a> + FixedTag> DecodeImplicit<'a> for T {
    fn takes_form(constructed: bool) -> bool {
        constructed == T::TAG.is_constructed()
    }

    fn takes_segments() -> bool {
        T::TAG.is_segmentable()
    }

    fn decode_implicit_value<R: Reader<'a>>(reader: &mut R, header: Header) -> Result<Self> {
        T::decode_value(reader, header)
    }
}

impl<'a, T: DecodeValue<'a> + FixedTag> Decode<'a> for T {
    fn decode<R: Reader<'a>>(reader: &mut R) -> Result<Self> {
        let header = Header::decode_with_tag(reader, T::TAG)?;
        decode_value_within(reader, header)
    }
}

impl<'a, T: DecodeValue<'a> + FixedTag> Choice<'a> for T {
    const TAGS: Tags = Tags::One(T::TAG);

    fn can_decode(tag: Tag) -> bool {
        tag == T::TAG
    }
}

impl<'a, T: Choice<'a>> Decode<'a> for Option<T> {
    fn decode<R: Reader<'a>>(reader: &mut R) -> Result<Self> {
        if reader.is_finished() || !T::can_decode(reader.peek_tag()?) {
            return Ok(None);
        }
        T::decode(reader).map(Some)
    }
}

/// Decodes the content of the value whose header was just read, held to exactly its length
/// whatever the value's own decoder does.
pub(crate) fn decode_value_within<'a, T, R>(reader: &mut R, header: Header) -> Result<T>
where
    T: DecodeValue<'a>,
    R: Reader<'a>,
{
    reader.read_nested(header.length, |reader| T::decode_value(reader, header))
}

/// Reads the content octets of a primitive value and converts them with `parse`, placing a
/// failure at the first content octet. A string sent in segments has no one slice to borrow.
pub(crate) fn decode_primitive<'a, T, R>(
    reader: &mut R,
    header: Header,
    parse: impl FnOnce(&'a [u8]) -> core::result::Result<T, ErrorKind>,
) -> Result<T>
where
    R: Reader<'a>,
{
    decode_primitive_located(reader, header, parse, |_, _| 0)
}

/// Reads the content octets of a primitive value and converts them with `parse`, placing a
/// failure at the content octet that `locate` finds for it in the content. A string sent in
/// segments has no one slice to borrow.
pub(crate) fn decode_primitive_located<'a, T, R>(
    reader: &mut R,
    header: Header,
    parse: impl FnOnce(&'a [u8]) -> core::result::Result<T, ErrorKind>,
    locate: impl FnOnce(&'a [u8], &ErrorKind) -> usize,
) -> Result<T>
where
    R: Reader<'a>,
{
    let start = reader.position();
    if reader.take_segmented() {
        return Err(Error::new(segmented_borrowed(header.tag), start));
    }
    let content = reader.read_slice(header.length)?;
    parse(content).map_err(|kind| {
        // Within the content, which the reader has just taken, so the sum stays in range.
        let offset = locate(content, &kind) as u32;
        Error::new(kind, Length::new(start.value() + offset))
    })
}

/// The error for a segmented string decoded into a borrowed type, naming the owned type to use.
pub(crate) fn segmented_borrowed(tag: Tag) -> ErrorKind {
    let owned = match tag {
        Tag::OctetString => Some("quarn::asn1::OctetString"),
        Tag::Utf8String => Some("String"),
        // The other strings have no owned type of their own: an `OwnedAny` joins the segments,
        // and the string borrows from its content.
        tag if tag.is_segmentable() => Some("quarn::asn1::OwnedAny"),
        _ => None,
    };
    ErrorKind::SegmentedBorrowed { tag, owned }
}

/// Reads the content octets of a string value for an owned type: borrowed when they are one
/// slice, joined when BER sent them in segments.
pub(crate) fn read_joined<'a, R: Reader<'a>>(
    reader: &mut R,
    header: Header,
) -> Result<Cow<'a, [u8]>> {
    if !reader.take_segmented() {
        return reader.read_slice(header.length).map(Cow::Borrowed);
    }
    let mut joined = Vec::new();
    join_segments(reader, &mut joined)?;
    Ok(Cow::Owned(joined))
}

/// Appends the segments that fill the current window, each an OCTET STRING (X.690 8.7.3, 8.23.5),
/// itself in segments or not.
pub(crate) fn join_segments<'a, R: Reader<'a>>(reader: &mut R, joined: &mut Vec<u8>) -> Result<()> {
    for_each_segment(reader, Tag::OctetString, &mut |segment| {
        joined.extend_from_slice(segment);
        Ok(())
    })
}

/// Hands `each` the content of every primitive segment that fills the current window, in order:
/// each segment is a value of `tag`, itself in segments or not. A fault that `each` finds is placed
/// at the segment's first content octet. Each level of segments is a window, so the reader's depth
/// limit bounds the recursion.
pub(crate) fn for_each_segment<'a, R: Reader<'a>>(
    reader: &mut R,
    tag: Tag,
    each: &mut impl FnMut(&'a [u8]) -> core::result::Result<(), ErrorKind>,
) -> Result<()> {
    while !reader.is_finished() {
        let header = Header::decode_with_tag(reader, tag)?;
        if reader.take_segmented() {
            reader.read_nested(header.length, |reader| for_each_segment(reader, tag, each))?;
        } else {
            let start = reader.position();
            let segment = reader.read_slice(header.length)?;
            each(segment).map_err(|kind| Error::new(kind, start))?;
        }
    }
    Ok(())
}

/// Reads an owned string's content octets, joined if need be, and converts them with `parse`,
/// placing a failure at the content octet that `locate` finds for it when the content is one
/// slice of the input, and at the first content octet when it was joined.
pub(crate) fn decode_owned<'a, T, R>(
    reader: &mut R,
    header: Header,
    parse: impl FnOnce(&[u8]) -> core::result::Result<T, ErrorKind>,
    locate: impl FnOnce(&[u8], &ErrorKind) -> usize,
) -> Result<T>
where
    R: Reader<'a>,
{
    let start = reader.position();
    let content = read_joined(reader, header)?;
    parse(&content).map_err(|kind| {
        let offset = match &content {
            // Within the content, which the reader has just taken, so the sum stays in range.
            Cow::Borrowed(content) => locate(content, &kind) as u32,
            Cow::Owned(_) => 0,
        };
        Error::new(kind, Length::new(start.value() + offset))
    })
}
