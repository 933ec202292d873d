use core::fmt;
use core::ops::Add;

use crate::{Decode, Encode, Error, ErrorKind, Reader, Result, Writer};

/// The length of content octets, or of any run of bytes, up to `u32::MAX`.
///
/// Its DER form (X.690 8.1.3, 10.1) is the short form below 128 and otherwise the long form in as
/// few octets as the value needs; that is the only form written. Under BER the long form may take
/// more octets, and a constructed value may have the indefinite form, which the reader resolves to
/// the length of its content.
#[derive(Clone, Copy, Debug, Default, PartialEq, Eq, PartialOrd, Ord, Hash)]
pub struct Length(u32);

impl Length {
    /// No bytes.
    pub const ZERO: Self = Self(0);
    /// One byte.
    pub const ONE: Self = Self(1);
    /// The largest length this crate handles.
    pub const MAX: Self = Self(u32::MAX);

    /// The length of `value` bytes.
    pub const fn new(value: u32) -> Self {
        Self(value)
    }

    /// The number of bytes.
    pub const fn value(self) -> u32 {
        self.0
    }

    /// The number of bytes as an index. Lengths never exceed the `u32` range, which `usize` holds
    /// on every target this crate builds for.
    pub(crate) fn as_usize(self) -> usize {
        self.0 as usize
    }

    /// How many octets follow the first one in the long form; zero for the short form.
    fn long_form_octets(self) -> u8 {
        match self.0 {
            0..=0x7f => 0,
            0x80..=0xff => 1,
            0x100..=0xffff => 2,
            0x1_0000..=0xff_ffff => 3,
            _ => 4,
        }
    }
}

impl Add for Length {
    type Output = Result<Length>;

    fn add(self, other: Length) -> Result<Length> {
        self.0
            .checked_add(other.0)
            .map(Self)
            .ok_or_else(|| ErrorKind::Overflow.into())
    }
}

impl From<u8> for Length {
    fn from(value: u8) -> Self {
        Self(value.into())
    }
}

impl From<u16> for Length {
    fn from(value: u16) -> Self {
        Self(value.into())
    }
}

impl From<u32> for Length {
    fn from(value: u32) -> Self {
        Self(value)
    }
}

impl TryFrom<usize> for Length {
    type Error = Error;

    fn try_from(value: usize) -> Result<Self> {
        u32::try_from(value)
            .map(Self)
            .map_err(|_| ErrorKind::Overflow.into())
    }
}

impl From<Length> for u32 {
    fn from(length: Length) -> u32 {
        length.0
    }
}

impl fmt::Display for Length {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        self.0.fmt(f)
    }
}

impl<'a> Decode<'a> for Length {
    #[inline]
    fn decode<R: Reader<'a>>(reader: &mut R) -> Result<Self> {
        let start = reader.position();
        let fail = |kind: ErrorKind| Error::new(kind, start);
        let first = reader.read_byte()?;
        let octets = match first {
            0..=0x7f => return Ok(Self(first.into())),
            0x80 => return Err(fail(ErrorKind::LengthIndefinite)),
            0x81..=0x84 => first & 0x7f,
            _ => return Err(fail(ErrorKind::Overflow)),
        };
        let mut value = 0u32;
        for _ in 0..octets {
            value = (value << 8) | u32::from(reader.read_byte()?);
        }
        let length = Self(value);
        if length.long_form_octets() != octets {
            return Err(fail(ErrorKind::LengthNonMinimal));
        }
        Ok(length)
    }
}

impl Encode for Length {
    fn encoded_len(&self) -> Result<Length> {
        Ok(Self(u32::from(self.long_form_octets()) + 1))
    }

    fn encode(&self, writer: &mut impl Writer) -> Result<()> {
        let octets = self.long_form_octets();
        if octets == 0 {
            // The short form: the value is below 0x80 and fits the one octet.
            return writer.write_byte(self.0 as u8);
        }
        writer.write_byte(0x80 | octets)?;
        let bytes = self.0.to_be_bytes();
        writer.write(&bytes[bytes.len() - usize::from(octets)..])
    }
}

/// Reads length octets by BER: any long form whose value fits, or `None` for the indefinite form.
#[inline]
pub(crate) fn read_ber_length<'a, R: Reader<'a>>(reader: &mut R) -> Result<Option<Length>> {
    let start = reader.position();
    let first = reader.read_byte()?;
    let octets = match first {
        0..=0x7f => return Ok(Some(Length(first.into()))),
        0x80 => return Ok(None),
        // 0xff is reserved (X.690 8.1.3.5).
        0xff => return Err(Error::new(ErrorKind::Overflow, start)),
        _ => first & 0x7f,
    };
    let mut value = 0u32;
    for _ in 0..octets {
        if value > u32::MAX >> 8 {
            return Err(Error::new(ErrorKind::Overflow, start));
        }
        value = (value << 8) | u32::from(reader.read_byte()?);
    }
    Ok(Some(Length(value)))
}
