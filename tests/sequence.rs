//! `#[derive(Sequence)]` against the `quarn` runtime: DER in, values out, and the same bytes back.

use std::cmp::Ordering;
use std::fmt::Debug;
use std::time::{Duration, SystemTime, UNIX_EPOCH};

use quarn::asn1::{Any, BitStringRef, ObjectIdentifier, SetOf};
use quarn::{Decode, Encode, ErrorKind, Length, Tag, TagNumber, ValueOrd};
use quarn_derive::{Sequence, ValueOrd};

fn hex(text: &str) -> Vec<u8> {
    text.split_whitespace()
        .map(|byte| u8::from_str_radix(byte, 16).expect("test hex"))
        .collect()
}

fn oid(text: &str) -> ObjectIdentifier {
    text.parse().expect("test OID")
}

fn unix_time(seconds: u64) -> SystemTime {
    UNIX_EPOCH + Duration::from_secs(seconds)
}

/// `der` decodes to `expected`, and both the decoded value and `expected` encode to `der`.
fn assert_round_trip<'a, T>(der: &'a [u8], expected: &T)
where
    T: Decode<'a> + Encode + PartialEq + Debug,
{
    let decoded =
        T::from_der(der).unwrap_or_else(|err| panic!("{der:02x?} does not decode: {err:?}"));
    assert_eq!(&decoded, expected, "decoding {der:02x?}");
    assert_eq!(decoded.to_der().unwrap(), der, "re-encoding {decoded:?}");
    assert_eq!(expected.to_der().unwrap(), der, "encoding {expected:?}");
}

fn assert_rejected<'a, T: Decode<'a> + Debug>(cases: &[(&str, &'a [u8])]) {
    for (what, der) in cases {
        let result = T::from_der(der);
        assert!(result.is_err(), "{what}: {der:02x?} gave {result:?}");
    }
}

/// A DEFAULT value is written out by `ber`, at byte `at`, although DER leaves it out: `from_der`
/// refuses it there, and `from_ber` decodes it to `expected`, which encodes to `canonical`.
fn assert_default_written_out<'a, T>(ber: &'a [u8], at: u32, expected: &T, canonical: &[u8])
where
    T: Decode<'a> + Encode + PartialEq + Debug,
{
    let err = T::from_der(ber).unwrap_err();
    assert_eq!(
        (err.kind(), err.position()),
        (ErrorKind::DefaultEncoded, Some(Length::new(at))),
        "from_der of {ber:02x?}"
    );
    assert_eq!(
        &T::from_ber(ber).unwrap(),
        expected,
        "from_ber of {ber:02x?}"
    );
    assert_eq!(
        expected.to_der().unwrap(),
        canonical,
        "encoding {expected:?}"
    );
}

#[derive(Sequence, ValueOrd, Clone, Debug, PartialEq, Eq)]
struct AlgorithmIdentifier<'a> {
    algorithm: ObjectIdentifier,
    parameters: Option<Any<'a>>,
}

#[derive(Sequence, Debug, PartialEq)]
struct SubjectPublicKeyInfo<'a> {
    algorithm: AlgorithmIdentifier<'a>,
    subject_public_key: BitStringRef<'a>,
}

#[derive(Sequence, Debug, PartialEq)]
struct Validity {
    #[asn1(type = "UTCTime")]
    not_before: SystemTime,
    #[asn1(type = "UTCTime")]
    not_after: SystemTime,
}

#[derive(Sequence, Debug, PartialEq)]
struct AttributeTypeAndValue<'a> {
    attr_type: ObjectIdentifier,
    #[asn1(type = "UTF8String")]
    value: &'a str,
}

// The byte strings below were cut out of certificates that `openssl req -x509` made.
const SHA256_WITH_RSA: &str = "30 0d 06 09 2a 86 48 86 f7 0d 01 01 0b 05 00";
const ECDSA_WITH_SHA256: &str = "30 0a 06 08 2a 86 48 ce 3d 04 03 02";
const EC_PUBLIC_KEY_INFO: &str = "30 59 30 13 06 07 2a 86 48 ce 3d 02 01 06 08 2a 86 48 ce 3d 03 01 07 \
     03 42 00 04 35 b5 a1 09 50 3e ee 4f 95 e1 e4 b9 c4 95 6f e7 b7 6d 1d 37 9f df 33 18 1a c3 3e 10 \
     d0 73 2e 33 2c 03 47 97 67 19 71 64 2d 43 03 68 85 d0 21 e3 b1 f3 8b c7 03 cd b8 51 0f d2 ff f6 \
     66 09 62 f9";
const VALIDITY: &str = "30 1e 17 0d 32 36 31 32 32 30 32 31 31 37 33 34 5a \
     17 0d 32 36 31 32 32 31 32 31 31 37 33 34 5a";
const COMMON_NAME: &str = "30 08 06 03 55 04 03 0c 01 74";

#[test]
fn algorithm_identifiers_from_openssl_round_trip() {
    let der = hex(SHA256_WITH_RSA);
    assert_round_trip(
        &der,
        &AlgorithmIdentifier {
            algorithm: oid("1.2.840.113549.1.1.11"),
            parameters: Some(Any::new(Tag::Null, &[]).unwrap()),
        },
    );
    let der = hex(ECDSA_WITH_SHA256);
    assert_round_trip(
        &der,
        &AlgorithmIdentifier {
            algorithm: oid("1.2.840.10045.4.3.2"),
            parameters: None,
        },
    );
}

#[test]
fn algorithm_identifier_errors_say_what_does_not_fit() {
    let cases: &[(&str, &str, ErrorKind)] = &[
        (
            "two parameters where at most one belongs",
            "30 0f 06 09 2a 86 48 86 f7 0d 01 01 0b 05 00 05 00",
            ErrorKind::TrailingData {
                decoded: Length::new(13),
                remaining: Length::new(2),
            },
        ),
        (
            "the algorithm missing",
            "30 02 05 00",
            ErrorKind::TagUnexpected {
                expected: Some(Tag::ObjectIdentifier),
                actual: Tag::Null,
            },
        ),
        (
            "a SET where the SEQUENCE belongs",
            "31 0a 06 08 2a 86 48 ce 3d 04 03 02",
            ErrorKind::TagUnexpected {
                expected: Some(Tag::Sequence),
                actual: Tag::Set,
            },
        ),
    ];
    for (what, der, kind) in cases {
        let err = AlgorithmIdentifier::from_der(&hex(der)).unwrap_err();
        assert_eq!(err.kind(), *kind, "{what}");
    }
}

#[test]
fn set_of_sequences_sorts_by_encoding() {
    let (sha256, ecdsa) = (hex(SHA256_WITH_RSA), hex(ECDSA_WITH_SHA256));
    let sha256 = AlgorithmIdentifier::from_der(&sha256).unwrap();
    let ecdsa = AlgorithmIdentifier::from_der(&ecdsa).unwrap();
    let set = SetOf::try_from(vec![sha256.clone(), ecdsa.clone()]).unwrap();
    // The shorter encoding sorts first: its length octet is smaller.
    assert_eq!(set.as_slice(), [ecdsa.clone(), sha256.clone()]);
    let der = set.to_der().unwrap();
    assert_eq!(SetOf::<AlgorithmIdentifier>::from_der(&der).unwrap(), set);
    assert_eq!(ecdsa.value_cmp(&sha256).unwrap(), Ordering::Less);
}

#[test]
fn nested_and_converted_certificate_parts_round_trip() {
    let der = hex(EC_PUBLIC_KEY_INFO);
    let info = SubjectPublicKeyInfo::from_der(&der).unwrap();
    let curve = oid("1.2.840.10045.3.1.7").to_der().unwrap();
    assert_eq!(info.algorithm.algorithm, oid("1.2.840.10045.2.1"));
    assert_eq!(info.algorithm.parameters.unwrap().to_der().unwrap(), curve);
    assert_eq!(info.subject_public_key.raw_bytes(), &der[26..]);
    assert_eq!(info.to_der().unwrap(), der);

    let der = hex(VALIDITY);
    assert_round_trip(
        &der,
        &Validity {
            not_before: unix_time(1_797_801_454),
            not_after: unix_time(1_797_801_454 + 86_400),
        },
    );

    let der = hex(COMMON_NAME);
    assert_round_trip(
        &der,
        &AttributeTypeAndValue {
            attr_type: oid("2.5.4.3"),
            value: "t",
        },
    );
}

#[test]
fn malformed_der_is_an_error() {
    assert_rejected::<AlgorithmIdentifier>(&[
        ("empty input", &[]),
        ("truncated", &hex("30 0d 06 09 2a 86 48")),
        (
            "trailing bytes after the SEQUENCE",
            &hex(&format!("{SHA256_WITH_RSA} 00")),
        ),
        (
            "a value left over inside the SEQUENCE",
            &hex("30 0f 06 09 2a 86 48 86 f7 0d 01 01 0b 05 00 05 00"),
        ),
        (
            "a SET tag",
            &hex("31 0d 06 09 2a 86 48 86 f7 0d 01 01 0b 05 00"),
        ),
        ("the required field missing", &hex("30 00")),
        ("an INTEGER for the OID", &hex("30 03 02 01 05")),
        (
            "an indefinite length",
            &hex("30 80 06 09 2a 86 48 86 f7 0d 01 01 0b 05 00 00 00"),
        ),
        (
            "a length past the end",
            &hex("30 0e 06 09 2a 86 48 86 f7 0d 01 01 0b 05 00"),
        ),
    ]);
}

#[derive(Sequence, Debug, PartialEq)]
struct Plain {
    small: u8,
    large: u32,
    flag: bool,
}

#[derive(Sequence, Debug, PartialEq)]
struct WithOptional<'a> {
    #[asn1(optional = "true")]
    comment: Option<&'a str>,
    id: u8,
    trailer: Option<bool>,
}

fn default_version() -> u8 {
    1
}

#[derive(Sequence, Debug, PartialEq)]
struct Versioned<'a> {
    #[asn1(default = "default_version")]
    version: u8,
    name: &'a str,
}

#[test]
fn untagged_fields_round_trip() {
    let der = hex("30 0c 02 01 05 02 04 00 80 00 00 01 01 ff");
    assert_round_trip(
        &der,
        &Plain {
            small: 5,
            large: 0x80_0000,
            flag: true,
        },
    );

    let der = hex("30 0a 0c 02 68 69 02 01 07 01 01 ff");
    assert_round_trip(
        &der,
        &WithOptional {
            comment: Some("hi"),
            id: 7,
            trailer: Some(true),
        },
    );
    let der = hex("30 03 02 01 07");
    assert_round_trip(
        &der,
        &WithOptional {
            comment: None,
            id: 7,
            trailer: None,
        },
    );

    // A value equal to its default is left out, and an absent one restored.
    let der = hex("30 04 0c 02 68 69");
    assert_round_trip(
        &der,
        &Versioned {
            version: 1,
            name: "hi",
        },
    );
    let der = hex("30 07 02 01 02 0c 02 68 69");
    assert_round_trip(
        &der,
        &Versioned {
            version: 2,
            name: "hi",
        },
    );
    let der = hex("30 07 02 01 01 0c 02 68 69");
    assert_default_written_out(
        &der,
        2,
        &Versioned {
            version: 1,
            name: "hi",
        },
        &hex("30 04 0c 02 68 69"),
    );

    assert_rejected::<Plain>(&[
        (
            "fields out of order",
            &hex("30 0c 01 01 ff 02 01 05 02 04 00 80 00 00"),
        ),
        (
            "the last field missing",
            &hex("30 09 02 01 05 02 04 00 80 00 00"),
        ),
        (
            "a BOOLEAN that is not DER",
            &hex("30 0c 02 01 05 02 04 00 80 00 00 01 01 01"),
        ),
    ]);
    assert_rejected::<WithOptional>(&[(
        "an optional field after its place",
        &hex("30 07 02 01 07 0c 02 68 69"),
    )]);
}

/// Literal defaults, as ASN.1 modules write them: `critical BOOLEAN DEFAULT FALSE`,
/// `level [0] INTEGER DEFAULT 0`, `offset [1] INTEGER DEFAULT -1`.
#[derive(Sequence, Debug, PartialEq)]
struct LiteralDefaults<'a> {
    #[asn1(default = "false")]
    critical: bool,
    #[asn1(context_specific = "0", default = "0")]
    level: u8,
    #[asn1(context_specific = "1", tag_mode = "IMPLICIT", default = "-1")]
    offset: i8,
    name: &'a str,
}

#[test]
fn literal_defaults_are_left_out_and_restored() {
    let defaults = LiteralDefaults {
        critical: false,
        level: 0,
        offset: -1,
        name: "hi",
    };
    assert_round_trip(&hex("30 04 0c 02 68 69"), &defaults);
    assert_round_trip(
        &hex("30 0f 01 01 ff a0 03 02 01 03 81 01 05 0c 02 68 69"),
        &LiteralDefaults {
            critical: true,
            level: 3,
            offset: 5,
            name: "hi",
        },
    );
    assert_default_written_out(
        &hex("30 0f 01 01 00 a0 03 02 01 00 81 01 ff 0c 02 68 69"),
        2,
        &defaults,
        &hex("30 04 0c 02 68 69"),
    );
}

fn default_level() -> u8 {
    1
}

#[derive(Sequence, Debug, PartialEq)]
struct Explicit {
    #[asn1(context_specific = "0")]
    required: u8,
    #[asn1(context_specific = "1", optional = "true")]
    optional: Option<u8>,
    #[asn1(context_specific = "2", default = "default_level")]
    level: u8,
}

#[test]
fn explicit_context_specific_fields_round_trip() {
    let der = hex("30 0f a0 03 02 01 05 a1 03 02 01 06 a2 03 02 01 07");
    assert_round_trip(
        &der,
        &Explicit {
            required: 5,
            optional: Some(6),
            level: 7,
        },
    );
    let der = hex("30 05 a0 03 02 01 05");
    assert_round_trip(
        &der,
        &Explicit {
            required: 5,
            optional: None,
            level: 1,
        },
    );
    let der = hex("30 0a a0 03 02 01 05 a2 03 02 01 01");
    let expected = Explicit {
        required: 5,
        optional: None,
        level: 1,
    };
    assert_default_written_out(&der, 7, &expected, &hex("30 05 a0 03 02 01 05"));

    assert_rejected::<Explicit>(&[
        ("the required field missing", &hex("30 00")),
        (
            "another tag number in its place",
            &hex("30 05 a3 03 02 01 05"),
        ),
        (
            "fields out of order",
            &hex("30 0a a1 03 02 01 06 a0 03 02 01 05"),
        ),
        (
            "an implicit tag for an explicit field",
            &hex("30 03 80 01 05"),
        ),
        ("an empty explicit tag", &hex("30 02 a0 00")),
        (
            "a value left over inside the tag",
            &hex("30 08 a0 06 02 01 05 02 01 06"),
        ),
    ]);
}

#[derive(Sequence, Debug, PartialEq)]
#[asn1(tag_mode = "IMPLICIT")]
struct Implicit<'a> {
    #[asn1(context_specific = "0")]
    required: u8,
    #[asn1(context_specific = "1", optional = "true")]
    data: Option<&'a [u8]>,
    #[asn1(context_specific = "2", default = "default_level")]
    level: u8,
    #[asn1(context_specific = "3", tag_mode = "EXPLICIT")]
    explicit: bool,
    #[asn1(context_specific = "4", optional = "true")]
    inner: Option<Plain>,
}

#[test]
fn implicit_context_specific_fields_round_trip() {
    // `[4] IMPLICIT Plain` keeps the constructed form of the SEQUENCE that it replaces.
    let der = hex("30 1d 80 01 05 81 02 aa bb 82 01 07 a3 03 01 01 ff \
         a4 0c 02 01 05 02 04 00 80 00 00 01 01 ff");
    assert_round_trip(
        &der,
        &Implicit {
            required: 5,
            data: Some(&[0xaa, 0xbb]),
            level: 7,
            explicit: true,
            inner: Some(Plain {
                small: 5,
                large: 0x80_0000,
                flag: true,
            }),
        },
    );
    let der = hex("30 08 80 01 05 a3 03 01 01 00");
    assert_round_trip(
        &der,
        &Implicit {
            required: 5,
            data: None,
            level: 1,
            explicit: false,
            inner: None,
        },
    );

    assert_rejected::<Implicit>(&[
        (
            "an explicit tag for an implicit field",
            &hex("30 0a a0 03 02 01 05 a3 03 01 01 00"),
        ),
        (
            "an implicit tag for an explicit field",
            &hex("30 06 80 01 05 83 01 00"),
        ),
        (
            "a primitive tag for a SEQUENCE",
            &hex("30 0a 80 01 05 a3 03 01 01 00 84 00"),
        ),
        ("the required field missing", &hex("30 05 a3 03 01 01 00")),
    ]);
}

/// Tagged fields written as an `Option` are optional without saying so; `optional = "false"`
/// keeps the tag around a possibly empty value.
#[derive(Sequence, Debug, PartialEq)]
struct TaggedOptions {
    #[asn1(context_specific = "0")]
    explicit: Option<u8>,
    #[asn1(context_specific = "1", tag_mode = "IMPLICIT")]
    implicit: core::option::Option<u8>,
    #[asn1(context_specific = "2", type = "UTF8String")]
    converted: ::std::option::Option<String>,
    #[asn1(context_specific = "3", optional = "false")]
    kept: Option<u8>,
    last: bool,
}

#[test]
fn tagged_option_fields_are_optional() {
    let none = TaggedOptions {
        explicit: None,
        implicit: None,
        converted: None,
        kept: None,
        last: true,
    };
    assert_round_trip(&hex("30 05 a3 00 01 01 ff"), &none);
    let some = TaggedOptions {
        explicit: Some(5),
        implicit: Some(7),
        converted: Some("hi".to_owned()),
        kept: Some(9),
        last: false,
    };
    let der = hex("30 16 a0 03 02 01 05 81 01 07 a2 04 0c 02 68 69 a3 03 02 01 09 01 01 00");
    assert_round_trip(&der, &some);

    assert_rejected::<TaggedOptions>(&[
        (
            "an explicit field with nothing inside",
            &hex("30 07 a0 00 a3 00 01 01 ff"),
        ),
        (
            "an implicit INTEGER in the constructed form",
            &hex("30 08 a1 01 07 a3 00 01 01 ff"),
        ),
        ("the kept tag missing", &hex("30 03 01 01 ff")),
    ]);
}

/// The error for a missing tagged field names the tag in the form the field is written in.
#[derive(Sequence, Debug, PartialEq)]
#[asn1(tag_mode = "IMPLICIT")]
struct RequiredForms {
    #[asn1(context_specific = "0", constructed = "true")]
    number: u8,
    #[asn1(context_specific = "1")]
    numbers: Vec<u8>,
    #[asn1(context_specific = "2", tag_mode = "EXPLICIT", constructed = "false")]
    wrapped: u8,
}

#[test]
fn a_missing_tagged_field_is_named_in_its_form() {
    let value = RequiredForms {
        number: 5,
        numbers: vec![1],
        wrapped: 9,
    };
    assert_round_trip(&hex("30 0d 80 01 05 a1 03 02 01 01 a2 03 02 01 09"), &value);
    // The message names what stands in the field's place: the next tag, the end of the SEQUENCE,
    // or the tag of the explicit field read in its place (which the error follows).
    let cases = [
        (
            "30 00",
            false,
            TagNumber::N0,
            "RequiredForms.number at byte 2: missing [0] value, found the end of the enclosing value",
        ),
        (
            "30 03 02 01 05",
            false,
            TagNumber::N0,
            "RequiredForms.number at byte 2: missing [0] value, found INTEGER",
        ),
        (
            "30 03 80 01 05",
            true,
            TagNumber::N1,
            "RequiredForms.numbers at byte 5: missing [1] (constructed) value, found the end of the \
             enclosing value",
        ),
        (
            "30 0d 80 01 05 a1 03 02 01 01 a3 03 02 01 09",
            true,
            TagNumber::N2,
            "RequiredForms.wrapped at byte 15: missing [2] (constructed) value, found [3] \
             (constructed)",
        ),
    ];
    for (der, constructed, number, message) in cases {
        let err = RequiredForms::from_der(&hex(der)).unwrap_err();
        let tag = Tag::ContextSpecific {
            constructed,
            number,
        };
        assert_eq!(err.kind(), ErrorKind::Value { tag }, "{der}");
        assert_eq!(err.to_string(), message, "{der}");
    }
}

#[derive(Sequence, Debug, PartialEq)]
struct Extensible {
    #[asn1(context_specific = "2", extensible = "true")]
    known: u8,
}

#[derive(Sequence, Debug, PartialEq)]
struct NotExtensible {
    #[asn1(context_specific = "2")]
    known: u8,
}

// The runtime never skips values to find a field (it cannot tell an unknown field from a
// misplaced or repeated known one), so an extensible field reads like any other.
#[test]
fn an_extensible_field_reads_like_a_required_one() {
    let der = hex("30 05 a2 03 02 01 05");
    assert_eq!(Extensible::from_der(&der).unwrap(), Extensible { known: 5 });
    assert_eq!(Extensible { known: 5 }.to_der().unwrap(), der);
    let unknown_first = hex("30 0a a0 03 02 01 09 a2 03 02 01 05");
    assert_rejected::<Extensible>(&[("an unknown field first", &unknown_first)]);
    assert_rejected::<NotExtensible>(&[("an unknown field first", &unknown_first)]);
}

// What the key does: an extensible field is read only when its own tag is next, so anything else
// there is the field missing, reported on its tag before the value in its place; a plain field
// reads whatever comes and fails on that.
#[test]
fn an_extensible_field_reads_no_value_but_its_own() {
    let missing = Tag::ContextSpecific {
        constructed: true,
        number: TagNumber::N2,
    };
    for (what, der) in [
        ("another type", "30 03 02 01 05"),
        ("the end", "30 00"),
        ("another tag number", "30 05 a1 03 02 01 05"),
    ] {
        let der = hex(der);
        let extensible = Extensible::from_der(&der).unwrap_err();
        assert_eq!(
            extensible.kind(),
            ErrorKind::Value { tag: missing },
            "{what}"
        );
        assert_eq!(extensible.position(), Some(Length::new(2)), "{what}");
        let plain = NotExtensible::from_der(&der).unwrap_err();
        assert_ne!(
            (plain.kind(), plain.position()),
            (extensible.kind(), extensible.position()),
            "{what}"
        );
    }
}

#[derive(Sequence, Debug, PartialEq)]
struct Converted<'a> {
    #[asn1(type = "IA5String")]
    email: &'a str,
    #[asn1(type = "PrintableString", optional = "true")]
    country: Option<&'a str>,
    #[asn1(type = "OCTET STRING")]
    digest: &'a [u8],
    #[asn1(type = "BIT STRING")]
    key: &'a [u8],
    #[asn1(type = "UTCTime")]
    not_before: SystemTime,
    #[asn1(type = "GeneralizedTime", optional = "true")]
    revoked: Option<SystemTime>,
    #[asn1(type = "UTF8String", optional = "true")]
    note: Option<String>,
}

/// One field for each `type` keyword.
#[derive(Sequence, Debug, PartialEq)]
struct EveryType<'a> {
    #[asn1(type = "BIT STRING")]
    bits: &'a [u8],
    #[asn1(type = "IA5String")]
    ia5: &'a str,
    #[asn1(type = "GeneralizedTime")]
    generalized: SystemTime,
    #[asn1(type = "OCTET STRING")]
    octets: &'a [u8],
    #[asn1(type = "PrintableString")]
    printable: &'a str,
    #[asn1(type = "TeletexString")]
    teletex: &'a str,
    #[asn1(type = "VideotexString")]
    videotex: &'a str,
    #[asn1(type = "UTCTime")]
    utc: SystemTime,
    #[asn1(type = "UTF8String")]
    utf8: &'a str,
}

#[derive(Sequence, Debug, PartialEq)]
struct TaggedConverted<'a> {
    #[asn1(context_specific = "0", type = "UTF8String")]
    name: &'a str,
    #[asn1(context_specific = "1", type = "OCTET STRING", optional = "true")]
    id: Option<&'a [u8]>,
    #[asn1(context_specific = "2", type = "IA5String", tag_mode = "IMPLICIT")]
    host: &'a str,
    #[asn1(
        context_specific = "3",
        type = "UTCTime",
        tag_mode = "IMPLICIT",
        optional = "true"
    )]
    at: Option<SystemTime>,
}

const UTC_2026_12_20: &str = "32 36 31 32 32 30 32 31 31 37 33 34 5a";

#[test]
fn type_conversions_round_trip() {
    let der = hex(&format!(
        "30 38 16 05 61 40 62 2e 63 13 02 4e 4c 04 02 01 02 03 03 00 ff 01 17 0d {UTC_2026_12_20} \
         18 0f 32 30 35 30 30 31 30 31 30 30 30 30 30 30 5a 0c 02 68 69"
    ));
    assert_round_trip(
        &der,
        &Converted {
            email: "a@b.c",
            country: Some("NL"),
            digest: &[1, 2],
            key: &[0xff, 0x01],
            not_before: unix_time(1_797_801_454),
            revoked: Some(unix_time(2_524_608_000)),
            note: Some("hi".to_owned()),
        },
    );
    let der = hex(&format!(
        "30 1f 16 05 61 40 62 2e 63 04 02 01 02 03 03 00 ff 01 17 0d {UTC_2026_12_20}"
    ));
    assert_round_trip(&der, &encodable());

    // As pyasn1's DER encoder writes this SEQUENCE of the nine types.
    let der = hex(&format!(
        "30 3a 03 03 00 ff 01 16 01 61 18 0f 32 30 35 30 30 31 30 31 30 30 30 30 30 30 5a \
         04 02 01 02 13 02 4e 4c 14 01 74 15 01 76 17 0d {UTC_2026_12_20} 0c 02 68 69"
    ));
    assert_round_trip(
        &der,
        &EveryType {
            bits: &[0xff, 0x01],
            ia5: "a",
            generalized: unix_time(2_524_608_000),
            octets: &[1, 2],
            printable: "NL",
            teletex: "t",
            videotex: "v",
            utc: unix_time(1_797_801_454),
            utf8: "hi",
        },
    );

    let der = hex(&format!(
        "30 1d a0 04 0c 02 68 69 a1 03 04 01 ff 82 01 78 83 0d {UTC_2026_12_20}"
    ));
    assert_round_trip(
        &der,
        &TaggedConverted {
            name: "hi",
            id: Some(&[0xff]),
            host: "x",
            at: Some(unix_time(1_797_801_454)),
        },
    );
    let der = hex("30 09 a0 04 0c 02 68 69 82 01 78");
    assert_round_trip(
        &der,
        &TaggedConverted {
            name: "hi",
            id: None,
            host: "x",
            at: None,
        },
    );
}

fn encodable() -> Converted<'static> {
    Converted {
        email: "a@b.c",
        country: None,
        digest: &[1, 2],
        key: &[0xff, 0x01],
        not_before: unix_time(1_797_801_454),
        revoked: None,
        note: None,
    }
}

#[test]
fn failed_type_conversions_are_errors() {
    assert!(encodable().to_der().is_ok());
    let unencodable = [
        (
            "a non-ASCII IA5String",
            Converted {
                email: "é",
                ..encodable()
            },
        ),
        (
            "a PrintableString with `@`",
            Converted {
                country: Some("a@b"),
                ..encodable()
            },
        ),
        (
            "a UTCTime past 2049",
            Converted {
                not_before: unix_time(2_524_608_000),
                ..encodable()
            },
        ),
    ];
    for (what, value) in unencodable {
        assert!(value.to_der().is_err(), "{what}: {value:?}");
    }

    assert_rejected::<Converted>(&[
        (
            "unused bits in a BIT STRING read as bytes",
            &hex(&format!(
                "30 1f 16 05 61 40 62 2e 63 04 02 01 02 03 03 04 ff f0 17 0d {UTC_2026_12_20}"
            )),
        ),
        (
            "a non-ASCII IA5String",
            &hex(&format!(
                "30 1f 16 05 61 40 62 2e e9 04 02 01 02 03 03 00 ff 01 17 0d {UTC_2026_12_20}"
            )),
        ),
    ]);
}

#[derive(Sequence, Debug, PartialEq)]
struct Unit;

#[derive(Sequence, Debug, PartialEq)]
struct Empty {}

#[derive(Sequence, Debug, PartialEq)]
struct EmptyTuple();

#[test]
fn structs_without_fields_are_empty_sequences() {
    let der = hex("30 00");
    assert_round_trip(&der, &Unit);
    assert_round_trip(&der, &Empty {});
    assert_round_trip(&der, &EmptyTuple());
    assert_rejected::<Unit>(&[
        ("content", &hex("30 03 02 01 05")),
        ("a SET", &hex("31 00")),
    ]);
}

#[derive(Sequence, Debug, PartialEq)]
struct Wrapper<T: for<'x> Decode<'x> + Encode> {
    inner: T,
    count: u8,
}

#[derive(Sequence, Debug, PartialEq)]
struct Holder<'a, T>
where
    T: Decode<'a> + Encode,
{
    value: T,
    raw: Any<'a>,
}

#[test]
fn generic_structs_keep_their_bounds() {
    let der = hex("30 06 01 01 ff 02 01 03");
    assert_round_trip(
        &der,
        &Wrapper {
            inner: true,
            count: 3,
        },
    );
    let der = hex("30 06 02 02 01 2c 05 00");
    assert_round_trip(
        &der,
        &Holder {
            value: 300_u16,
            raw: Any::new(Tag::Null, &[]).unwrap(),
        },
    );
    let der = hex("30 0b 30 06 01 01 ff 02 01 03 02 01 00");
    assert_round_trip(
        &der,
        &Wrapper {
            inner: Wrapper {
                inner: true,
                count: 3,
            },
            count: 0,
        },
    );
    assert_rejected::<Wrapper<Wrapper<bool>>>(&[(
        "a count that does not fit",
        &hex("30 0d 30 06 01 01 ff 02 01 03 02 03 01 00 00"),
    )]);
}

#[derive(Sequence, Debug, PartialEq)]
struct Keywords {
    r#type: ObjectIdentifier,
    #[asn1(context_specific = "0", optional = "true")]
    r#in: Option<u8>,
    #[asn1(context_specific = "1", default = "default_level")]
    r#match: u8,
}

#[test]
fn raw_identifiers_name_fields() {
    let der = hex("30 0f 06 03 55 04 03 a0 03 02 01 02 a1 03 02 01 03");
    assert_round_trip(
        &der,
        &Keywords {
            r#type: oid("2.5.4.3"),
            r#in: Some(2),
            r#match: 3,
        },
    );
}

macro_rules! defaulted_pair {
    ($name:ident, $first:ident: $first_type:ty, $second:ident: $second_type:ty) => {
        #[derive(Sequence, Debug, PartialEq)]
        struct $name {
            #[asn1(default = "Default::default")]
            $first: $first_type,
            #[asn1(context_specific = "0", default = "Default::default")]
            $second: $second_type,
            last: Option<$second_type>,
        }
    };
}

defaulted_pair!(MacroPair, first: u8, second: bool);

#[test]
fn fields_from_macro_rules_fragments() {
    let der = hex("30 00");
    assert_round_trip(
        &der,
        &MacroPair {
            first: 0,
            second: false,
            last: None,
        },
    );
    let der = hex("30 0b 02 01 03 a0 03 01 01 ff 01 01 ff");
    assert_round_trip(
        &der,
        &MacroPair {
            first: 3,
            second: true,
            last: Some(true),
        },
    );
}

// Attribute values may come from `$l:literal`, which arrive wrapped in invisible groups.
macro_rules! tagged_field {
    ($name:ident, $number:literal, $mode:literal) => {
        #[derive(Sequence, Debug, PartialEq)]
        struct $name {
            #[asn1(context_specific = $number, tag_mode = $mode)]
            value: u8,
        }
    };
}

tagged_field!(TaggedFromMacro, "3", "IMPLICIT");

#[test]
fn attribute_values_from_macro_literals() {
    assert_round_trip(&hex("30 03 83 01 07"), &TaggedFromMacro { value: 7 });
}

/// A record with documentation and attributes of other kinds beside `asn1`.
#[derive(Sequence, Debug, PartialEq)]
#[allow(dead_code)]
struct Documented {
    /// The version.
    #[doc = "More text."]
    #[asn1(context_specific = "0")]
    #[allow(clippy::all)]
    version: u8,
    #[cfg_attr(any(), asn1(optional = "true"))]
    /** A block doc comment. */
    count: u8,
}

#[test]
fn other_attributes_are_ignored() {
    let der = hex("30 08 a0 03 02 01 02 02 01 09");
    assert_round_trip(
        &der,
        &Documented {
            version: 2,
            count: 9,
        },
    );
}
