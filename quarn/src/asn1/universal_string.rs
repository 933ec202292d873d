use super::wide_string::{wide_string, Width};

/// UCS-4: every character, four octets each.
const UCS4: Width = Width {
    octets: 4,
    max_char: char::MAX,
};

wide_string! {
    /// A UniversalString: any Unicode text, encoded as UCS-4 (big-endian, four octets a
    /// character).
    UniversalString, UniversalString, UCS4
}
