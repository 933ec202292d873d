//! The owned `Any`: by DER what an `Any` is, by BER the value in DER as far as its tags say how,
//! and what it keeps as it came where only a schema could say more.

mod common;

use common::hex;
use quarn::asn1::{Any, ContextSpecific, OctetString, OwnedAny, SetOf, Utf8StringRef};
use quarn::{Decode, Encode, ErrorKind, Length, Reader, SliceReader, Tag, TagMode, TagNumber};
use quarn_derive::{Choice, Sequence};

/// `ber` reads as an `OwnedAny` that holds `der`, which reads as the same by DER and by BER.
fn assert_holds(what: &str, ber: &str, der: &str) {
    let (ber, der) = (hex(ber), hex(der));
    let any = OwnedAny::from_ber(&ber).unwrap_or_else(|err| panic!("{what}: {err}"));
    assert_eq!(any.to_der().unwrap(), der, "{what}");
    assert_eq!(OwnedAny::from_der(&der).unwrap(), any, "{what}: by DER");
    assert_eq!(OwnedAny::from_ber(&der).unwrap(), any, "{what}: DER by BER");
}

/// BER written by pyasn1's encoder, with indefinite lengths and strings in segments, beside the
/// DER that its DER encoder writes of the same value (`data/make_ber_pairs.py`).
#[test]
fn ber_of_pyasn1_becomes_the_der_of_pyasn1() {
    let pairs = include_str!("data/ber_pairs.txt");
    for line in pairs.lines() {
        let [name, ber, der] = line.split(' ').collect::<Vec<_>>()[..] else {
            panic!("malformed line {line:?}");
        };
        assert_holds(name, ber, der);
    }
}

/// What BER may write otherwise than DER, and the tags alone say how DER writes it, to that DER;
/// what only the schema could tell, as it came.
#[test]
fn ber_becomes_der_where_the_tags_say_how() {
    let octets_300 = format!("24 80 {} 00 00", "04 01 61 ".repeat(300));
    let der_300 = format!("04 82 01 2c {}", "61 ".repeat(300));
    let cases: &[(&str, &str, &str)] = &[
        ("a long-form length", "04 81 02 61 62", "04 02 61 62"),
        ("an empty string in segments", "24 80 00 00", "04 00"),
        (
            "segments in segments",
            "2c 80 24 80 04 01 68 00 00 04 01 69 00 00",
            "0c 02 68 69",
        ),
        (
            "a BMPString segmented within a code unit",
            "3e 80 04 01 00 04 03 68 00 69 00 00",
            "1e 04 00 68 00 69",
        ),
        ("a string joined past 127 octets", &octets_300, &der_300),
        (
            "a BIT STRING in segments of segments",
            "23 80 23 80 03 02 00 aa 00 00 03 02 04 f1 00 00",
            "03 03 04 aa f0",
        ),
        ("a BIT STRING's padding", "03 02 04 ff", "03 02 04 f0"),
        ("BOOLEAN true as 01", "01 01 01", "01 01 ff"),
        (
            "UTCTime with an offset, past the century",
            "17 0f 39 39 31 32 33 31 32 33 30 30 2d 30 31 30 30",
            // 000101000000Z
            "17 0d 30 30 30 31 30 31 30 30 30 30 30 30 5a",
        ),
        (
            "GeneralizedTime with a comma, trailing zeros and an offset",
            // 20240229120000,50+0100
            "18 16 32 30 32 34 30 32 32 39 31 32 30 30 30 30 2c 35 30 2b 30 31 30 30",
            // 20240229110000.5Z
            "18 11 32 30 32 34 30 32 32 39 31 31 30 30 30 30 2e 35 5a",
        ),
        (
            "an explicit tag over a string in segments",
            "a0 80 24 80 04 01 61 04 01 62 00 00 00 00",
            "a0 04 04 02 61 62",
        ),
        (
            "an application tag of indefinite length",
            "61 80 02 01 05 00 00",
            "61 03 02 01 05",
        ),
        (
            "a universal type without a variant (EXTERNAL)",
            "28 80 06 01 2a 00 00",
            "28 03 06 01 2a",
        ),
        // Kept: a SET's order, as a SET OF sorts by encoding and a SET by tag.
        (
            "a SET's elements",
            "31 80 02 01 02 02 01 01 00 00",
            "31 06 02 01 02 02 01 01",
        ),
        // Kept: segments under a tag of another class, which may be an implicit OCTET STRING or
        // hold a SEQUENCE OF OCTET STRING.
        (
            "segments under an implicit tag",
            "a1 80 04 01 61 04 01 62 00 00",
            "a1 06 04 01 61 04 01 62",
        ),
        // Kept: a value that may be a DEFAULT written out, which only the schema knows.
        (
            "a BOOLEAN FALSE in a SEQUENCE",
            "30 80 01 01 00 00 00",
            "30 03 01 01 00",
        ),
        // Kept: content under a primitive tag of another class, whatever type it is.
        ("a BOOLEAN under an implicit tag", "81 01 01", "81 01 01"),
        // Kept: content that is no value of its type, for decoding it as the type to refuse.
        (
            "a BIT STRING of 8 unused bits",
            "03 02 08 ff",
            "03 02 08 ff",
        ),
        ("a BOOLEAN of two octets", "01 02 01 01", "01 02 01 01"),
        ("a UTCTime that is none", "17 03 61 62 63", "17 03 61 62 63"),
    ];
    for (what, ber, der) in cases {
        assert_holds(what, ber, der);
    }
}

/// Segments that have no joined form, and BER that BER forbids too, each placed where it is.
#[test]
fn ber_that_cannot_be_made_der_is_an_error_at_its_place() {
    let bit_string = ErrorKind::Value {
        tag: Tag::BitString,
    };
    let cases: &[(&str, &str, ErrorKind, u32)] = &[
        (
            "a BIT STRING segment after one with unused bits",
            "23 08 03 02 04 f0 03 02 00 aa",
            bit_string,
            8,
        ),
        (
            "a BIT STRING segment without its count",
            "23 02 03 00",
            bit_string,
            4,
        ),
        (
            "a BIT STRING segment of unused bits alone",
            "23 03 03 01 04",
            bit_string,
            4,
        ),
        (
            "a BIT STRING in segments of OCTET STRING",
            "23 04 04 02 00 aa",
            ErrorKind::TagUnexpected {
                expected: Some(Tag::BitString),
                actual: Tag::OctetString,
            },
            2,
        ),
        (
            "a segment of another tag",
            "24 03 02 01 00",
            ErrorKind::TagUnexpected {
                expected: Some(Tag::OctetString),
                actual: Tag::Integer,
            },
            2,
        ),
        (
            "an indefinite primitive",
            "30 04 04 80 00 00",
            ErrorKind::LengthIndefinitePrimitive,
            3,
        ),
        (
            "end-of-contents in a definite length",
            "30 02 00 00",
            ErrorKind::EndOfContentsMisplaced,
            2,
        ),
        (
            "a time in segments",
            "37 80 04 01 30 00 00",
            ErrorKind::TagForm { tag: Tag::UtcTime },
            0,
        ),
    ];
    for (what, ber, kind, position) in cases {
        let err = OwnedAny::from_ber(&hex(ber)).unwrap_err();
        assert_eq!(
            (err.kind(), err.position()),
            (*kind, Some(Length::new(*position))),
            "{what}: {err}"
        );
    }
}

/// `levels` constructed values, each of the definite length of the rest in four octets.
fn definite_nesting(identifier: u8, levels: u32) -> Vec<u8> {
    let mut ber = Vec::with_capacity(6 * levels as usize);
    for level in 1..=levels {
        ber.extend([identifier, 0x84]);
        ber.extend((6 * (levels - level)).to_be_bytes());
    }
    ber
}

/// However deep the input nests, by indefinite or definite lengths, in constructed values or in
/// segments, the reader's depth limit stops it with an error, well before the stack ends.
#[test]
fn hostile_nesting_stops_at_the_depth_limit() {
    for levels in [60, 100_000] {
        let indefinite = |identifier: [u8; 2], inner: &[u8]| {
            let mut ber = identifier.repeat(levels);
            ber.extend(inner);
            ber.extend([0x00].repeat(2 * levels));
            ber
        };
        let cases = [
            (
                "SEQUENCEs of indefinite length",
                indefinite([0x30, 0x80], &[]),
            ),
            ("definite lengths", definite_nesting(0x30, levels as u32)),
            ("explicit tags", indefinite([0xa0, 0x80], &[0x05, 0x00])),
            ("segments", indefinite([0x24, 0x80], &[0x04, 0x01, 0x61])),
        ];
        for (what, ber) in cases {
            let result = OwnedAny::from_ber(&ber);
            if levels < 100 {
                result.unwrap_or_else(|err| panic!("{what}, {levels} levels: {err}"));
            } else {
                let kind = result.map(drop).unwrap_err().kind();
                assert_eq!(kind, ErrorKind::DepthExceeded, "{what}, {levels} levels");
            }
        }
    }
}

/// By DER an `OwnedAny` is an `Any` that owns its content: the same values, the same errors.
#[test]
fn der_reads_as_an_any_does() {
    let cases = [
        "30 06 02 01 01 01 01 01",
        "a0 03 02 01 05",
        "03 02 04 ff",
        "24 04 04 02 61 62",
        "30 80 00 00",
        "04 81 02 61 62",
        "04 02 61 62 00",
        "04 03 61 62",
        "00 00",
    ];
    for der in cases {
        let der = hex(der);
        let owned = OwnedAny::from_der(&der);
        let any = Any::from_der(&der);
        assert_eq!(
            owned.as_ref().map(OwnedAny::as_ref_type),
            any.as_ref().copied(),
            "{der:02x?}"
        );
    }
}

/// `Rec ::= SEQUENCE { name UTF8String, body ANY, [0] IMPLICIT OCTET STRING OPTIONAL }`, with an
/// owned open type, which takes no lifetime. The body takes every tag, so it may not follow the
/// optional field, as an `Any` may not.
#[derive(Sequence, Debug, PartialEq)]
struct Record {
    name: String,
    body: OwnedAny,
    #[asn1(context_specific = "0", tag_mode = "IMPLICIT", optional = "true")]
    tagged: Option<OwnedAny>,
}

/// `Either ::= CHOICE { number INTEGER, [1] ANY, ANY }`
#[derive(Choice, Debug, PartialEq)]
enum Either {
    Number(u8),
    #[asn1(context_specific = "1")]
    Tagged(OwnedAny),
    Open(OwnedAny),
}

/// The derives hold an `OwnedAny` where they hold an `Any`: as a field, under an implicit tag, and
/// as a CHOICE alternative, tagged or not; its content decodes as its type.
#[test]
fn derived_types_hold_it_where_they_hold_an_any() {
    // The name, the body and the tagged content in segments, the lengths indefinite.
    let ber = hex("30 80 2c 80 04 01 61 00 00 30 80 24 80 04 01 64 00 00 00 00 a0 80 04 01 62 04 01 63 00 00 00 00");
    let record = Record::from_ber(&ber).unwrap();
    assert_eq!(record.name, "a");
    let tagged = record.tagged.as_ref().unwrap();
    assert_eq!(tagged.tag().number(), TagNumber::N0);
    assert_eq!(tagged.value(), hex("04 01 62 04 01 63"));
    let der = record.to_der().unwrap();
    assert_eq!(
        der,
        hex("30 10 0c 01 61 30 03 04 01 64 a0 06 04 01 62 04 01 63")
    );
    assert_eq!(Record::from_der(&der).unwrap(), record);
    let inner: Vec<OctetString> = Decode::from_der(&record.body.to_der().unwrap()).unwrap();
    assert_eq!(inner[0].as_bytes(), b"d");

    for (ber, der, value) in [
        ("02 81 01 07", "02 01 07", Either::Number(7)),
        (
            "a1 80 24 80 04 01 61 00 00 00 00",
            "a1 03 04 01 61",
            Either::Tagged(OwnedAny::new(Tag::OctetString, *b"a").unwrap()),
        ),
        (
            "30 80 01 01 01 00 00",
            "30 03 01 01 ff",
            Either::Open(OwnedAny::new(Tag::Sequence, hex("01 01 ff")).unwrap()),
        ),
    ] {
        let decoded = Either::from_ber(&hex(ber)).unwrap();
        assert_eq!(decoded, value, "{ber}");
        assert_eq!(decoded.to_der().unwrap(), hex(der), "{ber}");
        assert_eq!(Either::from_der(&hex(der)).unwrap(), value, "{der}");
    }
}

#[test]
fn its_content_decodes_as_its_type_and_it_converts_to_and_from_any() {
    let any = OwnedAny::from_ber(&hex("2c 80 04 01 68 04 01 69 00 00")).unwrap();
    assert_eq!(any.decode_as::<Utf8StringRef>().unwrap().as_str(), "hi");
    assert_eq!(any.decode_as::<String>().unwrap(), "hi");
    assert_eq!(
        any.decode_as::<OctetString>().unwrap_err().kind(),
        ErrorKind::TagUnexpected {
            expected: Some(Tag::OctetString),
            actual: Tag::Utf8String
        }
    );
    let borrowed = Any::from(&any);
    assert_eq!((borrowed.tag(), borrowed.value()), (any.tag(), any.value()));
    assert_eq!(OwnedAny::from(borrowed), any);
    assert_eq!(any.header().unwrap().length, Length::new(2));
}

/// Under an implicit tag by BER, a constructed value's values are each made DER; the tag and its
/// form are kept as read, and encoding under the same tag gives them back.
#[test]
fn an_implicit_tag_keeps_its_form_and_its_values_become_der() {
    for (ber, content, der) in [
        (
            "a2 80 30 80 02 81 01 01 00 00 00 00",
            "30 03 02 01 01",
            "a2 05 30 03 02 01 01",
        ),
        ("82 81 02 61 62", "61 62", "82 02 61 62"),
    ] {
        let ber = hex(ber);
        let mut reader = quarn::BerReader::new(&ber).unwrap();
        let tagged = ContextSpecific::<OwnedAny>::decode_implicit(&mut reader, TagNumber::N2)
            .unwrap()
            .unwrap();
        assert!(reader.is_finished());
        assert_eq!(tagged.value.value(), hex(content));
        assert_eq!(tagged.tag_mode, TagMode::Implicit);
        assert_eq!(tagged.to_der().unwrap(), hex(der));
        let der = hex(der);
        let mut reader = SliceReader::new(&der).unwrap();
        let again = ContextSpecific::<OwnedAny>::decode_implicit(&mut reader, TagNumber::N2);
        assert_eq!(again.unwrap().unwrap(), tagged);
    }
}

/// A SET OF sorts them by their DER, which by BER is what they hold.
#[test]
fn a_set_of_them_is_in_der_order() {
    let ber = hex("31 80 04 81 02 61 62 24 80 04 01 61 00 00 01 01 01 00 00");
    let set = SetOf::<OwnedAny>::from_ber(&ber).unwrap();
    assert_eq!(
        set.to_der().unwrap(),
        hex("31 0a 01 01 ff 04 01 61 04 02 61 62")
    );
}

/// A string in segments names the owned type that fits what refused it.
#[test]
fn an_any_refusing_segments_names_the_owned_any() {
    let err = Any::from_ber(&hex("24 80 04 01 61 00 00")).unwrap_err();
    assert_eq!(
        err.to_string(),
        "byte 2: OCTET STRING sent in segments cannot be borrowed from the input; \
         decode it as quarn::asn1::OwnedAny"
    );
}
