use alloc::vec::Vec;

use crate::{ErrorKind, Header, Length, Result, Tagged, Writer};

/// Encoding of a value's content octets; the header comes from elsewhere (usually [`Tagged`]).
pub trait EncodeValue {
    /// The number of content octets.
    fn value_len(&self) -> Result<Length>;

    /// Writes the content octets, exactly [`EncodeValue::value_len`] of them.
    fn encode_value(&self, writer: &mut impl Writer) -> Result<()>;
}

/// Encoding of one complete value, header and content.
pub trait Encode {
    /// The number of bytes that [`Encode::encode`] writes.
    fn encoded_len(&self) -> Result<Length>;

    /// Writes the value.
    fn encode(&self, writer: &mut impl Writer) -> Result<()>;

    /// The value's DER encoding. An encoder whose length disagrees with what it writes would make
    /// every enclosing header wrong, so that is an error rather than output.
    fn to_der(&self) -> Result<Vec<u8>> {
        let expected = self.encoded_len()?;
        let mut der = Vec::new();
        self.encode(&mut der)?;
        let actual = Length::try_from(der.len())?;
        if actual != expected {
            return Err(ErrorKind::EncodedLength { expected, actual }.into());
        }
        Ok(der)
    }
}

impl<T: EncodeValue + Tagged + ?Sized> Encode for T {
    fn encoded_len(&self) -> Result<Length> {
        let len = self.value_len()?;
        Header::new(self.tag(), len).encoded_len()? + len
    }

    fn encode(&self, writer: &mut impl Writer) -> Result<()> {
        Header::new(self.tag(), self.value_len()?).encode(writer)?;
        self.encode_value(writer)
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
}
