//! Any one value, undecoded, owning its content.

use alloc::vec::Vec;
use core::cmp::Ordering;

use super::ber_to_der::{write_der_content, write_der_elements};
use super::Any;
use crate::{
    Choice, Decode, DecodeImplicit, DecodeValue, Encode, EncodingRules, FixedTag, Header, Length,
    QuarnOrd, Reader, Result, Tag, Tagged, ValueOrd, Writer,
};

/// One complete value of any tag, owned: its tag and its content octets. It stands where an
/// [`Any`] would, for input that BER may send in segments, which an `Any` cannot borrow.
///
/// Read by DER it is what an `Any` is, with the same checks: the content is not checked. Read by
/// BER it holds the value in DER as far as the tags alone say how, at every level of a constructed
/// value: definite, minimal lengths, strings sent in segments joined (OCTET STRING, BIT STRING and
/// the character strings), a BOOLEAN true as `FF`, a BIT STRING's padding cleared, a UTCTime or
/// GeneralizedTime in its DER form. What only the schema tells is kept as it came, and decoding
/// the content as its type (`from_ber` of [`Encode::to_der`]) finds it: the order of a SET's
/// elements, a DEFAULT value written out, and the content under a tag of another class, whose
/// constructed form holds values, each made DER in turn, but whose segments under an implicit tag
/// stay segments. Content that is no valid value of its universal type is kept, for
/// [`OwnedAny::decode_as`] to refuse; only segments that cannot be joined are an error.
#[derive(Clone, Debug, PartialEq, Eq, Hash)]
pub struct OwnedAny {
    tag: Tag,
    value: Vec<u8>,
}

impl OwnedAny {
    /// The value with `tag` and content octets `value`.
    pub fn new(tag: Tag, value: impl Into<Vec<u8>>) -> Result<Self> {
        let value = value.into();
        Length::try_from(value.len())?;
        Ok(Self { tag, value })
    }

    /// The tag.
    pub fn tag(&self) -> Tag {
        self.tag
    }

    /// The content octets.
    pub fn value(&self) -> &[u8] {
        &self.value
    }

    /// The value's header.
    pub fn header(&self) -> Result<Header> {
        self.as_ref_type().header()
    }

    /// The value, borrowed as an [`Any`].
    pub fn as_ref_type(&self) -> Any<'_> {
        Any::from(self)
    }

    /// Decodes the content as a `T`, which must have this value's tag, as [`Any::decode_as`] does.
    pub fn decode_as<'a, T: DecodeValue<'a> + FixedTag>(&'a self) -> Result<T> {
        self.as_ref_type().decode_as()
    }

    /// The content length, for an `OwnedAny` that stands as a CHOICE alternative (see
    /// [`Any::value_len`]).
    pub fn value_len(&self) -> Result<Length> {
        self.as_ref_type().value_len()
    }

    /// Writes the content, for an `OwnedAny` that stands as a CHOICE alternative (see
    /// [`Any::value_len`]).
    pub fn encode_value(&self, writer: &mut impl Writer) -> Result<()> {
        self.as_ref_type().encode_value(writer)
    }
}

impl<'a> Decode<'a> for OwnedAny {
    fn decode<R: Reader<'a>>(reader: &mut R) -> Result<Self> {
        if reader.encoding_rules() == EncodingRules::Der {
            return Any::decode(reader).map(Self::from);
        }
        let header = Header::decode(reader)?;
        let mut value = Vec::new();
        write_der_content(reader, header, &mut value)?;
        Self::new(header.tag, value)
    }
}

/// Under an implicit tag the value's own tag is gone, and with it what its content is: the
/// `OwnedAny` holds the implicit tag as read, in either form, and under BER a constructed one's
/// values each made DER.
impl<'a> DecodeImplicit<'a> for OwnedAny {
    fn takes_form(_constructed: bool) -> bool {
        true
    }

    fn decode_implicit_value<R: Reader<'a>>(reader: &mut R, header: Header) -> Result<Self> {
        if reader.encoding_rules() == EncodingRules::Der || !header.tag.is_constructed() {
            return Any::decode_implicit_value(reader, header).map(Self::from);
        }
        let mut value = Vec::new();
        write_der_elements(reader, &mut value)?;
        Self::new(header.tag, value)
    }
}

impl Encode for OwnedAny {
    fn encoded_len(&self) -> Result<Length> {
        self.as_ref_type().encoded_len()
    }

    fn encode(&self, writer: &mut impl Writer) -> Result<()> {
        self.as_ref_type().encode(writer)
    }

    fn content_len(&self) -> Result<Length> {
        self.as_ref_type().content_len()
    }

    fn encode_content(&self, writer: &mut impl Writer) -> Result<()> {
        writer.write(&self.value)
    }

    fn constructed(&self) -> bool {
        self.tag.is_constructed()
    }
}

impl Tagged for OwnedAny {
    fn tag(&self) -> Tag {
        self.tag
    }
}

/// The tag that an `OwnedAny` answers to where it stands as a CHOICE alternative without a tag of
/// its own, as an [`Any`] does.
impl FixedTag for OwnedAny {
    const TAG: Tag = Tag::Sequence;
}

impl Choice<'_> for OwnedAny {
    fn can_decode(_tag: Tag) -> bool {
        true
    }
}

impl ValueOrd for OwnedAny {
    /// In DER order: by tag, then length, then content.
    fn value_cmp(&self, other: &Self) -> Result<Ordering> {
        self.quarn_cmp(other)
    }
}

impl From<Any<'_>> for OwnedAny {
    fn from(any: Any<'_>) -> Self {
        Self {
            tag: any.tag(),
            value: any.value().to_vec(),
        }
    }
}

impl<'a> From<&'a OwnedAny> for Any<'a> {
    fn from(any: &'a OwnedAny) -> Self {
        Any::from_parts(any.tag, &any.value)
    }
}
