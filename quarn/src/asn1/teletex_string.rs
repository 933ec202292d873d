use super::character_string::{ascii_subset, character_string};
use crate::{ErrorKind, Tag};

/// T.61 has a repertoire of its own, with combining accents and national characters beyond ASCII;
/// mapping it to Unicode takes tables that this crate does not carry, so only ASCII bytes are
/// taken, which a `&str` can borrow unchanged.
fn teletex_text(bytes: &[u8], tag: Tag) -> core::result::Result<&str, ErrorKind> {
    ascii_subset(bytes, tag, |_| true)
}

character_string! {
    /// A TeletexString (T61String), limited to ASCII text.
    TeletexStringRef, TeletexString, teletex_text
}
