//! Encoding in time linear in the output.
//!
//! A header holds the length of everything below it, so asking each level for its length walks the
//! levels below again, and a value nested `d` deep costs `d` times its size. An encoding therefore
//! runs twice over the value instead: a first pass only counts bytes and notes the content length
//! of each constructed value in the order they open, and a second pass writes, taking each header's
//! length from the notes. A primitive value holds no other, so it is asked for its length in each
//! pass; that length goes into its header, so what the value writes is checked against it.
//!
//! Each pass has a writer of its own type, so that every write of the value inlines to a count or
//! to a write to the sink, with no call through a `dyn` writer.
//!
//! The first pass counts the constructed values open at once: a value built in code deeper than
//! [`MAX_DEPTH`] is an error before the recursion through it can exhaust the stack, and the second
//! pass, which runs only after the first, walks no deeper.

use alloc::vec::Vec;

use crate::{
    Encode, EncodeValue, ErrorKind, Header, Length, Result, SliceReader, Tag, Tagged, Writer,
};

/// The most constructed values that may be open at once while encoding: well beyond what a
/// [`SliceReader`] decodes ([`SliceReader::MAX_DEPTH`] windows), so that a value only too deep to
/// read back still encodes, and well within the stack of a thread.
pub(crate) const MAX_DEPTH: u16 = 8 * SliceReader::MAX_DEPTH;

/// The notes that the first pass makes room for when it meets the first constructed value.
const FIRST_NOTES: usize = 64;

/// The first pass: counts bytes and notes the content length of each constructed value.
struct Counter {
    notes: Vec<Length>,
    position: usize,
    /// The constructed values open now.
    depth: u16,
}

impl Writer for Counter {
    #[inline]
    fn write(&mut self, bytes: &[u8]) -> Result<()> {
        self.position += bytes.len();
        Ok(())
    }

    #[inline]
    fn write_byte(&mut self, _: u8) -> Result<()> {
        self.position += 1;
        Ok(())
    }

    /// The emitting pass formats the bytes and checks them against the header's length.
    #[inline]
    fn write_with_len(
        &mut self,
        len: Length,
        _: impl FnOnce(&mut Self) -> Result<()>,
    ) -> Result<()> {
        self.position += len.as_usize();
        Ok(())
    }

    fn write_nested(
        &mut self,
        tag: Tag,
        len: impl FnOnce() -> Result<Length>,
        content: impl FnOnce(&mut Self) -> Result<()>,
    ) -> Result<()> {
        if !tag.is_constructed() {
            let header = Header::new(tag, len()?);
            self.position += header.encoded_len()?.as_usize();
            return write_primitive(self, header, content);
        }
        if self.depth >= MAX_DEPTH {
            return Err(ErrorKind::DepthExceeded.into());
        }
        self.depth += 1;
        let note = self.notes.len();
        if note == 0 {
            // Room at once for the constructed values of a usual certificate, instead of growing
            // to it one doubling at a time.
            self.notes.reserve(FIRST_NOTES);
        }
        self.notes.push(Length::ZERO);
        let content_start = self.position;
        content(self)?;
        self.depth -= 1;
        let length = Length::try_from(self.position - content_start)?;
        self.notes[note] = length;
        // The header comes before the content; only the count of all bytes needs it.
        self.position += Header::new(tag, length).encoded_len()?.as_usize();
        Ok(())
    }

    fn write_tagged<T: EncodeValue + Tagged + ?Sized>(&mut self, value: &T) -> Result<()> {
        write_in_pass(self, value)
    }
}

/// The second pass: writes to the sink, taking the constructed values' lengths from the notes.
struct Emitter<'a, W> {
    sink: &'a mut W,
    notes: &'a [Length],
    next: usize,
    position: usize,
    /// All the bytes that the first pass counted.
    counted: usize,
}

impl<W: Writer> Writer for Emitter<'_, W> {
    #[inline]
    fn write(&mut self, bytes: &[u8]) -> Result<()> {
        self.position += bytes.len();
        self.sink.write(bytes)
    }

    #[inline]
    fn write_byte(&mut self, byte: u8) -> Result<()> {
        self.position += 1;
        self.sink.write_byte(byte)
    }

    fn write_nested(
        &mut self,
        tag: Tag,
        len: impl FnOnce() -> Result<Length>,
        content: impl FnOnce(&mut Self) -> Result<()>,
    ) -> Result<()> {
        if !tag.is_constructed() {
            let header = Header::new(tag, len()?);
            header.encode(self)?;
            return write_primitive(self, header, content);
        }
        // A value that opens more the second time writes other bytes than the first time counted;
        // the error says how far it had got.
        let Some(&length) = self.notes.get(self.next) else {
            return Err(self.overrun()?);
        };
        self.next += 1;
        Header::new(tag, length).encode(self)?;
        let content_start = self.position;
        content(self)?;
        let actual = Length::try_from(self.position - content_start)?;
        if actual != length {
            return Err(ErrorKind::EncodedLength {
                expected: length,
                actual,
            }
            .into());
        }
        Ok(())
    }

    fn write_tagged<T: EncodeValue + Tagged + ?Sized>(&mut self, value: &T) -> Result<()> {
        write_in_pass(self, value)
    }
}

impl<W> Emitter<'_, W> {
    /// The error for writing other than the first pass counted.
    fn overrun(&self) -> Result<crate::Error> {
        Ok(ErrorKind::EncodedLength {
            expected: Length::try_from(self.counted)?,
            actual: Length::try_from(self.position)?,
        }
        .into())
    }
}

/// Writes `value` inside the encoding that `pass` is part of.
#[inline]
fn write_in_pass<T: EncodeValue + Tagged + ?Sized>(
    pass: &mut impl Writer,
    value: &T,
) -> Result<()> {
    pass.write_nested(
        value.tag(),
        || value.value_len(),
        |writer| value.encode_value(writer),
    )
}

/// The writer of one of the passes, which knows how many bytes the pass has gone through.
trait Pass {
    fn position(&self) -> usize;
}

impl Pass for Counter {
    fn position(&self) -> usize {
        self.position
    }
}

impl<W> Pass for Emitter<'_, W> {
    fn position(&self) -> usize {
        self.position
    }
}

/// Writes the content of a primitive value whose `header` is counted or written, and checks that
/// it is as long as the header says.
#[inline]
fn write_primitive<P: Pass>(
    pass: &mut P,
    header: Header,
    content: impl FnOnce(&mut P) -> Result<()>,
) -> Result<()> {
    let content_start = pass.position();
    content(pass)?;
    let written = pass.position() - content_start;
    if written != header.length.as_usize() {
        let header_len = header.encoded_len()?;
        return Err(ErrorKind::EncodedLength {
            expected: (header_len + header.length)?,
            actual: (header_len + Length::try_from(written)?)?,
        }
        .into());
    }
    Ok(())
}

impl Counter {
    const fn new() -> Self {
        Self {
            notes: Vec::new(),
            position: 0,
            depth: 0,
        }
    }
}

/// The first pass over `value`: the notes, and the number of bytes that the second pass writes.
fn count<T: Encode + ?Sized>(value: &T) -> Result<(Vec<Length>, usize)> {
    let mut counter = Counter::new();
    value.encode(&mut counter)?;
    Ok((counter.notes, counter.position))
}

/// The number of content octets that `value` writes, counted as the first pass counts them.
pub(crate) fn value_len<T: EncodeValue + ?Sized>(value: &T) -> Result<Length> {
    let mut counter = Counter::new();
    value.encode_value(&mut counter)?;
    Length::try_from(counter.position)
}

/// The second pass over `value`, which writes to `sink` what [`count`] counted.
fn emit<T: Encode + ?Sized, W: Writer>(
    value: &T,
    sink: &mut W,
    notes: &[Length],
    counted: usize,
) -> Result<()> {
    let mut emitter = Emitter {
        sink,
        notes,
        next: 0,
        position: 0,
        counted,
    };
    value.encode(&mut emitter)?;
    if emitter.position != counted {
        return Err(emitter.overrun()?);
    }
    Ok(())
}

/// Encodes `value` to `sink`, which knows nothing of the notes, in the two passes.
pub(crate) fn encode_in_two_passes<T: Encode + ?Sized, W: Writer>(
    value: &T,
    sink: &mut W,
) -> Result<()> {
    let (notes, counted) = count(value)?;
    emit(value, sink, &notes, counted)
}

/// The DER encoding of `value`, in an output of the size that the first pass counted. Each
/// header is checked against what is written under it, so the whole needs no length of its own.
pub(crate) fn to_der<T: Encode + ?Sized>(value: &T) -> Result<Vec<u8>> {
    let (notes, counted) = count(value)?;
    let mut der = Vec::with_capacity(counted);
    emit(value, &mut der, &notes, counted)?;
    Ok(der)
}
