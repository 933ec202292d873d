use super::character_string::{ascii_subset, character_string};
use crate::{ErrorKind, Tag};

/// GeneralString switches between registered character sets with escape sequences; what is used of
/// it in practice, Kerberos' `KerberosString ::= GeneralString (IA5String)`, is IA5 text, and that
/// is what is taken here.
fn general_text(bytes: &[u8], tag: Tag) -> core::result::Result<&str, ErrorKind> {
    ascii_subset(bytes, tag, |_| true)
}

character_string! {
    /// A GeneralString, limited to IA5 (ASCII) text as Kerberos uses it.
    GeneralStringRef, GeneralString, general_text
}
