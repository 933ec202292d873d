//! A value read by BER written in DER, as far as its tags alone say how: what an
//! [`OwnedAny`](super::OwnedAny) holds of it.
//!
//! Lengths become definite and minimal, strings sent in segments are joined into their primitive
//! form, a BOOLEAN true is `FF`, a BIT STRING's padding is cleared, and a UTCTime or
//! GeneralizedTime that its type reads is written as its type writes it. What only the schema
//! tells is kept as it came: the order of a SET's elements (a SET OF sorts them by encoding, a SET
//! by tag, and both have the one tag), a DEFAULT value written out, and what stands under a tag of
//! another class, whose content may be anything: a constructed one holds values, each made DER in
//! turn, but segments under an implicit tag stay segments, as nothing says that they are ones.

use alloc::vec::Vec;

use super::{GeneralizedTime, UtcTime};
use crate::decode::{for_each_segment, join_segments};
use crate::writer::HeaderBytes;
use crate::{
    BerReader, Decode, DecodeValue, EncodeValue, ErrorKind, Header, Length, Reader, Result, Tag,
};

/// Appends the DER content octets of the value whose header, `header`, was just read by BER. Each
/// constructed level is a window of the reader, whose depth limit bounds the recursion.
pub(crate) fn write_der_content<'a, R: Reader<'a>>(
    reader: &mut R,
    header: Header,
    out: &mut Vec<u8>,
) -> Result<()> {
    let segmented = reader.take_segmented();
    match header.tag {
        Tag::BitString if segmented => {
            reader.read_nested(header.length, |reader| join_bits(reader, out))
        }
        _ if segmented => reader.read_nested(header.length, |reader| join_segments(reader, out)),
        tag if tag.is_constructed() => {
            reader.read_nested(header.length, |reader| write_der_elements(reader, out))
        }
        tag => {
            let content = reader.read_slice(header.length)?;
            match tag {
                // Any octet but `00` is true, which DER writes `FF`; content of another length is
                // no BOOLEAN, kept for its decoder to refuse.
                Tag::Boolean => out.extend_from_slice(match content {
                    [0x01..=0xfe] => &[0xff],
                    _ => content,
                }),
                Tag::BitString => {
                    let start = out.len();
                    out.extend_from_slice(content);
                    clear_padding(&mut out[start..]);
                }
                Tag::UtcTime => write_time::<UtcTime>(content, header, out),
                Tag::GeneralizedTime => write_time::<GeneralizedTime>(content, header, out),
                _ => out.extend_from_slice(content),
            }
            Ok(())
        }
    }
}

/// Appends every value that fills the current window, each in DER, header and content.
pub(crate) fn write_der_elements<'a, R: Reader<'a>>(
    reader: &mut R,
    out: &mut Vec<u8>,
) -> Result<()> {
    while !reader.is_finished() {
        let header = Header::decode(reader)?;
        let start = out.len();
        write_der_content(reader, header, out)?;
        // The content's length is known once it is written; its header goes in before it.
        let length = Length::try_from(out.len() - start)?;
        let header = HeaderBytes::of(&Header::new(header.tag, length))?;
        out.splice(start..start, header.as_slice().iter().copied());
    }
    Ok(())
}

/// Clears the padding bits of a BIT STRING's content `bits`, its count of unused bits first. A
/// content that is no BIT STRING's is kept for its decoder to refuse.
fn clear_padding(bits: &mut [u8]) {
    if let [unused @ 1..=7, .., last] = bits {
        *last &= 0xff << *unused;
    }
}

/// Appends the content of a BIT STRING sent in segments (X.690 8.6.4): the segments' bits joined
/// after one count of unused bits, that of the last segment, as every segment before it holds
/// whole octets. Segments that say otherwise have no joined form, which is an error.
fn join_bits<'a, R: Reader<'a>>(reader: &mut R, out: &mut Vec<u8>) -> Result<()> {
    let start = out.len();
    out.push(0);
    let mut unused = 0;
    for_each_segment(reader, Tag::BitString, &mut |segment| match segment {
        _ if unused != 0 => Err(ErrorKind::Value {
            tag: Tag::BitString,
        }),
        [0, bits @ ..] => {
            out.extend_from_slice(bits);
            Ok(())
        }
        [count @ 1..=7, bits @ ..] if !bits.is_empty() => {
            unused = *count;
            out.extend_from_slice(bits);
            Ok(())
        }
        _ => Err(ErrorKind::Value {
            tag: Tag::BitString,
        }),
    })?;
    out[start] = unused;
    clear_padding(&mut out[start..]);
    Ok(())
}

/// Appends a time's content in the form that `T` writes, if `T` reads it by BER; one that it does
/// not read is kept for its decoder to refuse.
fn write_time<'a, T: DecodeValue<'a> + EncodeValue>(
    content: &'a [u8],
    header: Header,
    out: &mut Vec<u8>,
) {
    let time = BerReader::new(content).and_then(|mut reader| T::decode_value(&mut reader, header));
    let start = out.len();
    if time.and_then(|time| time.encode_value(out)).is_err() {
        out.truncate(start);
        out.extend_from_slice(content);
    }
}
