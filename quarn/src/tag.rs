mod class;
mod mode;
mod number;

use core::fmt;

pub use class::Class;
pub use mode::TagMode;
pub use number::TagNumber;

use crate::{Decode, Encode, EncodingRules, Error, ErrorKind, Length, Reader, Result, Writer};

/// An ASN.1 tag: a universal type, or a tag of another class with its number and form.
///
/// The universal types that this crate implements carry no form flag, since DER fixes it: SEQUENCE
/// and SET are constructed, every other one primitive. Every other universal tag is
/// [`Tag::Universal`], so that a value of a type this crate lacks still reads as an `Any`. Tags
/// compare structurally, so constants such as `<T as FixedTag>::TAG` serve as match patterns.
#[derive(Clone, Copy, Debug, PartialEq, Eq, Hash)]
pub enum Tag {
    /// BOOLEAN (1).
    Boolean,
    /// INTEGER (2).
    Integer,
    /// BIT STRING (3).
    BitString,
    /// OCTET STRING (4).
    OctetString,
    /// NULL (5).
    Null,
    /// OBJECT IDENTIFIER (6).
    ObjectIdentifier,
    /// REAL (9).
    Real,
    /// ENUMERATED (10).
    Enumerated,
    /// UTF8String (12).
    Utf8String,
    /// RELATIVE-OID (13).
    RelativeOid,
    /// SEQUENCE and SEQUENCE OF (16).
    Sequence,
    /// SET and SET OF (17).
    Set,
    /// NumericString (18).
    NumericString,
    /// PrintableString (19).
    PrintableString,
    /// TeletexString, also T61String (20).
    TeletexString,
    /// VideotexString (21).
    VideotexString,
    /// IA5String (22).
    Ia5String,
    /// UTCTime (23).
    UtcTime,
    /// GeneralizedTime (24).
    GeneralizedTime,
    /// GraphicString (25).
    GraphicString,
    /// VisibleString (26).
    VisibleString,
    /// GeneralString (27).
    GeneralString,
    /// UniversalString (28).
    UniversalString,
    /// BMPString (30).
    BmpString,
    /// A universal tag without a variant of its own: a type that X.680 defines and this crate does
    /// not implement (ObjectDescriptor, EXTERNAL, TIME, DATE, ...), or a number that no type has
    /// yet. Decoding gives the named variant wherever there is one, so a number that has one
    /// (INTEGER's 2, say) written here compares unequal to it.
    Universal {
        /// Whether the tagged value is constructed. A type that X.680 defines has the one form
        /// that DER gives it.
        constructed: bool,
        /// The tag number.
        number: TagNumber,
    },
    /// An application tag.
    Application {
        /// Whether the tagged value is constructed.
        constructed: bool,
        /// The tag number.
        number: TagNumber,
    },
    /// A context-specific tag, `[number]`.
    ContextSpecific {
        /// Whether the tagged value is constructed.
        constructed: bool,
        /// The tag number.
        number: TagNumber,
    },
    /// A private tag.
    Private {
        /// Whether the tagged value is constructed.
        constructed: bool,
        /// The tag number.
        number: TagNumber,
    },
}

/// The universal tags this crate has a variant for: number, tag, and the name X.680 gives the type,
/// from the table that the derives share (`tag/universal.rs`). Both directions are matches that
/// the compiler turns into direct lookups, not searches of a table; like the other lookups of every
/// header, they are inline so that a user's codec need not call across the crate boundary for them.
macro_rules! universal_tags {
    ($(($number:literal, $variant:ident, $name:literal),)*) => {
        impl Tag {
            /// The number and name of a named universal tag; `None` for `Universal` and the other
            /// classes.
            #[inline]
            pub(super) const fn universal_entry(self) -> Option<(u32, &'static str)> {
                match self {
                    $(Self::$variant => Some(($number, $name)),)*
                    _ => None,
                }
            }

            #[inline]
            pub(super) const fn universal(number: u32) -> Option<Tag> {
                match number {
                    $($number => Some(Self::$variant),)*
                    _ => None,
                }
            }
        }
    };
}

mod universal;

/// The universal types of X.680 that this crate has no variant for, with the form that DER gives
/// each: EXTERNAL, EMBEDDED PDV and CHARACTER STRING are SEQUENCEs underneath, the others are
/// encoded like strings. Number 0 marks the end of indefinite-length contents and is no value's
/// tag; the numbers not listed here have no type, and either form is theirs.
const OTHER_UNIVERSAL_TYPES: [(u32, bool, &str); 11] = [
    (7, false, "ObjectDescriptor"),
    (8, true, "EXTERNAL"),
    (11, true, "EMBEDDED PDV"),
    (14, false, "TIME"),
    (29, true, "CHARACTER STRING"),
    (31, false, "DATE"),
    (32, false, "TIME-OF-DAY"),
    (33, false, "DATE-TIME"),
    (34, false, "DURATION"),
    (35, false, "OID-IRI"),
    (36, false, "RELATIVE-OID-IRI"),
];

/// The form that DER gives the universal type of `number`, and the type's name, for every type
/// that X.680 defines.
fn universal_type(number: u32) -> Option<(bool, &'static str)> {
    match Tag::universal(number) {
        Some(tag) => tag
            .universal_entry()
            .map(|(_, name)| (tag.is_constructed(), name)),
        None => other_universal_type(number),
    }
}

/// The form that DER gives the universal type of `number` that has no variant, and its name.
const fn other_universal_type(number: u32) -> Option<(bool, &'static str)> {
    let mut index = 0;
    while index < OTHER_UNIVERSAL_TYPES.len() {
        let (n, form, name) = OTHER_UNIVERSAL_TYPES[index];
        if n == number {
            return Some((form, name));
        }
        index += 1;
    }
    None
}

const END_OF_CONTENTS: u32 = 0;

/// The identifier octet's low bits that announce the high-tag-number form.
const HIGH_TAG_NUMBER: u8 = 0x1f;
const CONSTRUCTED_BIT: u8 = 0x20;

impl Tag {
    /// The tag's class.
    pub const fn class(self) -> Class {
        match self {
            Self::Application { .. } => Class::Application,
            Self::ContextSpecific { .. } => Class::ContextSpecific,
            Self::Private { .. } => Class::Private,
            _ => Class::Universal,
        }
    }

    /// The tag `[CLASS number]`. A universal tag is its named variant where the number has one,
    /// whose form is the one that DER gives the type, and [`Tag::Universal`] where it has none.
    pub const fn in_class(class: Class, constructed: bool, number: TagNumber) -> Self {
        match class {
            Class::Universal => match Self::universal(number.0) {
                Some(named) => named,
                None => Self::Universal {
                    constructed,
                    number,
                },
            },
            Class::Application => Self::Application {
                constructed,
                number,
            },
            Class::Private => Self::Private {
                constructed,
                number,
            },
            Class::ContextSpecific => Self::ContextSpecific {
                constructed,
                number,
            },
        }
    }

    /// The tag `[CLASS number]` in the form given, for an error to say what was wanted: a universal
    /// number whose named variant has the other form stays [`Tag::Universal`].
    pub(crate) const fn in_form(class: Class, constructed: bool, number: TagNumber) -> Self {
        let tag = Self::in_class(class, constructed, number);
        if tag.is_constructed() == constructed {
            return tag;
        }
        Self::Universal {
            constructed,
            number,
        }
    }

    /// The tag's number within its class.
    #[inline]
    pub fn number(self) -> TagNumber {
        match self {
            Self::Universal { number, .. }
            | Self::Application { number, .. }
            | Self::ContextSpecific { number, .. }
            | Self::Private { number, .. } => number,
            // Every named universal variant has an entry; no other tag gets here.
            universal => {
                TagNumber::new(universal.universal_entry().map_or(0, |(number, _)| number))
            }
        }
    }

    /// The tag's place in the canonical order of X.680 8.6, the order of a SET's components:
    /// universal first, then application, context-specific and private, each by number. The
    /// form takes no part, so a tag in either form has one place.
    pub(crate) const fn canonical_rank(self) -> u64 {
        let number = match self {
            Self::Universal { number, .. }
            | Self::Application { number, .. }
            | Self::ContextSpecific { number, .. }
            | Self::Private { number, .. } => number.0,
            universal => match universal.universal_entry() {
                Some((number, _)) => number,
                None => 0,
            },
        };
        ((self.class() as u64) << 32) | number as u64
    }

    /// Whether values with this tag are encoded in the constructed form.
    pub const fn is_constructed(self) -> bool {
        match self {
            Self::Sequence | Self::Set => true,
            Self::Universal { constructed, .. }
            | Self::Application { constructed, .. }
            | Self::ContextSpecific { constructed, .. }
            | Self::Private { constructed, .. } => constructed,
            _ => false,
        }
    }

    /// The error for content that is not a valid value of this tag's type.
    pub fn value_error(self) -> Error {
        ErrorKind::Value { tag: self }.into()
    }

    /// The error for finding this tag where `expected` (or some other tag) belongs.
    pub fn unexpected_error(self, expected: Option<Tag>) -> Error {
        ErrorKind::TagUnexpected {
            expected,
            actual: self,
        }
        .into()
    }

    /// Whether BER may send a value of this universal type in segments: the string types.
    pub(crate) const fn is_segmentable(self) -> bool {
        matches!(
            self,
            Self::BitString
                | Self::OctetString
                | Self::Utf8String
                | Self::NumericString
                | Self::PrintableString
                | Self::TeletexString
                | Self::VideotexString
                | Self::Ia5String
                | Self::GraphicString
                | Self::VisibleString
                | Self::GeneralString
                | Self::UniversalString
                | Self::BmpString
        )
    }

    #[inline]
    fn first_octet(self) -> u8 {
        let form = if self.is_constructed() {
            CONSTRUCTED_BIT
        } else {
            0
        };
        let low = match self.number().value() {
            // A low number is itself the low bits.
            low @ 0..=30 => low as u8,
            _ => HIGH_TAG_NUMBER,
        };
        self.class().bits() | form | low
    }
}

/// Reads the base-128 tag number that follows a first octet announcing the high-tag-number form.
fn read_high_tag_number<'a, R: Reader<'a>>(reader: &mut R) -> core::result::Result<u32, ErrorKind> {
    let mut number = 0u32;
    let mut first = true;
    loop {
        let byte = reader.read_byte().map_err(|err| err.kind())?;
        if first && byte == 0x80 {
            return Err(ErrorKind::TagNumberNonMinimal);
        }
        first = false;
        if number > u32::MAX >> 7 {
            return Err(ErrorKind::Overflow);
        }
        number = (number << 7) | u32::from(byte & 0x7f);
        if byte & 0x80 == 0 {
            break;
        }
    }
    if number < u32::from(HIGH_TAG_NUMBER) {
        return Err(ErrorKind::TagNumberNonMinimal);
    }
    Ok(number)
}

const fn tag_from_parts(
    first: u8,
    number: u32,
    rules: EncodingRules,
) -> core::result::Result<Tag, ErrorKind> {
    let constructed = first & CONSTRUCTED_BIT != 0;
    let class = Class::from_bits(first);
    if !matches!(class, Class::Universal) {
        return Ok(Tag::in_class(class, constructed, TagNumber::new(number)));
    }
    let ber = matches!(rules, EncodingRules::Ber);
    let tag = match Tag::universal(number) {
        Some(tag) => tag,
        // Under BER a reader takes the end-of-contents octets that close a value itself, so any
        // that a decoder meets are misplaced.
        None if first == 0 && ber => return Err(ErrorKind::EndOfContentsMisplaced),
        None => match other_universal(first, number, constructed) {
            Ok(tag) => tag,
            Err(kind) => return Err(kind),
        },
    };
    // BER may send a string in segments: the constructed form of its tag, which the header reader
    // notes.
    if tag.is_constructed() != constructed && !(constructed && ber && tag.is_segmentable()) {
        return Err(ErrorKind::TagForm { tag });
    }
    Ok(tag)
}

/// A universal tag without a variant: in the form DER gives its type, which the caller checks, or
/// as read where no type has the number.
const fn other_universal(
    first: u8,
    number: u32,
    constructed: bool,
) -> core::result::Result<Tag, ErrorKind> {
    if number == END_OF_CONTENTS {
        return Err(ErrorKind::TagUnknown { byte: first });
    }
    let constructed = match other_universal_type(number) {
        Some((form, _)) => form,
        None => constructed,
    };
    Ok(Tag::Universal {
        constructed,
        number: TagNumber::new(number),
    })
}

/// The tag of every identifier octet that holds a whole tag by itself and is one under DER, and
/// `None` for the rest: the high-tag-number form, and the octets that are errors under DER. Every
/// tag that DER takes, BER takes the same, so either reader may look here first and leave only
/// the rest to [`tag_from_parts`], which made this table.
const SINGLE_OCTET_TAGS: [Option<Tag>; 256] = {
    let mut tags = [None; 256];
    let mut first = 0;
    while first < tags.len() {
        let low = first as u8 & HIGH_TAG_NUMBER;
        if low != HIGH_TAG_NUMBER {
            if let Ok(tag) = tag_from_parts(first as u8, low as u32, EncodingRules::Der) {
                tags[first] = Some(tag);
            }
        }
        first += 1;
    }
    tags
};

impl Tag {
    /// The tag that the identifier octet `first` is by itself under DER, if it is one.
    #[inline]
    pub(crate) fn of_single_octet(first: u8) -> Option<Tag> {
        SINGLE_OCTET_TAGS[usize::from(first)]
    }
}

/// Reads the rest of a tag whose first octet is not a tag by itself under DER, placing a failure
/// at `start`, where the tag begins.
#[cold]
fn decode_uncommon_tag<'a, R: Reader<'a>>(reader: &mut R, first: u8, start: Length) -> Result<Tag> {
    let number = match first & HIGH_TAG_NUMBER {
        HIGH_TAG_NUMBER => read_high_tag_number(reader),
        low => Ok(u32::from(low)),
    };
    number
        .and_then(|number| tag_from_parts(first, number, reader.encoding_rules()))
        .map_err(|kind| Error::new(kind, start))
}

impl<'a> Decode<'a> for Tag {
    #[inline]
    fn decode<R: Reader<'a>>(reader: &mut R) -> Result<Self> {
        let start = reader.position();
        let first = reader.read_byte()?;
        match Tag::of_single_octet(first) {
            Some(tag) => Ok(tag),
            None => decode_uncommon_tag(reader, first, start),
        }
    }
}

// Every header writes a tag; inlined, the common one-octet tag costs a test and a byte.
impl Encode for Tag {
    #[inline]
    fn encoded_len(&self) -> Result<Length> {
        let number = self.number().value();
        let groups = match number {
            0..=30 => 0,
            _ => (32 - number.leading_zeros()).div_ceil(7),
        };
        Ok(Length::new(1 + groups))
    }

    #[inline]
    fn encode(&self, writer: &mut impl Writer) -> Result<()> {
        writer.write_byte(self.first_octet())?;
        let number = self.number().value();
        if number <= 30 {
            return Ok(());
        }
        let groups = self.encoded_len()?.value() - 1;
        for group in (0..groups).rev() {
            let bits = ((number >> (7 * group)) & 0x7f) as u8;
            let more = if group == 0 { 0 } else { 0x80 };
            writer.write_byte(bits | more)?;
        }
        Ok(())
    }
}

impl fmt::Display for Tag {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        let (class, constructed, number) = match *self {
            Self::Application {
                constructed,
                number,
            } => ("APPLICATION ", constructed, number),
            Self::ContextSpecific {
                constructed,
                number,
            } => ("", constructed, number),
            Self::Private {
                constructed,
                number,
            } => ("PRIVATE ", constructed, number),
            // A tag of a type that X.680 defines is named by the type, with its form where that is
            // not the one DER gives the type, as an explicit `[UNIVERSAL 12]` is constructed.
            Self::Universal {
                constructed,
                number,
            } => match universal_type(number.value()) {
                Some((form, name)) if form == constructed => return f.write_str(name),
                Some((_, name)) if constructed => return write!(f, "{name} (constructed)"),
                Some((_, name)) => return write!(f, "{name} (primitive)"),
                None => ("UNIVERSAL ", constructed, number),
            },
            universal => {
                let name = universal
                    .universal_entry()
                    .map_or("universal", |(_, name)| name);
                return f.write_str(name);
            }
        };
        let form = if constructed { " (constructed)" } else { "" };
        write!(f, "[{class}{number}]{form}")
    }
}
