use crate::{Decode, Error, ErrorKind, Header, Length, Reader, Result, Tag};

/// A [`Reader`] over a byte slice.
///
/// Nested windows share the one reader, so the depth of nesting is counted in one place: past
/// [`SliceReader::MAX_DEPTH`] open windows, reading fails instead of recursing on. That bounds the
/// stack that any input, however deeply nested, can make the decoders use.
///
/// It reads DER; [`BerReader`](crate::BerReader) reads BER over the same windows.
#[derive(Clone, Debug)]
pub struct SliceReader<'a> {
    input: &'a [u8],
    position: usize,
    end: usize,
    depth: u16,
}

impl<'a> SliceReader<'a> {
    /// The most windows that may be open at once. Decoding one constructed value opens one or two.
    pub const MAX_DEPTH: u16 = 128;

    /// A DER reader over all of `input`, which may hold at most `u32::MAX` bytes.
    #[inline]
    pub fn new(input: &'a [u8]) -> Result<Self> {
        Length::try_from(input.len())?;
        Ok(Self {
            input,
            position: 0,
            end: input.len(),
            depth: 0,
        })
    }

    /// Gives `value` if the input is used up, and the trailing-data error otherwise.
    #[inline]
    pub fn finish<T>(self, value: T) -> Result<T> {
        let remaining = self.remaining_len();
        if remaining != Length::ZERO {
            let decoded = self.position();
            return Err(self.error(ErrorKind::TrailingData { decoded, remaining }));
        }
        Ok(value)
    }

    /// Opens a window of the next `len` bytes, giving the end of the window it replaces.
    #[inline]
    pub(crate) fn open_window(&mut self, len: Length) -> Result<usize> {
        self.ensure_remaining(len)?;
        if self.depth >= Self::MAX_DEPTH {
            return Err(self.error(ErrorKind::DepthExceeded));
        }
        let outer_end = self.end;
        self.end = self.position + len.as_usize();
        self.depth += 1;
        Ok(outer_end)
    }

    /// Closes the window of `len` bytes that [`SliceReader::open_window`] opened, once `result`
    /// has been read from it, which must have used it up.
    #[inline]
    pub(crate) fn close_window<T>(
        &mut self,
        outer_end: usize,
        len: Length,
        result: Result<T>,
    ) -> Result<T> {
        let remaining = self.remaining_len();
        let position = self.position();
        self.end = outer_end;
        self.depth -= 1;
        let value = result.map_err(|err| err.at(position))?;
        if remaining != Length::ZERO {
            let decoded = Length::new(len.value() - remaining.value());
            return Err(Error::new(
                ErrorKind::TrailingData { decoded, remaining },
                position,
            ));
        }
        Ok(value)
    }

    /// The bytes read since `start`, a position of this reader.
    #[inline]
    pub(crate) fn read_since(&self, start: Length) -> &'a [u8] {
        &self.input[start.as_usize()..self.position]
    }

    #[inline]
    fn ensure_remaining(&self, len: Length) -> Result<()> {
        let remaining = self.remaining_len();
        if len > remaining {
            return Err(self.error(ErrorKind::Incomplete {
                expected_len: len,
                actual_len: remaining,
            }));
        }
        Ok(())
    }
}

// The small methods are marked inline because, not being generic, they would otherwise stay behind
// the crate boundary and cost a call for every byte and header that a user's decoder reads.
impl<'a> Reader<'a> for SliceReader<'a> {
    #[inline]
    fn position(&self) -> Length {
        // `new` bounds the input, and with it every position, to the `u32` range.
        Length::new(self.position as u32)
    }

    #[inline]
    fn remaining_len(&self) -> Length {
        Length::new((self.end - self.position) as u32)
    }

    #[inline]
    fn peek_tag(&self) -> Result<Tag> {
        Tag::decode(&mut self.clone())
    }

    #[inline]
    fn peek_header(&self) -> Result<Header> {
        Header::decode(&mut self.clone())
    }

    #[inline]
    fn read_byte(&mut self) -> Result<u8> {
        Ok(self.read_slice(Length::ONE)?[0])
    }

    #[inline]
    fn read_slice(&mut self, len: Length) -> Result<&'a [u8]> {
        self.ensure_remaining(len)?;
        let start = self.position;
        self.position += len.as_usize();
        Ok(&self.input[start..self.position])
    }

    #[inline]
    fn read_header(&mut self) -> Result<Header> {
        // Nearly every header is a tag of one octet and a length in the short form; those two
        // octets are read at once, and anything else the long way.
        if let [first, length @ 0..=0x7f, ..] = self.input[self.position..self.end] {
            if let Some(tag) = Tag::of_single_octet(first) {
                self.position += 2;
                return Ok(Header::new(tag, Length::from(length)));
            }
        }
        Header::decode_der(self)
    }

    fn read_nested<T, F>(&mut self, len: Length, f: F) -> Result<T>
    where
        F: FnOnce(&mut Self) -> Result<T>,
    {
        let outer_end = self.open_window(len)?;
        let result = f(self);
        self.close_window(outer_end, len, result)
    }

    fn read_captured<T, F>(&mut self, f: F) -> Result<(T, &'a [u8])>
    where
        F: FnOnce(&mut Self) -> Result<T>,
    {
        let start = self.position();
        let value = f(self)?;
        Ok((value, self.read_since(start)))
    }

    /// Walks the headers of the window's values, skipping their content; input that is no DER
    /// there is left for the decoders to find and report. Only the lengths matter here, so the
    /// common header of a one-octet tag and a short length is stepped over without reading its tag.
    fn values_left(&self) -> Option<usize> {
        let window = &self.input[self.position..self.end];
        let mut at = 0;
        let mut values = 0;
        while let Some(&[first, length, ..]) = window.get(at..) {
            if first & 0x1f != 0x1f && length < 0x80 {
                at += 2 + usize::from(length);
            } else {
                let mut scan = self.clone();
                scan.position += at;
                let header = scan.read_header().ok()?;
                scan.read_slice(header.length).ok()?;
                at = scan.position - self.position;
            }
            values += 1;
        }
        (at == window.len()).then_some(values)
    }
}
