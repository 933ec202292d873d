use super::character_string::{ascii_subset, character_string};
use crate::{ErrorKind, Tag};

/// The characters of PrintableString (X.680 41.4).
fn is_printable(byte: u8) -> bool {
    byte.is_ascii_alphanumeric() || b" '()+,-./:=?".contains(&byte)
}

fn printable_text(bytes: &[u8], tag: Tag) -> core::result::Result<&str, ErrorKind> {
    ascii_subset(bytes, tag, is_printable)
}

character_string! {
    /// A PrintableString: letters, digits, space and `'()+,-./:=?`.
    PrintableStringRef, PrintableString, printable_text
}
