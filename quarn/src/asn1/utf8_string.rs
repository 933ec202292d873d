use super::character_string::character_string;
use crate::{ErrorKind, Tag};

pub(crate) fn utf8_text(bytes: &[u8], _tag: Tag) -> core::result::Result<&str, ErrorKind> {
    core::str::from_utf8(bytes).map_err(ErrorKind::Utf8)
}

character_string! {
    /// A UTF8String: any Unicode text.
    Utf8StringRef, Utf8String, utf8_text
}
