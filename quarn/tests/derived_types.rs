//! Types that use the four derives, one for each shape of field and variant that the derives
//! handle, checked against DER written by hand. The certificate types live with the derive's own
//! tests.

// The Sequence derive converts an optional `type` field with `Ok(...?)`, which clippy flags.
#![allow(clippy::needless_question_mark)]

mod common;

use std::time::{Duration, SystemTime, UNIX_EPOCH};

use common::hex;
use quarn::asn1::Any;
use quarn::{Decode, Encode, ErrorKind, Reader, SliceReader, Tag, TagNumber, ValueOrd};
use quarn_derive::{Choice, Sequence, ValueOrd};

/// A CHOICE with every kind of alternative: an `Any` by its fixed tag, a converted string, an
/// explicitly and an implicitly tagged number, and a plain fixed-tag type. Two different
/// alternatives order by declaration.
#[derive(Clone, Debug, PartialEq, Eq, Choice, ValueOrd)]
enum Body<'a> {
    Data(Any<'a>),
    #[asn1(type = "UTF8String")]
    Name(String),
    #[asn1(context_specific = "0", constructed = "true")]
    Number(u32),
    #[asn1(context_specific = "1", tag_mode = "IMPLICIT")]
    Flag(bool),
    Count(u8),
}

fn default_version() -> u8 {
    1
}

fn default_flag() -> bool {
    false
}

/// A SEQUENCE with one field for each combination of field attributes, in the order in which the
/// derives' table of combinations lists them.
#[derive(Clone, Debug, PartialEq, Eq, Sequence)]
struct Fields<'a> {
    plain: u8,
    #[asn1(type = "UTF8String")]
    name: &'a str,
    #[asn1(type = "OCTET STRING", optional = "true")]
    data: Option<Vec<u8>>,
    #[asn1(default = "default_version")]
    version: u8,
    #[asn1(context_specific = "0")]
    explicit: u16,
    #[asn1(context_specific = "1", optional = "true")]
    optional: Option<bool>,
    #[asn1(context_specific = "2", default = "default_flag")]
    flag: bool,
    #[asn1(context_specific = "3", type = "IA5String")]
    host: &'a str,
    #[asn1(
        context_specific = "4",
        type = "PrintableString",
        optional = "true",
        tag_mode = "IMPLICIT"
    )]
    label: Option<String>,
    #[asn1(context_specific = "5", tag_mode = "IMPLICIT")]
    items: Vec<u8>,
    #[asn1(context_specific = "6", optional = "true")]
    extra: Option<Any<'a>>,
    #[asn1(type = "GeneralizedTime")]
    at: SystemTime,
    #[asn1(type = "BIT STRING")]
    bits: &'a [u8],
    #[asn1(type = "UTCTime", optional = "true")]
    until: Option<SystemTime>,
    #[asn1(context_specific = "7", extensible = "true")]
    last: u8,
}

/// A struct whose ordering compares the ASN.1 forms that its `type` entries name.
#[derive(Clone, Debug, PartialEq, Eq, ValueOrd)]
struct Entry<'a> {
    #[asn1(type = "UTF8String")]
    key: &'a str,
    #[asn1(type = "OCTET STRING")]
    data: &'a [u8],
}

fn at_second(seconds: u64) -> SystemTime {
    UNIX_EPOCH + Duration::from_secs(seconds)
}

#[test]
fn body_choice_round_trips_every_alternative() {
    let cases: &[(&str, &str)] = &[
        ("Data", "3003020105"),
        ("Name", "0c026869"),
        ("Number", "a003020107"),
        ("Flag", "8101ff"),
        ("Count", "020109"),
    ];
    for (alternative, der) in cases {
        let der = hex(der);
        let body = Body::from_der(&der).unwrap();
        assert!(format!("{body:?}").starts_with(alternative), "{body:?}");
        assert_eq!(body.to_der().unwrap(), der, "{alternative}");
    }
}

#[test]
fn body_choice_refuses_an_any_it_cannot_write_faithfully() {
    let integer = Any::new(Tag::Integer, &[1]).unwrap();
    let err = Body::Data(integer).to_der().unwrap_err();
    assert_eq!(
        err.kind(),
        ErrorKind::TagUnexpected {
            expected: Some(Tag::Sequence),
            actual: Tag::Integer
        }
    );
    // An explicit tag on a primitive encoding is not the Number alternative.
    assert!(Body::from_der(&hex("8003020107")).is_err());
}

#[test]
fn optional_choice_is_absent_at_other_tags() {
    let der = hex("30060201090101ff");
    let pair: Vec<Any> = Vec::from_der(&der).unwrap();
    assert_eq!(pair.len(), 2);
    // Inside the SEQUENCE: an INTEGER that Body takes, then a BOOLEAN that it does not.
    let mut reader = SliceReader::new(&der[2..]).unwrap();
    assert_eq!(
        reader.decode::<Option<Body>>().unwrap(),
        Some(Body::Count(9))
    );
    assert_eq!(reader.decode::<Option<Body>>().unwrap(), None);
    assert!(reader.decode::<bool>().unwrap());
    assert_eq!(reader.decode::<Option<Body>>().unwrap(), None);
}

fn sample_fields() -> Fields<'static> {
    Fields {
        plain: 5,
        name: "name",
        data: Some(vec![1, 2]),
        version: 1,
        explicit: 300,
        optional: Some(true),
        flag: false,
        host: "example.org",
        label: Some("Label".to_owned()),
        items: vec![1, 2],
        extra: Some(Any::new(Tag::Null, &[]).unwrap()),
        at: at_second(1_700_000_000) + Duration::from_millis(250),
        bits: &[0xa5],
        until: Some(at_second(1_800_000_000)),
        last: 7,
    }
}

#[test]
fn every_field_form_round_trips() {
    let fields = sample_fields();
    let der = fields.to_der().unwrap();
    let expected = hex("3066
         020105
         0c046e616d65
         04020102
         a004 0202012c
         a103 0101ff
         a30d 160b6578616d706c652e6f7267
         8405 4c6162656c
         a506 020101 020102
         a602 0500
         1812 32303233313131343232313332302e32355a
         03 02 00a5
         170d 3237303131353038303030305a
         a703 020107");
    assert_eq!(der, expected);
    assert_eq!(Fields::from_der(&der).unwrap(), fields);
}

#[test]
fn absent_and_default_fields_are_left_out() {
    let fields = Fields {
        data: None,
        version: 3,
        optional: None,
        flag: true,
        label: None,
        extra: None,
        until: None,
        ..sample_fields()
    };
    let der = fields.to_der().unwrap();
    assert_eq!(Fields::from_der(&der).unwrap(), fields);
    let with_defaults = Fields {
        version: 1,
        flag: false,
        ..fields.clone()
    };
    let shorter = with_defaults.to_der().unwrap();
    // The version INTEGER (3 bytes) and the [2] flag (5 bytes) are gone.
    assert_eq!(shorter.len() + 8, der.len());
    assert_eq!(Fields::from_der(&shorter).unwrap(), with_defaults);
}

#[test]
fn an_unknown_field_before_an_extensible_one_is_an_error_not_skipped() {
    let fields = Fields {
        extra: None,
        ..sample_fields()
    };
    let der = fields.to_der().unwrap();
    // Put an unknown `[6] { NULL }` just before the `[7]` field, where a newer peer would.
    let content = Any::from_der(&der).unwrap().value();
    let at_last = content.len() - 5;
    let mut extended_content = content[..at_last].to_vec();
    extended_content.extend_from_slice(&hex("a6020500"));
    extended_content.extend_from_slice(&content[at_last..]);
    let extended = Any::new(Tag::Sequence, &extended_content)
        .unwrap()
        .to_der()
        .unwrap();
    // The extensible `[7]` reads only its own tag: the `[6]` in its place is left unread and the
    // field is reported missing, where a plain field would read the `[6]` and fail on its NULL.
    let err = Fields::from_der(&extended).unwrap_err();
    let missing = Tag::ContextSpecific {
        constructed: true,
        number: TagNumber::N7,
    };
    assert_eq!(err.kind(), ErrorKind::Value { tag: missing });
}

#[test]
fn required_context_specific_field_reports_its_tag() {
    let der = sample_fields().to_der().unwrap();
    // Renumber the `[0]` field to `[9]`.
    let mut renumbered = der.clone();
    let at = der
        .windows(2)
        .position(|pair| pair == [0xa0, 0x04])
        .unwrap();
    renumbered[at] = 0xa9;
    let err = Fields::from_der(&renumbered).unwrap_err();
    // An explicit tag is constructed.
    let expected = Tag::ContextSpecific {
        constructed: true,
        number: TagNumber::N0,
    };
    assert_eq!(err.kind(), ErrorKind::Value { tag: expected });
    assert!(err.position().is_some());
}

#[test]
fn value_ord_with_types_compares_the_runtime_forms() {
    let a = Entry {
        key: "a",
        data: &[9],
    };
    let b = Entry {
        key: "b",
        data: &[0],
    };
    let a2 = Entry {
        key: "a",
        data: &[9, 0],
    };
    assert_eq!(a.value_cmp(&b).unwrap(), std::cmp::Ordering::Less);
    assert_eq!(a2.value_cmp(&a).unwrap(), std::cmp::Ordering::Greater);
    assert_eq!(a.value_cmp(&a.clone()).unwrap(), std::cmp::Ordering::Equal);
    let name = Body::Name("x".into());
    assert_eq!(
        name.value_cmp(&Body::Count(1)).unwrap(),
        std::cmp::Ordering::Less
    );
    assert_eq!(
        Body::Count(2).value_cmp(&Body::Count(10)).unwrap(),
        std::cmp::Ordering::Less
    );
}
