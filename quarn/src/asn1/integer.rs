//! INTEGER as Rust's fixed-size integers.

use crate::decode::decode_primitive;
use crate::{
    DecodeValue, EncodeValue, ErrorKind, FixedTag, Header, IntegerType, Length, Reader, Result,
    Tag, Writer,
};

/// Checks INTEGER content octets: at least one, and no leading octet that only repeats the sign
/// of the next (X.690 8.3.2).
pub(crate) fn check_integer_content(
    content: &[u8],
    tag: Tag,
) -> core::result::Result<(), ErrorKind> {
    match content {
        [] => Err(ErrorKind::Value { tag }),
        [first, next, ..] if is_redundant(*first, *next) => Err(ErrorKind::Noncanonical { tag }),
        _ => Ok(()),
    }
}

/// The magnitude of non-negative INTEGER content: the octets without the zero octet that only
/// keeps the sign bit clear.
pub(crate) fn unsigned_magnitude(
    content: &[u8],
    tag: Tag,
) -> core::result::Result<&[u8], ErrorKind> {
    check_integer_content(content, tag)?;
    non_negative_magnitude(content).ok_or(ErrorKind::OutOfRange { tag })
}

/// The magnitude of checked content, unless the number is negative.
fn non_negative_magnitude(content: &[u8]) -> Option<&[u8]> {
    match content {
        [first, ..] if first & 0x80 != 0 => None,
        [0, rest @ ..] if !rest.is_empty() => Some(rest),
        _ => Some(content),
    }
}

fn is_redundant(first: u8, next: u8) -> bool {
    (first == 0x00 && next & 0x80 == 0) || (first == 0xff && next & 0x80 != 0)
}

/// The number of checked content octets, unless it is negative or wider than 64 bits.
fn decode_unsigned(content: &[u8]) -> Option<u64> {
    let magnitude = non_negative_magnitude(content)?;
    (magnitude.len() <= 8).then(|| {
        magnitude
            .iter()
            .fold(0, |value, &byte| (value << 8) | u64::from(byte))
    })
}

/// The number of checked content octets, unless it is wider than 64 bits.
fn decode_signed(content: &[u8]) -> Option<i64> {
    (content.len() <= 8).then(|| signed_value(content, 0i64, i64::from))
}

/// The two's complement number of `content`, at least one octet, in the type of `zero`.
fn signed_value<T>(content: &[u8], zero: T, from_byte: fn(u8) -> T) -> T
where
    T: core::ops::Shl<u32, Output = T> + core::ops::BitOr<Output = T> + core::ops::Not<Output = T>,
{
    let sign_fill = if content[0] & 0x80 != 0 { !zero } else { zero };
    content
        .iter()
        .fold(sign_fill, |value, &byte| (value << 8) | from_byte(byte))
}

/// The fault of checked content whose number `rust_type` cannot hold, with the number when its
/// magnitude fits 64 bits.
#[cold]
fn out_of_range(content: &[u8], tag: Tag, rust_type: IntegerType) -> ErrorKind {
    let value = (content.len() <= 16).then(|| signed_value(content, 0i128, i128::from));
    ErrorKind::IntegerOutOfRange {
        tag,
        negative: content[0] & 0x80 != 0,
        magnitude: value.and_then(|value| u64::try_from(value.unsigned_abs()).ok()),
        rust_type,
    }
}

/// The minimal two's complement content octets of a number.
struct IntegerOctets {
    buf: [u8; 9],
    start: usize,
}

impl IntegerOctets {
    #[inline]
    fn unsigned(value: u64) -> Self {
        Self::minimal(value.to_be_bytes(), 0, value.leading_zeros())
    }

    #[inline]
    fn signed(value: i64) -> Self {
        let (fill, sign_bits) = match value < 0 {
            true => (0xff, value.leading_ones()),
            false => (0, value.leading_zeros()),
        };
        Self::minimal(value.to_be_bytes(), fill, sign_bits)
    }

    /// The octets of a 64-bit number, `bytes`, whose `sign_bits` leading bits all repeat its sign,
    /// and which widens with `fill`: the number's other bits and one sign bit, in whole octets.
    #[inline]
    fn minimal(bytes: [u8; 8], fill: u8, sign_bits: u32) -> Self {
        let mut buf = [fill; 9];
        buf[1..].copy_from_slice(&bytes);
        let octets = (64 - sign_bits + 1).div_ceil(8) as usize;
        Self {
            buf,
            start: buf.len() - octets,
        }
    }

    #[inline]
    fn as_slice(&self) -> &[u8] {
        &self.buf[self.start..]
    }

    #[inline]
    fn len(&self) -> Result<Length> {
        Length::try_from(self.as_slice().len())
    }
}

macro_rules! integer_codecs {
    ($decode:ident, $octets:ident, $wide:ty: $($ty:ty => $rust_type:ident),*) => {
        $(
            impl<'a> DecodeValue<'a> for $ty {
                fn decode_value<R: Reader<'a>>(reader: &mut R, header: Header) -> Result<Self> {
                    decode_primitive(reader, header, |content| {
                        check_integer_content(content, header.tag)?;
                        $decode(content)
                            .and_then(|value| <$ty>::try_from(value).ok())
                            .ok_or_else(|| out_of_range(content, header.tag, IntegerType::$rust_type))
                    })
                }
            }

            impl EncodeValue for $ty {
                fn value_len(&self) -> Result<Length> {
                    IntegerOctets::$octets(<$wide>::from(*self)).len()
                }

                fn encode_value(&self, writer: &mut impl Writer) -> Result<()> {
                    writer.write(IntegerOctets::$octets(<$wide>::from(*self)).as_slice())
                }
            }

            impl FixedTag for $ty {
                const TAG: Tag = Tag::Integer;
            }
        )*
    };
}

integer_codecs!(decode_unsigned, unsigned, u64: u8 => U8, u16 => U16, u32 => U32, u64 => U64);
integer_codecs!(decode_signed, signed, i64: i8 => I8, i16 => I16, i32 => I32, i64 => I64);
