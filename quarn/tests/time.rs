//! UTCTime and GeneralizedTime: DER text, instants, and the forms DER forbids.

mod common;

use std::cmp::Ordering;
use std::time::{Duration, SystemTime, UNIX_EPOCH};

use common::hex;
use quarn::asn1::{DateTime, GeneralizedTime, UtcTime};
use quarn::{Decode, Encode, ErrorKind, Tag, ValueOrd};

/// The instant `seconds` (and `nanos`) from the Unix epoch, either side of it.
fn instant(seconds: i64, nanos: u32) -> SystemTime {
    let whole = Duration::from_secs(seconds.unsigned_abs());
    let start = if seconds >= 0 {
        UNIX_EPOCH + whole
    } else {
        UNIX_EPOCH - whole
    };
    start + Duration::from_nanos(nanos.into())
}

/// `text` as the DER of a time value with `tag`.
fn time_der(tag: u8, text: &str) -> Vec<u8> {
    [vec![tag, text.len() as u8], text.as_bytes().to_vec()].concat()
}

#[test]
fn utc_times_map_to_instants() {
    let cases: &[(&str, i64)] = &[
        ("250101000000Z", 1_735_689_600),
        ("700101000000Z", 0),
        ("500101000000Z", -631_152_000),
        ("991231235959Z", 946_684_799),
        ("000101000000Z", 946_684_800),
        ("491231235959Z", 2_524_607_999),
        ("240229120000Z", 1_709_208_000),
    ];
    for &(text, seconds) in cases {
        let der = time_der(0x17, text);
        let time = UtcTime::from_der(&der).unwrap();
        assert_eq!(
            SystemTime::try_from(time).unwrap(),
            instant(seconds, 0),
            "{text}"
        );
        assert_eq!(
            UtcTime::try_from(instant(seconds, 0)).unwrap(),
            time,
            "{text}"
        );
        assert_eq!(time.to_der().unwrap(), der, "{text}");
    }
}

#[test]
fn generalized_times_map_to_instants() {
    let cases: &[(&str, i64, u32)] = &[
        ("20231114221320Z", 1_700_000_000, 0),
        ("20231114221320.25Z", 1_700_000_000, 250_000_000),
        ("20231114221320.000000001Z", 1_700_000_000, 1),
        ("19691231235959.5Z", -1, 500_000_000),
        ("20000229000000Z", 951_782_400, 0),
        ("00000101000000Z", -62_167_219_200, 0),
        ("99991231235959.999999999Z", 253_402_300_799, 999_999_999),
        ("20500101000000Z", 2_524_608_000, 0),
    ];
    for &(text, seconds, nanos) in cases {
        let der = time_der(0x18, text);
        let time = GeneralizedTime::from_der(&der).unwrap();
        let at = instant(seconds, nanos);
        assert_eq!(SystemTime::try_from(time).unwrap(), at, "{text}");
        assert_eq!(GeneralizedTime::try_from(at).unwrap(), time, "{text}");
        assert_eq!(time.to_der().unwrap(), der, "{text}");
    }
}

#[test]
fn time_text_outside_der_is_rejected() {
    let utc_noncanonical = ErrorKind::Noncanonical { tag: Tag::UtcTime };
    let utc_value = ErrorKind::Value { tag: Tag::UtcTime };
    let gen_noncanonical = ErrorKind::Noncanonical {
        tag: Tag::GeneralizedTime,
    };
    let gen_value = ErrorKind::Value {
        tag: Tag::GeneralizedTime,
    };
    let cases: &[(u8, &str, ErrorKind)] = &[
        (0x17, "2501010000Z", utc_noncanonical),
        (0x17, "250101000000", utc_noncanonical),
        (0x17, "250101000000+0000", utc_noncanonical),
        (0x17, "2501010000000Z", utc_noncanonical),
        (0x17, "25010100000aZ", utc_noncanonical),
        (0x17, "250101000000z", utc_noncanonical),
        (0x17, "250101000060Z", utc_value),
        (0x17, "251301000000Z", utc_value),
        (0x17, "250230000000Z", utc_value),
        (0x17, "250101240000Z", utc_value),
        (0x18, "20250101000000", gen_noncanonical),
        (0x18, "202501010000Z", gen_noncanonical),
        (0x18, "20250101000000.0Z", gen_noncanonical),
        (0x18, "20250101000000.10Z", gen_noncanonical),
        (0x18, "20250101000000.Z", gen_noncanonical),
        (0x18, "20250101000000,5Z", gen_noncanonical),
        (0x18, "20250101000000.5+0100", gen_noncanonical),
        (0x18, "2025010100000-.5Z", gen_noncanonical),
        (
            0x18,
            "20250101000000.1234567891Z",
            ErrorKind::OutOfRange {
                tag: Tag::GeneralizedTime,
            },
        ),
        (0x18, "19000229000000Z", gen_value),
        (0x18, "20250431000000Z", gen_value),
        (0x18, "20250101000060Z", gen_value),
    ];
    for &(tag, text, kind) in cases {
        let der = time_der(tag, text);
        let err = if tag == 0x17 {
            UtcTime::from_der(&der).unwrap_err()
        } else {
            GeneralizedTime::from_der(&der).unwrap_err()
        };
        assert_eq!(err.kind(), kind, "{text}");
        assert_eq!(err.position(), Some(quarn::Length::new(2)), "{text}");
    }
}

#[test]
fn instants_a_type_cannot_hold_are_errors() {
    let fraction = instant(1_700_000_000, 1);
    assert_eq!(
        UtcTime::try_from(fraction).unwrap_err().kind(),
        ErrorKind::Value { tag: Tag::UtcTime }
    );
    let too_late = instant(2_524_608_000, 0);
    assert!(UtcTime::try_from(too_late).is_err());
    assert!(UtcTime::try_from(instant(-631_152_001, 0)).is_err());
    assert!(GeneralizedTime::try_from(instant(-62_167_219_201, 0)).is_err());
    assert!(GeneralizedTime::try_from(instant(253_402_300_800, 0)).is_err());
    assert_eq!(
        DateTime::new(2025, 2, 29, 0, 0, 0).unwrap_err().kind(),
        ErrorKind::DateTime
    );
    assert!(DateTime::new(2025, 1, 1, 0, 0, 0)
        .unwrap()
        .with_nanosecond(1_000_000_000)
        .is_err());
}

#[test]
fn every_day_of_four_centuries_survives_conversion() {
    // 1900 (no leap day), 2000 (a leap day) and the ordinary leap years in between.
    let start = instant(-2_208_988_800, 0);
    for day in 0..146_097u64 {
        let at = start + Duration::from_secs(day * 86_400 + 3_723);
        let time = GeneralizedTime::try_from(at).unwrap();
        let der = time.to_der().unwrap();
        let back = GeneralizedTime::from_der(&der).unwrap();
        assert_eq!(SystemTime::try_from(back).unwrap(), at, "day {day}");
    }
}

#[test]
fn times_order_chronologically() {
    let before = UtcTime::from_der(&time_der(0x17, "991231235959Z")).unwrap();
    let after = UtcTime::from_der(&time_der(0x17, "000101000000Z")).unwrap();
    assert_eq!(before.value_cmp(&after).unwrap(), Ordering::Less);
    let whole = GeneralizedTime::from_der(&time_der(0x18, "20250101000000Z")).unwrap();
    let half = GeneralizedTime::from_der(&time_der(0x18, "20250101000000.5Z")).unwrap();
    assert_eq!(whole.value_cmp(&half).unwrap(), Ordering::Less);
}

#[test]
fn conversions_that_the_field_templates_use() {
    let at = instant(1_735_689_600, 0);
    let utc = UtcTime::try_from(&at).unwrap();
    assert_eq!(UtcTime::try_from(&utc).unwrap(), utc);
    let generalized = GeneralizedTime::try_from(&at).unwrap();
    assert_eq!(
        GeneralizedTime::try_from(&generalized).unwrap(),
        generalized
    );
    assert_eq!(utc.to_date_time(), generalized.to_date_time());
    assert_eq!(utc.to_der().unwrap(), hex("170d3235303130313030303030305a"));
}
