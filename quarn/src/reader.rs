use crate::{Decode, Error, ErrorKind, Header, Length, Result, Tag};

/// A source of DER input that borrows from an input of lifetime `'a`.
///
/// The reader tracks one window of its input: the whole input at first, the content of a value
/// inside [`Reader::read_nested`]. Reads past the window's end fail, so a value can never take
/// bytes that belong to its neighbours.
pub trait Reader<'a>: Sized {
    /// The offset of the next byte from the start of the input.
    fn position(&self) -> Length;

    /// The bytes left in the current window.
    fn remaining_len(&self) -> Length;

    /// The next value's tag, without consuming anything.
    fn peek_tag(&self) -> Result<Tag>;

    /// The next value's header, without consuming anything.
    fn peek_header(&self) -> Result<Header>;

    /// Takes one byte.
    fn read_byte(&mut self) -> Result<u8>;

    /// Takes the next `len` bytes.
    fn read_slice(&mut self, len: Length) -> Result<&'a [u8]>;

    /// Runs `f` on a window of the next `len` bytes, which `f` must consume completely; its result
    /// is the result of the read. Errors without a position are placed where they surfaced.
    fn read_nested<T, F>(&mut self, len: Length, f: F) -> Result<T>
    where
        F: FnOnce(&mut Self) -> Result<T>;

    /// Reads the header of the next value, which must carry `tag`, and runs `f` on the value's
    /// content as [`Reader::read_nested`] does.
    fn read_value<T, F>(&mut self, tag: Tag, f: F) -> Result<T>
    where
        F: FnOnce(&mut Self) -> Result<T>,
    {
        let header = Header::decode_with_tag(self, tag)?;
        self.read_nested(header.length, f)
    }

    /// Runs `f` and gives its result together with the bytes that it consumed.
    fn read_captured<T, F>(&mut self, f: F) -> Result<(T, &'a [u8])>
    where
        F: FnOnce(&mut Self) -> Result<T>;

    /// Whether the current window is used up.
    fn is_finished(&self) -> bool {
        self.remaining_len() == Length::ZERO
    }

    /// Decodes the next value.
    fn decode<T: Decode<'a>>(&mut self) -> Result<T> {
        T::decode(self)
    }

    /// An error of `kind` at the current position.
    fn error(&self, kind: ErrorKind) -> Error {
        Error::new(kind, self.position())
    }
}
