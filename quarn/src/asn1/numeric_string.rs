use super::character_string::{ascii_subset, character_string};
use crate::{ErrorKind, Tag};

fn numeric_text(bytes: &[u8], tag: Tag) -> core::result::Result<&str, ErrorKind> {
    ascii_subset(bytes, tag, |byte| byte.is_ascii_digit() || byte == b' ')
}

character_string! {
    /// A NumericString: the digits and space.
    NumericStringRef, NumericString, numeric_text
}
