use super::wide_string::{wide_string, Width};

/// UCS-2: the Basic Multilingual Plane, two octets a character.
const UCS2: Width = Width {
    octets: 2,
    max_char: '\u{ffff}',
};

wide_string! {
    /// A BMPString: text of the Basic Multilingual Plane, encoded as UCS-2 (big-endian, two
    /// octets a character). Characters beyond U+FFFF are rejected both ways.
    BmpString, BmpString, UCS2
}
