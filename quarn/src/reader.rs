use crate::{Decode, EncodingRules, Error, ErrorKind, Header, Length, Result, Tag};

/// A source of DER or BER input that borrows from an input of lifetime `'a`.
///
/// The reader tracks one window of its input: the whole input at first, the content of a value
/// inside [`Reader::read_nested`]. Reads past the window's end fail, so a value can never take
/// bytes that belong to its neighbours.
///
/// A reader reads DER unless [`Reader::encoding_rules`] says BER. A reader for BER implements
/// [`Reader::read_indefinite_length`] and [`Reader::note_segmented`] as well, or its input may use
/// neither indefinite lengths nor segmented strings; [`BerReader`](crate::BerReader) does all
/// three.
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

    /// The rules the input is read by; the provided method says DER.
    fn encoding_rules(&self) -> EncodingRules {
        EncodingRules::Der
    }

    /// Reads the next header by [`Reader::encoding_rules`]; [`Header::decode`] reads through it.
    /// A reader of one set of rules may read by those alone, so that its decoders carry nothing
    /// of the other's.
    fn read_header(&mut self) -> Result<Header> {
        match self.encoding_rules() {
            EncodingRules::Der => Header::decode_der(self),
            EncodingRules::Ber => Header::decode_ber(self),
        }
    }

    /// For BER: the header just read opens a constructed value of indefinite length. Gives the
    /// length of its content, up to the end-of-contents octets that close it, and takes those
    /// octets once the content has been read by [`Reader::read_nested`] or
    /// [`Reader::read_slice`]. The provided method refuses the indefinite form.
    fn read_indefinite_length(&mut self) -> Result<Length> {
        Err(self.error(ErrorKind::LengthIndefinite))
    }

    /// For BER: notes whether the value whose header with `tag` was just read is a string sent in
    /// segments, for [`Reader::take_segmented`]. Every header read under BER notes it, so a note
    /// never outlives its value. The provided method refuses segments.
    fn note_segmented(&mut self, tag: Tag, segmented: bool) -> Result<()> {
        if segmented {
            return Err(self.error(ErrorKind::TagForm { tag }));
        }
        Ok(())
    }

    /// Whether the string whose header was just read is sent in segments, clearing the note.
    fn take_segmented(&mut self) -> bool {
        false
    }

    /// Reads a DEFAULT field with `read`, which gives `None` when the field is absent. Under DER
    /// a value equal to the default is an error at its first byte, since DER leaves it out and
    /// encoding it again would change the bytes; under BER it is taken as it came.
    fn read_default<T, F, D>(&mut self, read: F, default: D) -> Result<T>
    where
        T: PartialEq,
        F: FnOnce(&mut Self) -> Result<Option<T>>,
        D: FnOnce() -> T,
    {
        let start = self.position();
        match read(self)? {
            None => Ok(default()),
            Some(value) if self.encoding_rules() == EncodingRules::Der && value == default() => {
                Err(Error::new(ErrorKind::DefaultEncoded, start))
            }
            Some(value) => Ok(value),
        }
    }

    /// How many whole values the current window holds from here, if the reader can tell without
    /// decoding them, so that a SEQUENCE OF can be given room for exactly its elements. It only
    /// sizes that room: a count that decoding then belies costs memory, never a wrong result. The
    /// provided method cannot tell.
    fn values_left(&self) -> Option<usize> {
        None
    }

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
