use super::character_string::{ascii_subset, character_string};
use crate::{ErrorKind, Tag};

/// Like TeletexString, only the ASCII text that a `&str` can borrow unchanged is taken.
fn videotex_text(bytes: &[u8], tag: Tag) -> core::result::Result<&str, ErrorKind> {
    ascii_subset(bytes, tag, |_| true)
}

character_string! {
    /// A VideotexString, limited to ASCII text.
    VideotexStringRef, VideotexString, videotex_text
}
