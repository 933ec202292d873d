//! Derived `ValueOrd` orders against the runtime, and `SET OF` values built from derived types.
//!
//! Warnings are errors here so that generated code which warns in a user's crate fails the test.
#![deny(warnings)]

use core::cmp::Ordering;

use quarn::asn1::{Any, ObjectIdentifier, SetOf, Utf8StringRef};
use quarn::{Decode, Encode, ErrorKind, ValueOrd};
use quarn_derive::{Sequence, ValueOrd};

/// The signed attributes of a CMS signature made by openssl (`data/make_cms_signed_attrs.sh`):
/// contentType, signingTime, messageDigest and smimeCapabilities, in DER order.
const CMS_SIGNED_ATTRS: &[u8] = include_bytes!("data/cms_signed_attrs.der");

#[derive(ValueOrd, Clone, Copy, Debug)]
struct Version {
    major: u8,
    minor: u16,
    stable: bool,
}

#[derive(ValueOrd, Clone, Copy, Debug)]
struct Label<'a> {
    #[asn1(type = "UTF8String")]
    text: &'a str,
}

#[derive(ValueOrd, Clone, Copy, Debug)]
struct Hostname<'a> {
    #[asn1(context_specific = "0", optional = "true")]
    port: Option<u16>,
    #[asn1(type = "IA5String")]
    name: &'a str,
}

#[derive(ValueOrd, Clone, Copy, Debug)]
enum Value<'a> {
    Small(u8),
    Text(Utf8StringRef<'a>),
    Flag(bool),
}

#[derive(ValueOrd, Debug)]
enum Single {
    Only(u16),
}

#[derive(ValueOrd)]
enum Never {}

/// Discriminants with shift operators: each ends at the comma of its own variant.
#[derive(ValueOrd, Clone, Copy, Debug)]
#[repr(u8)]
enum Shifted {
    High(u8) = 1 << 2,
    Low(u8) = 5 >> 1,
}

#[derive(ValueOrd)]
struct Empty {}

#[derive(Sequence, ValueOrd, Clone, Copy, Debug, PartialEq, Eq)]
struct Entry<'a> {
    id: u8,
    name: Utf8StringRef<'a>,
}

#[derive(Sequence, ValueOrd, Clone, Debug, PartialEq, Eq)]
struct Attribute<'a> {
    oid: ObjectIdentifier,
    values: SetOf<Any<'a>>,
}

fn hex(bytes: &[u8]) -> String {
    bytes.iter().map(|b| format!("{b:02x}")).collect()
}

fn utf8(text: &str) -> Utf8StringRef<'_> {
    Utf8StringRef::new(text).unwrap()
}

fn oid(text: &str) -> ObjectIdentifier {
    text.parse().unwrap()
}

/// `cmp(a, b)` is `expected` and `cmp(b, a)` its reverse.
fn assert_antisymmetric<T: ValueOrd + core::fmt::Debug>(a: &T, b: &T, expected: Ordering) {
    assert_eq!(a.value_cmp(b).unwrap(), expected, "{a:?} against {b:?}");
    assert_eq!(
        b.value_cmp(a).unwrap(),
        expected.reverse(),
        "{b:?} against {a:?}"
    );
}

#[test]
fn struct_fields_compare_in_declaration_order() {
    let v = |major, minor, stable| Version {
        major,
        minor,
        stable,
    };
    let cases = [
        (v(1, 0, false), v(2, 0, false), Ordering::Less),
        // The first field decides although every later one says otherwise.
        (v(2, 0, false), v(1, 500, true), Ordering::Greater),
        (v(1, 300, false), v(1, 200, true), Ordering::Greater),
        (v(1, 127, true), v(1, 128, false), Ordering::Less),
        (v(1, 5, false), v(1, 5, true), Ordering::Less),
        (v(7, 65535, true), v(7, 65535, true), Ordering::Equal),
    ];
    for (a, b, expected) in cases {
        assert_antisymmetric(&a, &b, expected);
    }
    assert_eq!(Empty {}.value_cmp(&Empty {}).unwrap(), Ordering::Equal);
}

#[test]
fn typed_field_compares_by_its_der_encoding() {
    let l = |text| Label { text };
    let cases = [
        // Shorter encodings first, whatever the text order says.
        (l("zz"), l("aaa"), Ordering::Less),
        (l("b"), l("\u{e9}"), Ordering::Less),
        (l(""), l("a"), Ordering::Less),
        (l("ab"), l("ac"), Ordering::Less),
        (l("same"), l("same"), Ordering::Equal),
    ];
    for (a, b, expected) in cases {
        assert_antisymmetric(&a, &b, expected);
    }
}

#[test]
fn typed_field_that_cannot_be_built_is_an_error() {
    let ascii = Hostname {
        port: None,
        name: "example.com",
    };
    let accented = Hostname {
        port: None,
        name: "\u{e9}xample.com",
    };
    assert_eq!(ascii.value_cmp(&ascii.clone()).unwrap(), Ordering::Equal);
    assert!(ascii.value_cmp(&accented).is_err());
    assert!(accented.value_cmp(&ascii).is_err());
    // An earlier field that differs decides before the faulty one is built.
    let with_port = Hostname {
        port: Some(443),
        ..accented
    };
    assert_eq!(with_port.value_cmp(&accented).unwrap(), Ordering::Greater);
}

#[test]
fn enum_order_is_total_and_follows_declaration_order() {
    // Ascending: variants in declaration order, values of one variant in their own order.
    let ascending = [
        Value::Small(0),
        Value::Small(200),
        Value::Text(utf8("ab")),
        Value::Text(utf8("b")),
        Value::Flag(false),
        Value::Flag(true),
    ];
    for (i, a) in ascending.iter().enumerate() {
        for (j, b) in ascending.iter().enumerate() {
            assert_eq!(a.value_cmp(b).unwrap(), i.cmp(&j), "{a:?} against {b:?}");
        }
    }
    assert_antisymmetric(&Single::Only(2), &Single::Only(1), Ordering::Greater);
    assert_antisymmetric(&Single::Only(9), &Single::Only(9), Ordering::Equal);
    assert_antisymmetric(&Shifted::High(9), &Shifted::Low(0), Ordering::Less);
    assert_antisymmetric(&Shifted::Low(1), &Shifted::Low(0), Ordering::Greater);
    fn value_ord<T: ValueOrd>() {}
    value_ord::<Never>();
}

#[test]
fn set_of_derived_sequences_is_in_der_order() {
    let long = Entry {
        id: 1,
        name: utf8("long name"),
    };
    let w = Entry {
        id: 2,
        name: utf8("w"),
    };
    let x = Entry {
        id: 2,
        name: utf8("x"),
    };
    // Field by field, `long` comes first; its longer encoding puts it last in a SET OF.
    assert_antisymmetric(&long, &w, Ordering::Less);
    assert_antisymmetric(&w, &x, Ordering::Less);

    let set = SetOf::try_from(vec![x, long, w]).unwrap();
    assert_eq!(set.as_slice(), [w, x, long]);
    let der = set.to_der().unwrap();
    assert_eq!(
        hex(&der),
        concat!(
            "3120",
            "3006020102",
            "0c0177",
            "3006020102",
            "0c0178",
            "300e020101",
            "0c096c6f6e67206e616d65"
        )
    );
    assert_eq!(SetOf::<Entry>::from_der(&der).unwrap(), set);

    let mut unsorted = vec![0x31, 0x20];
    for entry in [long, w, x] {
        unsorted.extend(entry.to_der().unwrap());
    }
    let err = SetOf::<Entry>::from_der(&unsorted).unwrap_err();
    assert_eq!(err.kind(), ErrorKind::SetOrdering);
}

#[test]
fn cms_signed_attributes_round_trip() {
    let set = SetOf::<Attribute>::from_der(CMS_SIGNED_ATTRS).unwrap();
    assert_eq!(set.to_der().unwrap(), CMS_SIGNED_ATTRS);
    let in_der_order: Vec<ObjectIdentifier> = set.iter().map(|a| a.oid.clone()).collect();
    let content_type = oid("1.2.840.113549.1.9.3");
    let message_digest = oid("1.2.840.113549.1.9.4");
    let signing_time = oid("1.2.840.113549.1.9.5");
    let smime_capabilities = oid("1.2.840.113549.1.9.15");
    assert_eq!(
        in_der_order,
        [
            content_type.clone(),
            signing_time.clone(),
            message_digest.clone(),
            smime_capabilities.clone()
        ]
    );

    // The derived order looks at the identifier first, so it disagrees with the DER order.
    let mut by_value = set.clone().into_vec();
    by_value.sort_by(|a, b| a.value_cmp(b).unwrap());
    let oids: Vec<ObjectIdentifier> = by_value.iter().map(|a| a.oid.clone()).collect();
    assert_eq!(
        oids,
        [
            content_type,
            message_digest,
            signing_time,
            smime_capabilities
        ]
    );
    let mut reordered = CMS_SIGNED_ATTRS[..3].to_vec();
    for attribute in &by_value {
        reordered.extend(attribute.to_der().unwrap());
    }
    assert_eq!(reordered.len(), CMS_SIGNED_ATTRS.len());
    let err = SetOf::<Attribute>::from_der(&reordered).unwrap_err();
    assert_eq!(err.kind(), ErrorKind::SetOrdering);

    // Building the set sorts it back into the bytes openssl signed.
    let rebuilt = SetOf::try_from(by_value).unwrap();
    assert_eq!(rebuilt.to_der().unwrap(), CMS_SIGNED_ATTRS);
}

#[test]
fn malformed_signed_attributes_are_errors() {
    let mut wrong_element_tag = CMS_SIGNED_ATTRS.to_vec();
    wrong_element_tag[3] = 0x31;
    assert!(SetOf::<Attribute>::from_der(&wrong_element_tag).is_err());
    for cut in 0..CMS_SIGNED_ATTRS.len() {
        assert!(SetOf::<Attribute>::from_der(&CMS_SIGNED_ATTRS[..cut]).is_err());
    }
}
