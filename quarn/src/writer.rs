use alloc::vec::Vec;

use crate::nested::Lengths;
use crate::{Encode, ErrorKind, Header, Length, Result, Tag};

/// A sink for encoded bytes.
pub trait Writer {
    /// Appends `bytes`.
    fn write(&mut self, bytes: &[u8]) -> Result<()>;

    /// Appends one byte.
    fn write_byte(&mut self, byte: u8) -> Result<()> {
        self.write(&[byte])
    }

    /// Writes a value with `tag` whose content `content` writes, `len` bytes of it.
    ///
    /// Inside an encoding the length comes from a first pass over the whole value, so that no
    /// level asks for the length of everything below it; `len` is only called when this writer is
    /// used on its own.
    fn write_nested(
        &mut self,
        tag: Tag,
        len: impl FnOnce() -> Result<Length>,
        content: impl FnOnce(&mut Self) -> Result<()>,
    ) -> Result<()>
    where
        Self: Sized,
    {
        let Some(lengths) = self.nesting().filter(|_| tag.is_constructed()) else {
            // A primitive value holds no other, so its length is cheap to ask for.
            Header::new(tag, len()?).encode(self)?;
            return content(self);
        };
        let (header, opened) = lengths.open(tag)?;
        if let Some(header) = header {
            header.encode(self)?;
        }
        content(self)?;
        self.nesting()
            .map_or(Ok(()), |lengths| lengths.close(tag, opened))
    }

    /// Says that `additional` more bytes are about to be written, for a writer that can make room
    /// for them at once; the provided method ignores it.
    fn reserve(&mut self, additional: usize) {
        let _ = additional;
    }

    /// The lengths noted by the first pass of an encoding; only the encoding's own writer has them.
    #[doc(hidden)]
    fn nesting(&mut self) -> Option<&mut Lengths> {
        None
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
    #[inline]
    pub(crate) fn new() -> Self {
        Self {
            bytes: [0; 11],
            len: 0,
        }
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
}

impl Writer for Vec<u8> {
    #[inline]
    fn write(&mut self, bytes: &[u8]) -> Result<()> {
        self.extend_from_slice(bytes);
        Ok(())
    }

    fn reserve(&mut self, additional: usize) {
        Vec::reserve(self, additional);
    }
}
