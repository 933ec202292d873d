use core::convert::Infallible;
use core::fmt;
use core::str::Utf8Error;

use crate::{Length, Tag};

/// The result of every fallible operation of this crate.
pub type Result<T> = core::result::Result<T, Error>;

/// What went wrong, and where in the input when the fault was found while decoding.
#[derive(Clone, Copy, Debug, PartialEq, Eq)]
pub struct Error {
    kind: ErrorKind,
    position: Option<Length>,
}

impl Error {
    /// An error found at `position`, the offset of a byte from the start of the input.
    pub fn new(kind: ErrorKind, position: Length) -> Self {
        Self {
            kind,
            position: Some(position),
        }
    }

    /// The kind of fault.
    pub fn kind(&self) -> ErrorKind {
        self.kind
    }

    /// The offset from the start of the input at which the fault was found, if it came from input.
    pub fn position(&self) -> Option<Length> {
        self.position
    }

    /// Places an error that has no position yet at `position`. A position that is already set is
    /// kept: the reader nearest to the fault knew it best.
    pub fn at(self, position: Length) -> Self {
        Self {
            position: self.position.or(Some(position)),
            ..self
        }
    }
}

impl From<ErrorKind> for Error {
    fn from(kind: ErrorKind) -> Self {
        Self {
            kind,
            position: None,
        }
    }
}

impl From<Infallible> for Error {
    fn from(never: Infallible) -> Self {
        match never {}
    }
}

impl fmt::Display for Error {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        match self.position {
            Some(position) => write!(f, "byte {position}: {}", self.kind),
            None => write!(f, "{}", self.kind),
        }
    }
}

#[cfg(feature = "std")]
impl std::error::Error for Error {
    fn source(&self) -> Option<&(dyn std::error::Error + 'static)> {
        match &self.kind {
            ErrorKind::Utf8(err) => Some(err),
            _ => None,
        }
    }
}

/// The kinds of fault, each a rule of DER or a limit of this crate.
#[derive(Clone, Copy, Debug, PartialEq, Eq)]
pub enum ErrorKind {
    /// The input ends, or the enclosing value ends, before `expected_len` more bytes could be read;
    /// only `actual_len` are left.
    Incomplete {
        /// Bytes that were needed.
        expected_len: Length,
        /// Bytes that were left.
        actual_len: Length,
    },
    /// Bytes are left over after a complete value: `remaining` of them after `decoded`.
    TrailingData {
        /// Bytes that the value took.
        decoded: Length,
        /// Bytes that were left over.
        remaining: Length,
    },
    /// The indefinite length form (`0x80`), which DER forbids.
    LengthIndefinite,
    /// A length in more octets than needed.
    LengthNonMinimal,
    /// A length, tag number, size or sum beyond what this crate represents.
    Overflow,
    /// A tag whose identifier octets are not in their shortest form.
    TagNumberNonMinimal,
    /// The end-of-contents tag, universal 0, which closes indefinite-length contents and is no
    /// value's tag; given by its first identifier octet.
    TagUnknown {
        /// The first identifier octet.
        byte: u8,
    },
    /// A universal tag in the wrong form: constructed where DER demands primitive, or the reverse.
    TagForm {
        /// The tag in the form that DER demands.
        tag: Tag,
    },
    /// A value has an unexpected tag.
    TagUnexpected {
        /// The tag that was expected, when only one would do.
        expected: Option<Tag>,
        /// The tag that was found.
        actual: Tag,
    },
    /// A value that BER allows but DER does not, such as a padded INTEGER or a BOOLEAN other than
    /// `00` and `FF`.
    Noncanonical {
        /// The tag of the value.
        tag: Tag,
    },
    /// Content that is not a value of its type.
    Value {
        /// The tag of the value.
        tag: Tag,
    },
    /// A value that does not fit the Rust type it is decoded into (a negative number into an
    /// unsigned type, a date that `SystemTime` cannot hold).
    OutOfRange {
        /// The tag of the value.
        tag: Tag,
    },
    /// A character outside the character set of a restricted string type.
    CharacterSet {
        /// The tag of the string type.
        tag: Tag,
    },
    /// A UTF8String that is not valid UTF-8.
    Utf8(Utf8Error),
    /// A calendar date or time of day that does not exist.
    DateTime,
    /// `SET OF` elements not in ascending order of their encodings.
    SetOrdering,
    /// Values nested deeper than the decoder's limit.
    DepthExceeded,
    /// An encoder wrote a different number of bytes than its length said.
    EncodedLength {
        /// The length that was announced.
        expected: Length,
        /// The number of bytes written.
        actual: Length,
    },
}

impl fmt::Display for ErrorKind {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        match self {
            Self::Incomplete {
                expected_len,
                actual_len,
            } => write!(
                f,
                "input ends early: {expected_len} bytes needed, {actual_len} left"
            ),
            Self::TrailingData { decoded, remaining } => write!(
                f,
                "{remaining} trailing bytes after a value of {decoded} bytes"
            ),
            Self::LengthIndefinite => f.write_str("indefinite length, which DER forbids"),
            Self::LengthNonMinimal => f.write_str("length not in its shortest form"),
            Self::Overflow => f.write_str("value too large"),
            Self::TagNumberNonMinimal => f.write_str("tag number not in its shortest form"),
            Self::TagUnknown { byte } => write!(f, "unknown universal tag 0x{byte:02x}"),
            Self::TagForm { tag } if tag.is_constructed() => {
                write!(f, "{tag} must use the constructed form")
            }
            Self::TagForm { tag } => write!(f, "{tag} must use the primitive form"),
            Self::TagUnexpected {
                expected: Some(expected),
                actual,
            } => write!(f, "expected tag {expected}, found {actual}"),
            Self::TagUnexpected {
                expected: None,
                actual,
            } => write!(f, "unexpected tag {actual}"),
            Self::Noncanonical { tag } => write!(f, "{tag} value not in DER form"),
            Self::Value { tag } => write!(f, "invalid {tag} value"),
            Self::OutOfRange { tag } => write!(f, "{tag} value out of range"),
            Self::CharacterSet { tag } => write!(f, "character not allowed in {tag}"),
            Self::Utf8(err) => write!(f, "invalid UTF-8: {err}"),
            Self::DateTime => f.write_str("no such date or time"),
            Self::SetOrdering => f.write_str("SET OF elements not in DER order"),
            Self::DepthExceeded => f.write_str("values nested too deeply"),
            Self::EncodedLength { expected, actual } => write!(
                f,
                "encoder wrote {actual} bytes where its length said {expected}"
            ),
        }
    }
}
