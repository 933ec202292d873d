//! Derived `Enumerated` types against the runtime, byte for byte.

use quarn::{Decode, Encode, ErrorKind, Length, Tag};
use quarn_derive::Enumerated;

/// The reasons of a revoked certificate, as a CRL entry extension carries them.
#[derive(Enumerated, Clone, Copy, Debug, PartialEq, Eq)]
#[repr(u32)]
pub enum CrlReason {
    Unspecified = 0,
    KeyCompromise = 1,
    CaCompromise = 2,
    RemoveFromCrl = 8,
    AaCompromise = 10,
}

#[derive(Enumerated, Clone, Copy, Debug, PartialEq, Eq)]
#[repr(u8)]
#[asn1(type = "INTEGER")]
enum Version {
    V1 = 0,
    V2 = 0x1,
    V3 = 2u8,
}

#[derive(Enumerated, Clone, Copy, Debug, PartialEq, Eq)]
#[repr(u16)]
enum Wide {
    Small = 1,
    Large = 1_000,
}

macro_rules! enumerated_with_discriminant {
    ($name:ident, $value:literal) => {
        #[derive(Enumerated, Clone, Copy, Debug, PartialEq, Eq)]
        #[repr(u8)]
        enum $name {
            Only = $value,
        }
    };
}
enumerated_with_discriminant!(FromMacro, 7);

#[test]
fn encodes_and_decodes_each_variant() {
    let cases: &[(CrlReason, &[u8])] = &[
        (CrlReason::Unspecified, &[0x0a, 0x01, 0x00]),
        (CrlReason::KeyCompromise, &[0x0a, 0x01, 0x01]),
        (CrlReason::CaCompromise, &[0x0a, 0x01, 0x02]),
        (CrlReason::RemoveFromCrl, &[0x0a, 0x01, 0x08]),
        (CrlReason::AaCompromise, &[0x0a, 0x01, 0x0a]),
    ];
    for &(value, der) in cases {
        assert_eq!(value.to_der().unwrap(), der, "{value:?}");
        assert_eq!(CrlReason::from_der(der).unwrap(), value);
    }
}

#[test]
fn integer_type_and_wider_reprs() {
    assert_eq!(Version::V3.to_der().unwrap(), [0x02, 0x01, 0x02]);
    assert_eq!(Version::from_der(&[0x02, 0x01, 0x01]).unwrap(), Version::V2);
    assert_eq!(<Version as quarn::FixedTag>::TAG, Tag::Integer);
    assert_eq!(Wide::Large.to_der().unwrap(), [0x0a, 0x02, 0x03, 0xe8]);
    assert_eq!(
        Wide::from_der(&[0x0a, 0x02, 0x03, 0xe8]).unwrap(),
        Wide::Large
    );
    assert_eq!(
        FromMacro::from_der(&[0x0a, 0x01, 0x07]).unwrap(),
        FromMacro::Only
    );
}

#[test]
fn rejects_what_is_not_a_variant() {
    let bad: &[&[u8]] = &[
        &[0x0a, 0x01, 0x03],                         // no variant has 3
        &[0x02, 0x01, 0x00],                         // INTEGER where ENUMERATED is expected
        &[0x0a, 0x02, 0x00, 0x01],                   // not minimal
        &[0x0a, 0x01],                               // truncated
        &[0x0a, 0x01, 0x00, 0x00],                   // trailing byte
        &[0x0a, 0x05, 0x01, 0x00, 0x00, 0x00, 0x00], // past u32
        &[0x0a, 0x01, 0xff],                         // negative
        &[],
    ];
    for der in bad {
        assert!(CrlReason::from_der(der).is_err(), "{der:02x?}");
    }
    assert!(Version::from_der(&[0x0a, 0x01, 0x00]).is_err());
}

#[test]
fn unknown_values_name_the_value_and_the_type() {
    let err = CrlReason::try_from(3u32).unwrap_err();
    assert_eq!(
        err.kind(),
        ErrorKind::UnknownVariant {
            tag: Tag::Enumerated,
            value: 3,
            type_name: "CrlReason",
        }
    );
    assert_eq!(err.position(), None);
    // Through the decoder, placed at the value's first content octet; a value past the repr is out
    // of the repr's range.
    let cases: &[(&[u8], &str)] = &[
        (
            &[0x0a, 0x01, 0x4c],
            "byte 2: ENUMERATED value 76 is not a variant of CrlReason",
        ),
        (
            &[0x0a, 0x01, 0xff],
            "byte 2: ENUMERATED -1 does not fit u32",
        ),
    ];
    for &(der, message) in cases {
        let err = CrlReason::from_der(der).unwrap_err();
        assert_eq!(err.to_string(), message, "{der:02x?}");
    }
    let err = Version::from_der(&[0x02, 0x01, 0x09]).unwrap_err();
    assert_eq!(
        err.to_string(),
        "byte 2: INTEGER value 9 is not a variant of Version"
    );
    assert_eq!(err.position(), Some(Length::new(2)));
}
