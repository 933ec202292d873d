//! BER input: what it may do that DER may not, what it may not do either, and input built to
//! make a decoder work, recurse or allocate far beyond its size.

mod common;

use std::fmt::Debug;

use common::hex;
use quarn::asn1::{
    Any, BitStringRef, BmpString, ContextSpecific, GeneralizedTime, Ia5StringRef, ObjectIdentifier,
    OctetString, OctetStringRef, OwnedAny, PrintableStringRef, SetOf, UtcTime, Utf8StringRef,
};
use quarn::{
    BerReader, Decode, Encode, EncodingRules, ErrorKind, Length, Reader, SliceReader, Tag,
};
use quarn_derive::Sequence;

/// `ber` is BER that DER forbids: `from_der` refuses it, and `from_ber` decodes it to the value
/// whose DER is `der`.
fn assert_normalises<T>(cases: &[(&str, &str, &str)])
where
    T: for<'a> Decode<'a> + Encode + PartialEq + Debug,
{
    for (what, ber, der) in cases {
        let (ber, der) = (hex(ber), hex(der));
        assert!(T::from_der(&ber).is_err(), "{what}: from_der accepted it");
        let value = T::from_ber(&ber).unwrap_or_else(|err| panic!("{what}: {err}"));
        assert_eq!(value.to_der().unwrap(), der, "{what}: encoding");
        assert_eq!(
            T::from_der(&der).unwrap(),
            value,
            "{what}: the DER decodes to it"
        );
    }
}

#[test]
fn lengths_may_be_long_or_indefinite() {
    assert_normalises::<u8>(&[
        ("a long form of one octet", "02 81 01 05", "02 01 05"),
        (
            "a long form of four octets",
            "02 84 00 00 00 01 05",
            "02 01 05",
        ),
        (
            "zeros beyond four octets",
            "02 86 00 00 00 00 00 01 05",
            "02 01 05",
        ),
    ]);
    assert_normalises::<Vec<u8>>(&[
        (
            "an indefinite SEQUENCE",
            "30 80 02 01 01 02 01 02 00 00",
            "30 06 02 01 01 02 01 02",
        ),
        ("an empty indefinite SEQUENCE", "30 80 00 00", "30 00"),
    ]);
    assert_normalises::<Vec<Vec<u8>>>(&[
        (
            "indefinite in indefinite",
            "30 80 30 80 02 01 01 00 00 00 00",
            "30 05 30 03 02 01 01",
        ),
        (
            "definite in indefinite",
            "30 80 30 03 02 01 01 30 80 00 00 00 00",
            "30 07 30 03 02 01 01 30 00",
        ),
        (
            "indefinite in definite",
            "30 07 30 80 02 01 01 00 00",
            "30 05 30 03 02 01 01",
        ),
    ]);
    assert_normalises::<ContextSpecific<u8>>(&[(
        "an indefinite explicit tag",
        "a0 80 02 01 05 00 00",
        "a0 03 02 01 05",
    )]);
}

#[test]
fn values_may_take_the_freedoms_of_ber() {
    assert_normalises::<bool>(&[("true as 01", "01 01 01", "01 01 ff")]);
    assert_normalises::<SetOf<u8>>(&[(
        "SET OF elements out of order",
        "31 09 02 01 03 02 01 01 02 01 02",
        "31 09 02 01 01 02 01 02 02 01 03",
    )]);
    assert_normalises::<OctetString>(&[
        ("segments", "24 07 04 02 61 62 04 01 63", "04 03 61 62 63"),
        (
            "indefinite segments",
            "24 80 04 02 61 62 04 01 63 00 00",
            "04 03 61 62 63",
        ),
        (
            "segments in segments",
            "24 80 24 04 04 02 61 62 04 01 63 00 00",
            "04 03 61 62 63",
        ),
        ("no segment", "24 00", "04 00"),
    ]);
    assert_normalises::<String>(&[(
        "UTF8String segments",
        "2c 06 04 01 68 04 01 69",
        "0c 02 68 69",
    )]);
    assert_normalises::<BmpString>(&[(
        "BMPString segments, a character across two",
        "3e 08 04 01 00 04 03 68 00 69",
        "1e 04 00 68 00 69",
    )]);
}

/// The hex of `text` as the content of a value with tag octet `tag`.
fn time(tag: u8, text: &str) -> String {
    let hex: String = text.bytes().map(|byte| format!("{byte:02x}")).collect();
    format!("{tag:02x} {:02x} {hex}", text.len())
}

#[test]
fn times_may_leave_seconds_out_and_name_another_zone() {
    let utc = |text| time(0x17, text);
    let cases = [
        ("no seconds", utc("2601020304Z"), utc("260102030400Z")),
        (
            "an offset east",
            utc("260102030405+0130"),
            utc("260102013405Z"),
        ),
        (
            "an offset west, into the next day",
            utc("2601022304-0200"),
            utc("260103010400Z"),
        ),
        (
            "back over a new year",
            utc("260101003000+0100"),
            utc("251231233000Z"),
        ),
        (
            "over a leap day",
            utc("240229230000-0130"),
            utc("240301003000Z"),
        ),
    ];
    let cases: Vec<_> = cases
        .iter()
        .map(|(what, ber, der)| (*what, ber.as_str(), der.as_str()))
        .collect();
    assert_normalises::<UtcTime>(&cases);

    let generalized = |text| time(0x18, text);
    let cases = [
        (
            "no seconds",
            generalized("202601020304Z"),
            generalized("20260102030400Z"),
        ),
        (
            "a fraction with a trailing zero",
            generalized("20260102030405.50Z"),
            generalized("20260102030405.5Z"),
        ),
        (
            "a fraction after a comma",
            generalized("20260102030405,25Z"),
            generalized("20260102030405.25Z"),
        ),
        (
            "a fraction of zeros",
            generalized("20260102030405.000Z"),
            generalized("20260102030405Z"),
        ),
        (
            "an offset in hours",
            generalized("20260102030405.5+03"),
            generalized("20260102000405.5Z"),
        ),
        (
            "an offset in hours and minutes",
            generalized("20260102030405-0045"),
            generalized("20260102034905Z"),
        ),
    ];
    let cases: Vec<_> = cases
        .iter()
        .map(|(what, ber, der)| (*what, ber.as_str(), der.as_str()))
        .collect();
    assert_normalises::<GeneralizedTime>(&cases);

    type Decoder = fn(&[u8]) -> quarn::Result<()>;
    let as_utc: Decoder = |ber| UtcTime::from_ber(ber).map(drop);
    let as_generalized: Decoder = |ber| GeneralizedTime::from_ber(ber).map(drop);
    let value = |tag| ErrorKind::Value { tag };
    let out_of_range = |tag| ErrorKind::OutOfRange { tag };
    let (g, u) = (Tag::GeneralizedTime, Tag::UtcTime);
    let refused = [
        (
            "local time",
            generalized("20260102030405"),
            as_generalized,
            value(g),
        ),
        (
            "a fraction of the minute",
            generalized("202601020304.5Z"),
            as_generalized,
            value(g),
        ),
        (
            "an offset of 24 hours",
            generalized("20260102030405+2400"),
            as_generalized,
            value(g),
        ),
        (
            "a tenth of a nanosecond",
            generalized("20260102030405.1234567891Z"),
            as_generalized,
            out_of_range(g),
        ),
        (
            "a UTCTime offset in hours",
            utc("260102030405+01"),
            as_utc,
            value(u),
        ),
        (
            "a UTCTime past 2049 in UTC",
            utc("491231233000-0100"),
            as_utc,
            out_of_range(u),
        ),
    ];
    for (what, ber, decode, kind) in refused {
        let err = decode(&hex(&ber)).unwrap_err();
        assert_eq!(
            (err.kind(), err.position()),
            (kind, Some(Length::new(2))),
            "{what}"
        );
    }
}

/// `EnvelopedContent ::= SEQUENCE { content [0] IMPLICIT OCTET STRING }`
#[derive(Sequence, Debug, PartialEq)]
#[asn1(tag_mode = "IMPLICIT")]
struct EnvelopedContent {
    #[asn1(context_specific = "0")]
    content: OctetString,
}

#[test]
fn an_implicitly_tagged_string_may_come_in_segments() {
    assert_normalises::<EnvelopedContent>(&[(
        "[0] IMPLICIT segments",
        "30 80 a0 80 04 01 61 04 01 62 00 00 00 00",
        "30 04 80 02 61 62",
    )]);
}

/// A BIT STRING keeps its octets borrowed, padding included, but writes the padding as zeros.
#[test]
fn bit_string_padding_is_read_and_never_written() {
    let ber = hex("03 02 04 ff");
    assert_eq!(
        BitStringRef::from_der(&ber).unwrap_err().kind(),
        ErrorKind::Noncanonical {
            tag: Tag::BitString
        }
    );
    let bits = BitStringRef::from_ber(&ber).unwrap();
    assert_eq!(bits.to_der().unwrap(), hex("03 02 04 f0"));
}

/// `Extension ::= SEQUENCE { id INTEGER, critical BOOLEAN DEFAULT FALSE, value OCTET STRING }`
#[derive(Sequence, Debug, PartialEq)]
struct Extension {
    id: u8,
    #[asn1(default = "Default::default")]
    critical: bool,
    value: OctetString,
}

#[test]
fn a_derived_sequence_reads_ber_and_writes_der() {
    let ber = hex("30 80 02 81 01 07 01 01 00 24 80 04 01 61 04 01 62 00 00 00 00");
    assert_eq!(
        Extension::from_ber(&ber).unwrap().to_der().unwrap(),
        hex("30 07 02 01 07 04 02 61 62")
    );
}

/// Errors of BER: `ber` decoded as `T` fails with `kind` at byte `at` under both rules, or under
/// BER alone where DER fails earlier on what BER allows.
fn assert_ber_errors<T: for<'a> Decode<'a> + Debug>(cases: &[(&str, &str, ErrorKind, u32)]) {
    for &(what, ber, kind, at) in cases {
        let err = T::from_ber(&hex(ber)).unwrap_err();
        assert_eq!(
            (err.kind(), err.position()),
            (kind, Some(Length::new(at))),
            "{what}: {err}"
        );
    }
}

#[test]
fn what_ber_forbids_too_stays_an_error() {
    assert_ber_errors::<u8>(&[
        (
            "a padded INTEGER",
            "02 02 00 05",
            ErrorKind::Noncanonical { tag: Tag::Integer },
            2,
        ),
        (
            "the reserved length octet",
            "02 ff 05",
            ErrorKind::Overflow,
            1,
        ),
    ]);
    assert_ber_errors::<OctetString>(&[
        (
            "an indefinite primitive",
            "04 80 61 00 00",
            ErrorKind::LengthIndefinitePrimitive,
            1,
        ),
        (
            "a segment of another type",
            "24 80 02 01 05 00 00",
            ErrorKind::TagUnexpected {
                expected: Some(Tag::OctetString),
                actual: Tag::Integer,
            },
            2,
        ),
        (
            "an indefinite primitive segment",
            "24 80 04 80 61 00 00 00 00",
            ErrorKind::LengthIndefinitePrimitive,
            3,
        ),
    ]);
    assert_ber_errors::<Vec<u8>>(&[
        (
            "end-of-contents in a definite SEQUENCE",
            "30 04 00 00 02 01",
            ErrorKind::EndOfContentsMisplaced,
            2,
        ),
        (
            "end-of-contents with a length",
            "30 80 02 01 01 00 01 00 00 00",
            ErrorKind::EndOfContentsMisplaced,
            5,
        ),
        (
            "end-of-contents missing",
            "30 80 02 01 01",
            ErrorKind::EndOfContentsMissing,
            5,
        ),
        (
            "trailing data after the outer value",
            "30 80 00 00 05 00",
            ErrorKind::TrailingData {
                decoded: Length::new(4),
                remaining: Length::new(2),
            },
            4,
        ),
    ]);
    assert_ber_errors::<Vec<Vec<u8>>>(&[(
        "end-of-contents cut short",
        "30 80 30 03 02 01 01 00",
        ErrorKind::Incomplete {
            expected_len: Length::new(1),
            actual_len: Length::new(0),
        },
        8,
    )]);
    let oid = ObjectIdentifier::from_ber(&hex("06 03 2a 80 01")).unwrap_err();
    assert_eq!(
        oid.kind(),
        ObjectIdentifier::from_der(&hex("06 03 2a 80 01"))
            .unwrap_err()
            .kind(),
        "a subidentifier starting with 0x80"
    );
}

/// A segmented string has no one slice of the input to borrow: the borrowed types refuse it and
/// name the owned type that joins it, and the owned types take it. A string without an owned type
/// of its own is joined by an `OwnedAny`, from whose content it borrows.
#[test]
fn segments_need_an_owned_type() {
    let octets = hex("24 80 04 01 61 04 01 62 00 00");
    let text = hex("2c 06 04 01 68 04 01 69");
    let bits = hex("23 04 03 02 00 ff");
    let printable = hex("33 06 04 01 68 04 01 69");
    let ia5 = hex("36 80 04 01 68 04 01 69 00 00");
    let segmented = |tag, owned| ErrorKind::SegmentedBorrowed { tag, owned };
    let octets_owned = Some("quarn::asn1::OctetString");
    let any_owned = Some("quarn::asn1::OwnedAny");
    let cases: [(&str, quarn::Result<()>, ErrorKind); 7] = [
        (
            "OctetStringRef",
            OctetStringRef::from_ber(&octets).map(drop),
            segmented(Tag::OctetString, octets_owned),
        ),
        (
            "&[u8]",
            <&[u8]>::from_ber(&octets).map(drop),
            segmented(Tag::OctetString, octets_owned),
        ),
        (
            "Any",
            Any::from_ber(&octets).map(drop),
            segmented(Tag::OctetString, Some("quarn::asn1::OwnedAny")),
        ),
        (
            "Utf8StringRef",
            Utf8StringRef::from_ber(&text).map(drop),
            segmented(Tag::Utf8String, Some("String")),
        ),
        (
            "BitStringRef",
            BitStringRef::from_ber(&bits).map(drop),
            segmented(Tag::BitString, any_owned),
        ),
        (
            "PrintableStringRef",
            PrintableStringRef::from_ber(&printable).map(drop),
            segmented(Tag::PrintableString, any_owned),
        ),
        (
            "Ia5StringRef",
            Ia5StringRef::from_ber(&ia5).map(drop),
            segmented(Tag::Ia5String, any_owned),
        ),
    ];
    for (what, result, kind) in cases {
        let err = result.unwrap_err();
        assert_eq!(
            (err.kind(), err.position()),
            (kind, Some(Length::new(2))),
            "{what}"
        );
    }
    assert_eq!(
        ErrorKind::SegmentedBorrowed {
            tag: Tag::OctetString,
            owned: octets_owned
        }
        .to_string(),
        "OCTET STRING sent in segments cannot be borrowed from the input; \
         decode it as quarn::asn1::OctetString"
    );
    assert_eq!(
        segmented(Tag::BitString, any_owned).to_string(),
        "BIT STRING sent in segments cannot be borrowed from the input; \
         decode it as quarn::asn1::OwnedAny"
    );
    assert_eq!(OctetString::from_ber(&octets).unwrap().as_bytes(), b"ab");
    assert_eq!(String::from_ber(&text).unwrap(), "hi");
    let joined = |ber| OwnedAny::from_ber(ber).unwrap();
    let bits = joined(&bits);
    assert_eq!(
        bits.decode_as::<BitStringRef>().unwrap().raw_bytes(),
        [0xff]
    );
    let printable = joined(&printable);
    assert_eq!(
        printable
            .decode_as::<PrintableStringRef>()
            .unwrap()
            .as_str(),
        "hi"
    );
    let ia5 = joined(&ia5);
    assert_eq!(ia5.decode_as::<Ia5StringRef>().unwrap().as_str(), "hi");
    // In one piece, the borrowed types borrow under BER as under DER.
    let whole = hex("04 82 00 02 61 62");
    let borrowed = <&[u8]>::from_ber(&whole).unwrap();
    assert_eq!(borrowed.as_ptr(), whole[4..].as_ptr());
}

/// An `Any` keeps the content as received; its indefinite length becomes a definite one.
#[test]
fn any_keeps_the_content_it_received() {
    let ber = hex("30 80 02 81 01 05 00 00");
    let any = Any::from_ber(&ber).unwrap();
    assert_eq!(any.value(), hex("02 81 01 05"));
    assert_eq!(any.to_der().unwrap(), hex("30 04 02 81 01 05"));
}

/// A reader that a user builds reads DER unless it says otherwise, and without the hooks for
/// indefinite lengths and segments refuses both.
#[test]
fn a_reader_says_its_rules() {
    let ber = hex("30 80 02 01 01 00 00");
    let mut reader = BerReader::new(&ber).unwrap();
    assert_eq!(reader.encoding_rules(), EncodingRules::Ber);
    assert_eq!(reader.decode::<Vec<u8>>().unwrap(), [1]);
    assert!(reader.is_finished());
    let der = SliceReader::new(&ber).unwrap();
    assert_eq!(der.encoding_rules(), EncodingRules::Der);
    assert_eq!(
        Vec::<u8>::from_der(&ber).unwrap_err().kind(),
        ErrorKind::LengthIndefinite
    );
}

#[test]
fn indefinite_nesting_stops_at_the_depth_limit() {
    for (depth, ok) in [(60, true), (200, false), (100_000, false)] {
        let mut ber = [0x30, 0x80].repeat(depth);
        ber.extend([0x00].repeat(2 * depth));
        let result = Any::from_ber(&ber);
        assert_eq!(result.is_ok(), ok, "depth {depth}: {result:?}");
        let nested = Vec::<Vec<Vec<Any>>>::from_ber(&ber);
        if !ok {
            assert_eq!(nested.unwrap_err().kind(), ErrorKind::DepthExceeded);
        }
    }
}

#[test]
fn a_million_one_byte_segments_join_in_one_pass() {
    const SEGMENTS: usize = 1_000_000;
    let mut ber = vec![0x24, 0x80];
    for i in 0..SEGMENTS {
        ber.extend([0x04, 0x01, i as u8]);
    }
    ber.extend([0x00, 0x00]);
    let octets = OctetString::from_ber(&ber).unwrap();
    assert_eq!(octets.as_bytes().len(), SEGMENTS);
    assert_eq!(octets.as_bytes()[257], 1);
    assert_eq!(
        OctetStringRef::from_ber(&ber).unwrap_err().kind(),
        ErrorKind::SegmentedBorrowed {
            tag: Tag::OctetString,
            owned: Some("quarn::asn1::OctetString")
        }
    );
}

/// `Deep ::= SEQUENCE { inner Deep OPTIONAL }`
#[derive(Sequence, Debug, PartialEq)]
struct Deep {
    inner: Option<Box<Deep>>,
}

/// A value built in code far deeper than any reader decodes is an error to encode, not a stack
/// overflow.
#[test]
fn encoding_a_value_too_deep_is_an_error() {
    let mut deep = Deep { inner: None };
    for _ in 0..60_000 {
        deep = Deep {
            inner: Some(Box::new(deep)),
        };
    }
    assert_eq!(deep.to_der().unwrap_err().kind(), ErrorKind::DepthExceeded);
    assert_eq!(
        deep.encode(&mut Vec::new()).unwrap_err().kind(),
        ErrorKind::DepthExceeded
    );
    // Dropped a level at a time, as the drop glue would recurse as deep as the value.
    let mut next = deep.inner.take();
    while let Some(mut level) = next {
        next = level.inner.take();
    }
}
