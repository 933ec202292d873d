//! Values that a type does not know, as pyasn1 writes them (`tests/data/unknown_values/`, made by
//! `tests/data/make_unknown_values.py`): universal types without a runtime type, `Any` under
//! implicit tags in both forms, an open CHOICE, ENUMERATED numbers beyond the listed ones and
//! components after a SEQUENCE's known ones. Each decodes, equals itself and re-encodes unchanged.

mod common;
#[path = "../examples/pkix/mod.rs"]
mod pkix;

use quarn::asn1::{Any, ObjectIdentifier, OwnedAny, Utf8StringRef};
use quarn::{Decode, Encode, ErrorKind, Length, Tag, TagNumber};
use quarn_derive::{Choice, Enumerated, Sequence};

use common::{data_file, hex, round_trip, unhex};
use pkix::crl::CrlReason;
use pkix::general_name::GeneralName;

fn sample(name: &str) -> Vec<u8> {
    data_file(&format!("unknown_values/{name}.der"))
}

#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
struct AttributeTypeAndValue<'a> {
    attribute_type: ObjectIdentifier,
    value: Any<'a>,
}

#[test]
fn any_holds_universal_types_the_runtime_lacks() {
    let universal = |constructed, number| Tag::Universal {
        constructed,
        number: TagNumber(number),
    };
    let cases = [
        (
            "attribute-object-descriptor",
            universal(false, 7),
            "ObjectDescriptor",
        ),
        ("attribute-external", universal(true, 8), "EXTERNAL"),
        ("attribute-time", universal(false, 14), "TIME"),
        ("attribute-date", universal(false, 31), "DATE"),
        (
            "attribute-universal-40",
            universal(false, 40),
            "[UNIVERSAL 40]",
        ),
    ];
    for (name, tag, shown) in cases {
        let der = sample(name);
        let attribute: AttributeTypeAndValue = round_trip(name, &der);
        assert_eq!(attribute.value.tag(), tag, "{name}");
        assert_eq!(tag.to_string(), shown, "{name}");
        assert_eq!(
            attribute,
            AttributeTypeAndValue::from_der(&der).unwrap(),
            "{name}"
        );
    }
}

#[test]
fn universal_tags_outside_der_stay_errors() {
    let cases = [
        // End of contents, which no value has.
        ("0000", ErrorKind::TagUnknown { byte: 0x00 }),
        // ObjectDescriptor is a string, EXTERNAL a SEQUENCE underneath: DER gives each one form.
        (
            "2700",
            ErrorKind::TagForm {
                tag: Tag::Universal {
                    constructed: false,
                    number: TagNumber(7),
                },
            },
        ),
        (
            "0800",
            ErrorKind::TagForm {
                tag: Tag::Universal {
                    constructed: true,
                    number: TagNumber(8),
                },
            },
        ),
        // The high-tag-number form for a number that fits the first octet.
        ("1f0700", ErrorKind::TagNumberNonMinimal),
    ];
    for (der, kind) in cases {
        let err = Any::from_der(&unhex(der)).unwrap_err();
        assert_eq!(
            (err.kind(), err.position()),
            (kind, Some(Length::ZERO)),
            "{der}"
        );
    }
}

#[derive(Choice, Clone, Debug, PartialEq, Eq)]
enum RecipientInfo<'a> {
    Ktri(Any<'a>),
    #[asn1(context_specific = "2", tag_mode = "IMPLICIT")]
    Kekri(Any<'a>),
    #[asn1(context_specific = "4", tag_mode = "IMPLICIT")]
    Ori(Any<'a>),
}

#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
struct RawFields<'a> {
    #[asn1(context_specific = "2")]
    required: Any<'a>,
    #[asn1(context_specific = "4", optional = "true")]
    optional: Option<Any<'a>>,
}

#[test]
fn any_under_an_implicit_tag_keeps_its_form() {
    let kekri = sample("recipient-info-kekri");
    let primitive = sample("recipient-info-primitive-4");
    let cases = [
        (&kekri, true, TagNumber::N2),
        (&primitive, false, TagNumber::N4),
    ];
    for (der, constructed, number) in cases {
        let info: RecipientInfo = round_trip(&hex(der), der);
        let (RecipientInfo::Kekri(raw) | RecipientInfo::Ori(raw)) = info else {
            panic!("{info:?}");
        };
        assert_eq!(
            raw.tag(),
            Tag::ContextSpecific {
                constructed,
                number
            }
        );
        assert_eq!(raw.value(), &der[2..]);
    }
    // As fields: the same bytes inside a SEQUENCE, the optional one present and absent.
    let both = [
        &[0x30, (kekri.len() + primitive.len()) as u8][..],
        &kekri,
        &primitive,
    ]
    .concat();
    let fields: RawFields = round_trip("both fields", &both);
    assert_eq!(fields.optional.map(|raw| raw.value()), Some(&b"ori"[..]));
    let one = [&[0x30, kekri.len() as u8][..], &kekri].concat();
    assert_eq!(round_trip::<RawFields>("one field", &one).optional, None);
    // A field in the wrong place is still refused.
    let swapped = [
        &[0x30, (kekri.len() + primitive.len()) as u8][..],
        &primitive,
        &kekri,
    ]
    .concat();
    assert!(RawFields::from_der(&swapped).is_err());
}

/// `GeneralName` with an open alternative declared before two known ones: where it stands does
/// not change which tags they take.
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
enum OpenName<'a> {
    #[asn1(other = "true")]
    Unknown(Any<'a>),
    #[asn1(context_specific = "1", type = "IA5String")]
    Rfc822Name(&'a str),
    #[asn1(context_specific = "8")]
    RegisteredId(ObjectIdentifier),
}

#[test]
fn open_choice_keeps_alternatives_it_does_not_know() {
    let x400 = sample("general-name-x400-address");
    // The example type holds `x400Address` raw under its implicit tag.
    let GeneralName::X400Address(address) = round_trip("x400Address", &x400) else {
        panic!("not an x400Address");
    };
    assert_eq!(address.value(), &x400[2..]);
    let name: OpenName = round_trip("x400Address", &x400);
    assert!(
        matches!(name, OpenName::Unknown(raw) if raw.tag() == Tag::ContextSpecific { constructed: true, number: TagNumber::N3 })
    );
    assert_eq!(name, OpenName::from_der(&x400).unwrap());
    let known: [(&str, fn(&OpenName) -> bool); 2] = [
        ("8103612e62", |name| {
            matches!(name, OpenName::Rfc822Name("a.b"))
        }),
        ("880355040a", |name| {
            matches!(name, OpenName::RegisteredId(_))
        }),
    ];
    for (der, is_expected) in known {
        let der = unhex(der);
        let name: OpenName = round_trip("known alternative", &der);
        assert!(is_expected(&name), "{name:?}");
    }
    // Every tag is one of the CHOICE's, so an optional one is present whatever comes next.
    assert!(<OpenName as quarn::Choice>::can_decode(Tag::Null));
}

/// LDAP's `resultCode ENUMERATED { success (0), ..., ... }`, abridged. Where `Other` stands does
/// not matter, nor the discriminant that Rust asks of it.
#[derive(Enumerated, Clone, Copy, Debug, PartialEq, Eq)]
#[repr(u32)]
enum ResultCode {
    Success = 0,
    #[asn1(other = "true")]
    Other(u32) = 100,
    OperationsError = 1,
}

/// The same type without room for more.
#[derive(Enumerated, Clone, Copy, Debug, PartialEq, Eq)]
#[repr(u32)]
enum ClosedResultCode {
    Success = 0,
    OperationsError = 1,
}

#[test]
fn extensible_enumerated_keeps_unlisted_numbers() {
    let der = sample("ldap-result-code-76");
    let code: ResultCode = round_trip("result code 76", &der);
    assert_eq!(code, ResultCode::Other(76));
    assert_ne!(code, ResultCode::Other(75));
    assert_eq!(
        round_trip::<ResultCode>("success", &unhex("0a0100")),
        ResultCode::Success
    );
    let reason: CrlReason = round_trip("CRL reason 11", &sample("crl-reason-11"));
    assert_eq!(reason, CrlReason::Other(11));
    // A listed number never decodes as `Other`, and one past `u32` is still an error.
    assert_eq!(
        ResultCode::from_der(&unhex("0a0101")).unwrap(),
        ResultCode::OperationsError
    );
    assert!(ResultCode::from_der(&unhex("0a050100000000")).is_err());
    // Without an `other` variant the number is an error, placed where its content starts.
    let err = ClosedResultCode::from_der(&der).unwrap_err();
    assert_eq!(
        err.to_string(),
        "byte 2: ENUMERATED value 76 is not a variant of ClosedResultCode"
    );
}

/// A SEQUENCE with an extension marker after its known components.
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
struct Extended<'a> {
    version: u8,
    #[asn1(context_specific = "0", optional = "true")]
    label: Option<Utf8StringRef<'a>>,
    #[asn1(other = "true")]
    unknown: Vec<Any<'a>>,
}

#[test]
fn extensible_sequence_keeps_trailing_components() {
    let der = sample("extended-sequence");
    let extended: Extended = round_trip("extended", &der);
    assert_eq!(extended.label.map(|label| label.as_str()), Some("x"));
    let tags: Vec<Tag> = extended.unknown.iter().map(Any::tag).collect();
    assert_eq!(
        tags,
        [
            Tag::Boolean,
            Tag::ContextSpecific {
                constructed: false,
                number: TagNumber::N5
            }
        ]
    );
    let no_extensions = unhex("3003020101");
    let bare: Extended = round_trip("no extensions", &no_extensions);
    assert!(bare.unknown.is_empty() && bare.label.is_none());
    // `[0]` after an unknown component belongs to `label`, out of its place: not kept as unknown.
    let err = Extended::from_der(&sample("extended-sequence-out-of-order")).unwrap_err();
    assert!(
        matches!(err.kind(), ErrorKind::TagUnexpected { .. }),
        "{err}"
    );
    assert_eq!(err.position(), Some(Length::new(8)));
    assert_eq!(Extended::from_der(&der).unwrap().to_der().unwrap(), der);
}

/// The open SEQUENCE and CHOICE again, owned: they take no lifetime, read the files as the
/// borrowed ones do, and join a value that BER sends in segments, which the borrowed ones refuse.
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
struct OwnedExtended {
    version: u8,
    #[asn1(context_specific = "0", optional = "true")]
    label: Option<String>,
    #[asn1(other = "true")]
    unknown: Vec<OwnedAny>,
}

#[derive(Choice, Clone, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
enum OwnedOpenName {
    #[asn1(other = "true")]
    Unknown(OwnedAny),
    #[asn1(context_specific = "8")]
    RegisteredId(ObjectIdentifier),
}

#[test]
fn owned_unknown_values_join_their_segments() {
    let der = sample("extended-sequence");
    let owned: OwnedExtended = round_trip("extended", &der);
    let borrowed: Extended = round_trip("extended", &der);
    let owned_tags: Vec<Tag> = owned.unknown.iter().map(OwnedAny::tag).collect();
    let borrowed_tags: Vec<Tag> = borrowed.unknown.iter().map(Any::tag).collect();
    assert_eq!(owned_tags, borrowed_tags);
    let x400 = sample("general-name-x400-address");
    let name: OwnedOpenName = round_trip("x400Address", &x400);
    assert!(matches!(&name, OwnedOpenName::Unknown(raw) if raw.value() == &x400[2..]));

    let segmented = ErrorKind::SegmentedBorrowed {
        tag: Tag::OctetString,
        owned: Some("quarn::asn1::OwnedAny"),
    };
    // An OCTET STRING in segments after the known fields, and as an unlisted alternative.
    let sequence_ber = unhex("3080020101248004016104016200000000");
    let sequence = OwnedExtended::from_ber(&sequence_ber).unwrap();
    assert_eq!(sequence.to_der().unwrap(), unhex("300702010104026162"));
    assert_eq!(
        Extended::from_ber(&sequence_ber).unwrap_err().kind(),
        segmented
    );
    let choice_ber = unhex("24800401610401620000");
    let choice = OwnedOpenName::from_ber(&choice_ber).unwrap();
    assert_eq!(choice.to_der().unwrap(), unhex("04026162"));
    assert_eq!(
        OpenName::from_ber(&choice_ber).unwrap_err().kind(),
        segmented
    );
}
