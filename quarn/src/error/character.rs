//! The character that a restricted string type refused, for its error.

use core::fmt;

/// What a string type's check refused: a character of text, or a byte of input that is no
/// character of the type at all.
#[derive(Clone, Copy, Debug, PartialEq, Eq)]
pub enum RefusedCharacter {
    /// A code point, given as text or read as a code unit of a BMPString or UniversalString (whose
    /// units need not be characters: a surrogate, or a value past U+10FFFF).
    CodePoint(u32),
    /// A byte of input to a string type whose characters are single bytes.
    Byte(u8),
}

impl RefusedCharacter {
    /// The refused character `c`.
    pub fn of(c: char) -> Self {
        Self::CodePoint(c.into())
    }
}

impl fmt::Display for RefusedCharacter {
    /// `'é' (U+00E9)`, or the code point alone where no visible character stands for it;
    /// `byte 0xe9`.
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        match *self {
            Self::CodePoint(code) => match char::from_u32(code).filter(|c| !c.is_control()) {
                Some(c) => write!(f, "character '{c}' (U+{code:04X})"),
                None => write!(f, "character U+{code:04X}"),
            },
            Self::Byte(byte) => write!(f, "byte 0x{byte:02x}"),
        }
    }
}
