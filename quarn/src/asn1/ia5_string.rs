use super::character_string::{ascii_subset, character_string};
use crate::{ErrorKind, Tag};

fn ia5_text(bytes: &[u8], tag: Tag) -> core::result::Result<&str, ErrorKind> {
    ascii_subset(bytes, tag, |_| true)
}

character_string! {
    /// An IA5String: ASCII text, control characters included.
    Ia5StringRef, Ia5String, ia5_text
}
