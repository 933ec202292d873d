//! Any, SEQUENCE OF, SET OF, context-specific tagging and optional values.

mod common;

use common::hex;
use quarn::asn1::{
    Any, Application, ApplicationRef, ContextSpecific, ContextSpecificRef, OctetStringRef, Private,
    PrivateRef, SetOf, TaggedRef, TaggedValue, Utf8StringRef,
};
use quarn::{
    Class, Decode, Encode, ErrorKind, FixedTag, Length, QuarnOrd, Reader, SliceReader, Tag,
    TagMode, TagNumber, Tagged,
};

fn context(constructed: bool, number: TagNumber) -> Tag {
    Tag::ContextSpecific {
        constructed,
        number,
    }
}

#[test]
fn any_keeps_tag_and_content_exactly() {
    let long = [hex("04820100"), vec![0x11; 256]].concat();
    let cases = [
        hex("0500"),
        hex("020100"),
        hex("3003020101"),
        hex("a003020105"),
        hex("9f1f00"),
        long,
    ];
    for der in cases {
        let any = Any::from_der(&der).unwrap();
        assert_eq!(any.to_der().unwrap(), der);
        assert_eq!(
            any.header().unwrap().to_der().unwrap(),
            der[..der.len() - any.value().len()]
        );
        assert_eq!(
            any.encoded_len().unwrap(),
            Length::try_from(der.len()).unwrap()
        );
    }
    let der = hex("0403616263");
    let any = Any::from_der(&der).unwrap();
    assert_eq!(any.value(), b"abc");
    assert_eq!(
        any.decode_as::<OctetStringRef>().unwrap().as_bytes(),
        b"abc"
    );
    assert_eq!(
        any.decode_as::<bool>().unwrap_err().kind(),
        ErrorKind::TagUnexpected {
            expected: Some(Tag::Boolean),
            actual: Tag::OctetString
        }
    );
}

#[test]
fn sequence_of_round_trips() {
    let der = hex("3009 020101 020102 020103");
    let numbers = Vec::<u8>::from_der(&der).unwrap();
    assert_eq!(numbers, [1, 2, 3]);
    assert_eq!(numbers.to_der().unwrap(), der);
    assert_eq!(Vec::<u8>::new().to_der().unwrap(), hex("3000"));
    let err = Vec::<u8>::from_der(&hex("3006 020101 0101ff")).unwrap_err();
    assert_eq!(
        err.kind(),
        ErrorKind::TagUnexpected {
            expected: Some(Tag::Integer),
            actual: Tag::Boolean
        }
    );
    assert_eq!(err.position(), Some(Length::new(5)));
}

#[test]
fn set_of_sorts_into_der_order() {
    // By encoding: 1 and 2 before 3 by content, -1 (ff) after them, 256 (two octets) last.
    let set = SetOf::try_from(vec![256i32, 3, -1, 1, 2]).unwrap();
    assert_eq!(set.as_slice(), [1, 2, 3, -1, 256]);
    let der = hex("3110 020101 020102 020103 0201ff 02020100");
    assert_eq!(set.to_der().unwrap(), der);
    assert_eq!(SetOf::<i32>::from_der(&der).unwrap(), set);
    let repeated = SetOf::try_from(vec![2u8, 2, 1]).unwrap();
    assert_eq!(repeated.as_slice(), [1, 2, 2]);
    assert_eq!(
        SetOf::<u8>::from_der(&repeated.to_der().unwrap()).unwrap(),
        repeated
    );
}

#[test]
fn set_of_orders_encodings_alike_in_their_first_bytes() {
    // Two of them share their first eight bytes (04 08 abcdef) and differ after.
    let contents: [&[u8]; 6] = [
        b"abcdefgz",
        b"abcdefgab",
        b"abcdefga",
        b"",
        b"abcdefg",
        b"abcdef",
    ];
    let set = SetOf::try_from(contents.map(|c| OctetStringRef::new(c).unwrap()).to_vec()).unwrap();
    let sorted: Vec<&[u8]> = set.iter().map(|value| value.as_bytes()).collect();
    let expected: [&[u8]; 6] = [
        b"",
        b"abcdef",
        b"abcdefg",
        b"abcdefga",
        b"abcdefgz",
        b"abcdefgab",
    ];
    assert_eq!(sorted, expected);
}

#[test]
fn set_of_out_of_order_is_rejected() {
    let cases: &[(&str, u32)] = &[
        ("3106 020102 020101", 5),
        ("3106 0201ff 020101", 5),
        ("3107 02020100 020101", 6),
        ("3109 020101 020103 020102", 8),
    ];
    for &(der, position) in cases {
        let err = SetOf::<i32>::from_der(&hex(der)).unwrap_err();
        assert_eq!(err.kind(), ErrorKind::SetOrdering, "{der}");
        assert_eq!(err.position(), Some(Length::new(position)), "{der}");
    }
    // Mixed element types compare by their whole encodings, tags first.
    let mixed = hex("3106 0101ff 020101");
    assert_eq!(SetOf::<Any>::from_der(&mixed).unwrap().len(), 2);
    let swapped = hex("3106 020101 0101ff");
    assert!(SetOf::<Any>::from_der(&swapped).is_err());
}

#[test]
fn der_order_compares_whole_encodings() {
    use std::cmp::Ordering;
    assert_eq!(1u8.quarn_cmp(&2).unwrap(), Ordering::Less);
    assert_eq!(255u8.quarn_cmp(&1).unwrap(), Ordering::Greater);
    assert_eq!((-1i8).quarn_cmp(&1).unwrap(), Ordering::Greater);
    assert_eq!("b".quarn_cmp("aa").unwrap(), Ordering::Less);
    assert_eq!(None::<u8>.quarn_cmp(&Some(0)).unwrap(), Ordering::Less);
}

#[test]
fn explicit_context_specific_wraps_the_whole_value() {
    let der = hex("a203 020105");
    let tagged = ContextSpecific::<u8>::from_der(&der).unwrap();
    assert_eq!(tagged.tag_number, TagNumber::N2);
    assert_eq!(tagged.tag_mode, TagMode::Explicit);
    assert_eq!(tagged.value, 5);
    assert_eq!(tagged.to_der().unwrap(), der);
    let der = hex("a0020500");
    let any = ContextSpecific::<Any>::from_der(&der).unwrap();
    assert_eq!(any.value.tag(), Tag::Null);
    let cases: &[(&str, ErrorKind)] = &[
        (
            "8201 05",
            ErrorKind::TagUnexpected {
                expected: Some(context(true, TagNumber::N2)),
                actual: context(false, TagNumber::N2),
            },
        ),
        (
            "020105",
            ErrorKind::TagUnexpected {
                expected: None,
                actual: Tag::Integer,
            },
        ),
        (
            "a206 020105 020106",
            ErrorKind::TrailingData {
                decoded: Length::new(3),
                remaining: Length::new(3),
            },
        ),
    ];
    for (der, kind) in cases {
        let err = ContextSpecific::<u8>::from_der(&hex(der)).unwrap_err();
        assert_eq!(err.kind(), *kind, "{der}");
    }
}

#[test]
fn implicit_context_specific_replaces_the_tag() {
    let cases: &[(&str, &str)] = &[
        // A primitive value keeps the primitive form, a constructed one the constructed form.
        ("u8", "810105"),
        ("vec", "a106 020101 020102"),
        ("str", "81026869"),
    ];
    for &(kind, der) in cases {
        let der = hex(der);
        let mut reader = SliceReader::new(&der).unwrap();
        let encoded = match kind {
            "u8" => {
                let field = ContextSpecific::<u8>::decode_implicit(&mut reader, TagNumber::N1);
                let field = field.unwrap().unwrap();
                assert_eq!(field.value, 5);
                assert_eq!(field.tag_mode, TagMode::Implicit);
                field.to_der()
            }
            "vec" => {
                let field = ContextSpecific::<Vec<u8>>::decode_implicit(&mut reader, TagNumber::N1);
                let field = field.unwrap().unwrap();
                assert_eq!(field.value, [1, 2]);
                field.to_der()
            }
            _ => {
                let field =
                    ContextSpecific::<Utf8StringRef>::decode_implicit(&mut reader, TagNumber::N1);
                let field = field.unwrap().unwrap();
                assert_eq!(field.value.as_str(), "hi");
                field.to_der()
            }
        };
        assert!(reader.is_finished());
        assert_eq!(encoded.unwrap(), der, "{kind}");
    }
    // The wrong form for the type is a tag fault, not a missing field.
    let der = hex("a103 020105");
    let err =
        ContextSpecific::<u8>::decode_implicit(&mut SliceReader::new(&der).unwrap(), TagNumber::N1)
            .unwrap_err();
    assert_eq!(
        err.kind(),
        ErrorKind::TagUnexpected {
            expected: Some(context(false, TagNumber::N1)),
            actual: context(true, TagNumber::N1),
        }
    );
}

#[test]
fn field_readers_give_none_when_the_field_is_absent() {
    // [0] 5, then [3] 6, then an INTEGER 7.
    let der = hex("a003020105 a303020106 020107");
    let mut reader = SliceReader::new(&der).unwrap();
    let read = |reader: &mut SliceReader, number| {
        ContextSpecific::<u8>::decode_explicit(reader, number)
            .unwrap()
            .map(|field| field.value)
    };
    // Looking for [1] where [0] is next: absent, and [0] is left for whoever reads it.
    assert_eq!(read(&mut reader, TagNumber::N1), None);
    assert_eq!(reader.position(), Length::ZERO);
    assert_eq!(read(&mut reader, TagNumber::N0), Some(5));
    // Looking for [2]: the next is [3], so [2] is absent and nothing is consumed.
    assert_eq!(read(&mut reader, TagNumber::N2), None);
    assert_eq!(reader.position(), Length::new(5));
    // Looking for [4] where [3] is next: absent, even though 3 is below 4.
    assert_eq!(read(&mut reader, TagNumber::N4), None);
    assert_eq!(reader.position(), Length::new(5));
    assert_eq!(read(&mut reader, TagNumber::N3), Some(6));
    assert_eq!(read(&mut reader, TagNumber::N0), None);
    assert_eq!(reader.decode::<u8>().unwrap(), 7);
    assert_eq!(read(&mut reader, TagNumber::N0), None);
}

#[test]
fn context_specific_refs_encode_any_value() {
    let null = Any::new(Tag::Null, &[]).unwrap();
    let cases: Vec<(Vec<u8>, &str)> = vec![
        (
            ContextSpecificRef {
                tag_number: TagNumber::N0,
                tag_mode: TagMode::Explicit,
                value: &null,
            }
            .to_der()
            .unwrap(),
            "a0020500",
        ),
        (
            ContextSpecificRef {
                tag_number: TagNumber::N3,
                tag_mode: TagMode::Implicit,
                value: &vec![true],
            }
            .to_der()
            .unwrap(),
            "a3030101ff",
        ),
        (
            ContextSpecificRef {
                tag_number: TagNumber::new(40),
                tag_mode: TagMode::Implicit,
                value: "x",
            }
            .to_der()
            .unwrap(),
            "9f280178",
        ),
        (
            Some(ContextSpecificRef {
                tag_number: TagNumber::N1,
                tag_mode: TagMode::Explicit,
                value: &7u8,
            })
            .to_der()
            .unwrap(),
            "a103020107",
        ),
    ];
    for (der, expected) in cases {
        assert_eq!(der, hex(expected));
    }
    let implicit = ContextSpecificRef {
        tag_number: TagNumber::N3,
        tag_mode: TagMode::Implicit,
        value: &vec![true],
    };
    assert_eq!(implicit.tag(), context(true, TagNumber::N3));
    assert_eq!(None::<u8>.to_der().unwrap(), []);
}

/// One value through the wrappers of one class: explicit decode and encode, the implicit field
/// reader, and the reference wrapper; each hex is a `[CLASS 1]` or `[CLASS 40]` value.
fn tagged_in_class<const CLASS: u8>(explicit: &str, implicit_high: &str) {
    let der = hex(explicit);
    let tagged = TaggedValue::<CLASS, u8>::from_der(&der).unwrap();
    assert_eq!(
        (tagged.tag_number, tagged.value),
        (TagNumber::N1, 5),
        "{explicit}"
    );
    assert_eq!(tagged.to_der().unwrap(), der, "{explicit}");
    let der = hex(implicit_high);
    let mut reader = SliceReader::new(&der).unwrap();
    let field = TaggedValue::<CLASS, u8>::decode_implicit(&mut reader, TagNumber(40));
    assert_eq!(
        field.unwrap().map(|field| field.value),
        Some(5),
        "{implicit_high}"
    );
    let written = TaggedRef::<CLASS, u8> {
        tag_number: TagNumber(40),
        tag_mode: TagMode::Implicit,
        value: &5,
    };
    assert_eq!(written.to_der().unwrap(), der, "{implicit_high}");
}

#[test]
fn tagged_values_of_every_class() {
    tagged_in_class::<{ Class::Application as u8 }>("6103 020105", "5f280105");
    tagged_in_class::<{ Class::ContextSpecific as u8 }>("a103 020105", "9f280105");
    tagged_in_class::<{ Class::Private as u8 }>("e103 020105", "df280105");
    // A field reader of one class passes over the same number in another class.
    let der = hex("6103020105");
    let mut reader = SliceReader::new(&der).unwrap();
    let field = ContextSpecific::<u8>::decode_explicit(&mut reader, TagNumber::N1).unwrap();
    assert_eq!(field, None);
    let field = Application::<u8>::decode_explicit(&mut reader, TagNumber::N1).unwrap();
    assert_eq!(field.map(|field| field.value), Some(5));
    let err = Private::<u8>::from_der(&der).unwrap_err();
    assert_eq!(
        err.kind(),
        ErrorKind::TagUnexpected {
            expected: None,
            actual: Tag::Application {
                constructed: true,
                number: TagNumber::N1
            },
        }
    );
    let written = PrivateRef {
        tag_number: TagNumber::N2,
        tag_mode: TagMode::Explicit,
        value: &true,
    };
    assert_eq!(written.to_der().unwrap(), hex("e2030101ff"));
    let written = ApplicationRef {
        tag_number: TagNumber::N0,
        tag_mode: TagMode::Implicit,
        value: &vec![true],
    };
    assert_eq!(written.to_der().unwrap(), hex("60030101ff"));
}

#[test]
fn options_decode_by_the_next_tag() {
    let der = hex("0101ff 020105");
    let mut reader = SliceReader::new(&der).unwrap();
    assert_eq!(reader.decode::<Option<u8>>().unwrap(), None);
    assert_eq!(reader.decode::<Option<bool>>().unwrap(), Some(true));
    assert_eq!(
        reader.decode::<Option<Any>>().unwrap().map(|any| any.tag()),
        Some(Tag::Integer)
    );
    assert_eq!(reader.decode::<Option<Any>>().unwrap(), None);
    assert_eq!(reader.decode::<Option<u8>>().unwrap(), None);
    // A present value must still be valid.
    let der = hex("02020001");
    let err = SliceReader::new(&der)
        .unwrap()
        .decode::<Option<u8>>()
        .unwrap_err();
    assert_eq!(err.kind(), ErrorKind::Noncanonical { tag: Tag::Integer });
    assert_eq!(<Any as FixedTag>::TAG, Tag::Sequence);
}
