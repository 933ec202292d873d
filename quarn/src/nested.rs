//! Encoding in time linear in the output.
//!
//! A header holds the length of everything below it, so asking each level for its length walks the
//! levels below again, and a value nested `d` deep costs `d` times its size. An encoding therefore
//! runs twice over the value instead: a first pass only counts bytes and notes the content length
//! of each constructed value in the order they open, and a second pass writes, taking each header's
//! length from the notes.
//!
//! Each pass counts the constructed values open at once: a value built in code deeper than
//! [`MAX_DEPTH`] is an error before the recursion through it can exhaust the stack.

use alloc::vec::Vec;

use crate::{Encode, ErrorKind, Header, Length, Result, SliceReader, Tag, Writer};

/// The most constructed values that may be open at once while encoding: well beyond what a
/// [`SliceReader`] decodes ([`SliceReader::MAX_DEPTH`] windows), so that a value only too deep to
/// read back still encodes, and well within the stack of a thread.
pub(crate) const MAX_DEPTH: u16 = 8 * SliceReader::MAX_DEPTH;

/// The content lengths of the constructed values of one encoding, in the order they open.
pub struct Lengths {
    noted: Vec<Length>,
    /// The next length to take when writing; `None` while the lengths are being noted.
    next: Option<usize>,
    /// Bytes counted so far, written or not.
    position: usize,
    /// All the bytes that the first pass counted.
    counted: usize,
    /// The constructed values open now.
    depth: u16,
}

/// Where a nested value's content starts, and which of the notes is its length.
#[derive(Clone, Copy)]
pub(crate) struct Opened {
    note: usize,
    content_start: usize,
}

impl Lengths {
    /// Opens a constructed value: the header to write before its content when this pass writes.
    pub(crate) fn open(&mut self, tag: Tag) -> Result<(Option<Header>, Opened)> {
        if self.depth >= MAX_DEPTH {
            return Err(ErrorKind::DepthExceeded.into());
        }
        self.depth += 1;
        let Some(next) = self.next else {
            self.noted.push(Length::ZERO);
            let opened = Opened {
                note: self.noted.len() - 1,
                content_start: self.position,
            };
            return Ok((None, opened));
        };
        // A value that opens more the second time writes other bytes than the first time counted;
        // the error says how far it had got.
        let Some(&length) = self.noted.get(next) else {
            return Err(ErrorKind::EncodedLength {
                expected: Length::try_from(self.counted)?,
                actual: Length::try_from(self.position)?,
            }
            .into());
        };
        self.next = Some(next + 1);
        let header = Header::new(tag, length);
        let opened = Opened {
            note: next,
            content_start: self.position + header.encoded_len()?.as_usize(),
        };
        Ok((Some(header), opened))
    }

    /// Closes what [`Lengths::open`] opened, once its content is counted.
    pub(crate) fn close(&mut self, tag: Tag, opened: Opened) -> Result<()> {
        self.depth -= 1;
        let actual = Length::try_from(self.position - opened.content_start)?;
        let noted = &mut self.noted[opened.note];
        if self.next.is_none() {
            *noted = actual;
            // The header comes before the content; only the count of all bytes needs it.
            self.position += Header::new(tag, actual).encoded_len()?.as_usize();
            return Ok(());
        }
        if actual != *noted {
            return Err(ErrorKind::EncodedLength {
                expected: *noted,
                actual,
            }
            .into());
        }
        Ok(())
    }
}

/// The writer of both passes: without a sink it only counts and notes, with one it writes.
struct TwoPassWriter<'a> {
    sink: Option<&'a mut dyn Writer>,
    lengths: Lengths,
}

impl Writer for TwoPassWriter<'_> {
    fn write(&mut self, bytes: &[u8]) -> Result<()> {
        self.lengths.position += bytes.len();
        match &mut self.sink {
            Some(sink) => sink.write(bytes),
            None => Ok(()),
        }
    }

    fn nesting(&mut self) -> Option<&mut Lengths> {
        Some(&mut self.lengths)
    }
}

/// Encodes `value` to `sink`, which knows nothing of the notes, in the two passes.
pub(crate) fn encode_in_two_passes<T: Encode + ?Sized>(
    value: &T,
    sink: &mut dyn Writer,
) -> Result<()> {
    let mut counting = TwoPassWriter {
        sink: None,
        lengths: Lengths {
            noted: Vec::new(),
            next: None,
            position: 0,
            counted: 0,
            depth: 0,
        },
    };
    value.encode(&mut counting)?;
    sink.reserve(counting.lengths.position);
    let mut writing = TwoPassWriter {
        sink: Some(sink),
        lengths: Lengths {
            next: Some(0),
            position: 0,
            counted: counting.lengths.position,
            ..counting.lengths
        },
    };
    value.encode(&mut writing)
}
