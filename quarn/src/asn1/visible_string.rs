use super::character_string::{ascii_subset, character_string};
use crate::{ErrorKind, Tag};

/// VisibleString (ISO646String) holds the printing ASCII characters and space: no controls.
fn visible_text(bytes: &[u8], tag: Tag) -> core::result::Result<&str, ErrorKind> {
    ascii_subset(bytes, tag, |byte| (b' '..=b'~').contains(&byte))
}

character_string! {
    /// A VisibleString: printing ASCII characters and space.
    VisibleStringRef, VisibleString, visible_text
}
