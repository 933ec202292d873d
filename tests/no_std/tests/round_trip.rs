//! The no-std types decode and re-encode DER byte for byte, and refuse what does not fit.

use quarn::asn1::{Any, GeneralizedTime, ObjectIdentifier, SetOf};
use quarn::{Decode, Encode, ErrorKind, Tag, ValueOrd};
use quarn_no_std_check::{AlgorithmIdentifier, Condition, Label, Record, Status};

fn hex(text: &str) -> Vec<u8> {
    let digits: Vec<u8> = text.bytes().filter(|b| !b.is_ascii_whitespace()).collect();
    digits
        .chunks(2)
        .map(|pair| u8::from_str_radix(std::str::from_utf8(pair).unwrap(), 16).unwrap())
        .collect()
}

fn sample() -> Record<'static> {
    Record {
        version: 2,
        algorithm: AlgorithmIdentifier {
            algorithm: "1.2.840.10045.4.3.2".parse().unwrap(),
            parameters: None,
        },
        label: Label::Name("hi".into()),
        status: Status::Revoked,
        data: Some(vec![0xde, 0xad]),
        host: Some("a.example".into()),
        counts: vec![1, 300],
        keys: SetOf::try_from(vec![9, 3]).unwrap(),
        at: GeneralizedTime::from_date_time(
            quarn::asn1::DateTime::new(2024, 2, 29, 12, 0, 0).unwrap(),
        ),
    }
}

#[test]
fn record_round_trips_byte_for_byte() {
    let expected = hex("3049
        020102
        300a 06082a8648ce3d040302
        0c02 6869
        0a01 01
        0402 dead
        a10b 1609612e6578616d706c65
        a207 020101 0202012c
        3106 020103 020109
        180f 32303234303232393132303030305a");
    let record = sample();
    assert_eq!(record.to_der().unwrap(), expected);
    assert_eq!(Record::from_der(&expected).unwrap(), record);
}

#[test]
fn defaults_and_absent_fields_are_left_out() {
    let record = Record {
        version: 1,
        data: None,
        host: None,
        label: Label::Number(7),
        ..sample()
    };
    let der = record.to_der().unwrap();
    assert_eq!(&der[..2], hex("3036"));
    assert_eq!(Record::from_der(&der).unwrap(), record);
}

#[test]
fn choice_and_enumerated_take_every_alternative() {
    let labels: &[(&str, Label)] = &[
        ("0c026869", Label::Name("hi".into())),
        ("a003020107", Label::Number(7)),
        ("0101ff", Label::Flag(true)),
    ];
    for (der, label) in labels {
        assert_eq!(Label::from_der(&hex(der)).unwrap(), *label, "{der}");
        assert_eq!(label.to_der().unwrap(), hex(der));
    }
    for (der, status) in [("0a0100", Status::Good), ("0a0102", Status::Unknown)] {
        assert_eq!(Status::from_der(&hex(der)).unwrap(), status);
        assert_eq!(status.to_der().unwrap(), hex(der));
    }
    let err = Status::from_der(&hex("0a0103")).unwrap_err();
    assert_eq!(
        err.kind(),
        ErrorKind::UnknownVariant {
            tag: Tag::Enumerated,
            value: 3,
            type_name: "Status",
        }
    );
}

#[test]
fn value_order_follows_the_fields_and_the_alternatives() {
    let algorithm = |oid: &str, parameters| AlgorithmIdentifier {
        algorithm: oid.parse::<ObjectIdentifier>().unwrap(),
        parameters,
    };
    let null = Any::new(Tag::Null, &[]).unwrap();
    let cases = [
        (algorithm("1.2.3", None), algorithm("1.2.4", None)),
        (algorithm("1.2.3", None), algorithm("1.2.3", Some(null))),
    ];
    for (less, greater) in &cases {
        assert_eq!(less.value_cmp(greater).unwrap(), std::cmp::Ordering::Less);
        assert_eq!(
            greater.value_cmp(less).unwrap(),
            std::cmp::Ordering::Greater
        );
    }
    let name = Label::Name("z".into());
    assert_eq!(
        name.value_cmp(&Label::Number(0)).unwrap(),
        std::cmp::Ordering::Less
    );
    assert_eq!(
        Label::Number(1).value_cmp(&Label::Number(2)).unwrap(),
        std::cmp::Ordering::Less
    );
}

#[test]
fn a_boxed_choice_round_trips_inside_itself() {
    let not = |condition| Condition::Not(Box::new(condition));
    let condition = not(not(Condition::Label(Label::Flag(true))));
    let expected = hex("a305 a303 0101ff");
    assert_eq!(condition.to_der().unwrap(), expected);
    assert_eq!(Condition::from_der(&expected).unwrap(), condition);
}
