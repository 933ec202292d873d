//! OBJECT IDENTIFIER.

use alloc::boxed::Box;
use alloc::vec::Vec;
use core::cmp::Ordering;
use core::fmt;
use core::num::NonZeroU8;
use core::str::FromStr;

use crate::decode::decode_primitive;
use crate::{
    DecodeValue, EncodeValue, Error, ErrorKind, FixedTag, Header, Length, Reader, Result, Tag,
    ValueOrd, Writer,
};

/// The content octets an identifier holds in itself: at 15 the whole value takes 16 bytes, about
/// twice the DER of the identifiers that certificates carry, so that a SEQUENCE OF OBJECT
/// IDENTIFIER decoded takes about twice its input. Those identifiers take 3 to 11; longer ones,
/// such as the UUID arcs under 2.25 (20), are each allocated on their own.
const INLINE: usize = 15;

/// The most arcs whose content fits inline: every subidentifier takes an octet at least, and the
/// first one holds two arcs.
const INLINE_ARCS: usize = INLINE + 1;

/// An OBJECT IDENTIFIER, held as its content octets (X.690 8.19). Arcs may be as large as `u128`.
/// Up to 15 content octets, which nearly every identifier in use fits, are held in the value
/// itself, without an allocation; longer ones are kept on the heap.
///
/// Identifiers known when the program is written are constants, made from dotted text or from
/// the arcs; a malformed one fails the build. As constants they are patterns too, which is how a
/// value defined by an identifier (`ANY DEFINED BY`) is dispatched:
///
/// ```
/// use quarn::asn1::ObjectIdentifier;
///
/// const RSA_ENCRYPTION: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.1.1.1");
/// const EC_PUBLIC_KEY: ObjectIdentifier = ObjectIdentifier::from_arcs(&[1, 2, 840, 10045, 2, 1]);
///
/// fn key_kind(algorithm: &ObjectIdentifier) -> &'static str {
///     match *algorithm {
///         RSA_ENCRYPTION => "RSA",
///         EC_PUBLIC_KEY => "EC",
///         _ => "other",
///     }
/// }
///
/// let read: ObjectIdentifier = "1.2.840.10045.2.1".parse().unwrap();
/// assert_eq!(key_kind(&read), "EC");
/// assert_eq!(format!("{RSA_ENCRYPTION}"), "1.2.840.113549.1.1.1");
/// assert_eq!(format!("{EC_PUBLIC_KEY:?}"), "ObjectIdentifier(1.2.840.10045.2.1)");
/// ```
///
/// ```compile_fail
/// # use quarn::asn1::ObjectIdentifier;
/// // The second arc under 1 is below 40.
/// const BAD: ObjectIdentifier = ObjectIdentifier::new("1.40.3");
/// ```
///
/// Equality, hashing and patterns compare the content octets, which DER makes one per identifier.
#[derive(Clone, PartialEq, Eq, Hash)]
pub struct ObjectIdentifier {
    content: Content,
}

/// The content octets, inline whenever they fit, so that equal identifiers are equal in
/// representation: equality and constant patterns compare the fields. Content is never empty, so
/// the inline length leaves the value 0 for the compiler to tell the variants apart by, and the
/// heap's box is one pointer, which fits beside it: the whole takes 16 bytes.
#[derive(Clone, PartialEq, Eq, Hash)]
enum Content {
    Inline {
        len: NonZeroU8,
        octets: [u8; INLINE],
    },
    Heap(Box<Box<[u8]>>),
}

impl ObjectIdentifier {
    /// The identifier in dotted text, such as `"1.2.840.113549"`: two arcs or more in decimal, the
    /// first 0, 1 or 2, the second below 40 unless the first is 2. Text read at run time is parsed
    /// with [`str::parse`] instead, which gives an error.
    ///
    /// # Panics
    ///
    /// When the text is malformed, or its content octets exceed the 15 that a constant holds; in a
    /// `const` either fails the build.
    pub const fn new(dotted: &str) -> Self {
        let text = dotted.as_bytes();
        let mut arcs = [0; INLINE_ARCS];
        let mut count = 0;
        let mut next = Some(0);
        while let Some(start) = next {
            let Some((arc, after)) = parse_arc(text, start) else {
                panic!("{}", MALFORMED_TEXT);
            };
            if count == INLINE_ARCS {
                panic!("{}", TOO_LONG);
            }
            arcs[count] = arc;
            count += 1;
            next = after;
        }
        Self::inline(arcs.split_at(count).0, MALFORMED_TEXT)
    }

    /// The identifier with these arcs, from the root.
    ///
    /// # Panics
    ///
    /// When the arcs are not an identifier's (see [`ObjectIdentifier::new`]), or their content
    /// octets exceed the 15 that a constant holds; in a `const` either fails the build.
    pub const fn from_arcs(arcs: &[u128]) -> Self {
        Self::inline(arcs, MALFORMED_ARCS)
    }

    /// The identifier of `arcs`, held inline; `malformed` is the panic message for arcs that are
    /// not an identifier's.
    const fn inline(arcs: &[u128], malformed: &str) -> Self {
        let Some((packed, len)) = check_arcs(arcs) else {
            panic!("{}", malformed);
        };
        if len > INLINE {
            panic!("{}", TOO_LONG);
        }
        let (octets, _, _) = content_window::<INLINE>(arcs, packed, 1);
        // The first subidentifier takes an octet at least.
        let Some(len) = NonZeroU8::new(len as u8) else {
            panic!("{}", malformed);
        };
        Self {
            content: Content::Inline { len, octets },
        }
    }

    /// The identifier whose content octets are `content`.
    pub fn from_bytes(content: &[u8]) -> Result<Self> {
        check_content(content, Tag::ObjectIdentifier)?;
        Length::try_from(content.len())?;
        Ok(Self::from_checked(content))
    }

    fn from_checked(content: &[u8]) -> Self {
        let inline_len = u8::try_from(content.len()).ok().and_then(NonZeroU8::new);
        let content = match inline_len {
            Some(len) if content.len() <= INLINE => {
                let mut octets = [0; INLINE];
                octets[..content.len()].copy_from_slice(content);
                Content::Inline { len, octets }
            }
            _ => Content::Heap(Box::new(content.into())),
        };
        Self { content }
    }

    /// The content octets.
    pub fn as_bytes(&self) -> &[u8] {
        match &self.content {
            Content::Inline { len, octets } => &octets[..usize::from(len.get())],
            Content::Heap(octets) => octets,
        }
    }

    /// The arcs, from the root.
    pub fn arcs(&self) -> impl Iterator<Item = u128> + '_ {
        let mut subidentifiers = Subidentifiers {
            content: self.as_bytes(),
        };
        // The first subidentifier packs the first two arcs as 40 * first + second.
        let packed = subidentifiers.next().unwrap_or(0);
        let (first, second) = match packed {
            0..=39 => (0, packed),
            40..=79 => (1, packed - 40),
            _ => (2, packed - 80),
        };
        [first, second].into_iter().chain(subidentifiers)
    }
}

const MALFORMED_TEXT: &str = "malformed OBJECT IDENTIFIER text: two arcs or more in decimal, \
                              joined by dots, the first 0, 1 or 2, the second below 40 unless \
                              the first is 2";
const MALFORMED_ARCS: &str = "malformed OBJECT IDENTIFIER arcs: two or more, the first 0, 1 or 2, \
                              the second below 40 unless the first is 2";
const TOO_LONG: &str = "an OBJECT IDENTIFIER constant holds 15 content octets at most; parse a \
                        longer one at run time";

/// The arc in dotted text that begins at `start` (decimal digits, without leading zeros), and
/// where the next one begins if a dot follows.
const fn parse_arc(text: &[u8], start: usize) -> Option<(u128, Option<usize>)> {
    let mut at = start;
    let mut arc: u128 = 0;
    while at < text.len() && text[at].is_ascii_digit() {
        let digit = (text[at] - b'0') as u128;
        arc = match arc.checked_mul(10) {
            Some(tens) => match tens.checked_add(digit) {
                Some(arc) => arc,
                None => return None,
            },
            None => return None,
        };
        at += 1;
    }
    let padded = at - start > 1 && text[start] == b'0';
    if at == start || padded {
        return None;
    }
    if at == text.len() {
        Some((arc, None))
    } else if text[at] == b'.' {
        Some((arc, Some(at + 1)))
    } else {
        None
    }
}

/// The first subidentifier of `arcs` and the number of content octets, if the arcs are an
/// identifier's.
const fn check_arcs(arcs: &[u128]) -> Option<(u128, usize)> {
    let packed = match arcs {
        [first @ 0..=1, second @ 0..=39, ..] => *first * 40 + *second,
        [2, second, ..] => match second.checked_add(80) {
            Some(packed) => packed,
            None => return None,
        },
        _ => return None,
    };
    let mut len = base128_len(packed);
    let mut index = 2;
    while index < arcs.len() {
        len += base128_len(arcs[index]);
        index += 1;
    }
    Some((packed, len))
}

/// The number of base-128 groups that `value` takes.
const fn base128_len(value: u128) -> usize {
    let bits = 128 - value.leading_zeros() as usize;
    if bits == 0 {
        1
    } else {
        bits.div_ceil(7)
    }
}

/// The octets that the base-128 form of the largest arc, `u128::MAX`, takes.
const LONGEST_SUBIDENTIFIER: usize = 19;

/// The content octets of checked arcs, from the subidentifier of arc `index` on (that of arc 1
/// holds arcs 0 and 1), as many whole subidentifiers as a window of `N` octets holds: the window,
/// the octets written, and the arc it stopped at. A `const` cannot grow a `Vec`, so content that
/// does not fit inline is gathered window by window from the same writer, in windows that hold
/// any one subidentifier.
const fn content_window<const N: usize>(
    arcs: &[u128],
    packed: u128,
    index: usize,
) -> ([u8; N], usize, usize) {
    let mut window = [0; N];
    let mut filled = 0;
    let mut index = index;
    while index < arcs.len() {
        let value = if index == 1 { packed } else { arcs[index] };
        let len = base128_len(value);
        if filled + len > N {
            break;
        }
        let mut group = len;
        while group > 0 {
            group -= 1;
            let bits = (value >> (7 * group)) as u8 & 0x7f;
            window[filled] = if group == 0 { bits } else { bits | 0x80 };
            filled += 1;
        }
        index += 1;
    }
    (window, filled, index)
}

/// Checks content octets: at least one subidentifier, each in its shortest base-128 form, each
/// within `u128`, the last one complete.
fn check_content(content: &[u8], tag: Tag) -> core::result::Result<(), ErrorKind> {
    let mut value = 0u128;
    let mut at_start = true;
    for &byte in content {
        if at_start && byte == 0x80 {
            return Err(ErrorKind::Value { tag });
        }
        if value > u128::MAX >> 7 {
            return Err(ErrorKind::OutOfRange { tag });
        }
        value = (value << 7) | u128::from(byte & 0x7f);
        at_start = byte & 0x80 == 0;
        if at_start {
            value = 0;
        }
    }
    if !at_start || content.is_empty() {
        return Err(ErrorKind::Value { tag });
    }
    Ok(())
}

/// The subidentifiers of checked content octets.
struct Subidentifiers<'a> {
    content: &'a [u8],
}

impl Iterator for Subidentifiers<'_> {
    type Item = u128;

    fn next(&mut self) -> Option<u128> {
        let end = self.content.iter().position(|byte| byte & 0x80 == 0)?;
        let (group, rest) = self.content.split_at(end + 1);
        self.content = rest;
        Some(
            group
                .iter()
                .fold(0, |value, byte| (value << 7) | u128::from(byte & 0x7f)),
        )
    }
}

impl FromStr for ObjectIdentifier {
    type Err = Error;

    /// Reads dotted text such as `1.2.840.113549`: at least two arcs, the first 0, 1 or 2, the
    /// second below 40 unless the first is 2.
    fn from_str(text: &str) -> Result<Self> {
        let invalid = || Tag::ObjectIdentifier.value_error();
        let mut arcs = Vec::new();
        let mut next = Some(0);
        while let Some(start) = next {
            let (arc, after) = parse_arc(text.as_bytes(), start).ok_or_else(invalid)?;
            arcs.push(arc);
            next = after;
        }
        let (packed, len) = check_arcs(&arcs).ok_or_else(invalid)?;
        Length::try_from(len)?;
        let mut content = Vec::with_capacity(len);
        let mut index = 1;
        while index < arcs.len() {
            let (window, filled, next) =
                content_window::<LONGEST_SUBIDENTIFIER>(&arcs, packed, index);
            content.extend_from_slice(&window[..filled]);
            index = next;
        }
        Ok(Self::from_checked(&content))
    }
}

impl fmt::Display for ObjectIdentifier {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        for (index, arc) in self.arcs().enumerate() {
            if index > 0 {
                f.write_str(".")?;
            }
            write!(f, "{arc}")?;
        }
        Ok(())
    }
}

impl fmt::Debug for ObjectIdentifier {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        write!(f, "ObjectIdentifier({self})")
    }
}

impl<'a> DecodeValue<'a> for ObjectIdentifier {
    fn decode_value<R: Reader<'a>>(reader: &mut R, header: Header) -> Result<Self> {
        decode_primitive(reader, header, |content| {
            check_content(content, header.tag)?;
            Ok(Self::from_checked(content))
        })
    }
}

impl EncodeValue for ObjectIdentifier {
    fn value_len(&self) -> Result<Length> {
        Length::try_from(self.as_bytes().len())
    }

    fn encode_value(&self, writer: &mut impl Writer) -> Result<()> {
        writer.write(self.as_bytes())
    }
}

impl FixedTag for ObjectIdentifier {
    const TAG: Tag = Tag::ObjectIdentifier;
}

impl ValueOrd for ObjectIdentifier {
    /// Arc by arc; an identifier comes before those that extend it.
    fn value_cmp(&self, other: &Self) -> Result<Ordering> {
        Ok(self.arcs().cmp(other.arcs()))
    }
}
