//! `#[derive(Set)]` against the `quarn` runtime: SETs made by pyasn1 (tests/data/sets), whose
//! components stand in the canonical order of their tags, decoded through types that declare them
//! in another order, and encoded back to the same bytes. An untagged CHOICE stands where the
//! alternative it holds puts it, as pyasn1's DER encoder places it too.

use std::fmt::Debug;

use quarn::asn1::{
    Any, Ia5StringRef, NumericStringRef, OctetStringRef, OwnedAny, PrintableStringRef,
    TeletexStringRef, Utf8StringRef,
};
use quarn::{Decode, Encode, ErrorKind};
use quarn_derive::{Choice, Sequence, Set};

/// The fields stand against the order of the tags, so that only the derive's order can give
/// pyasn1's bytes.
#[derive(Set, Debug, PartialEq)]
#[asn1(tag_mode = "IMPLICIT")]
struct PersonalName<'a> {
    #[asn1(context_specific = "3", optional = "true")]
    generation_qualifier: Option<PrintableStringRef<'a>>,
    #[asn1(context_specific = "2", optional = "true")]
    initials: Option<PrintableStringRef<'a>>,
    #[asn1(context_specific = "1", optional = "true")]
    given_name: Option<PrintableStringRef<'a>>,
    #[asn1(context_specific = "0")]
    surname: PrintableStringRef<'a>,
}

/// Untagged components: the order comes from the types' own tags.
#[derive(Set, Debug, PartialEq)]
struct PdsParameter<'a> {
    teletex_string: Option<TeletexStringRef<'a>>,
    printable_string: Option<PrintableStringRef<'a>>,
}

/// One component of every class, declared against the order: universal, then application,
/// context-specific and private.
#[derive(Set, Debug, PartialEq)]
#[asn1(tag_mode = "IMPLICIT")]
struct Mixed<'a> {
    #[asn1(private = "2")]
    note: OctetStringRef<'a>,
    #[asn1(context_specific = "0")]
    label: Utf8StringRef<'a>,
    #[asn1(application = "5")]
    flag: bool,
    name: Utf8StringRef<'a>,
    count: u32,
}

#[derive(Choice, Debug, PartialEq)]
#[asn1(tag_mode = "IMPLICIT")]
enum Reach<'a> {
    #[asn1(context_specific = "0")]
    Phone(NumericStringRef<'a>),
    #[asn1(context_specific = "3")]
    Email(Ia5StringRef<'a>),
}

/// The CHOICE's alternatives lie on both sides of the other components' tags.
#[derive(Set, Debug, PartialEq)]
#[asn1(tag_mode = "IMPLICIT")]
struct Contact<'a> {
    reach: Reach<'a>,
    #[asn1(context_specific = "2", optional = "true")]
    note: Option<Utf8StringRef<'a>>,
    #[asn1(context_specific = "1")]
    name: Utf8StringRef<'a>,
}

/// The first version of an extensible SET, which keeps what a later one adds.
#[derive(Set, Debug, PartialEq)]
#[asn1(tag_mode = "IMPLICIT")]
struct Versioned<'a> {
    #[asn1(context_specific = "2")]
    name: Utf8StringRef<'a>,
    #[asn1(other = "true")]
    unlisted: Vec<Any<'a>>,
    #[asn1(context_specific = "0")]
    id: u8,
}

/// The same SET owned, which joins an unlisted value that BER sends in segments.
#[derive(Set, Debug, PartialEq)]
#[asn1(tag_mode = "IMPLICIT")]
struct OwnedVersioned {
    #[asn1(context_specific = "2")]
    name: String,
    #[asn1(other = "true")]
    unlisted: Vec<OwnedAny>,
    #[asn1(context_specific = "0")]
    id: u8,
}

/// A SET stands in a SEQUENCE as any other value of one tag does.
#[derive(Sequence, Debug, PartialEq)]
struct Address<'a> {
    parameter: Option<PdsParameter<'a>>,
    code: u8,
}

fn printable(text: &str) -> PrintableStringRef<'_> {
    PrintableStringRef::new(text).unwrap()
}

fn file(name: &str) -> Vec<u8> {
    let path = format!("{}/tests/data/sets/{name}", env!("CARGO_MANIFEST_DIR"));
    std::fs::read(&path).unwrap_or_else(|err| panic!("{path}: {err}"))
}

/// `der` decodes to `expected`, and both the decoded value and `expected` encode to `der`.
fn assert_round_trip<'a, T>(der: &'a [u8], expected: &T)
where
    T: Decode<'a> + Encode + PartialEq + Debug,
{
    let decoded = T::from_der(der).unwrap_or_else(|err| panic!("{der:02x?}: {err:?}"));
    assert_eq!(&decoded, expected, "decoding {der:02x?}");
    assert_eq!(decoded.to_der().unwrap(), der, "re-encoding {decoded:?}");
    assert_eq!(expected.to_der().unwrap(), der, "encoding {expected:?}");
}

#[test]
fn pyasn1_sets_round_trip_in_the_order_of_their_tags() {
    let full = file("personal-name.der");
    assert_round_trip(
        &full,
        &PersonalName {
            generation_qualifier: Some(printable("I")),
            initials: Some(printable("A")),
            given_name: Some(printable("Ada")),
            surname: printable("Lovelace"),
        },
    );
    let surname_only = file("personal-name-surname-only.der");
    assert_round_trip(
        &surname_only,
        &PersonalName {
            generation_qualifier: None,
            initials: None,
            given_name: None,
            surname: printable("Hopper"),
        },
    );
    let pds = file("pds-parameter.der");
    let parameter = PdsParameter {
        teletex_string: Some(TeletexStringRef::new("Postfach 12").unwrap()),
        printable_string: Some(printable("Box 12")),
    };
    assert_round_trip(&pds, &parameter);
    let mixed = file("mixed-classes.der");
    assert_round_trip(
        &mixed,
        &Mixed {
            note: OctetStringRef::new(&[1, 2]).unwrap(),
            label: Utf8StringRef::new("lbl").unwrap(),
            flag: true,
            name: Utf8StringRef::new("set").unwrap(),
            count: 300,
        },
    );

    let mut address = vec![0x30, 0x1a];
    address.extend_from_slice(&pds);
    address.extend_from_slice(&[0x02, 0x01, 0x07]);
    assert_round_trip(
        &address,
        &Address {
            parameter: Some(parameter),
            code: 7,
        },
    );
}

/// Under BER the components may come in any order; the value encodes back to DER in the canonical
/// one. A component that comes twice, or one of no field, is still an error.
#[test]
fn ber_takes_any_order() {
    let pds = file("pds-parameter.der");
    let (printable_string, teletex_string) = pds[2..].split_at(8);
    let swapped = [&pds[..2], teletex_string, printable_string].concat();
    let parameter = PdsParameter::from_ber(&swapped).unwrap();
    assert_eq!(parameter, PdsParameter::from_der(&pds).unwrap());
    assert_eq!(parameter.to_der().unwrap(), pds);

    let full = file("personal-name.der");
    let mut components: Vec<&[u8]> = Vec::new();
    let mut at = 2;
    while at < full.len() {
        let len = 2 + usize::from(full[at + 1]);
        components.push(&full[at..at + len]);
        at += len;
    }
    components.reverse();
    let reversed = [&full[..2], &components.concat()].concat();
    let name = PersonalName::from_ber(&reversed).unwrap();
    assert_eq!(name.to_der().unwrap(), full);
    // Only the surname is required: BER may leave every other component out, in any order.
    let surname_last = [
        0x31, 0x0b, 0x81, 0x01, b'A', 0x80, 0x06, b'H', b'o', b'p', b'p', b'e', b'r',
    ];
    assert_eq!(
        PersonalName::from_ber(&surname_last)
            .unwrap()
            .surname
            .as_str(),
        "Hopper"
    );

    let mut twice = [&pds[..2], printable_string, printable_string].concat();
    twice[1] = 16;
    let surname_missing = [0x31, 0x03, 0x81, 0x01, b'A'];
    // The second copy is the tag that no component is left for, found where it stands.
    let error = PdsParameter::from_ber(&twice).unwrap_err();
    assert_eq!(
        (error.kind(), error.position()),
        (
            ErrorKind::TagUnexpected {
                expected: None,
                actual: quarn::Tag::PrintableString
            },
            Some(10u32.into())
        )
    );
    assert!(PersonalName::from_ber(&surname_missing).is_err());
}

/// Under DER a decoder takes the components in the canonical order only: one out of place stands
/// where a later component or the end was expected.
#[test]
fn decoding_takes_only_the_canonical_order() {
    let pds = file("pds-parameter.der");
    let (printable_string, teletex_string) = pds[2..].split_at(8);
    let swapped = [&pds[..2], teletex_string, printable_string].concat();
    let mut twice = [&pds[..2], printable_string, printable_string].concat();
    twice[1] = 16;
    let trailing = |decoded: u8, remaining: u8| ErrorKind::TrailingData {
        decoded: decoded.into(),
        remaining: remaining.into(),
    };
    let pds_cases: [(&str, &[u8], ErrorKind); 2] = [
        ("teletex before printable", &swapped, trailing(13, 8)),
        ("one component twice", &twice, trailing(8, 8)),
    ];
    for (what, der, kind) in pds_cases {
        let error = PdsParameter::from_der(der).unwrap_err();
        assert_eq!(error.kind(), kind, "{what}: {der:02x?}");
    }

    let name_cases: [(&str, &[u8], Option<ErrorKind>); 2] = [
        // The implicit read of the surname's tag is what reports it, with an error of its own.
        (
            "the one component that must be present",
            &[0x31, 0x03, 0x81, 0x01, b'A'],
            None,
        ),
        (
            "a component of no field",
            &[
                0x31, 0x0b, 0x80, 0x06, b'H', b'o', b'p', b'p', b'e', b'r', 0x84, 0x01, b'X',
            ],
            Some(trailing(8, 3)),
        ),
    ];
    for (what, der, kind) in name_cases {
        let error = PersonalName::from_der(der).unwrap_err();
        if let Some(kind) = kind {
            assert_eq!(error.kind(), kind, "{what}: {der:02x?}");
        }
    }
}

/// DER places an untagged CHOICE by the alternative it holds: the e-mail `[3]` after the note
/// `[2]`, the phone `[0]` before the name `[1]`. Out of that order, or twice, a component is an
/// error under DER and taken under BER.
#[test]
fn an_untagged_choice_stands_where_its_alternative_puts_it() {
    let contact = |reach| Contact {
        reach,
        note: Some(Utf8StringRef::new("n").unwrap()),
        name: Utf8StringRef::new("Ada").unwrap(),
    };
    let email = file("contact-email.der");
    let by_email = contact(Reach::Email(Ia5StringRef::new("ada@example.org").unwrap()));
    assert_round_trip(&email, &by_email);
    let phone = file("contact-phone.der");
    assert_round_trip(
        &phone,
        &contact(Reach::Phone(NumericStringRef::new("0123").unwrap())),
    );

    let (name_and_note, reach) = email[2..].split_at(8);
    let email_first = [&email[..2], reach, name_and_note].concat();
    assert_eq!(
        Contact::from_der(&email_first).unwrap_err().kind(),
        ErrorKind::SetComponentOrder
    );
    assert_eq!(Contact::from_ber(&email_first).unwrap(), by_email);
    let mut twice = [&email[..], reach].concat();
    twice[1] += 17;
    assert_eq!(
        Contact::from_der(&twice).unwrap_err().kind(),
        ErrorKind::SetComponentOrder
    );
    assert_eq!(
        Contact::from_ber(&twice).unwrap_err().kind(),
        ErrorKind::TagUnexpected {
            expected: None,
            actual: context(3)
        }
    );
    let without_name = [&[0x31, 0x14][..], &email[7..]].concat();
    assert!(Contact::from_der(&without_name).is_err());
}

/// The components of a later version come back where their tags put them, between the listed
/// ones and after them, whatever order the field holds them in.
#[test]
fn an_extensible_set_keeps_the_components_it_does_not_list() {
    let later = file("versioned-later.der");
    let versioned = Versioned::from_der(&later).unwrap();
    assert_eq!((versioned.id, versioned.name.as_str()), (7, "v"));
    let tags: Vec<_> = versioned.unlisted.iter().map(Any::tag).collect();
    assert_eq!(tags, [context(1), context(5)]);
    assert_eq!(versioned.to_der().unwrap(), later);
    let mut reversed = Versioned::from_der(&later).unwrap();
    reversed.unlisted.reverse();
    assert_eq!(reversed.to_der().unwrap(), later);

    // Under DER an unlisted component stands in the order too; BER takes it anywhere, and the
    // value encodes back to DER.
    let (listed, note) = later[2..].split_at(later.len() - 2 - 7);
    let note_first = [&later[..2], note, listed].concat();
    assert_eq!(
        Versioned::from_der(&note_first).unwrap_err().kind(),
        ErrorKind::SetComponentOrder
    );
    assert_eq!(
        Versioned::from_ber(&note_first).unwrap().to_der().unwrap(),
        later
    );

    let owned: OwnedVersioned = OwnedVersioned::from_der(&later).unwrap();
    assert_eq!(owned.to_der().unwrap(), later);
    assert_eq!(
        OwnedVersioned::from_ber(&note_first)
            .unwrap()
            .to_der()
            .unwrap(),
        later
    );
    // An unlisted OCTET STRING in segments, among the others in no order: it goes first in DER.
    let segmented = [
        &[0x31, 0x80][..],
        note,
        &[0x24, 0x80, 0x04, 0x01, 0x61, 0x04, 0x01, 0x62, 0x00, 0x00],
        listed,
        &[0x00, 0x00],
    ]
    .concat();
    let der = [&[0x31, 0x14, 0x04, 0x02, 0x61, 0x62][..], &later[2..]].concat();
    let joined = OwnedVersioned::from_ber(&segmented).unwrap();
    assert_eq!(joined.to_der().unwrap(), der);
    assert_eq!(
        OwnedVersioned::from_der(&der).unwrap().to_der().unwrap(),
        der
    );
    assert!(Versioned::from_ber(&segmented).is_err());
}

fn context(number: u32) -> quarn::Tag {
    quarn::Tag::ContextSpecific {
        constructed: false,
        number: quarn::TagNumber::new(number),
    }
}

/// The order by value for SETs of every size: an untagged CHOICE of `[1]` or `[51]` among
/// components `[2]`, `[4]`, `[6]`, ..., in a SET small enough for the order to be kept inline
/// and in one too large for that. Absent, the CHOICE stands by its smallest tag.
#[test]
fn the_order_by_value_holds_for_sets_of_any_size() {
    static CHOICE: [quarn::Tags; 2] = [
        quarn::Tags::One(quarn::Tag::ContextSpecific {
            constructed: false,
            number: quarn::TagNumber::new(1),
        }),
        quarn::Tags::One(quarn::Tag::ContextSpecific {
            constructed: false,
            number: quarn::TagNumber::new(51),
        }),
    ];
    for len in [3, 30, 40, 100] {
        let mut tags = vec![quarn::Tags::AnyOf(&CHOICE)];
        tags.extend((1..len).map(|index| quarn::Tags::One(context(2 * index))));
        let components: &'static [quarn::Tags] = Box::leak(tags.into_boxed_slice());
        let canonical: &'static [usize] = Box::leak((0..len as usize).collect());
        for held in [Some(1), Some(51), None] {
            let order = quarn::encoding_order(components, canonical, |index| {
                (index == 0).then_some(held.map(context)).flatten()
            });
            // The CHOICE after every component whose tag is below the one it holds.
            let rank = held.unwrap_or(1);
            let below = (1..len).filter(|index| 2 * index < rank);
            let above = (1..len).filter(|index| 2 * index > rank);
            let expected: Vec<usize> = below.chain([0]).chain(above).map(|i| i as usize).collect();
            assert_eq!(&*order, &expected[..], "{len} components, {held:?}");
        }
    }
}

/// The canonical order of components given in every order, and the pairs of components that share
/// a tag, the smallest of a CHOICE's or another, which the order refuses.
#[test]
fn the_canonical_order_sorts_by_tag_and_refuses_shared_tags() {
    use quarn::Tags::{AnyOf, One};
    static LOW_AND_HIGH: [quarn::Tags; 2] = [One(context_tag(1)), One(context_tag(9))];
    static MIDDLE_AND_HIGH: [quarn::Tags; 2] = [One(context_tag(5)), One(context_tag(9))];
    static NESTED: [quarn::Tags; 2] = [One(context_tag(0)), AnyOf(&LOW_AND_HIGH)];
    let one = |number| One(context(number));
    let reversed: Vec<_> = (0..40).rev().map(|number| one(2 * number)).collect();
    let reversed: [quarn::Tags; 40] = reversed.try_into().unwrap();
    let expected: Vec<usize> = (0..40).rev().collect();
    assert_eq!(quarn::canonical_order(reversed)[..], expected[..]);
    assert_eq!(
        quarn::canonical_order([one(4), AnyOf(&LOW_AND_HIGH), one(2), one(8)]),
        [1, 2, 0, 3]
    );
    let refused: &[&[quarn::Tags]] = &[
        &[one(3), one(1), one(3)],
        &[AnyOf(&LOW_AND_HIGH), one(9)],
        &[one(5), AnyOf(&NESTED), one(9)],
        &[AnyOf(&LOW_AND_HIGH), AnyOf(&MIDDLE_AND_HIGH)],
        &[one(1), AnyOf(&NESTED)],
    ];
    for &tags in refused {
        let order = std::panic::catch_unwind(|| match tags.len() {
            2 => quarn::canonical_order::<2>(tags.try_into().unwrap()).to_vec(),
            _ => quarn::canonical_order::<3>(tags.try_into().unwrap()).to_vec(),
        });
        assert!(order.is_err(), "{tags:?} gave {order:?}");
    }
}

const fn context_tag(number: u32) -> quarn::Tag {
    quarn::Tag::ContextSpecific {
        constructed: false,
        number: quarn::TagNumber::new(number),
    }
}
