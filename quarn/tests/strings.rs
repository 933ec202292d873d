//! The character string types, OCTET STRING and BIT STRING, and the Rust types that stand for them.

mod common;

use std::cmp::Ordering;

use common::hex;
use quarn::asn1::{
    BitStringRef, BmpString, GeneralStringRef, Ia5StringRef, NumericStringRef, OctetStringRef,
    PrintableStringRef, TeletexStringRef, UniversalString, Utf8StringRef, VideotexStringRef,
    VisibleStringRef,
};
use quarn::{Decode, Encode, ErrorKind, FixedTag, RefusedCharacter, Tag, ValueOrd};

/// Decodes `der` as each string type and gives its text, or the error kind.
fn decode_text(tag: Tag, der: &[u8]) -> Result<String, ErrorKind> {
    decode_string(tag, der).map_err(|err| err.kind())
}

/// Decodes `der` as the string type of `tag` and gives its text, or the error.
fn decode_string(tag: Tag, der: &[u8]) -> quarn::Result<String> {
    match tag {
        Tag::Utf8String => Utf8StringRef::from_der(der).map(String::from),
        Tag::PrintableString => PrintableStringRef::from_der(der).map(String::from),
        Tag::Ia5String => Ia5StringRef::from_der(der).map(String::from),
        Tag::TeletexString => TeletexStringRef::from_der(der).map(String::from),
        Tag::VideotexString => VideotexStringRef::from_der(der).map(String::from),
        Tag::VisibleString => VisibleStringRef::from_der(der).map(String::from),
        Tag::NumericString => NumericStringRef::from_der(der).map(String::from),
        Tag::GeneralString => GeneralStringRef::from_der(der).map(String::from),
        Tag::BmpString => BmpString::from_der(der).map(String::from),
        Tag::UniversalString => UniversalString::from_der(der).map(String::from),
        _ => unreachable!("not a string type: {tag}"),
    }
}

/// Builds each string type from `text` and gives its DER, or the error kind.
fn encode_text(tag: Tag, text: &str) -> Result<Vec<u8>, ErrorKind> {
    let der = match tag {
        Tag::Utf8String => Utf8StringRef::new(text).and_then(|s| s.to_der()),
        Tag::PrintableString => PrintableStringRef::new(text).and_then(|s| s.to_der()),
        Tag::Ia5String => Ia5StringRef::new(text).and_then(|s| s.to_der()),
        Tag::TeletexString => TeletexStringRef::new(text).and_then(|s| s.to_der()),
        Tag::VideotexString => VideotexStringRef::new(text).and_then(|s| s.to_der()),
        Tag::VisibleString => VisibleStringRef::new(text).and_then(|s| s.to_der()),
        Tag::NumericString => NumericStringRef::new(text).and_then(|s| s.to_der()),
        Tag::GeneralString => GeneralStringRef::new(text).and_then(|s| s.to_der()),
        Tag::BmpString => BmpString::new(text).and_then(|s| s.to_der()),
        Tag::UniversalString => UniversalString::new(text).and_then(|s| s.to_der()),
        _ => unreachable!("not a string type: {tag}"),
    };
    der.map_err(|err| err.kind())
}

#[test]
fn character_strings_round_trip_their_text() {
    let cases: &[(Tag, &str, &str)] = &[
        (Tag::Utf8String, "grüß", "0c066772c3bcc39f"),
        (Tag::Utf8String, "", "0c00"),
        (
            Tag::PrintableString,
            "Example Org",
            "130b4578616d706c65204f7267",
        ),
        (
            Tag::PrintableString,
            "A-z 0'()+,./:=?",
            "130f412d7a20302728292b2c2e2f3a3d3f",
        ),
        (
            Tag::Ia5String,
            "user@example.org",
            "161075736572406578616d706c652e6f7267",
        ),
        (Tag::Ia5String, "tab\t~", "1605 7461620 97e"),
        (Tag::TeletexString, "Teletex", "140754656c65746578"),
        (Tag::VideotexString, "Video", "1505566964656f"),
        (Tag::VisibleString, "Hi there~", "1a09 4869207468657265 7e"),
        (Tag::NumericString, "0123 456", "1208 30313233 20343536"),
        (
            Tag::GeneralString,
            "EXAMPLE.COM",
            "1b0b 4558414d504c452e434f4d",
        ),
        (Tag::GeneralString, "host/a\x1b", "1b07 686f73742f61 1b"),
        (Tag::BmpString, "Aé€", "1e06 0041 00e9 20ac"),
        (Tag::BmpString, "", "1e00"),
        (
            Tag::UniversalString,
            "A€😀",
            "1c0c 00000041 000020ac 0001f600",
        ),
    ];
    for &(tag, text, der) in cases {
        let der = hex(&der.replace(' ', ""));
        assert_eq!(encode_text(tag, text), Ok(der.clone()), "{tag} {text:?}");
        assert_eq!(
            decode_text(tag, &der).as_deref(),
            Ok(text),
            "{tag} {der:02x?}"
        );
    }
}

#[test]
fn characters_outside_the_set_are_rejected() {
    // The text, and the first character that the type refuses in it.
    let cases: &[(Tag, &str, char)] = &[
        (Tag::PrintableString, "a@b", '@'),
        (Tag::PrintableString, "a*b", '*'),
        (Tag::PrintableString, "a&b", '&'),
        (Tag::PrintableString, "a_b", '_'),
        (Tag::PrintableString, "aü", 'ü'),
        (Tag::Ia5String, "ü", 'ü'),
        (Tag::TeletexString, "ü", 'ü'),
        (Tag::VideotexString, "ü", 'ü'),
        (Tag::VisibleString, "tab\t", '\t'),
        (Tag::VisibleString, "del\x7f", '\x7f'),
        (Tag::VisibleString, "ü", 'ü'),
        (Tag::NumericString, "12a", 'a'),
        (Tag::NumericString, "1-2", '-'),
        (Tag::GeneralString, "ü", 'ü'),
    ];
    for &(tag, text, refused) in cases {
        // Text names the character; input beyond ASCII, which these types do not read as UTF-8,
        // names the byte.
        let character = RefusedCharacter::of(refused);
        assert_eq!(
            encode_text(tag, text),
            Err(ErrorKind::CharacterSet { tag, character }),
            "{tag} {text:?}"
        );
        let mut der = vec![Tag::to_der(&tag).unwrap()[0], text.len() as u8];
        der.extend_from_slice(text.as_bytes());
        let character = if refused.is_ascii() {
            character
        } else {
            RefusedCharacter::Byte(refused.to_string().as_bytes()[0])
        };
        assert_eq!(
            decode_text(tag, &der),
            Err(ErrorKind::CharacterSet { tag, character }),
            "{tag} {text:?}"
        );
    }
    // Bytes that are not UTF-8 are a character-set fault for the ASCII types.
    assert_eq!(
        decode_text(Tag::Ia5String, &hex("1601ff")),
        Err(ErrorKind::CharacterSet {
            tag: Tag::Ia5String,
            character: RefusedCharacter::Byte(0xff),
        })
    );
}

#[test]
fn wide_strings_hold_only_their_repertoire() {
    // Characters beyond the Basic Multilingual Plane do not fit UCS-2.
    let bmp = |code| ErrorKind::CharacterSet {
        tag: Tag::BmpString,
        character: RefusedCharacter::CodePoint(code),
    };
    assert_eq!(encode_text(Tag::BmpString, "a😀"), Err(bmp(0x1f600)));
    let universal = |code| ErrorKind::CharacterSet {
        tag: Tag::UniversalString,
        character: RefusedCharacter::CodePoint(code),
    };
    let cases: &[(Tag, &str, ErrorKind)] = &[
        // Content that is not whole code units.
        (
            Tag::BmpString,
            "1e03004100",
            ErrorKind::Value {
                tag: Tag::BmpString,
            },
        ),
        (
            Tag::UniversalString,
            "1c0600000041 0000",
            ErrorKind::Value {
                tag: Tag::UniversalString,
            },
        ),
        // Surrogate code points are not characters, in either width.
        (Tag::BmpString, "1e04 0041 d83d", bmp(0xd83d)),
        (Tag::UniversalString, "1c040000d800", universal(0xd800)),
        // Nor is anything above U+10FFFF.
        (Tag::UniversalString, "1c0400110000", universal(0x11_0000)),
    ];
    for &(tag, der, kind) in cases {
        assert_eq!(
            decode_text(tag, &hex(&der.replace(' ', ""))),
            Err(kind),
            "{der}"
        );
    }
}

#[test]
fn a_refused_character_is_placed_where_it_stands() {
    let cases: &[(Tag, &str, &str)] = &[
        (
            Tag::PrintableString,
            "13 04 61 62 40 40",
            "byte 4: character '@' (U+0040) not allowed in PrintableString",
        ),
        (
            Tag::Ia5String,
            "16 03 61 c3 a9",
            "byte 3: byte 0xc3 not allowed in IA5String",
        ),
        (
            Tag::NumericString,
            "12 03 31 09 32",
            "byte 3: character U+0009 not allowed in NumericString",
        ),
        (
            Tag::BmpString,
            "1e 06 0041 0042 d83d",
            "byte 6: character U+D83D not allowed in BMPString",
        ),
        (
            Tag::UniversalString,
            "1c 08 00000041 00110000",
            "byte 6: character U+110000 not allowed in UniversalString",
        ),
        (
            Tag::Utf8String,
            "0c 03 61 62 ff",
            "byte 4: invalid UTF-8 sequence of 1 byte",
        ),
        (
            Tag::Utf8String,
            "0c 04 61 c3 a9 c3",
            "byte 5: incomplete UTF-8 sequence at the end",
        ),
    ];
    for &(tag, der, message) in cases {
        let err = decode_string(tag, &hex(&der.replace(' ', ""))).unwrap_err();
        assert_eq!(err.to_string(), message, "{der}");
    }
}

#[test]
fn invalid_utf8_is_rejected() {
    for der in ["0c01ff", "0c02c328", "0c03eda080", "0c04f0288cbc"] {
        let kind = decode_text(Tag::Utf8String, &hex(der)).unwrap_err();
        assert!(matches!(kind, ErrorKind::Utf8(_)), "{der}: {kind}");
        assert!(String::from_der(&hex(der)).is_err(), "{der}");
    }
}

#[test]
fn rust_text_is_utf8_string() {
    let der = hex("0c026869");
    assert_eq!(<&str>::from_der(&der).unwrap(), "hi");
    assert_eq!(String::from_der(&der).unwrap(), "hi");
    assert_eq!("hi".to_der().unwrap(), der);
    assert_eq!(String::from("hi").to_der().unwrap(), der);
    assert_eq!(<str as FixedTag>::TAG, Tag::Utf8String);
    let printable = hex("13026869");
    assert!(String::from_der(&printable).is_err());
}

#[test]
fn octet_strings_and_rust_bytes() {
    let der = hex("0404deadbeef");
    let octets = OctetStringRef::from_der(&der).unwrap();
    assert_eq!(octets.as_bytes(), hex("deadbeef"));
    assert_eq!(octets.to_der().unwrap(), der);
    assert_eq!(<&[u8]>::from_der(&der).unwrap(), hex("deadbeef"));
    assert_eq!(hex("deadbeef").as_slice().to_der().unwrap(), der);
    let owned: Vec<u8> = octets.into();
    assert_eq!(owned, hex("deadbeef"));
    assert_eq!(OctetStringRef::new(&owned).unwrap(), octets);
    assert_eq!(OctetStringRef::new(&octets).unwrap(), octets);
    assert_eq!(
        OctetStringRef::from_der(&hex("0400")).unwrap().as_bytes(),
        []
    );
    // X.690 8.1.3.5: a long-form length.
    let long = [vec![0x04, 0x81, 0xc9], vec![0x5a; 201]].concat();
    assert_eq!(
        OctetStringRef::from_der(&long).unwrap().as_bytes().len(),
        201
    );
}

#[test]
fn bit_strings_round_trip() {
    // X.690 8.6.4.2: '0A3B5F291CD'H, 44 bits in six octets with four unused bits.
    let der = hex("0307040a3b5f291cd0");
    let bits = BitStringRef::from_der(&der).unwrap();
    assert_eq!(bits.unused_bits(), 4);
    assert_eq!(bits.raw_bytes(), hex("0a3b5f291cd0"));
    assert_eq!(bits.bit_len(), 44);
    assert_eq!(bits.to_der().unwrap(), der);
    assert_eq!(BitStringRef::new(4, &hex("0a3b5f291cd0")).unwrap(), bits);
    assert!(<&[u8]>::try_from(bits).is_err());

    let octets = hex("a5c0");
    let whole = BitStringRef::try_from(&octets).unwrap();
    assert_eq!(whole.to_der().unwrap(), hex("030300a5c0"));
    let bytes: &[u8] = whole.try_into().unwrap();
    assert_eq!(bytes, hex("a5c0"));
    assert_eq!(BitStringRef::from_der(&hex("030100")).unwrap().bit_len(), 0);
}

#[test]
fn malformed_bit_strings_are_rejected() {
    let cases: &[(&str, ErrorKind)] = &[
        (
            "0300",
            ErrorKind::Value {
                tag: Tag::BitString,
            },
        ),
        (
            "030108",
            ErrorKind::Value {
                tag: Tag::BitString,
            },
        ),
        (
            "030101",
            ErrorKind::Value {
                tag: Tag::BitString,
            },
        ),
        (
            "030208ff",
            ErrorKind::Value {
                tag: Tag::BitString,
            },
        ),
        (
            "03020401",
            ErrorKind::Noncanonical {
                tag: Tag::BitString,
            },
        ),
        (
            "030207c1",
            ErrorKind::Noncanonical {
                tag: Tag::BitString,
            },
        ),
    ];
    for (der, kind) in cases {
        let err = BitStringRef::from_der(&hex(der)).unwrap_err();
        assert_eq!(err.kind(), *kind, "{der}");
    }
    assert!(BitStringRef::new(8, &[0]).is_err());
    assert!(BitStringRef::new(1, &[]).is_err());
    assert!(BitStringRef::new(1, &[1]).is_err());
}

#[test]
fn strings_order_byte_by_byte() {
    let a = Utf8StringRef::new("ab").unwrap();
    let b = Utf8StringRef::new("b").unwrap();
    assert_eq!(a.value_cmp(&b).unwrap(), Ordering::Less);
    let one = BitStringRef::new(7, &[0x80]).unwrap();
    let one_zero = BitStringRef::new(6, &[0x80]).unwrap();
    let zero_one = BitStringRef::new(6, &[0x40]).unwrap();
    assert_eq!(one.value_cmp(&one_zero).unwrap(), Ordering::Less);
    assert_eq!(zero_one.value_cmp(&one).unwrap(), Ordering::Less);
}
