//! What BMPString and UniversalString share: text held as a `String`, written as big-endian code
//! units of a fixed width, which cannot be borrowed from the input as UTF-8 can.

use alloc::string::String;

use crate::{ErrorKind, Length, RefusedCharacter, Result, Tag, Writer};

/// One of the fixed-width encodings: the width of a code unit and the highest character it holds.
pub(crate) struct Width {
    pub(crate) octets: usize,
    pub(crate) max_char: char,
}

/// Checks that every character of `text` fits the width.
pub(crate) fn check_text(text: &str, width: &Width, tag: Tag) -> Result<()> {
    if let Some(c) = text.chars().find(|&c| c > width.max_char) {
        let character = RefusedCharacter::of(c);
        return Err(ErrorKind::CharacterSet { tag, character }.into());
    }
    content_len(text, width).map(|_| ())
}

/// The number of content octets of `text`.
pub(crate) fn content_len(text: &str, width: &Width) -> Result<Length> {
    let octets = text
        .chars()
        .count()
        .checked_mul(width.octets)
        .ok_or(ErrorKind::Overflow)?;
    Length::try_from(octets)
}

/// Writes the big-endian code units of `text`, each straight to the writer.
pub(crate) fn encode_text(text: &str, width: &Width, writer: &mut impl Writer) -> Result<()> {
    text.chars()
        .try_for_each(|c| writer.write(&u32::from(c).to_be_bytes()[4 - width.octets..]))
}

/// The text of `content`, which must be whole code units, each a character (surrogate code
/// points are not) within the width.
pub(crate) fn decode_text(
    content: &[u8],
    width: &Width,
    tag: Tag,
) -> core::result::Result<String, ErrorKind> {
    if content.len() % width.octets != 0 {
        return Err(ErrorKind::Value { tag });
    }
    content
        .chunks(width.octets)
        .map(|unit| {
            let code = unit
                .iter()
                .fold(0u32, |code, &octet| code << 8 | u32::from(octet));
            char::from_u32(code)
                .filter(|&c| c <= width.max_char)
                .ok_or(ErrorKind::CharacterSet {
                    tag,
                    character: RefusedCharacter::CodePoint(code),
                })
        })
        .collect()
}

/// Defines an owned string type for universal tag `$tag` in the fixed-width encoding `$width`.
macro_rules! wide_string {
    ($(#[$doc:meta])* $name:ident, $tag:ident, $width:expr) => {
        $(#[$doc])*
        #[derive(Clone, Debug, PartialEq, Eq, PartialOrd, Ord, Hash)]
        pub struct $name {
            text: ::alloc::string::String,
        }

        impl $name {
            /// The string holding a copy of `text` (a `str`, a `String`, another string value,
            /// ...), if its characters are all in this type's repertoire.
            pub fn new<S: AsRef<str> + ?Sized>(text: &S) -> $crate::Result<Self> {
                let text = text.as_ref();
                $crate::asn1::wide_string::check_text(text, &$width, $crate::Tag::$tag)?;
                Ok(Self {
                    text: ::alloc::string::String::from(text),
                })
            }

            /// The text.
            pub fn as_str(&self) -> &str {
                &self.text
            }
        }

        impl AsRef<str> for $name {
            fn as_ref(&self) -> &str {
                &self.text
            }
        }

        impl ::core::fmt::Display for $name {
            fn fmt(&self, f: &mut ::core::fmt::Formatter<'_>) -> ::core::fmt::Result {
                f.write_str(&self.text)
            }
        }

        impl<'a> $crate::DecodeValue<'a> for $name {
            fn decode_value<R: $crate::Reader<'a>>(
                reader: &mut R,
                header: $crate::Header,
            ) -> $crate::Result<Self> {
                $crate::decode::decode_owned(
                    reader,
                    header,
                    |content| {
                        $crate::asn1::wide_string::decode_text(content, &$width, $crate::Tag::$tag)
                            .map(|text| Self { text })
                    },
                    |content, kind| {
                        $crate::asn1::character_string::refused_at(content, kind, $width.octets)
                    },
                )
            }
        }

        impl $crate::EncodeValue for $name {
            fn value_len(&self) -> $crate::Result<$crate::Length> {
                $crate::asn1::wide_string::content_len(&self.text, &$width)
            }

            fn encode_value(&self, writer: &mut impl $crate::Writer) -> $crate::Result<()> {
                $crate::asn1::wide_string::encode_text(&self.text, &$width, writer)
            }
        }

        impl $crate::FixedTag for $name {
            const TAG: $crate::Tag = $crate::Tag::$tag;
        }

        /// Code point order, which is the order of the encodings as well.
        impl $crate::ValueOrd for $name {
            fn value_cmp(&self, other: &Self) -> $crate::Result<::core::cmp::Ordering> {
                Ok(self.text.cmp(&other.text))
            }
        }

        impl From<$name> for ::alloc::string::String {
            fn from(string: $name) -> ::alloc::string::String {
                string.text
            }
        }
    };
}

pub(crate) use wide_string;
