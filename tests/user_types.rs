//! Definitions as users write them from the standards: owned strings, bytes and times under a
//! `type`, `DEFAULT` on a field that is not `Copy`, generic types, and CHOICEs inside CHOICEs,
//! each round-tripped through `quarn` with DER checked by hand.

mod common;

use std::cmp::Ordering;
use std::fmt::Debug;
use std::time::{Duration, SystemTime, UNIX_EPOCH};

use common::unhex as hex;
use quarn::asn1::{Any, ObjectIdentifier, OctetStringRef, Utf8StringRef};
use quarn::{Decode, Encode, ErrorKind, SliceReader, Tagged, ValueOrd};
use quarn_derive::{Choice, Sequence, ValueOrd};

fn unix_time(seconds: u64) -> SystemTime {
    UNIX_EPOCH + Duration::from_secs(seconds)
}

/// `der` decodes to `expected`, and both it and the decoded value encode to `der`.
fn assert_round_trip<'a, T>(der: &'a [u8], expected: &T)
where
    T: Decode<'a> + Encode + PartialEq + Debug,
{
    let decoded: T = common::round_trip(&format!("{expected:?}"), der);
    assert_eq!(&decoded, expected, "decoding {der:02x?}");
    assert_eq!(expected.to_der().unwrap(), der, "encoding {expected:?}");
}

/// Every keyword over an owned Rust value, required and optional.
#[derive(Clone, Debug, PartialEq, Eq, Sequence, ValueOrd)]
struct Owned {
    #[asn1(type = "UTF8String")]
    utf8: String,
    #[asn1(type = "PrintableString")]
    printable: String,
    #[asn1(type = "IA5String")]
    ia5: String,
    #[asn1(type = "TeletexString")]
    teletex: String,
    #[asn1(type = "VideotexString")]
    videotex: String,
    #[asn1(type = "OCTET STRING")]
    octets: Vec<u8>,
    #[asn1(type = "BIT STRING")]
    bits: Vec<u8>,
    #[asn1(type = "UTCTime")]
    utc: SystemTime,
    #[asn1(type = "GeneralizedTime")]
    generalized: SystemTime,
    #[asn1(type = "UTF8String", optional = "true")]
    name: Option<String>,
    #[asn1(type = "OCTET STRING", optional = "true")]
    data: Option<Vec<u8>>,
    #[asn1(type = "UTCTime", optional = "true")]
    until: Option<SystemTime>,
    #[asn1(context_specific = "0", type = "UTF8String")]
    tagged: String,
}

fn owned(name: Option<&str>, data: Option<Vec<u8>>, until: Option<SystemTime>) -> Owned {
    Owned {
        utf8: "é".into(),
        printable: "A1".into(),
        ia5: "a@b".into(),
        teletex: "t".into(),
        videotex: "v".into(),
        octets: vec![1, 2],
        bits: vec![0xf0],
        utc: unix_time(0),
        generalized: unix_time(0),
        name: name.map(String::from),
        data,
        until,
        tagged: "x".into(),
    }
}

const OWNED_REQUIRED: &str = "0c02c3a9 13024131 1603614062 140174 150176 04020102 030200f0
    170d3730303130313030303030305a 180f31393730303130313030303030305a";
const OWNED_TAGGED: &str = "a0030c0178";

#[test]
fn owned_values_round_trip_through_every_type_keyword() {
    let last_second_of_2049 = unix_time(2_524_607_999);
    let absent = hex(&format!("3040 {OWNED_REQUIRED} {OWNED_TAGGED}"));
    assert_round_trip(&absent, &owned(None, None, None));
    let present = hex(&format!(
        "3055 {OWNED_REQUIRED} 0c016e 040109 170d3439313233313233353935395a {OWNED_TAGGED}"
    ));
    assert_round_trip(
        &present,
        &owned(Some("n"), Some(vec![9]), Some(last_second_of_2049)),
    );
}

#[test]
fn owned_values_order_by_their_asn1_forms_with_absent_first() {
    let base = owned(None, None, None);
    let cases = [
        (owned(Some("a"), None, None), Ordering::Less),
        (owned(None, Some(vec![]), None), Ordering::Less),
        (
            Owned {
                octets: vec![1, 1],
                ..base.clone()
            },
            Ordering::Greater,
        ),
        (
            Owned {
                printable: "A2".into(),
                ..base.clone()
            },
            Ordering::Less,
        ),
        (
            Owned {
                utc: unix_time(1),
                ..base.clone()
            },
            Ordering::Less,
        ),
        (base.clone(), Ordering::Equal),
    ];
    for (other, expected) in cases {
        assert_eq!(
            base.value_cmp(&other).unwrap(),
            expected,
            "{base:?} against {other:?}"
        );
    }
}

/// A borrowed optional value under `type`.
#[derive(Clone, Debug, PartialEq, Eq, ValueOrd)]
struct Label<'a> {
    #[asn1(type = "PrintableString", optional = "true")]
    label: Option<&'a str>,
}

#[test]
fn an_optional_borrowed_value_orders_by_its_asn1_form() {
    let cases = [
        (None, Some("A"), Ordering::Less),
        (Some("A"), Some("B"), Ordering::Less),
        (Some("B"), Some("A"), Ordering::Greater),
        (None, None, Ordering::Equal),
    ];
    for (a, b, expected) in cases {
        let (a, b) = (Label { label: a }, Label { label: b });
        assert_eq!(a.value_cmp(&b).unwrap(), expected, "{a:?} against {b:?}");
    }
    let not_printable = Label { label: Some("@") }.value_cmp(&Label { label: None });
    assert!(not_printable.is_err(), "{not_printable:?}");
}

/// A CHOICE of owned values under `type`.
#[derive(Clone, Debug, PartialEq, Eq, Choice, ValueOrd)]
enum OwnedChoice {
    #[asn1(type = "PrintableString")]
    Printable(String),
    #[asn1(type = "BIT STRING")]
    Bits(Vec<u8>),
    #[asn1(type = "GeneralizedTime")]
    At(SystemTime),
}

#[test]
fn owned_alternatives_round_trip_and_order() {
    let cases = [
        ("1302 4131", OwnedChoice::Printable("A1".into())),
        ("0303 00 cafe", OwnedChoice::Bits(vec![0xca, 0xfe])),
        (
            "180f 3139373030313031303030303031 5a",
            OwnedChoice::At(unix_time(1)),
        ),
    ];
    for (der, value) in &cases {
        assert_round_trip(&hex(der), value);
    }
    let later = OwnedChoice::At(unix_time(2));
    assert_eq!(cases[2].1.value_cmp(&later).unwrap(), Ordering::Less);
    assert_eq!(cases[0].1.value_cmp(&cases[1].1).unwrap(), Ordering::Less);
}

/// `AlgorithmIdentifier ::= SEQUENCE { algorithm OBJECT IDENTIFIER, parameters ANY OPTIONAL }`
#[derive(Clone, Debug, PartialEq, Eq, Sequence)]
struct AlgorithmIdentifier<'a> {
    algorithm: ObjectIdentifier,
    parameters: Option<Any<'a>>,
}

const ID_SHA256: ObjectIdentifier = ObjectIdentifier::new("2.16.840.1.101.3.4.2.1");

fn sha256<'a>() -> AlgorithmIdentifier<'a> {
    AlgorithmIdentifier {
        algorithm: ID_SHA256,
        parameters: None,
    }
}

/// `ESSCertIDv2 ::= SEQUENCE { hashAlgorithm AlgorithmIdentifier DEFAULT {algorithm id-sha256},
/// certHash OCTET STRING, issuerSerial IssuerSerial OPTIONAL }` (RFC 5035), without the serial.
#[derive(Clone, Debug, PartialEq, Eq, Sequence)]
struct EssCertIdV2<'a> {
    #[asn1(default = "sha256")]
    hash_algorithm: AlgorithmIdentifier<'a>,
    #[asn1(type = "OCTET STRING")]
    cert_hash: Vec<u8>,
}

/// A SEQUENCE OF with a default: an owned collection left out when empty.
#[derive(Clone, Debug, PartialEq, Eq, Sequence)]
struct Versions {
    #[asn1(default = "Vec::new")]
    versions: Vec<u8>,
    last: bool,
}

#[test]
fn a_field_equal_to_its_non_copy_default_is_left_out() {
    let with_default = EssCertIdV2 {
        hash_algorithm: sha256(),
        cert_hash: vec![0xab, 0xcd],
    };
    assert_round_trip(&hex("3004 0402abcd"), &with_default);

    let sha384 = AlgorithmIdentifier {
        algorithm: "2.16.840.1.101.3.4.2.2".parse().unwrap(),
        parameters: None,
    };
    let other = EssCertIdV2 {
        hash_algorithm: sha384,
        cert_hash: vec![0xab, 0xcd],
    };
    assert_round_trip(&hex("3011 300b 0609608648016503040202 0402abcd"), &other);

    assert_round_trip(
        &hex("3003 0101ff"),
        &Versions {
            versions: vec![],
            last: true,
        },
    );
    let versions = Versions {
        versions: vec![2],
        last: false,
    };
    assert_round_trip(&hex("3008 3003 020102 010100"), &versions);
}

/// A CHOICE generic over one alternative. The bounds are the user's: the derive adds none.
#[derive(Clone, Debug, PartialEq, Eq, Choice, ValueOrd)]
enum Either<T>
where
    T: for<'x> quarn::Choice<'x> + quarn::EncodeValue + quarn::Tagged + ValueOrd,
{
    Plain(T),
    #[asn1(context_specific = "0")]
    Number(u8),
}

/// A const parameter, and two lifetimes of which the first is the decoding one.
#[derive(Clone, Debug, PartialEq, Eq, Choice, ValueOrd)]
enum Sized<const N: usize> {
    Flag(bool),
    Count(u8),
}

#[derive(Clone, Debug, PartialEq, Eq, Choice)]
enum Borrowed<'a: 'b, 'b> {
    Text(Utf8StringRef<'a>),
    Data(OctetStringRef<'b>),
}

#[test]
fn generic_choices_round_trip_in_each_instantiation() {
    assert_round_trip(&hex("0101ff"), &Either::Plain(true));
    assert_round_trip(&hex("a003020105"), &Either::<bool>::Number(5));
    assert_round_trip(&hex("0c026869"), &Either::Plain(String::from("hi")));
    assert_round_trip(&hex("a003020105"), &Either::<String>::Number(5));
    let (low, high) = (Either::Plain(false), Either::Plain(true));
    assert_eq!(low.value_cmp(&high).unwrap(), Ordering::Less);

    assert_round_trip(&hex("020107"), &Sized::<3>::Count(7));
    assert_round_trip(&hex("010100"), &Sized::<3>::Flag(false));
    let der = hex("0c0161 0401ff");
    let text = Borrowed::from_der(&der[..3]).unwrap();
    assert_eq!(text, Borrowed::Text(Utf8StringRef::new("a").unwrap()));
    assert_round_trip(
        &der[3..],
        &Borrowed::Data(OctetStringRef::new(&[0xff]).unwrap()),
    );
}

/// A generic SEQUENCE with a where clause, ordered field by field.
#[derive(Clone, Debug, PartialEq, Eq, Sequence, ValueOrd)]
struct Labelled<T>
where
    T: for<'x> Decode<'x> + Encode,
{
    label: u8,
    value: T,
}

#[test]
fn generic_value_order_compares_each_instantiation() {
    let (a, b) = (
        Labelled {
            label: 1,
            value: true,
        },
        Labelled {
            label: 1,
            value: false,
        },
    );
    assert_eq!(a.value_cmp(&b).unwrap(), Ordering::Greater);
    let (c, d) = (
        Labelled {
            label: 0,
            value: 9u8,
        },
        Labelled {
            label: 1,
            value: 0u8,
        },
    );
    assert_eq!(c.value_cmp(&d).unwrap(), Ordering::Less);
}

/// `DisplayText ::= CHOICE { ia5String IA5String, utf8String UTF8String }` (RFC 5280, shortened)
#[derive(Clone, Debug, PartialEq, Eq, Choice, ValueOrd)]
enum DisplayText {
    #[asn1(type = "IA5String")]
    Ia5(String),
    #[asn1(type = "UTF8String")]
    Utf8(String),
}

/// A CHOICE holding an untagged CHOICE, a context-specific alternative and a fixed-tag one.
#[derive(Clone, Debug, PartialEq, Eq, Choice, ValueOrd)]
enum Notice<'a> {
    Text(DisplayText),
    #[asn1(context_specific = "0")]
    Number(u32),
    Raw(OctetStringRef<'a>),
}

#[test]
fn a_choice_inside_a_choice_is_decoded_by_its_own_tags() {
    let cases = [
        ("160161", Notice::Text(DisplayText::Ia5("a".into()))),
        ("0c0161", Notice::Text(DisplayText::Utf8("a".into()))),
        ("a003020105", Notice::Number(5)),
        ("0401ff", Notice::Raw(OctetStringRef::new(&[0xff]).unwrap())),
    ];
    let ders: Vec<Vec<u8>> = cases.iter().map(|(der, _)| hex(der)).collect();
    for (der, (_, value)) in ders.iter().zip(&cases) {
        assert_round_trip(der, value);
        assert_eq!(value.tag(), Notice::from_der(der).unwrap().tag());
    }
    let unknown = Notice::from_der(&hex("0101ff")).unwrap_err();
    assert!(
        matches!(unknown.kind(), ErrorKind::TagUnexpected { .. }),
        "{unknown:?}"
    );
    assert_eq!(cases[0].1.value_cmp(&cases[1].1).unwrap(), Ordering::Less);
}

/// `Tree ::= CHOICE { leaf INTEGER, branch Branch }`, `Branch ::= SEQUENCE { left Tree, right Tree }`
#[derive(Clone, Debug, PartialEq, Eq, Choice)]
enum Tree {
    Leaf(u8),
    Branch(Box<Branch>),
}

#[derive(Clone, Debug, PartialEq, Eq, Sequence)]
struct Branch {
    left: Tree,
    right: Tree,
}

#[test]
fn a_recursive_choice_round_trips_three_deep() {
    let branch = |left, right| Tree::Branch(Box::new(Branch { left, right }));
    let tree = branch(
        Tree::Leaf(1),
        branch(Tree::Leaf(2), branch(Tree::Leaf(3), Tree::Leaf(4))),
    );
    assert_round_trip(&hex("3010 020101 300b 020102 3006 020103 020104"), &tree);
}

/// `Expr ::= CHOICE { number INTEGER, negated [0] Expr, sum [1] Sum, text Text }`: a CHOICE that
/// holds itself, under its own tag, through a SEQUENCE, and through another CHOICE that holds it.
#[derive(Clone, Debug, PartialEq, Eq, Choice, ValueOrd)]
enum Expr {
    Number(i64),
    #[asn1(context_specific = "0")]
    Negated(Box<Expr>),
    #[asn1(context_specific = "1")]
    Sum(Box<Sum>),
    Text(Box<Text>),
}

/// `Text ::= CHOICE { utf8 UTF8String, quoted [2] Expr }`
#[derive(Clone, Debug, PartialEq, Eq, Choice, ValueOrd)]
enum Text {
    Utf8(String),
    #[asn1(context_specific = "2")]
    Quoted(std::boxed::Box<Expr>),
}

/// `Sum ::= SEQUENCE { first Expr, rest [0] Expr OPTIONAL, tail Text OPTIONAL }`
#[derive(Clone, Debug, PartialEq, Eq, Sequence, ValueOrd)]
struct Sum {
    first: Box<Expr>,
    #[asn1(context_specific = "0")]
    rest: Option<Box<Expr>>,
    tail: Option<Box<Text>>,
}

fn negated(expr: Expr) -> Expr {
    Expr::Negated(Box::new(expr))
}

#[test]
fn boxed_choices_round_trip_in_every_place_they_may_stand() {
    let sum = |rest: Option<Expr>, tail: Option<Text>| {
        Expr::Sum(Box::new(Sum {
            first: Box::new(Expr::Number(1)),
            rest: rest.map(Box::new),
            tail: tail.map(Box::new),
        }))
    };
    let cases = [
        ("020105", Expr::Number(5)),
        (
            "a007 a005 a003 020105",
            negated(negated(negated(Expr::Number(5)))),
        ),
        (
            "0c026869",
            Expr::Text(Box::new(Text::Utf8("hi".to_owned()))),
        ),
        (
            "a205 a003 020101",
            Expr::Text(Box::new(Text::Quoted(Box::new(negated(Expr::Number(1)))))),
        ),
        (
            "a10f 300d 020101 a005 a003 020102 0c0178",
            sum(
                Some(negated(Expr::Number(2))),
                Some(Text::Utf8("x".to_owned())),
            ),
        ),
        ("a105 3003 020101", sum(None, None)),
        (
            "a10a 3008 020101 a203 020103",
            sum(None, Some(Text::Quoted(Box::new(Expr::Number(3))))),
        ),
    ];
    for (der, expected) in &cases {
        assert_round_trip(&hex(der), expected);
    }
    // Boxed values order as what they hold: alternatives by declaration, fields by encoding.
    let order = |a: &Expr, b: &Expr| a.value_cmp(b).unwrap();
    assert_eq!(order(&cases[2].1, &cases[3].1), Ordering::Less);
    assert_eq!(order(&cases[4].1, &cases[5].1), Ordering::Greater);
    assert_eq!(
        order(&cases[1].1, &negated(negated(negated(Expr::Number(6))))),
        Ordering::Less
    );
}

#[test]
fn a_recursive_choice_past_the_nesting_limit_is_an_error() {
    let nested = |levels| (0..levels).fold(Expr::Number(0), |expr, _| negated(expr));
    // Each level opens one reader window, and the INTEGER at the bottom one more.
    let deepest = usize::from(SliceReader::MAX_DEPTH) - 1;
    let der = nested(deepest).to_der().unwrap();
    assert_round_trip(&der, &nested(deepest));
    for levels in [deepest + 1, 1000] {
        let err = Expr::from_der(&nested(levels).to_der().unwrap()).unwrap_err();
        assert_eq!(
            err.kind(),
            ErrorKind::DepthExceeded,
            "{levels} levels: {err}"
        );
    }
}
