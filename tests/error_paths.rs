//! Errors name the field, element and alternative where they arose, from the outermost value
//! down, at an offset counted from the start of the whole input, and say what the faulty value was.

mod common;
#[path = "../examples/pkix/mod.rs"]
mod pkix;

use quarn::asn1::{Ia5StringRef, OctetStringRef, SetOf};
use quarn::{Decode, Encode, PathSegment, Tag, TagNumber};
use quarn_derive::{Choice, Enumerated, Sequence};

use common::{file, unhex};
use pkix::x509::Certificate;

#[derive(Enumerated, Clone, Copy, Debug, PartialEq, Eq)]
#[repr(u8)]
enum Reason {
    Low = 0,
    High = 1,
}

#[derive(Sequence, Debug, PartialEq)]
struct Entry<'a> {
    id: u8,
    #[asn1(type = "PrintableString")]
    label: &'a str,
    reason: Reason,
    #[asn1(context_specific = "0", optional = "true")]
    note: Option<Ia5StringRef<'a>>,
}

#[derive(Choice, Debug, PartialEq)]
enum Item<'a> {
    Entry(Entry<'a>),
    #[asn1(context_specific = "1")]
    Count(u8),
}

#[derive(Sequence, Debug, PartialEq)]
struct Log<'a> {
    items: Vec<Item<'a>>,
    tags: SetOf<u8>,
}

/// `Log { items: [Entry { id: 7, label: "ab", reason: High }, Count(3)], tags: {1, 2} }`, with the
/// offset of each value's first content octet.
const LOG: &str = "30 1b
     30 11
        30 0a
           02 01 07         -- id: 8
           13 02 61 62      -- label: 11
           0a 01 01         -- reason: 15
        a1 03 02 01 03      -- Count: [1] at 16, its INTEGER's content at 20
     31 06 02 01 01 02 01 02 -- tags: elements at 23 and 26";

fn log_der() -> Vec<u8> {
    let hex: String = LOG
        .lines()
        .map(|line| line.split("--").next().unwrap())
        .collect();
    unhex(&hex)
}

#[test]
fn decoding_errors_name_the_path_and_the_offset_in_the_whole_input() {
    let der = log_der();
    assert_eq!(der.len(), 29);
    assert!(Log::from_der(&der).is_ok());
    // One byte changed: where, to what, and the message.
    let cases: &[(usize, u8, &str)] = &[
        (
            15,
            0x4c,
            "Log.items[0].Entry.reason at byte 15: ENUMERATED value 76 is not a variant of Reason",
        ),
        (
            12,
            b'@',
            "Log.items[0].Entry.label at byte 12: character '@' (U+0040) not allowed in PrintableString",
        ),
        (
            8,
            0x80,
            "Log.items[0].Entry.id at byte 8: INTEGER -128 does not fit u8",
        ),
        (
            20,
            0xff,
            "Log.items[1].Count at byte 20: INTEGER -1 does not fit u8",
        ),
        (
            16,
            0xa2,
            "Log.items[1] at byte 16: unexpected tag [2] (constructed)",
        ),
        (
            25,
            0x03,
            "Log.tags[1] at byte 26: SET OF elements not in DER order",
        ),
    ];
    for &(offset, byte, message) in cases {
        let mut der = der.clone();
        der[offset] = byte;
        let err = Log::from_der(&der).unwrap_err();
        assert_eq!(err.to_string(), message, "byte {offset} set to {byte:#04x}");
    }

    let mut der = der;
    der[15] = 0x4c;
    let err = Log::from_der(&der).unwrap_err();
    assert_eq!(
        err.path(),
        [
            PathSegment::Field {
                type_name: "Log",
                name: "items"
            },
            PathSegment::Element(0),
            PathSegment::Field {
                type_name: "Item",
                name: "Entry"
            },
            PathSegment::Field {
                type_name: "Entry",
                name: "reason"
            },
        ]
    );
}

#[test]
fn whole_input_faults_have_no_path_and_counts_of_one_are_singular() {
    let cases: &[(&str, &str)] = &[
        ("0a 01", "byte 2: input ends early: 1 byte needed, 0 left"),
        (
            "0a 01 00 00",
            "byte 3: 1 trailing byte after a value of 3 bytes",
        ),
        (
            "0a 01 00 00 00",
            "byte 3: 2 trailing bytes after a value of 3 bytes",
        ),
    ];
    for &(der, message) in cases {
        let err = Reason::from_der(&unhex(der)).unwrap_err();
        assert_eq!(err.to_string(), message, "{der}");
        assert!(err.path().is_empty());
    }
    let err = Log::from_der(&unhex("30 00")).unwrap_err();
    assert_eq!(
        err.to_string(),
        "Log.items at byte 2: input ends early: 1 byte needed, 0 left"
    );
}

#[test]
fn a_tagged_optional_field_names_itself_and_the_refused_byte() {
    let der = unhex("30 0f 020107 13026162 0a0101 a0 03 16 01 e9");
    let err = Entry::from_der(&der).unwrap_err();
    assert_eq!(
        err.to_string(),
        "Entry.note at byte 16: byte 0xe9 not allowed in IA5String"
    );
}

#[test]
fn encoding_errors_name_the_path() {
    let entry = |label| Entry {
        id: 1,
        label,
        reason: Reason::Low,
        note: None,
    };
    let err = entry("é").to_der().unwrap_err();
    assert_eq!(
        err.to_string(),
        "Entry.label: character 'é' (U+00E9) not allowed in PrintableString"
    );
    let log = Log {
        items: vec![Item::Count(1), Item::Entry(entry("a_b"))],
        tags: SetOf::new(),
    };
    let err = log.to_der().unwrap_err();
    assert_eq!(
        err.to_string(),
        "Log.items[1].Entry.label: character '_' (U+005F) not allowed in PrintableString"
    );
}

/// A module of 1988 writes the later string types as universal tags over other types
/// (`UTF8String ::= [UNIVERSAL 12] IMPLICIT OCTET STRING`).
#[derive(Sequence, Debug, PartialEq)]
struct Legacy<'a> {
    id: u8,
    #[asn1(universal = "12", tag_mode = "IMPLICIT")]
    name: OctetStringRef<'a>,
    #[asn1(universal = "28", tag_mode = "IMPLICIT", optional = "true")]
    symbols: Option<Vec<u8>>,
}

/// A universal tag is named by the type of its number, with its form where that is not the one
/// DER gives the type; a number of no type by the number.
#[test]
fn universal_tags_are_named_by_their_types() {
    let cases: &[(&str, &str)] = &[
        (
            "30 03 02 01 07",
            "Legacy.name at byte 5: missing UTF8String value, found the end of the enclosing value",
        ),
        (
            "30 07 02 01 07 0c 00 1c 00",
            "Legacy.symbols at byte 7: expected tag UniversalString (constructed), found UniversalString",
        ),
    ];
    for &(der, message) in cases {
        let err = Legacy::from_der(&unhex(der)).unwrap_err();
        assert_eq!(err.to_string(), message, "{der}");
    }
    let universal = |constructed, number| Tag::Universal {
        constructed,
        number: TagNumber(number),
    };
    let shown = [
        (universal(false, 12), "UTF8String"),
        (universal(true, 12), "UTF8String (constructed)"),
        (universal(false, 16), "SEQUENCE (primitive)"),
        (universal(true, 8), "EXTERNAL"),
        (universal(false, 8), "EXTERNAL (primitive)"),
        (universal(false, 40), "[UNIVERSAL 40]"),
        (universal(true, 40), "[UNIVERSAL 40] (constructed)"),
    ];
    for (tag, text) in shown {
        assert_eq!(tag.to_string(), text, "{tag:?}");
    }
}

/// A critical flag of a real certificate written as `01` instead of `ff`, which BER allows and DER
/// does not, is found inside the extension that holds it, at its offset in the file.
#[test]
fn a_certificate_fault_is_placed_in_the_file() {
    let mut der = file("cert-server-ec-p256.der");
    let certificate = Certificate::from_der(&der).unwrap();
    let extensions = certificate.tbs_certificate.extensions.as_ref().unwrap();
    let (index, critical) = extensions
        .iter()
        .enumerate()
        .find(|(_, extension)| extension.critical)
        .expect("a critical extension");
    let encoding = critical.to_der().unwrap();
    let start = der
        .windows(encoding.len())
        .position(|window| window == encoding)
        .unwrap();
    let flag = start
        + encoding
            .windows(3)
            .position(|window| window == [0x01, 0x01, 0xff])
            .unwrap()
        + 2;
    der[flag] = 0x01;
    let err = Certificate::from_der(&der).unwrap_err();
    assert_eq!(
        err.to_string(),
        format!(
            "Certificate.tbs_certificate.extensions[{index}].critical at byte {flag}: \
             BOOLEAN value not in DER form"
        )
    );
}
