use crate::length::read_ber_length;
use crate::{
    Decode, EncodingRules, Error, ErrorKind, Header, Length, Reader, Result, SliceReader, Tag,
};

/// A [`Reader`] over a byte slice by BER: the windows and the depth limit of a [`SliceReader`],
/// and what BER adds, indefinite lengths closed by end-of-contents octets and strings in
/// segments. [`Decode::from_ber`] reads with one.
///
/// A type of its own, so that a [`SliceReader`] pays nothing for BER: its rules are known when
/// the decoders are compiled for it.
#[derive(Clone, Debug)]
pub struct BerReader<'a> {
    inner: SliceReader<'a>,
    /// Where the content of the indefinite-length value whose header was just read ends; its
    /// end-of-contents octets follow there.
    indefinite_end: Option<Length>,
    segmented: bool,
}

impl<'a> BerReader<'a> {
    /// A reader over all of `input`, which may hold at most `u32::MAX` bytes.
    pub fn new(input: &'a [u8]) -> Result<Self> {
        Ok(Self {
            inner: SliceReader::new(input)?,
            indefinite_end: None,
            segmented: false,
        })
    }

    /// Gives `value` if the input is used up, and the trailing-data error otherwise.
    pub fn finish<T>(self, value: T) -> Result<T> {
        self.inner.finish(value)
    }

    /// Whether a window of `len` bytes from here is the content of the indefinite-length value
    /// whose header was just read, clearing the note.
    #[inline]
    fn opens_indefinite(&mut self, len: Length) -> bool {
        let Some(noted) = self.indefinite_end.take() else {
            return false;
        };
        u64::from(noted.value()) == u64::from(self.position().value()) + u64::from(len.value())
    }

    /// Finds the end-of-contents octets that close the value opened just before here by walking
    /// the headers after it, skipping whatever has a definite length. Values of indefinite length
    /// inside count as open until their own end-of-contents, up to the depth limit; nothing
    /// recurses.
    fn find_end_of_contents(&self) -> Result<Length> {
        let mut scan = self.clone();
        let mut open: u16 = 1;
        loop {
            let at = scan.position();
            if scan.is_finished() {
                return Err(Error::new(ErrorKind::EndOfContentsMissing, at));
            }
            let first = scan.read_byte()?;
            if first & 0x1f == 0x1f {
                while scan.read_byte()? & 0x80 != 0 {}
            }
            let length_start = scan.position();
            let fail = |kind, position| Err(Error::new(kind, position));
            match read_ber_length(&mut scan)? {
                None if first == 0 => return fail(ErrorKind::EndOfContentsMisplaced, at),
                None if first & 0x20 == 0 => {
                    return fail(ErrorKind::LengthIndefinitePrimitive, length_start)
                }
                None if open >= SliceReader::MAX_DEPTH => {
                    return fail(ErrorKind::DepthExceeded, at)
                }
                None => open += 1,
                Some(length) if first == 0 && length != Length::ZERO => {
                    return fail(ErrorKind::EndOfContentsMisplaced, at)
                }
                Some(_) if first == 0 => {
                    open -= 1;
                    if open == 0 {
                        return Ok(at);
                    }
                }
                Some(length) => {
                    scan.read_slice(length)?;
                }
            }
        }
    }
}

// The small methods are inline for the reason the slice reader's are.
impl<'a> Reader<'a> for BerReader<'a> {
    #[inline]
    fn position(&self) -> Length {
        self.inner.position()
    }

    #[inline]
    fn remaining_len(&self) -> Length {
        self.inner.remaining_len()
    }

    fn peek_tag(&self) -> Result<Tag> {
        Tag::decode(&mut self.clone())
    }

    fn peek_header(&self) -> Result<Header> {
        Header::decode(&mut self.clone())
    }

    #[inline]
    fn read_byte(&mut self) -> Result<u8> {
        self.inner.read_byte()
    }

    #[inline]
    fn read_slice(&mut self, len: Length) -> Result<&'a [u8]> {
        self.inner.read_slice(len)
    }

    fn read_header(&mut self) -> Result<Header> {
        Header::decode_ber(self)
    }

    fn read_nested<T, F>(&mut self, len: Length, f: F) -> Result<T>
    where
        F: FnOnce(&mut Self) -> Result<T>,
    {
        let indefinite = self.opens_indefinite(len);
        let outer_end = self.inner.open_window(len)?;
        let result = f(self);
        let value = self.inner.close_window(outer_end, len, result)?;
        if indefinite {
            // The walk that gave the length found the two octets there.
            self.inner.read_slice(Length::new(2))?;
        }
        Ok(value)
    }

    fn read_captured<T, F>(&mut self, f: F) -> Result<(T, &'a [u8])>
    where
        F: FnOnce(&mut Self) -> Result<T>,
    {
        let start = self.position();
        let value = f(self)?;
        Ok((value, self.inner.read_since(start)))
    }

    #[inline]
    fn encoding_rules(&self) -> EncodingRules {
        EncodingRules::Ber
    }

    /// Counts by DER, which the windows share: where every header of the window is one in DER,
    /// BER reads the same values, and where one is not (an indefinite length, a segmented string,
    /// a long length form), the count is left unknown and the elements' room grows as they come.
    fn values_left(&self) -> Option<usize> {
        self.inner.values_left()
    }

    fn read_indefinite_length(&mut self) -> Result<Length> {
        let end = self.find_end_of_contents()?;
        self.indefinite_end = Some(end);
        Ok(Length::new(end.value() - self.position().value()))
    }

    #[inline]
    fn note_segmented(&mut self, _tag: Tag, segmented: bool) -> Result<()> {
        self.segmented = segmented;
        Ok(())
    }

    #[inline]
    fn take_segmented(&mut self) -> bool {
        core::mem::take(&mut self.segmented)
    }
}
