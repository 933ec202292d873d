use alloc::vec::Vec;

use crate::nested::Lengths;
use crate::{Encode, Header, Length, Result, Tag};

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

    /// The lengths noted by the first pass of an encoding; only the encoding's own writer has them.
    #[doc(hidden)]
    fn nesting(&mut self) -> Option<&mut Lengths> {
        None
    }
}

impl Writer for Vec<u8> {
    fn write(&mut self, bytes: &[u8]) -> Result<()> {
        self.extend_from_slice(bytes);
        Ok(())
    }
}
