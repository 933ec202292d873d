//! What the character string types share: a borrowed text and a check of its characters.

use crate::{ErrorKind, RefusedCharacter, Tag};

/// Takes `bytes` as text if every byte is one of the ASCII characters that `allowed` accepts. A
/// refused ASCII byte is named as its character; any other byte as a byte, since these types do not
/// read input as UTF-8.
pub(crate) fn ascii_subset(
    bytes: &[u8],
    tag: Tag,
    allowed: fn(u8) -> bool,
) -> core::result::Result<&str, ErrorKind> {
    let Some(&refused) = bytes
        .iter()
        .find(|&&byte| !(byte.is_ascii() && allowed(byte)))
    else {
        return core::str::from_utf8(bytes).map_err(|_| ErrorKind::Value { tag });
    };
    let character = if refused.is_ascii() {
        RefusedCharacter::of(char::from(refused))
    } else {
        RefusedCharacter::Byte(refused)
    };
    Err(ErrorKind::CharacterSet { tag, character })
}

/// The refusal of Rust text, which names the character rather than its first byte: whatever
/// `ascii_subset` refused as a byte was the first character beyond ASCII.
pub(crate) fn refused_in_text(kind: ErrorKind, text: &str) -> ErrorKind {
    match (kind, text.chars().find(|c| !c.is_ascii())) {
        (
            ErrorKind::CharacterSet {
                tag,
                character: RefusedCharacter::Byte(_),
            },
            Some(c),
        ) => ErrorKind::CharacterSet {
            tag,
            character: RefusedCharacter::of(c),
        },
        (kind, _) => kind,
    }
}

/// Where in `content` a string type refused the character that `kind` names, counted in bytes:
/// the first code unit of `width` octets that holds it, as every unit before it was allowed; for
/// UTF-8, the end of the valid part. Other faults are placed at the start.
#[cold]
pub(crate) fn refused_at(content: &[u8], kind: &ErrorKind, width: usize) -> usize {
    let code = match *kind {
        ErrorKind::CharacterSet {
            character: RefusedCharacter::CodePoint(code),
            ..
        } => code,
        ErrorKind::CharacterSet {
            character: RefusedCharacter::Byte(byte),
            ..
        } => byte.into(),
        ErrorKind::Utf8(err) => return err.valid_up_to(),
        _ => return 0,
    };
    content
        .chunks(width)
        .position(|unit| {
            unit.iter()
                .fold(0u32, |value, &octet| value << 8 | u32::from(octet))
                == code
        })
        .map_or(0, |index| index * width)
}

/// Defines a borrowed character string type for universal tag `$tag`, whose content octets are
/// accepted as text by `$text` (bytes and tag to text or error kind).
macro_rules! character_string {
    ($(#[$doc:meta])* $name:ident, $tag:ident, $text:path) => {
        $(#[$doc])*
        #[derive(Clone, Copy, Debug, PartialEq, Eq, PartialOrd, Ord, Hash)]
        pub struct $name<'a> {
            text: &'a str,
        }

        impl<'a> $name<'a> {
            /// The string holding `text` (a `str`, a `String`, another string value, ...), if its
            /// characters are all allowed in this type.
            pub fn new<S: AsRef<str> + ?Sized>(text: &'a S) -> $crate::Result<Self> {
                let text = text.as_ref();
                let text = $text(text.as_bytes(), $crate::Tag::$tag).map_err(|kind| {
                    $crate::asn1::character_string::refused_in_text(kind, text)
                })?;
                $crate::Length::try_from(text.len())?;
                Ok(Self { text })
            }

            /// The text.
            pub fn as_str(&self) -> &'a str {
                self.text
            }
        }

        impl AsRef<str> for $name<'_> {
            fn as_ref(&self) -> &str {
                self.text
            }
        }

        impl ::core::fmt::Display for $name<'_> {
            fn fmt(&self, f: &mut ::core::fmt::Formatter<'_>) -> ::core::fmt::Result {
                f.write_str(self.text)
            }
        }

        impl<'a> $crate::DecodeValue<'a> for $name<'a> {
            fn decode_value<R: $crate::Reader<'a>>(
                reader: &mut R,
                header: $crate::Header,
            ) -> $crate::Result<Self> {
                $crate::decode::decode_primitive_located(
                    reader,
                    header,
                    |content| $text(content, $crate::Tag::$tag).map(|text| Self { text }),
                    |content, kind| $crate::asn1::character_string::refused_at(content, kind, 1),
                )
            }
        }

        impl $crate::EncodeValue for $name<'_> {
            fn value_len(&self) -> $crate::Result<$crate::Length> {
                $crate::Length::try_from(self.text.len())
            }

            fn encode_value(&self, writer: &mut impl $crate::Writer) -> $crate::Result<()> {
                writer.write(self.text.as_bytes())
            }
        }

        impl $crate::FixedTag for $name<'_> {
            const TAG: $crate::Tag = $crate::Tag::$tag;
        }

        impl $crate::ValueOrd for $name<'_> {
            fn value_cmp(&self, other: &Self) -> $crate::Result<::core::cmp::Ordering> {
                Ok(self.text.cmp(other.text))
            }
        }

        impl<'a> From<$name<'a>> for &'a str {
            fn from(string: $name<'a>) -> &'a str {
                string.text
            }
        }

        impl From<$name<'_>> for ::alloc::string::String {
            fn from(string: $name<'_>) -> ::alloc::string::String {
                ::alloc::string::String::from(string.text)
            }
        }
    };
}

pub(crate) use character_string;
