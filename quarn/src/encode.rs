use alloc::vec::Vec;

use crate::{Decode, ErrorKind, Header, Length, Reader, Result, SliceReader, Tagged, Writer};

/// Encoding of a value's content octets; the header comes from elsewhere (usually [`Tagged`]).
pub trait EncodeValue {
    /// The number of content octets.
    ///
    /// The provided method counts what [`EncodeValue::encode_value`] writes, in time linear in
    /// the value however deep it nests; a primitive type that knows its length answers directly.
    fn value_len(&self) -> Result<Length> {
        crate::nested::value_len(self)
    }

    /// Writes the content octets, exactly [`EncodeValue::value_len`] of them.
    fn encode_value(&self, writer: &mut impl Writer) -> Result<()>;
}

/// Encoding of one complete value, header and content.
pub trait Encode {
    /// The number of bytes that [`Encode::encode`] writes.
    fn encoded_len(&self) -> Result<Length>;

    /// Writes the value.
    fn encode(&self, writer: &mut impl Writer) -> Result<()>;

    /// The number of bytes that [`Encode::encode_content`] writes.
    ///
    /// Implicit tagging asks for it at every level of nesting, so a type that knows its content
    /// answers directly; the provided method encodes the whole value to measure it.
    fn content_len(&self) -> Result<Length> {
        Encoding::of(self)?.content_len()
    }

    /// Writes what [`Encode::encode`] writes after the header: the content octets, which implicit
    /// tagging writes under another tag. The provided method goes through the whole encoding.
    fn encode_content(&self, writer: &mut impl Writer) -> Result<()> {
        writer.write(Encoding::of(self)?.content()?)
    }

    /// Whether [`Encode::encode`] writes a constructed tag, the form that implicit tagging keeps.
    /// The provided method goes through the whole encoding; a value that fails to encode is taken
    /// as primitive, and encoding it reports the failure.
    fn constructed(&self) -> bool {
        Encoding::of(self).is_ok_and(|encoding| encoding.constructed())
    }

    /// The value's DER encoding. An encoder whose length disagrees with what it writes would make
    /// every enclosing header wrong, so that is an error rather than output. The length is asked
    /// for after encoding, which has bounded the depth that asking recurses through.
    fn to_der(&self) -> Result<Vec<u8>> {
        let mut der = Vec::new();
        self.encode(&mut der)?;
        let expected = self.encoded_len()?;
        let actual = Length::try_from(der.len())?;
        if actual != expected {
            return Err(ErrorKind::EncodedLength { expected, actual }.into());
        }
        Ok(der)
    }
}

/// A value's complete encoding, for the provided methods of [`Encode`] that take it apart.
#[derive(Default)]
struct Encoding(Vec<u8>);

impl Encoding {
    fn of<T: Encode + ?Sized>(value: &T) -> Result<Self> {
        value.to_der().map(Self)
    }

    fn header(&self) -> Result<(Header, SliceReader<'_>)> {
        let mut reader = SliceReader::new(&self.0)?;
        Ok((Header::decode(&mut reader)?, reader))
    }

    fn content(&self) -> Result<&[u8]> {
        let (header, mut reader) = self.header()?;
        reader.read_slice(header.length)
    }

    fn content_len(&self) -> Result<Length> {
        Length::try_from(self.content()?.len())
    }

    fn constructed(&self) -> bool {
        self.header()
            .is_ok_and(|(header, _)| header.tag.is_constructed())
    }
}

impl<T: EncodeValue + Tagged + ?Sized> Encode for T {
    fn encoded_len(&self) -> Result<Length> {
        let len = self.value_len()?;
        Header::new(self.tag(), len).encoded_len()? + len
    }

    fn encode(&self, writer: &mut impl Writer) -> Result<()> {
        writer.write_tagged(self)
    }

    fn content_len(&self) -> Result<Length> {
        self.value_len()
    }

    fn encode_content(&self, writer: &mut impl Writer) -> Result<()> {
        self.encode_value(writer)
    }

    fn constructed(&self) -> bool {
        self.tag().is_constructed()
    }

    /// The encoding checks every header against what it writes under it, which leaves nothing for
    /// a separate pass over the lengths to find.
    fn to_der(&self) -> Result<Vec<u8>> {
        crate::nested::to_der(self)
    }
}

/// An absent value is left out altogether.
impl<T: Encode> Encode for Option<T> {
    fn encoded_len(&self) -> Result<Length> {
        self.as_ref().map_or(Ok(Length::ZERO), T::encoded_len)
    }

    fn encode(&self, writer: &mut impl Writer) -> Result<()> {
        self.as_ref().map_or(Ok(()), |value| value.encode(writer))
    }

    /// An absent value encodes to nothing, which has no content for a tag to keep.
    fn content_len(&self) -> Result<Length> {
        match self {
            Some(value) => value.content_len(),
            None => Encoding::default().content_len(),
        }
    }

    fn encode_content(&self, writer: &mut impl Writer) -> Result<()> {
        match self {
            Some(value) => value.encode_content(writer),
            None => Encoding::default().content().map(|_| ()),
        }
    }

    fn constructed(&self) -> bool {
        self.as_ref().is_some_and(T::constructed)
    }
}
