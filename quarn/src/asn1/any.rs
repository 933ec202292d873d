//! Any one value, undecoded.

use core::cmp::Ordering;

use crate::decode::decode_value_within;
use crate::{
    Choice, Decode, DecodeImplicit, DecodeValue, Encode, EncodingRules, Error, ErrorKind, FixedTag,
    Header, Length, QuarnOrd, Reader, Result, SliceReader, Tag, Tagged, ValueOrd, Writer,
};

/// One complete value of any tag, borrowed: its tag and its content octets, re-encoded exactly as
/// they were read. The content is not checked; [`Any::decode_as`] decodes it as a given type.
#[derive(Clone, Copy, Debug, PartialEq, Eq, Hash)]
pub struct Any<'a> {
    tag: Tag,
    value: &'a [u8],
}

impl<'a> Any<'a> {
    /// The value with `tag` and content octets `value`.
    pub fn new(tag: Tag, value: &'a [u8]) -> Result<Self> {
        Length::try_from(value.len())?;
        Ok(Self { tag, value })
    }

    /// The value with `tag` and content octets `value`, whose length its owner has checked.
    pub(crate) fn from_parts(tag: Tag, value: &'a [u8]) -> Self {
        Self { tag, value }
    }

    /// The tag.
    pub fn tag(&self) -> Tag {
        self.tag
    }

    /// The content octets.
    pub fn value(&self) -> &'a [u8] {
        self.value
    }

    /// The value's header.
    pub fn header(&self) -> Result<Header> {
        Ok(Header::new(self.tag, Length::try_from(self.value.len())?))
    }

    /// Decodes the content as a `T`, which must have this value's tag.
    pub fn decode_as<T: DecodeValue<'a> + FixedTag>(&self) -> Result<T> {
        if self.tag != T::TAG {
            return Err(self.tag.unexpected_error(Some(T::TAG)));
        }
        let mut reader = SliceReader::new(self.value)?;
        let value = decode_value_within(&mut reader, self.header()?)?;
        reader.finish(value)
    }

    /// The content length, for an `Any` that stands as a CHOICE alternative. Such an alternative
    /// answers to `Any::TAG` (SEQUENCE) alone, and the CHOICE writes that tag before this
    /// content; for a value of another tag that would write a different value, so it is an error.
    pub fn value_len(&self) -> Result<Length> {
        self.ensure_choice_tag()?;
        self.header().map(|header| header.length)
    }

    /// Writes the content, for an `Any` that stands as a CHOICE alternative (see
    /// [`Any::value_len`]).
    pub fn encode_value(&self, writer: &mut impl Writer) -> Result<()> {
        self.ensure_choice_tag()?;
        writer.write(self.value)
    }

    fn ensure_choice_tag(&self) -> Result<()> {
        if self.tag != <Self as FixedTag>::TAG {
            return Err(self.tag.unexpected_error(Some(<Self as FixedTag>::TAG)));
        }
        Ok(())
    }
}

/// Under BER the content is kept as it came, so an `Any` is how a value's received bytes are kept;
/// an indefinite length is read as far as its end-of-contents octets and encodes as a definite
/// one. A string in segments is an error, as its content would not be the string's; an
/// [`OwnedAny`](super::OwnedAny) joins it.
impl<'a> Decode<'a> for Any<'a> {
    fn decode<R: Reader<'a>>(reader: &mut R) -> Result<Self> {
        let header = Header::decode(reader)?;
        let start = reader.position();
        if reader.take_segmented() {
            let owned = Some("quarn::asn1::OwnedAny");
            let kind = ErrorKind::SegmentedBorrowed {
                tag: header.tag,
                owned,
            };
            return Err(Error::new(kind, start));
        }
        let value = match reader.encoding_rules() {
            EncodingRules::Der => reader.read_slice(header.length)?,
            EncodingRules::Ber => {
                reader.read_nested(header.length, |reader| reader.read_slice(header.length))?
            }
        };
        Ok(Self {
            tag: header.tag,
            value,
        })
    }
}

/// Under an implicit tag the value's own tag is gone: the `Any` holds the implicit tag as read,
/// in either form, and its content, which is what encoding it under that tag writes again.
impl<'a> DecodeImplicit<'a> for Any<'a> {
    fn takes_form(_constructed: bool) -> bool {
        true
    }

    fn decode_implicit_value<R: Reader<'a>>(reader: &mut R, header: Header) -> Result<Self> {
        let value = reader.read_slice(header.length)?;
        Ok(Self {
            tag: header.tag,
            value,
        })
    }
}

impl Encode for Any<'_> {
    fn encoded_len(&self) -> Result<Length> {
        let header = self.header()?;
        header.encoded_len()? + header.length
    }

    fn encode(&self, writer: &mut impl Writer) -> Result<()> {
        self.header()?.encode(writer)?;
        writer.write(self.value)
    }

    fn content_len(&self) -> Result<Length> {
        Length::try_from(self.value.len())
    }

    fn encode_content(&self, writer: &mut impl Writer) -> Result<()> {
        writer.write(self.value)
    }

    fn constructed(&self) -> bool {
        self.tag.is_constructed()
    }
}

impl Tagged for Any<'_> {
    fn tag(&self) -> Tag {
        self.tag
    }
}

/// The tag that an `Any` answers to where it stands as a CHOICE alternative without a tag of its
/// own: a CHOICE matches alternatives by fixed tags, and SEQUENCE is the usual undecoded
/// structure. Everywhere else an `Any` takes a value of any tag.
impl FixedTag for Any<'_> {
    const TAG: Tag = Tag::Sequence;
}

impl<'a> Choice<'a> for Any<'a> {
    fn can_decode(_tag: Tag) -> bool {
        true
    }
}

impl ValueOrd for Any<'_> {
    /// In DER order: by tag, then length, then content.
    fn value_cmp(&self, other: &Self) -> Result<Ordering> {
        self.quarn_cmp(other)
    }
}
