use alloc::boxed::Box;
use alloc::vec::Vec;
use core::convert::Infallible;
use core::fmt;
use core::str::Utf8Error;

use crate::{Decode, Encode, Length, Reader, Tag, Writer};

mod character;
mod path;

pub use character::RefusedCharacter;
use path::PathDisplay;
pub use path::PathSegment;

/// The result of every fallible operation of this crate.
pub type Result<T> = core::result::Result<T, Error>;

/// What went wrong, where in the input when the fault was found while decoding, and in which part
/// of the value: the fields and elements from the outermost value down to the one that failed.
///
/// An error is one pointer wide, so that a `Result` costs the code that succeeds no more than the
/// value it carries; what it says lives behind that pointer, made only when something fails.
///
/// ```
/// use quarn::{Decode, PathSegment};
/// use quarn_derive::Sequence;
///
/// #[derive(Sequence, Debug)]
/// struct Point {
///     x: u8,
///     y: u8,
/// }
///
/// #[derive(Sequence, Debug)]
/// struct Polygon {
///     corners: Vec<Point>,
/// }
///
/// // The second corner's `y` is 300, more than a `u8` holds.
/// let der = [
///     0x30, 0x13, 0x30, 0x11, 0x30, 0x06, 0x02, 0x01, 0x01, 0x02, 0x01, 0x02, // (1, 2)
///     0x30, 0x07, 0x02, 0x01, 0x03, 0x02, 0x02, 0x01, 0x2c, // (3, 300)
/// ];
/// let err = Polygon::from_der(&der).unwrap_err();
/// assert_eq!(
///     err.to_string(),
///     "Polygon.corners[1].y at byte 19: INTEGER 300 does not fit u8"
/// );
/// assert_eq!(
///     err.path()[1..],
///     [
///         PathSegment::Element(1),
///         PathSegment::Field { type_name: "Point", name: "y" },
///     ]
/// );
/// ```
#[derive(Clone, PartialEq, Eq)]
pub struct Error {
    details: Box<Details>,
}

#[derive(Clone, Debug, PartialEq, Eq)]
struct Details {
    kind: ErrorKind,
    position: Option<Length>,
    path: Vec<PathSegment>,
    /// What was found where a value that the kind names belongs, for the message.
    found: Option<Found>,
}

/// What stood where a required value was missing.
#[derive(Clone, Copy, Debug, PartialEq, Eq)]
pub(crate) enum Found {
    /// A value with this tag.
    Tag(Tag),
    /// The end of the enclosing value.
    End,
}

impl fmt::Display for Found {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        match self {
            Self::Tag(tag) => write!(f, "{tag}"),
            Self::End => f.write_str("the end of the enclosing value"),
        }
    }
}

impl Error {
    /// An error found at `position`, the offset of a byte from the start of the input.
    #[cold]
    pub fn new(kind: ErrorKind, position: Length) -> Self {
        Self::with_position(kind, Some(position))
    }

    fn with_position(kind: ErrorKind, position: Option<Length>) -> Self {
        Self {
            details: Box::new(Details {
                kind,
                position,
                path: Vec::new(),
                found: None,
            }),
        }
    }

    /// The kind of fault.
    pub fn kind(&self) -> ErrorKind {
        self.details.kind
    }

    /// The offset from the start of the input at which the fault was found, if it came from input.
    pub fn position(&self) -> Option<Length> {
        self.details.position
    }

    /// The way from the outermost value down to the part in which the fault was found; empty for
    /// a fault of the outermost value itself, or of a value that no derived type holds.
    pub fn path(&self) -> &[PathSegment] {
        &self.details.path
    }

    /// Places an error that has no position yet at `position`. A position that is already set is
    /// kept: the reader nearest to the fault knew it best.
    #[must_use]
    pub fn at(mut self, position: Length) -> Self {
        self.details.position = self.details.position.or(Some(position));
        self
    }

    /// Says that the error arose in field (or alternative) `name` of a value of type `type_name`,
    /// as the decoder or encoder of that type hands it on: the path grows outwards.
    #[cold]
    #[must_use]
    pub fn in_field(self, type_name: &'static str, name: &'static str) -> Self {
        self.within(PathSegment::Field { type_name, name })
    }

    /// Says that the error arose in the element at `index` of a SEQUENCE OF or SET OF.
    #[cold]
    #[must_use]
    pub fn in_element(self, index: usize) -> Self {
        self.within(PathSegment::Element(index))
    }

    /// Says what was found in the place of the value that the error names.
    #[cold]
    #[must_use]
    pub(crate) fn found(mut self, found: Found) -> Self {
        self.details.found = Some(found);
        self
    }

    fn within(mut self, segment: PathSegment) -> Self {
        self.details.path.insert(0, segment);
        self
    }
}

/// Runs `f`, which decodes or encodes field (or alternative) `name` of a value of type
/// `type_name`, and names that field in its error. The derived codecs handle each field through
/// it; what succeeds passes through untouched.
#[inline]
pub fn for_field<T>(
    type_name: &'static str,
    name: &'static str,
    f: impl FnOnce() -> Result<T>,
) -> Result<T> {
    in_field(f(), type_name, name)
}

/// `result` of field (or alternative) `name` of a value of type `type_name`, with that field named
/// in its error: `for_field` for what is already computed. The derived encoders use it where the
/// field's expression returns no error of its own on the way, as it spares the compiler a closure
/// per field.
#[inline]
pub fn in_field<T>(result: Result<T>, type_name: &'static str, name: &'static str) -> Result<T> {
    result.map_err(|err| err.in_field(type_name, name))
}

/// Decodes field (or alternative) `name` of a value of type `type_name`, naming it in the error:
/// what [`in_field`] does for a field read by its type alone, in the one call that the derived
/// decoders make for it.
#[inline]
pub fn decode_field<'a, T: Decode<'a>, R: Reader<'a>>(
    reader: &mut R,
    type_name: &'static str,
    name: &'static str,
) -> Result<T> {
    in_field(T::decode(reader), type_name, name)
}

/// Encodes `value`, field (or alternative) `name` of a value of type `type_name`, naming it in the
/// error: what [`in_field`] does for an encoder that returns no error on the way, in the one call
/// that the derived encoders make for it.
#[inline]
pub fn encode_field<T: Encode + ?Sized>(
    value: &T,
    writer: &mut impl Writer,
    type_name: &'static str,
    name: &'static str,
) -> Result<()> {
    in_field(value.encode(writer), type_name, name)
}

impl From<ErrorKind> for Error {
    #[cold]
    fn from(kind: ErrorKind) -> Self {
        Self::with_position(kind, None)
    }
}

impl From<Infallible> for Error {
    fn from(never: Infallible) -> Self {
        match never {}
    }
}

impl fmt::Debug for Error {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        f.debug_struct("Error")
            .field("kind", &self.details.kind)
            .field("position", &self.details.position)
            .field("path", &self.details.path)
            .field("found", &self.details.found)
            .finish()
    }
}

/// `PATH at byte POSITION: KIND`, leaving out the parts that the error does not have.
impl fmt::Display for Error {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        let Details {
            kind,
            position,
            path,
            found,
        } = &*self.details;
        match (path.is_empty(), position) {
            (false, Some(position)) => write!(f, "{} at byte {position}: ", PathDisplay(path))?,
            (false, None) => write!(f, "{}: ", PathDisplay(path))?,
            (true, Some(position)) => write!(f, "byte {position}: ")?,
            (true, None) => {}
        }
        match (kind, found) {
            (ErrorKind::Value { tag }, Some(found)) => {
                write!(f, "missing {tag} value, found {found}")
            }
            _ => write!(f, "{kind}"),
        }
    }
}

#[cfg(feature = "std")]
impl std::error::Error for Error {
    fn source(&self) -> Option<&(dyn std::error::Error + 'static)> {
        match &self.details.kind {
            ErrorKind::Utf8(err) => Some(err),
            _ => None,
        }
    }
}

/// The kinds of fault, each a rule of DER or BER or a limit of this crate.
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
    /// unsigned big integer, an object identifier arc past `u32`, a date that `SystemTime` cannot
    /// hold).
    OutOfRange {
        /// The tag of the value.
        tag: Tag,
    },
    /// An INTEGER (or ENUMERATED) that the Rust integer type it is decoded into cannot hold.
    IntegerOutOfRange {
        /// The tag of the value.
        tag: Tag,
        /// Whether the number is below zero.
        negative: bool,
        /// The number without its sign, unless that takes more than 64 bits. (Two fields rather
        /// than one `i128`, whose alignment would double the size of every error kind.)
        magnitude: Option<u64>,
        /// The Rust type.
        rust_type: IntegerType,
    },
    /// An ENUMERATED (or INTEGER) value that names none of the variants of the Rust enum that it
    /// is decoded into.
    UnknownVariant {
        /// The tag of the value.
        tag: Tag,
        /// The value.
        value: u32,
        /// The Rust enum.
        type_name: &'static str,
    },
    /// A character outside the character set of a restricted string type.
    CharacterSet {
        /// The universal tag of the string type, whatever tag the value was read under.
        tag: Tag,
        /// The first character that the type refused.
        character: RefusedCharacter,
    },
    /// A UTF8String that is not valid UTF-8.
    Utf8(Utf8Error),
    /// A calendar date or time of day that does not exist.
    DateTime,
    /// `SET OF` elements not in ascending order of their encodings.
    SetOrdering,
    /// A SET's components not in ascending order of their tags, where an untagged CHOICE stands by
    /// the tag of the alternative it holds; also a component that comes twice.
    SetComponentOrder,
    /// Values nested deeper than the decoder's limit, or a value built deeper than decoding
    /// would accept, when encoding it.
    DepthExceeded,
    /// A DEFAULT value written out, which DER leaves out.
    DefaultEncoded,
    /// An indefinite length on a primitive value, which BER forbids as well.
    LengthIndefinitePrimitive,
    /// A value with an indefinite length that its enclosing value ends before closing.
    EndOfContentsMissing,
    /// End-of-contents octets where no indefinite length is open, or with content.
    EndOfContentsMisplaced,
    /// A string sent in segments (BER's constructed form) into a type that borrows from the
    /// input, which holds one slice; the owned type named joins the segments.
    SegmentedBorrowed {
        /// The tag of the string type.
        tag: Tag,
        /// The owned type of this crate that holds the value, if there is one.
        owned: Option<&'static str>,
    },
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
                "input ends early: {} needed, {actual_len} left",
                Bytes(*expected_len)
            ),
            Self::TrailingData { decoded, remaining } => write!(
                f,
                "{remaining} trailing {} after a value of {}",
                Bytes(*remaining).noun(),
                Bytes(*decoded)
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
            Self::IntegerOutOfRange {
                tag,
                negative,
                magnitude: Some(magnitude),
                rust_type,
            } => {
                let sign = if *negative { "-" } else { "" };
                write!(f, "{tag} {sign}{magnitude} does not fit {rust_type}")
            }
            Self::IntegerOutOfRange {
                tag,
                magnitude: None,
                rust_type,
                ..
            } => write!(f, "{tag} of more than 64 bits does not fit {rust_type}"),
            Self::UnknownVariant {
                tag,
                value,
                type_name,
            } => write!(f, "{tag} value {value} is not a variant of {type_name}"),
            Self::CharacterSet { tag, character } => write!(f, "{character} not allowed in {tag}"),
            // The error's own text counts from the start of the string rather than the input,
            // which the error's position already places.
            Self::Utf8(err) => match err.error_len() {
                // A sequence is at most four bytes long.
                Some(len) => write!(
                    f,
                    "invalid UTF-8 sequence of {}",
                    Bytes(Length::new(len as u32))
                ),
                None => f.write_str("incomplete UTF-8 sequence at the end"),
            },
            Self::DateTime => f.write_str("no such date or time"),
            Self::SetOrdering => f.write_str("SET OF elements not in DER order"),
            Self::SetComponentOrder => f.write_str("SET components not in DER order"),
            Self::DepthExceeded => f.write_str("values nested too deeply"),
            Self::DefaultEncoded => f.write_str("DEFAULT value encoded, which DER leaves out"),
            Self::LengthIndefinitePrimitive => {
                f.write_str("indefinite length on a primitive value")
            }
            Self::EndOfContentsMissing => {
                f.write_str("indefinite length without its end-of-contents octets")
            }
            Self::EndOfContentsMisplaced => f.write_str("misplaced end-of-contents octets"),
            Self::SegmentedBorrowed {
                tag,
                owned: Some(owned),
            } => write!(
                f,
                "{tag} sent in segments cannot be borrowed from the input; decode it as {owned}"
            ),
            Self::SegmentedBorrowed { tag, owned: None } => write!(
                f,
                "{tag} sent in segments cannot be borrowed from the input, and no owned type holds it"
            ),
            Self::EncodedLength { expected, actual } => write!(
                f,
                "encoder wrote {} where its length said {expected}",
                Bytes(*actual)
            ),
        }
    }
}

/// The Rust integer types that INTEGER decodes into, as an error names them.
#[derive(Clone, Copy, Debug, PartialEq, Eq)]
pub enum IntegerType {
    /// `u8`.
    U8,
    /// `u16`.
    U16,
    /// `u32`.
    U32,
    /// `u64`.
    U64,
    /// `i8`.
    I8,
    /// `i16`.
    I16,
    /// `i32`.
    I32,
    /// `i64`.
    I64,
}

impl fmt::Display for IntegerType {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        f.write_str(match self {
            Self::U8 => "u8",
            Self::U16 => "u16",
            Self::U32 => "u32",
            Self::U64 => "u64",
            Self::I8 => "i8",
            Self::I16 => "i16",
            Self::I32 => "i32",
            Self::I64 => "i64",
        })
    }
}

/// A count of bytes with its noun, in the singular for one.
struct Bytes(Length);

impl Bytes {
    fn noun(&self) -> &'static str {
        if self.0 == Length::ONE {
            "byte"
        } else {
            "bytes"
        }
    }
}

impl fmt::Display for Bytes {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        write!(f, "{} {}", self.0, self.noun())
    }
}
