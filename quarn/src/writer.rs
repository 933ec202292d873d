use alloc::vec::Vec;

use crate::{Encode, EncodeValue, ErrorKind, Header, Length, Result, Tag, Tagged};

/// A sink for encoded bytes.
pub trait Writer {
    /// Appends `bytes`.
    fn write(&mut self, bytes: &[u8]) -> Result<()>;

    /// Appends one byte.
    fn write_byte(&mut self, byte: u8) -> Result<()> {
        self.write(&[byte])
    }

    /// Writes the `len` bytes that `bytes` writes. A value whose length is known without working
    /// out its bytes (a time, whose text is formatted) writes them through this, so that a writer
    /// that only counts takes `len` and leaves them unformatted; every other writer runs `bytes`.
    fn write_with_len(
        &mut self,
        len: Length,
        bytes: impl FnOnce(&mut Self) -> Result<()>,
    ) -> Result<()>
    where
        Self: Sized,
    {
        let _ = len;
        bytes(self)
    }

    /// Writes a value with `tag` whose content `content` writes, `len` bytes of it.
    ///
    /// Inside an encoding the length of a constructed value comes from a first pass over the whole
    /// value, so that no level asks for the length of everything below it; there `len` is only
    /// called for primitive values, and what `content` writes is checked against it.
    fn write_nested(
        &mut self,
        tag: Tag,
        len: impl FnOnce() -> Result<Length>,
        content: impl FnOnce(&mut Self) -> Result<()>,
    ) -> Result<()>
    where
        Self: Sized,
    {
        Header::new(tag, len()?).encode(self)?;
        content(self)
    }

    /// Writes `value`, header and content. A writer of its own starts an encoding of the value in
    /// two passes; an encoding's writers write it inside the encoding they are part of.
    #[doc(hidden)]
    fn write_tagged<T: EncodeValue + Tagged + ?Sized>(&mut self, value: &T) -> Result<()>
    where
        Self: Sized,
    {
        crate::nested::encode_in_two_passes(value, self)
    }
}

/// A header's bytes, gathered on the stack so that the writer below takes them in one call instead
/// of one call per byte: at most six for a tag (a 32-bit number in groups of seven bits after the
/// first octet) and five for a length.
pub(crate) struct HeaderBytes {
    bytes: [u8; 11],
    len: usize,
}

impl HeaderBytes {
    /// The bytes of `header`. Not inline, so that the tag's and the length's encoders inline here
    /// once, whichever writer the header goes to.
    pub(crate) fn of(header: &Header) -> Result<Self> {
        let mut bytes = Self {
            bytes: [0; 11],
            len: 0,
        };
        header.tag.encode(&mut bytes)?;
        header.length.encode(&mut bytes)?;
        Ok(bytes)
    }

    #[inline]
    pub(crate) fn as_slice(&self) -> &[u8] {
        &self.bytes[..self.len]
    }
}

impl Writer for HeaderBytes {
    #[inline]
    fn write(&mut self, bytes: &[u8]) -> Result<()> {
        let end = self.len + bytes.len();
        let room = self
            .bytes
            .get_mut(self.len..end)
            .ok_or(ErrorKind::Overflow)?;
        room.copy_from_slice(bytes);
        self.len = end;
        Ok(())
    }

    #[inline]
    fn write_byte(&mut self, byte: u8) -> Result<()> {
        let slot = self.bytes.get_mut(self.len).ok_or(ErrorKind::Overflow)?;
        *slot = byte;
        self.len += 1;
        Ok(())
    }
}

impl Writer for Vec<u8> {
    #[inline]
    fn write(&mut self, bytes: &[u8]) -> Result<()> {
        self.extend_from_slice(bytes);
        Ok(())
    }

    #[inline]
    fn write_byte(&mut self, byte: u8) -> Result<()> {
        self.push(byte);
        Ok(())
    }
}
