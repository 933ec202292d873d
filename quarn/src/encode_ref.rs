use crate::{Encode, Length, Result, Writer};

/// A borrowed value that encodes as the value itself, for an `Option` of a value that is only
/// borrowed: `Option<EncodeRef<T>>` is left out when absent, like `Option<T>`, without moving `T`.
#[derive(Debug, PartialEq, Eq)]
pub struct EncodeRef<'a, T: ?Sized>(pub &'a T);

impl<T: ?Sized> Clone for EncodeRef<'_, T> {
    fn clone(&self) -> Self {
        *self
    }
}

impl<T: ?Sized> Copy for EncodeRef<'_, T> {}

impl<T: Encode + ?Sized> Encode for EncodeRef<'_, T> {
    fn encoded_len(&self) -> Result<Length> {
        self.0.encoded_len()
    }

    fn encode(&self, writer: &mut impl Writer) -> Result<()> {
        self.0.encode(writer)
    }

    fn content_len(&self) -> Result<Length> {
        self.0.content_len()
    }

    fn encode_content(&self, writer: &mut impl Writer) -> Result<()> {
        self.0.encode_content(writer)
    }

    fn constructed(&self) -> bool {
        self.0.constructed()
    }
}
