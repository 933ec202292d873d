//! APPLICATION, PRIVATE and UNIVERSAL tags beside context-specific ones, tag numbers in the
//! high-tag-number form, tags on a SEQUENCE type itself, and the string types that need `type`.

use std::fmt::Debug;

use quarn::asn1::{Any, OctetStringRef};
use quarn::{Decode, Encode, FixedTag, Tag, TagNumber};
use quarn_derive::{Choice, Sequence, ValueOrd};

fn hex(text: &str) -> Vec<u8> {
    text.split_whitespace()
        .map(|byte| u8::from_str_radix(byte, 16).expect("test hex"))
        .collect()
}

/// `der` decodes to `expected`, and both encode to `der`.
fn assert_round_trip<'a, T>(der: &'a [u8], expected: &T)
where
    T: Decode<'a> + Encode + PartialEq + Debug,
{
    let decoded =
        T::from_der(der).unwrap_or_else(|err| panic!("{der:02x?} does not decode: {err}"));
    assert_eq!(&decoded, expected, "decoding {der:02x?}");
    assert_eq!(decoded.to_der().unwrap(), der, "re-encoding {decoded:?}");
    assert_eq!(expected.to_der().unwrap(), der, "encoding {expected:?}");
}

/// Fields of every class and mode, numbers low and high.
#[derive(Sequence, Debug, PartialEq)]
struct Classes<'a> {
    #[asn1(application = "1")]
    app: u8,
    #[asn1(private = "2", tag_mode = "IMPLICIT")]
    private: bool,
    #[asn1(context_specific = "31", tag_mode = "IMPLICIT", type = "IA5String")]
    high: &'a str,
    #[asn1(application = "1000", optional = "true")]
    maybe: Option<u8>,
    #[asn1(private = "40", default = "Default::default", tag_mode = "IMPLICIT")]
    count: u8,
}

#[test]
fn fields_of_every_class_round_trip() {
    let der = hex("30 13 61 03 02 01 05 c2 01 ff 9f 1f 01 78 7f 87 68 03 02 01 07");
    let full = Classes {
        app: 5,
        private: true,
        high: "x",
        maybe: Some(7),
        count: 0,
    };
    assert_round_trip(&der, &full);
    let with_count = hex("30 10 61 03 02 01 05 c2 01 ff 9f 1f 01 78 df 28 01 02");
    let counted = Classes {
        maybe: None,
        count: 2,
        ..full
    };
    assert_round_trip(&with_count, &counted);
    // A field of one class never stands in for the same number in another class.
    let cases = [
        (
            "context-specific for application",
            "30 0c a1 03 02 01 05 c2 01 ff 9f 1f 01 78",
        ),
        (
            "application for private",
            "30 0c 61 03 02 01 05 42 01 ff 9f 1f 01 78",
        ),
        (
            "the high form for 30",
            "30 0c 61 03 02 01 05 c2 01 ff 9f 1e 01 78",
        ),
    ];
    for (what, der) in cases {
        assert!(Classes::from_der(&hex(der)).is_err(), "{what}");
    }
}

/// `BindRequest ::= [APPLICATION 0] SEQUENCE { version INTEGER, name OCTET STRING }` in an
/// IMPLICIT TAGS module: the tag replaces the SEQUENCE tag.
#[derive(Sequence, ValueOrd, Debug, PartialEq, Clone, Copy)]
#[asn1(application = "0", tag_mode = "IMPLICIT")]
struct Bind<'a> {
    version: u8,
    name: OctetStringRef<'a>,
}

/// `Ticket ::= [APPLICATION 1] SEQUENCE { tkt-vno [0] INTEGER }` in an EXPLICIT TAGS module: the tag
/// wraps the whole SEQUENCE.
#[derive(Sequence, Debug, PartialEq, Clone, Copy)]
#[asn1(application = "1")]
struct Ticket {
    #[asn1(context_specific = "0")]
    vno: u8,
}

/// A tag of the private class above 30, explicit, on an empty SEQUENCE.
#[derive(Sequence, Debug, PartialEq, Clone, Copy)]
#[asn1(private = "100")]
struct Marker {}

/// Tagged types as alternatives, told apart by their own tags.
#[derive(Choice, Debug, PartialEq, Clone, Copy)]
enum Message<'a> {
    Bind(Bind<'a>),
    Ticket(Ticket),
    Marker(Marker),
    #[asn1(application = "5", tag_mode = "IMPLICIT")]
    Unbind(bool),
}

/// The tagged types as a field, in SEQUENCE OF, boxed, and under a field tag of their own.
#[derive(Sequence, Debug, PartialEq)]
struct Envelope<'a> {
    message: Message<'a>,
    tickets: Vec<Ticket>,
    boxed: Option<Box<Ticket>>,
    #[asn1(context_specific = "3", tag_mode = "IMPLICIT", optional = "true")]
    renamed: Option<Bind<'a>>,
}

#[test]
fn a_sequence_takes_its_own_tag_implicit_or_explicit() {
    assert_eq!(
        <Bind as FixedTag>::TAG,
        Tag::Application {
            constructed: true,
            number: TagNumber::N0
        }
    );
    let bind = Bind {
        version: 3,
        name: OctetStringRef::new(b"cn").unwrap(),
    };
    assert_round_trip(&hex("60 07 02 01 03 04 02 63 6e"), &bind);
    assert_round_trip(&hex("61 07 30 05 a0 03 02 01 05"), &Ticket { vno: 5 });
    assert_round_trip(&hex("ff 64 02 30 00"), &Marker {});
    let cases = [
        (
            "the SEQUENCE tag for an implicit tag",
            "30 07 02 01 03 04 02 63 6e",
        ),
        ("no SEQUENCE inside an explicit tag", "61 05 a0 03 02 01 05"),
        ("a SET inside an explicit tag", "61 07 31 05 a0 03 02 01 05"),
        (
            "bytes after the inner SEQUENCE",
            "61 09 30 05 a0 03 02 01 05 05 00",
        ),
    ];
    for (what, der) in cases {
        let der = hex(der);
        assert!(
            Bind::from_der(&der).is_err() && Ticket::from_der(&der).is_err(),
            "{what}"
        );
    }
}

#[test]
fn tagged_types_stand_as_variants_elements_and_fields() {
    let bind = Bind {
        version: 3,
        name: OctetStringRef::new(b"cn").unwrap(),
    };
    let cases: [(&str, Message); 4] = [
        ("60 07 02 01 03 04 02 63 6e", Message::Bind(bind)),
        (
            "61 07 30 05 a0 03 02 01 05",
            Message::Ticket(Ticket { vno: 5 }),
        ),
        ("ff 64 02 30 00", Message::Marker(Marker {})),
        ("45 01 00", Message::Unbind(false)),
    ];
    for (der, message) in &cases {
        assert_round_trip(&hex(der), message);
    }
    let envelope = Envelope {
        message: Message::Unbind(true),
        tickets: vec![Ticket { vno: 1 }, Ticket { vno: 2 }],
        boxed: Some(Box::new(Ticket { vno: 3 })),
        renamed: Some(bind),
    };
    let der = hex(
        "30 29 45 01 ff 30 12 61 07 30 05 a0 03 02 01 01 61 07 30 05 a0 03 02 01 02 \
         61 07 30 05 a0 03 02 01 03 a3 07 02 01 03 04 02 63 6e",
    );
    assert_round_trip(&der, &envelope);
}

/// Universal tags over other types, as a module of 1988 writes the later string types
/// (`UTF8String ::= [UNIVERSAL 12] IMPLICIT OCTET STRING`), and one of a number that the runtime
/// names no type for (35, OID-IRI), in the high-tag-number form.
#[derive(Choice, Debug, PartialEq)]
#[asn1(tag_mode = "IMPLICIT")]
enum Legacy<'a> {
    #[asn1(universal = "12")]
    Utf8(OctetStringRef<'a>),
    #[asn1(universal = "30")]
    Bmp(OctetStringRef<'a>),
    #[asn1(universal = "35")]
    Iri(OctetStringRef<'a>),
    #[asn1(universal = "16", tag_mode = "EXPLICIT")]
    Wrapped(u8),
    #[asn1(universal = "19")]
    Raw(Any<'a>),
}

#[test]
fn universal_tags_stand_for_the_types_of_their_numbers() {
    let octets = |bytes: &'static [u8]| OctetStringRef::new(bytes).unwrap();
    let cases = [
        ("0c 02 68 69", Legacy::Utf8(octets(b"hi"))),
        ("1e 02 00 41", Legacy::Bmp(octets(&[0, b'A']))),
        ("1f 23 01 41", Legacy::Iri(octets(b"A"))),
        ("30 03 02 01 05", Legacy::Wrapped(5)),
    ];
    for (der, value) in &cases {
        assert_round_trip(&hex(der), value);
    }
    assert!(<Legacy as quarn::Choice>::TAGS.contain(Tag::Utf8String));
    // An `Any` under an implicit universal tag holds that tag as read.
    let printable = hex("13 01 50");
    let Legacy::Raw(raw) = Legacy::from_der(&printable).unwrap() else {
        panic!("13 01 50 is not the raw alternative");
    };
    assert_eq!((raw.tag(), raw.value()), (Tag::PrintableString, &b"P"[..]));
    assert_eq!(Legacy::Raw(raw).to_der().unwrap(), printable);
    // A primitive OCTET STRING is none of its alternatives.
    assert!(Legacy::from_der(&hex("04 02 68 69")).is_err());
}

/// The string types that `type` adds, over Rust text: borrowed where the encoding is ASCII, owned
/// where it is not UTF-8.
#[derive(Sequence, Debug, PartialEq, Clone)]
struct Texts<'a> {
    #[asn1(type = "BMPString", optional = "true")]
    friendly_name: Option<String>,
    #[asn1(type = "VisibleString")]
    display: &'a str,
    #[asn1(type = "NumericString", optional = "true")]
    digits: Option<&'a str>,
    #[asn1(context_specific = "0", type = "UniversalString", optional = "true")]
    symbol: Option<String>,
    #[asn1(application = "27", tag_mode = "IMPLICIT", type = "GeneralString")]
    realm: &'a str,
}

/// Alternatives hold the owned string types directly.
#[derive(Choice, Debug, PartialEq, Clone)]
enum DisplayText {
    #[asn1(type = "BMPString")]
    Bmp(String),
    #[asn1(type = "VisibleString")]
    Visible(String),
}

#[test]
fn the_new_string_types_convert_both_ways() {
    let texts = Texts {
        friendly_name: Some("é€".to_owned()),
        display: "Hi",
        digits: Some("12"),
        symbol: Some("😀".to_owned()),
        realm: "EX",
    };
    let der =
        hex("30 1a 1e 04 00 e9 20 ac 1a 02 48 69 12 02 31 32 a0 06 1c 04 00 01 f6 00 5b 02 45 58");
    assert_round_trip(&der, &texts);
    let outside = [
        Texts {
            friendly_name: Some("😀".to_owned()),
            ..texts.clone()
        },
        Texts {
            display: "tab\t",
            ..texts.clone()
        },
        Texts {
            digits: Some("1a"),
            ..texts.clone()
        },
        Texts {
            realm: "ü",
            ..texts.clone()
        },
    ];
    for texts in &outside {
        assert!(texts.to_der().is_err(), "{texts:?}");
    }
    assert_round_trip(&hex("1e 02 00 41"), &DisplayText::Bmp("A".to_owned()));
    assert_round_trip(&hex("1a 01 41"), &DisplayText::Visible("A".to_owned()));
    assert!(DisplayText::Visible("\u{7f}".to_owned()).to_der().is_err());
    assert!(DisplayText::from_der(&hex("1a 01 7f")).is_err());
}
