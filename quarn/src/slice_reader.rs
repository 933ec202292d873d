use crate::length::read_ber_length;
use crate::{Decode, EncodingRules, Error, ErrorKind, Header, Length, Reader, Result, Tag};

/// A [`Reader`] over a byte slice.
///
/// Nested windows share the one reader, so the depth of nesting is counted in one place: past
/// [`SliceReader::MAX_DEPTH`] open windows, reading fails instead of recursing on. That bounds the
/// stack that any input, however deeply nested, can make the decoders use.
///
/// [`SliceReader::new`] reads DER; [`SliceReader::with_rules`] reads BER as well, indefinite
/// lengths and segmented strings included.
#[derive(Clone, Debug)]
pub struct SliceReader<'a> {
    input: &'a [u8],
    position: usize,
    end: usize,
    depth: u16,
    rules: EncodingRules,
    /// Where the content of the indefinite-length value whose header was just read ends; its
    /// end-of-contents octets follow there.
    indefinite_end: Option<usize>,
    segmented: bool,
}

impl<'a> SliceReader<'a> {
    /// The most windows that may be open at once. Decoding one constructed value opens one or two.
    pub const MAX_DEPTH: u16 = 128;

    /// A DER reader over all of `input`, which may hold at most `u32::MAX` bytes.
    pub fn new(input: &'a [u8]) -> Result<Self> {
        Self::with_rules(input, EncodingRules::Der)
    }

    /// A reader over all of `input` by `rules`.
    pub fn with_rules(input: &'a [u8], rules: EncodingRules) -> Result<Self> {
        Length::try_from(input.len())?;
        Ok(Self {
            input,
            position: 0,
            end: input.len(),
            depth: 0,
            rules,
            indefinite_end: None,
            segmented: false,
        })
    }

    /// Gives `value` if the input is used up, and the trailing-data error otherwise.
    pub fn finish<T>(self, value: T) -> Result<T> {
        let remaining = self.remaining_len();
        if remaining != Length::ZERO {
            let decoded = self.position();
            return Err(self.error(ErrorKind::TrailingData { decoded, remaining }));
        }
        Ok(value)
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

    /// Whether a window of `len` bytes from here is the content of the indefinite-length value
    /// whose header was just read, clearing the note.
    fn opens_indefinite(&mut self, len: Length) -> bool {
        self.indefinite_end.take() == Some(self.position + len.as_usize())
    }

    /// Finds the end-of-contents octets that close the value opened just before `self.position`
    /// by walking the headers after it, skipping whatever has a definite length. Values of
    /// indefinite length inside count as open until their own end-of-contents, up to the depth
    /// limit; nothing recurses.
    fn find_end_of_contents(&self) -> Result<usize> {
        let mut scan = self.clone();
        let mut open: u16 = 1;
        loop {
            let at = scan.position;
            if scan.is_finished() {
                return Err(Error::new(
                    ErrorKind::EndOfContentsMissing,
                    Length::new(at as u32),
                ));
            }
            let first = scan.read_byte()?;
            if first & 0x1f == 0x1f {
                while scan.read_byte()? & 0x80 != 0 {}
            }
            let length_start = scan.position();
            match read_ber_length(&mut scan)? {
                None if first == 0 => {
                    return Err(Error::new(
                        ErrorKind::EndOfContentsMisplaced,
                        Length::new(at as u32),
                    ))
                }
                None if first & 0x20 == 0 => {
                    return Err(Error::new(
                        ErrorKind::LengthIndefinitePrimitive,
                        length_start,
                    ))
                }
                None if open >= Self::MAX_DEPTH => {
                    return Err(Error::new(ErrorKind::DepthExceeded, Length::new(at as u32)))
                }
                None => open += 1,
                Some(length) if first == 0 && length != Length::ZERO => {
                    return Err(Error::new(
                        ErrorKind::EndOfContentsMisplaced,
                        Length::new(at as u32),
                    ))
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

    fn read_nested<T, F>(&mut self, len: Length, f: F) -> Result<T>
    where
        F: FnOnce(&mut Self) -> Result<T>,
    {
        self.ensure_remaining(len)?;
        if self.depth >= Self::MAX_DEPTH {
            return Err(self.error(ErrorKind::DepthExceeded));
        }
        let indefinite = self.opens_indefinite(len);
        let outer_end = self.end;
        self.end = self.position + len.as_usize();
        self.depth += 1;
        let result = f(self);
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
        if indefinite {
            // The walk that gave the length found the two octets there.
            self.read_slice(Length::new(2))?;
        }
        Ok(value)
    }

    fn encoding_rules(&self) -> EncodingRules {
        self.rules
    }

    fn read_indefinite_length(&mut self) -> Result<Length> {
        if self.rules == EncodingRules::Der {
            return Err(self.error(ErrorKind::LengthIndefinite));
        }
        let end = self.find_end_of_contents()?;
        self.indefinite_end = Some(end);
        Ok(Length::new((end - self.position) as u32))
    }

    fn note_segmented(&mut self, tag: Tag, segmented: bool) -> Result<()> {
        if segmented && self.rules == EncodingRules::Der {
            return Err(self.error(ErrorKind::TagForm { tag }));
        }
        self.segmented = segmented;
        Ok(())
    }

    fn take_segmented(&mut self) -> bool {
        core::mem::take(&mut self.segmented)
    }

    fn read_captured<T, F>(&mut self, f: F) -> Result<(T, &'a [u8])>
    where
        F: FnOnce(&mut Self) -> Result<T>,
    {
        let start = self.position;
        let value = f(self)?;
        Ok((value, &self.input[start..self.position]))
    }
}
