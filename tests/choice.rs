//! Derived `Choice` types against the runtime: DER byte for byte, round trips, and the error for a
//! tag that no alternative takes.
#![deny(warnings)]

mod common;

use std::time::{Duration, SystemTime};

use common::{hex, unhex};
use quarn::asn1::{
    Any, DateTime, GeneralizedTime, Ia5StringRef, OctetStringRef, PrintableStringRef, SetOf,
    UtcTime, Utf8StringRef,
};
use quarn::{Decode, Encode, ErrorKind, RefusedCharacter, Tag, TagNumber, Tagged};
use quarn_derive::{Choice, Sequence};

/// X.509's `Time`.
#[derive(Choice, Clone, Copy, Debug, PartialEq, Eq)]
enum Time {
    #[asn1(type = "UTCTime")]
    UtcTime(UtcTime),
    #[asn1(type = "GeneralizedTime")]
    GeneralTime(GeneralizedTime),
}

/// The same CHOICE over a type that is neither ASN.1 type: both alternatives convert.
#[derive(Choice, Clone, Copy, Debug, PartialEq, Eq)]
enum SystemTimeChoice {
    #[asn1(type = "UTCTime")]
    Utc(SystemTime),
    #[asn1(type = "GeneralizedTime")]
    General(SystemTime),
}

/// Alternatives known by their types' fixed tags.
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
enum Simple<'a> {
    Flag(bool),
    Count(u32),
    Name(Utf8StringRef<'a>),
    Printable(PrintableStringRef<'a>),
    Mail(Ia5StringRef<'a>),
    Octets(OctetStringRef<'a>),
}

/// Alternatives whose Rust types convert to and from the named ASN.1 type.
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
enum Converted<'a> {
    #[asn1(type = "BIT STRING")]
    Key(&'a [u8]),
    #[asn1(type = "OCTET STRING")]
    Owned(Vec<u8>),
    #[asn1(type = "UTF8String")]
    Text(String),
    #[asn1(type = "IA5String")]
    Address(&'a str),
}

/// X.509's `GeneralName`, in a module whose tags are IMPLICIT.
#[derive(Choice, Clone, Copy, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
enum GeneralName<'a> {
    #[asn1(context_specific = "1")]
    Rfc822Name(Ia5StringRef<'a>),
    #[asn1(context_specific = "2")]
    DnsName(Ia5StringRef<'a>),
    #[asn1(context_specific = "6", type = "IA5String")]
    Uri(&'a str),
    #[asn1(context_specific = "7", type = "OCTET STRING")]
    IpAddress(&'a [u8]),
}

/// EXPLICIT tags wrap a whole encoding, so they are constructed, whatever `constructed` says.
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
enum Explicit<'a> {
    #[asn1(context_specific = "0", constructed = "true")]
    Flag(bool),
    #[asn1(context_specific = "1", constructed = "true")]
    Name(Utf8StringRef<'a>),
    #[asn1(context_specific = "2", constructed = "true", type = "UTF8String")]
    Owned(String),
    #[asn1(context_specific = "3")]
    Unmarked(bool),
    #[asn1(context_specific = "4", constructed = "false")]
    Key(OctetStringRef<'a>),
}

#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
struct Pair {
    first: u8,
    second: bool,
}

/// IMPLICIT tags keep the form of the tag they replace: constructed over a SEQUENCE, SEQUENCE OF
/// or SET OF, primitive over an INTEGER even where the variant says `constructed`.
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
enum ImplicitForms {
    #[asn1(context_specific = "0", constructed = "true")]
    Number(u8),
    #[asn1(context_specific = "1")]
    Pair(Pair),
    #[asn1(context_specific = "2")]
    Numbers(Vec<u8>),
    #[asn1(context_specific = "3")]
    Set(SetOf<u8>),
}

/// A tagged alternative with `type` is converted before it is tagged, as an untagged one is.
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
enum TaggedConverted<'a> {
    #[asn1(context_specific = "0", type = "BIT STRING")]
    Key(&'a [u8]),
    #[asn1(context_specific = "1", type = "IA5String")]
    Mail(&'a str),
    #[asn1(context_specific = "2", type = "BIT STRING", tag_mode = "EXPLICIT")]
    WrappedKey(&'a [u8]),
}

/// A SEQUENCE-tagged `Any` stands beside fixed-tag alternatives.
#[derive(Choice, Clone, Copy, Debug, PartialEq, Eq)]
enum WithAny<'a> {
    Flag(bool),
    Data(Any<'a>),
}

#[derive(Choice, Debug)]
enum Never {}

macro_rules! choice_of {
    ($name:ident { $($variant:ident($inner:ty)),* $(,)? }) => {
        #[derive(Choice, Clone, Debug, PartialEq, Eq)]
        enum $name {
            $($variant($inner)),*
        }
    };
}

choice_of!(FromMacro {
    Flag(bool),
    Count(u32),
    Text(String),
});

#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
struct Stamp {
    serial: u32,
    when: Option<Time>,
    final_: bool,
}

/// A CHOICE among whose alternatives is another CHOICE, whose tags only its `can_decode` knows.
#[derive(Choice, Clone, Copy, Debug, PartialEq, Eq)]
enum When {
    Moment(Time),
    #[asn1(context_specific = "0")]
    Count(u32),
}

/// An optional field is read when the outer CHOICE's `can_decode` takes the next tag.
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
struct Schedule {
    start: Option<When>,
    done: bool,
}

#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
struct Named<'a> {
    names: Vec<GeneralName<'a>>,
    primary: Option<GeneralName<'a>>,
}

fn date_time(year: u16, month: u8, day: u8) -> DateTime {
    DateTime::new(year, month, day, 3, 4, 5).unwrap()
}

fn unexpected(actual: Tag) -> ErrorKind {
    ErrorKind::TagUnexpected {
        expected: None,
        actual,
    }
}

/// Encodes the value, checks the bytes against the hex, and decodes them back as `$ty` to the
/// same value.
macro_rules! assert_der {
    ($ty:ty, $value:expr, $hex:expr) => {{
        let value = $value;
        let der = value
            .to_der()
            .unwrap_or_else(|err| panic!("{value:?}: {err}"));
        assert_eq!(hex(&der), hex(&unhex($hex)), "{value:?}");
        let decoded = <$ty>::from_der(&der).unwrap_or_else(|err| panic!("{value:?}: {err}"));
        assert_eq!(decoded, value);
    }};
}

#[test]
fn time_takes_the_alternative_of_the_peeked_tag() {
    let utc = Time::UtcTime(UtcTime::from_date_time(date_time(2024, 1, 2)).unwrap());
    let general = Time::GeneralTime(GeneralizedTime::from_date_time(date_time(2050, 1, 2)));
    assert_der!(Time, utc, "17 0d 3234303130323033303430355a");
    assert_der!(Time, general, "18 0f 32303530303130323033303430355a");

    assert_eq!(utc.tag(), Tag::UtcTime);
    assert_eq!(general.tag(), Tag::GeneralizedTime);
    assert!(<Time as quarn::Choice>::can_decode(Tag::UtcTime));
    assert!(<Time as quarn::Choice>::can_decode(Tag::GeneralizedTime));
    assert!(!<Time as quarn::Choice>::can_decode(Tag::Utf8String));
    let err = Time::from_der(&unhex("05 00")).unwrap_err();
    assert_eq!(err.kind(), unexpected(Tag::Null));
    assert_eq!(Option::<Time>::from_der(&[]).unwrap(), None);
}

#[test]
fn conversions_run_both_ways_and_the_length_is_the_converted_one() {
    let utc_der = unhex("17 0d 3234303130323033303430355a");
    let general_der = unhex("18 0f 32303530303130323033303430355a");
    let in_2024 = SystemTime::UNIX_EPOCH + Duration::from_secs(1_704_164_645);
    assert_eq!(
        SystemTimeChoice::from_der(&utc_der).unwrap(),
        SystemTimeChoice::Utc(in_2024)
    );
    assert_eq!(SystemTimeChoice::Utc(in_2024).to_der().unwrap(), utc_der);
    let decoded = SystemTimeChoice::from_der(&general_der).unwrap();
    assert!(matches!(decoded, SystemTimeChoice::General(_)));
    assert_eq!(decoded.to_der().unwrap(), general_der);
}

#[test]
fn fixed_tag_alternatives() {
    let cases: &[(Simple<'static>, &str)] = &[
        (Simple::Flag(true), "01 01 ff"),
        (Simple::Flag(false), "01 01 00"),
        (Simple::Count(0), "02 01 00"),
        (Simple::Count(128), "02 02 0080"),
        (Simple::Count(300), "02 02 012c"),
        (
            Simple::Name(Utf8StringRef::new("hé").unwrap()),
            "0c 03 68c3a9",
        ),
        (
            Simple::Printable(PrintableStringRef::new("AB 1").unwrap()),
            "13 04 41422031",
        ),
        (
            Simple::Mail(Ia5StringRef::new("a@b").unwrap()),
            "16 03 614062",
        ),
        (
            Simple::Octets(OctetStringRef::new(&[1u8, 2]).unwrap()),
            "04 02 0102",
        ),
    ];
    for (value, expected) in cases {
        assert_der!(Simple, value.clone(), expected);
    }
}

/// A BIT STRING writes an unused-bits octet before the bytes it is made from, so its length is
/// one more than theirs; the header must say so, also inside an enclosing SEQUENCE OF.
#[test]
fn converted_alternatives_announce_the_length_they_write() {
    let cases: &[(Converted<'static>, &str)] = &[
        (Converted::Key(&[0x01, 0x02]), "03 03 00 0102"),
        (Converted::Key(&[]), "03 01 00"),
        (Converted::Owned(vec![0xaa; 3]), "04 03 aaaaaa"),
        (Converted::Text("hi".to_owned()), "0c 02 6869"),
        (Converted::Address("x@y"), "16 03 784079"),
    ];
    for (value, expected) in cases {
        assert_der!(Converted, value.clone(), expected);
    }

    let keys = vec![Converted::Key(&[0x01, 0x02]), Converted::Key(&[0xff])];
    assert_der!(Vec<Converted>, keys, "30 09 03 03 00 0102 03 02 00 ff");
}

#[test]
fn converted_alternatives_reject_what_does_not_convert() {
    // Bits that do not fill whole octets have no `&[u8]` form.
    let err = Converted::from_der(&unhex("03 02 04 f0")).unwrap_err();
    assert_eq!(
        err.kind(),
        ErrorKind::Value {
            tag: Tag::BitString
        }
    );
    // Not every character is an IA5String's.
    let err = Converted::Address("é").to_der().unwrap_err();
    assert_eq!(
        err.to_string(),
        "Converted.Address: character 'é' (U+00E9) not allowed in IA5String"
    );
}

#[test]
fn implicit_general_names_in_a_sequence_of() {
    let names = vec![
        GeneralName::DnsName(Ia5StringRef::new("a.example").unwrap()),
        GeneralName::IpAddress(&[192, 0, 2, 1]),
        GeneralName::Uri("https://x"),
        GeneralName::Rfc822Name(Ia5StringRef::new("m@x").unwrap()),
    ];
    assert_der!(
        Vec<GeneralName>,
        names.clone(),
        "30 21
           82 09 612e6578616d706c65
           87 04 c0000201
           86 09 68747470733a2f2f78
           81 03 6d4078"
    );
    assert_eq!(names[0].tag(), context(false, TagNumber::N2));
    assert_eq!(names[1].tag(), context(false, TagNumber::N7));
    assert_eq!(names[2].tag(), context(false, TagNumber::N6));
    assert_eq!(names[3].tag(), context(false, TagNumber::N1));
}

#[test]
fn implicit_general_name_rejects_unknown_tags_and_bad_content() {
    let cases: &[(&str, ErrorKind)] = &[
        // otherName [0], which the enum does not take.
        (
            "a0 03 010100",
            unexpected(Tag::ContextSpecific {
                constructed: true,
                number: TagNumber::N0,
            }),
        ),
        // [2] in the constructed form is not the implicitly tagged IA5String.
        (
            "a2 03 160161",
            unexpected(Tag::ContextSpecific {
                constructed: true,
                number: TagNumber::N2,
            }),
        ),
        // An untagged IA5String.
        ("16 01 61", unexpected(Tag::Ia5String)),
        // [6] holding a character outside IA5.
        (
            "86 01 80",
            ErrorKind::CharacterSet {
                tag: Tag::Ia5String,
                character: RefusedCharacter::Byte(0x80),
            },
        ),
    ];
    for (der, kind) in cases {
        let err = GeneralName::from_der(&unhex(der)).unwrap_err();
        assert_eq!(err.kind(), *kind, "{der}");
    }
}

#[test]
fn explicit_alternatives_wrap_the_whole_encoding() {
    let cases: &[(Explicit<'static>, &str)] = &[
        (Explicit::Flag(true), "a0 03 0101ff"),
        (
            Explicit::Name(Utf8StringRef::new("hi").unwrap()),
            "a1 04 0c026869",
        ),
        (Explicit::Owned("ok".to_owned()), "a2 04 0c026f6b"),
        (Explicit::Unmarked(true), "a3 03 0101ff"),
        (
            Explicit::Key(OctetStringRef::new(&[1u8, 2, 3]).unwrap()),
            "a4 05 0403010203",
        ),
    ];
    for (value, expected) in cases {
        assert_der!(Explicit, value.clone(), expected);
        assert!(value.tag().is_constructed(), "{value:?}");
    }
}

fn context(constructed: bool, number: TagNumber) -> Tag {
    Tag::ContextSpecific {
        constructed,
        number,
    }
}

/// Each alternative takes its tag in the one form that it writes; the other form is an error,
/// also for `can_decode`, so an optional CHOICE does not claim it.
macro_rules! assert_only_form {
    ($ty:ty, $cases:expr) => {
        for (der, constructed, number) in $cases {
            assert!(<$ty as quarn::Choice>::can_decode(context(
                constructed,
                number
            )));
            assert!(!<$ty as quarn::Choice>::can_decode(context(
                !constructed,
                number
            )));
            let err = <$ty>::from_der(&unhex(der)).unwrap_err();
            assert_eq!(
                err.kind(),
                unexpected(context(!constructed, number)),
                "{der}"
            );
        }
    };
}

#[test]
fn explicit_alternatives_reject_the_primitive_form() {
    assert_only_form!(
        Explicit,
        [
            ("80 03 0101ff", true, TagNumber::N0),
            ("82 04 0c026f6b", true, TagNumber::N2),
            ("83 03 0101ff", true, TagNumber::N3),
            ("84 05 0403010203", true, TagNumber::N4),
        ]
    );
}

#[test]
fn implicit_alternatives_keep_the_form_of_the_inner_type() {
    let pair = Pair {
        first: 1,
        second: true,
    };
    let set = SetOf::try_from(vec![2u8, 1]).unwrap();
    let cases: &[(ImplicitForms, &str)] = &[
        (ImplicitForms::Number(5), "80 01 05"),
        (ImplicitForms::Pair(pair), "a1 06 020101 0101ff"),
        (ImplicitForms::Numbers(vec![1, 2]), "a2 06 020101 020102"),
        (ImplicitForms::Set(set), "a3 06 020101 020102"),
    ];
    for (value, expected) in cases {
        assert_der!(ImplicitForms, value.clone(), expected);
    }
    assert_only_form!(
        ImplicitForms,
        [
            ("a0 01 05", false, TagNumber::N0),
            ("81 06 020101 0101ff", true, TagNumber::N1),
            ("82 06 020101 020102", true, TagNumber::N2),
            ("83 06 020101 020102", true, TagNumber::N3),
        ]
    );
}

#[test]
fn tagged_alternatives_with_a_type_write_the_converted_value() {
    let cases: &[(TaggedConverted<'static>, &str)] = &[
        (TaggedConverted::Key(&[1, 2, 3]), "80 04 00 010203"),
        (TaggedConverted::Key(&[]), "80 01 00"),
        (TaggedConverted::Mail("a@b"), "81 03 614062"),
        (TaggedConverted::WrappedKey(&[0xff]), "a2 04 03 02 00 ff"),
    ];
    for (value, expected) in cases {
        assert_der!(TaggedConverted, value.clone(), expected);
    }
    let keys = vec![TaggedConverted::Key(&[1]), TaggedConverted::Mail("x")];
    assert_der!(Vec<TaggedConverted>, keys, "30 07 80 02 00 01 81 01 78");

    let err = TaggedConverted::Mail("é").to_der().unwrap_err();
    assert_eq!(
        err.kind(),
        ErrorKind::CharacterSet {
            tag: Tag::Ia5String,
            character: RefusedCharacter::of('é'),
        }
    );
    // Bits that do not fill whole octets have no `&[u8]` form.
    let err = TaggedConverted::from_der(&unhex("80 02 04 f0")).unwrap_err();
    assert!(matches!(err.kind(), ErrorKind::Value { .. }), "{err}");
}

#[test]
fn any_alternative_takes_a_sequence() {
    let der = unhex("30 03 0101ff");
    let value = WithAny::from_der(&der).unwrap();
    assert!(matches!(value, WithAny::Data(any) if any.value() == [1, 1, 0xff]));
    assert_eq!(value.to_der().unwrap(), der);
    assert_eq!(
        WithAny::from_der(&unhex("01 01 00")).unwrap(),
        WithAny::Flag(false)
    );
}

#[test]
fn unknown_tag_is_an_error_carrying_the_peeked_tag() {
    let cases: &[(&str, ErrorKind)] = &[
        ("05 00", unexpected(Tag::Null)),
        ("30 00", unexpected(Tag::Sequence)),
        ("0c 01 61", unexpected(Tag::Utf8String)),
        (
            "80 00",
            unexpected(Tag::ContextSpecific {
                constructed: false,
                number: TagNumber::N0,
            }),
        ),
    ];
    for (der, kind) in cases {
        let err = Time::from_der(&unhex(der)).unwrap_err();
        assert_eq!(err.kind(), *kind, "{der}");
    }
}

#[test]
fn malformed_input_is_an_error_never_a_panic() {
    for der in [
        "",
        "17",
        "17 0d 3234",
        "01 01",
        "01 02 ffff",
        "02 00",
        "17 0d 3234303130323033303430355a 00",
    ] {
        let bytes = unhex(der);
        assert!(Time::from_der(&bytes).is_err(), "{der}");
        assert!(Simple::from_der(&bytes).is_err(), "{der}");
        assert!(GeneralName::from_der(&bytes).is_err(), "{der}");
        assert!(Never::from_der(&bytes).is_err(), "{der}");
    }
}

#[test]
fn enum_without_variants_decodes_nothing() {
    assert!(!<Never as quarn::Choice>::can_decode(Tag::Boolean));
    let err = Never::from_der(&unhex("01 01 ff")).unwrap_err();
    assert_eq!(err.kind(), unexpected(Tag::Boolean));
}

#[test]
fn inner_types_from_a_macro_are_seen_through_their_invisible_groups() {
    assert_der!(FromMacro, FromMacro::Flag(true), "01 01 ff");
    assert_der!(FromMacro, FromMacro::Count(5), "02 01 05");
    assert_der!(FromMacro, FromMacro::Text("a".to_owned()), "0c 01 61");
}

#[test]
fn optional_choice_in_a_sequence() {
    let when = Time::UtcTime(UtcTime::from_date_time(date_time(2024, 1, 2)).unwrap());
    assert_der!(
        Stamp,
        Stamp {
            serial: 7,
            when: Some(when),
            final_: true,
        },
        "30 15 020107 17 0d 3234303130323033303430355a 0101ff"
    );
    assert_der!(
        Stamp,
        Stamp {
            serial: 7,
            when: None,
            final_: true,
        },
        "30 06 020107 0101ff"
    );
}

#[test]
fn optional_nested_choice_in_a_sequence() {
    let utc = Time::UtcTime(UtcTime::from_date_time(date_time(2024, 1, 2)).unwrap());
    let general = Time::GeneralTime(GeneralizedTime::from_date_time(date_time(2050, 1, 2)));
    let cases = [
        (
            Some(When::Moment(utc)),
            "30 12 17 0d 3234303130323033303430355a 0101ff",
        ),
        (
            Some(When::Moment(general)),
            "30 14 18 0f 32303530303130323033303430355a 0101ff",
        ),
        (Some(When::Count(5)), "30 08 a0 03 020105 0101ff"),
        (None, "30 03 0101ff"),
    ];
    for (start, der) in cases {
        assert_der!(Schedule, Schedule { start, done: true }, der);
    }
    assert!(<When as quarn::Choice>::can_decode(Tag::GeneralizedTime));
    assert!(!<When as quarn::Choice>::can_decode(Tag::Boolean));
}

#[test]
fn optional_implicit_choice_after_its_sequence_of() {
    let dns = GeneralName::DnsName(Ia5StringRef::new("a").unwrap());
    assert_der!(
        Named,
        Named {
            names: vec![dns],
            primary: Some(GeneralName::IpAddress(&[10, 0, 0, 1])),
        },
        "30 0b 30 03 820161 87 04 0a000001"
    );
    assert_der!(
        Named,
        Named {
            names: Vec::new(),
            primary: None,
        },
        "30 02 30 00"
    );
    // A tag that no alternative takes is not the optional field: it is data left over.
    assert!(Named::from_der(&unhex("30 05 30 00 80 01 00")).is_err());
}
