//! BOOLEAN, NULL, INTEGER and OBJECT IDENTIFIER: values, their DER, and the malformed forms.

mod common;

use std::cmp::Ordering;
use std::fmt::Debug;

use common::hex;
use quarn::asn1::{IntRef, Null, ObjectIdentifier, UintRef};
use quarn::{Decode, Encode, ErrorKind, IntegerType, Tag, ValueOrd};

fn assert_round_trip<T>(value: T, der: &str)
where
    T: for<'a> Decode<'a> + Encode + PartialEq + Debug,
{
    let der = hex(der);
    assert_eq!(value.to_der().unwrap(), der, "{value:?}");
    assert_eq!(T::from_der(&der).unwrap(), value, "{der:02x?}");
}

macro_rules! assert_rejected {
    ($ty:ty, $der:expr, $kind:expr $(,)?) => {
        let der = hex($der);
        let err = <$ty>::from_der(&der).unwrap_err();
        assert_eq!(err.kind(), $kind, "{} as {}", $der, stringify!($ty));
    };
}

#[test]
fn booleans_and_null() {
    assert_round_trip(true, "0101ff");
    assert_round_trip(false, "010100");
    assert_round_trip(Null, "0500");
    let noncanonical = ErrorKind::Noncanonical { tag: Tag::Boolean };
    assert_rejected!(bool, "010101", noncanonical);
    assert_rejected!(bool, "01017f", noncanonical);
    assert_rejected!(bool, "0100", ErrorKind::Value { tag: Tag::Boolean });
    assert_rejected!(bool, "0102ffff", ErrorKind::Value { tag: Tag::Boolean });
    assert_rejected!(Null, "050100", ErrorKind::Value { tag: Tag::Null });
}

#[test]
fn unsigned_integers() {
    // X.690 8.3: minimal two's complement, so a high bit needs a leading zero octet.
    assert_round_trip(0u8, "020100");
    assert_round_trip(127u8, "02017f");
    assert_round_trip(128u8, "02020080");
    assert_round_trip(255u8, "020200ff");
    assert_round_trip(256u16, "02020100");
    assert_round_trip(65_535u16, "020300ffff");
    assert_round_trip(0xc0ff_ee12u32, "020500c0ffee12");
    assert_round_trip(u32::MAX, "020500ffffffff");
    assert_round_trip(u64::MAX, "020900ffffffffffffffff");
    assert_round_trip(1u64 << 56, "02080100000000000000");
}

#[test]
fn signed_integers() {
    assert_round_trip(0i8, "020100");
    assert_round_trip(-1i8, "0201ff");
    assert_round_trip(-128i8, "020180");
    assert_round_trip(127i8, "02017f");
    assert_round_trip(-129i16, "0202ff7f");
    assert_round_trip(128i16, "02020080");
    assert_round_trip(-32_768i16, "02028000");
    assert_round_trip(i32::MIN, "020480000000");
    assert_round_trip(i64::MIN, "02088000000000000000");
    assert_round_trip(i64::MAX, "02087fffffffffffffff");
    assert_round_trip(-256i64, "0202ff00");
}

#[test]
fn integers_outside_der_or_range_are_rejected() {
    let noncanonical = ErrorKind::Noncanonical { tag: Tag::Integer };
    assert_rejected!(u8, "02020001", noncanonical);
    assert_rejected!(i32, "0202ff80", noncanonical);
    assert_rejected!(i64, "020300007f", noncanonical);
    assert_rejected!(u8, "0200", ErrorKind::Value { tag: Tag::Integer });
    // The number that does not fit, and the type it does not fit, placed at the first content
    // octet.
    fn as_<T: for<'a> Decode<'a>>(der: &[u8]) -> quarn::Result<()> {
        T::from_der(der).map(|_| ())
    }
    type Check = fn(&[u8]) -> quarn::Result<()>;
    let cases: &[(&str, Check, &str)] = &[
        ("0201ff", as_::<u8>, "byte 2: INTEGER -1 does not fit u8"),
        (
            "020180",
            as_::<u64>,
            "byte 2: INTEGER -128 does not fit u64",
        ),
        ("02020100", as_::<u8>, "byte 2: INTEGER 256 does not fit u8"),
        ("02020080", as_::<i8>, "byte 2: INTEGER 128 does not fit i8"),
        (
            "0202ff7f",
            as_::<i8>,
            "byte 2: INTEGER -129 does not fit i8",
        ),
        (
            "020500ffffffff",
            as_::<i32>,
            "byte 2: INTEGER 4294967295 does not fit i32",
        ),
        (
            "0209010000000000000000",
            as_::<u64>,
            "byte 2: INTEGER of more than 64 bits does not fit u64",
        ),
        (
            "0209008000000000000000",
            as_::<i64>,
            "byte 2: INTEGER 9223372036854775808 does not fit i64",
        ),
        (
            "0209 ff0000000000000000",
            as_::<i64>,
            "byte 2: INTEGER of more than 64 bits does not fit i64",
        ),
        (
            "0209 00ffffffffffffffff",
            as_::<i64>,
            "byte 2: INTEGER 18446744073709551615 does not fit i64",
        ),
    ];
    for &(der, decode, message) in cases {
        let err = decode(&hex(&der.replace(' ', ""))).unwrap_err();
        assert_eq!(err.to_string(), message, "{der}");
    }
    assert_rejected!(
        u8,
        "0201ff",
        ErrorKind::IntegerOutOfRange {
            tag: Tag::Integer,
            negative: true,
            magnitude: Some(1),
            rust_type: IntegerType::U8
        }
    );
    assert_rejected!(
        u16,
        "0a0101",
        ErrorKind::TagUnexpected {
            expected: Some(Tag::Integer),
            actual: Tag::Enumerated,
        },
    );
}

#[test]
fn big_integers_keep_their_octets() {
    let content = hex("00c0ffee1234567890");
    let der = hex("020900c0ffee1234567890");
    let uint = UintRef::from_der(&der).unwrap();
    assert_eq!(uint.as_bytes(), &content[1..]);
    assert_eq!(uint.to_der().unwrap(), der);
    assert_eq!(UintRef::new(&content).unwrap(), uint);
    assert_eq!(UintRef::new(&[0, 0]).unwrap().as_bytes(), [0]);
    assert_eq!(
        UintRef::new(&[0, 0]).unwrap().to_der().unwrap(),
        hex("020100")
    );
    assert!(UintRef::new(&[]).is_err());

    let der = hex("0203ff0001");
    let int = IntRef::from_der(&der).unwrap();
    assert!(int.is_negative());
    assert_eq!(int.as_bytes(), hex("ff0001"));
    assert_eq!(int.to_der().unwrap(), der);
    assert!(IntRef::new(&hex("ffff")).is_err());

    assert_rejected!(
        UintRef,
        "0201ff",
        ErrorKind::OutOfRange { tag: Tag::Integer }
    );
    assert_rejected!(
        UintRef,
        "02020001",
        ErrorKind::Noncanonical { tag: Tag::Integer }
    );
    assert_rejected!(
        IntRef,
        "0202ffff",
        ErrorKind::Noncanonical { tag: Tag::Integer }
    );
    assert_rejected!(IntRef, "0200", ErrorKind::Value { tag: Tag::Integer });
}

#[test]
fn big_integers_order_by_value() {
    let values = [
        "0202ff00", "0201ff", "020100", "02017f", "02020080", "02020100",
    ];
    let ints: Vec<Vec<u8>> = values.iter().map(|der| hex(der)).collect();
    let ints: Vec<IntRef> = ints
        .iter()
        .map(|der| IntRef::from_der(der).unwrap())
        .collect();
    for (i, a) in ints.iter().enumerate() {
        for (j, b) in ints.iter().enumerate() {
            assert_eq!(a.value_cmp(b).unwrap(), i.cmp(&j), "{a:?} {b:?}");
        }
    }
    let small = UintRef::new(&[0xff]).unwrap();
    let large = UintRef::new(&[0x01, 0x00]).unwrap();
    assert_eq!(small.value_cmp(&large).unwrap(), Ordering::Less);
}

#[test]
fn object_identifiers_in_text_and_der() {
    let cases = [
        ("1.2.840.113549.1.1.11", "06092a864886f70d01010b"),
        ("1.2.840.10045.3.1.7", "06082a8648ce3d030107"),
        ("2.5.4.3", "0603550403"),
        // X.690 8.19.5: the first two arcs share a subidentifier even past 39 under arc 2.
        ("2.100.3", "0603813403"),
        ("2.999.3", "0603883703"),
        ("0.0", "060100"),
        ("0.39", "060127"),
        ("1.0", "060128"),
        (
            "2.25.329800735698586629295641978511506172918",
            "0614 69 83f09da7ebcfdee0c7a1a7b2c0948cc8f9d776",
        ),
        // Content of 15 and 16 octets, around the most that a value holds in itself, and of 22,
        // 23 and 38; the last is the form of certificate template identifiers. DER by
        // `openssl asn1parse -genstr OID:...`.
        (
            "1.3.6.1.4.1.99999.1.2.3.4.5.6.7",
            "060f 2b06010401868d1f01020304050607",
        ),
        (
            "1.3.6.1.4.1.99999.1.2.3.4.5.6.7.8",
            "0610 2b06010401868d1f0102030405060708",
        ),
        (
            "1.3.6.1.4.1.99999.1.2.3.4.5.6.7.8.9.10.11.12.13.14",
            "0616 2b06010401868d1f0102030405060708090a0b0c0d0e",
        ),
        (
            "1.3.6.1.4.1.99999.1.2.3.4.5.6.7.8.9.10.11.12.13.14.15",
            "0617 2b06010401868d1f0102030405060708090a0b0c0d0e0f",
        ),
        (
            "1.3.6.1.4.1.311.21.8.7587021.751874.11446784.14201196.2496405.148.11234573.6479224",
            "0626 2b060104018237150883cf894dadf20285bad40086e2e26c8198af15811485adda0d838bba78",
        ),
    ];
    for (text, der) in cases {
        let oid: ObjectIdentifier = text.parse().unwrap();
        assert_eq!(oid.to_string(), text);
        assert_eq!(format!("{oid:?}"), format!("ObjectIdentifier({text})"));
        let der = der.replace(' ', "");
        assert_eq!(ObjectIdentifier::from_bytes(&hex(&der)[2..]).unwrap(), oid);
        assert_round_trip(oid, &der);
    }
}

/// Constants from text and from arcs are the identifiers that parsing and decoding give, and they
/// stand as patterns.
#[test]
fn object_identifier_constants() {
    const SHA256_WITH_RSA: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.1.1.11");
    const FROM_ARCS: ObjectIdentifier = ObjectIdentifier::from_arcs(&[1, 2, 840, 113549, 1, 1, 11]);
    const UNDER_2: ObjectIdentifier = ObjectIdentifier::new("2.999.3");
    const LONGEST: ObjectIdentifier = ObjectIdentifier::new("1.3.6.1.4.1.99999.1.2.3.4.5.6.7");
    for (constant, text) in [
        (&SHA256_WITH_RSA, "1.2.840.113549.1.1.11"),
        (&FROM_ARCS, "1.2.840.113549.1.1.11"),
        (&UNDER_2, "2.999.3"),
        (&LONGEST, "1.3.6.1.4.1.99999.1.2.3.4.5.6.7"),
    ] {
        let parsed: ObjectIdentifier = text.parse().unwrap();
        assert_eq!(*constant, parsed, "{text}");
        assert_eq!(constant.as_bytes(), parsed.as_bytes(), "{text}");
        assert_eq!(constant.to_string(), text);
    }
    let decoded = ObjectIdentifier::from_der(&hex("06092a864886f70d01010b")).unwrap();
    let name = match decoded {
        UNDER_2 => "under 2",
        SHA256_WITH_RSA => "sha256WithRSAEncryption",
        _ => "unknown",
    };
    assert_eq!(name, "sha256WithRSAEncryption");
}

/// Outside a `const` the constructors panic (inside one, the build fails) on what `parse` rejects,
/// and on content past what a constant holds, which `parse` takes.
#[test]
fn malformed_object_identifier_constants_panic() {
    let too_long = "1.3.6.1.4.1.99999.1.2.3.4.5.6.7.8";
    let uuid = "2.25.329800735698586629295641978511506172918";
    assert!(too_long.parse::<ObjectIdentifier>().is_ok());
    assert!(uuid.parse::<ObjectIdentifier>().is_ok());
    let texts = [
        "", "1", "3.1", "1.40", "01.2", "1.2.", "1..2", "1.2.a", too_long, uuid,
    ];
    for text in texts {
        let panicked = std::panic::catch_unwind(|| ObjectIdentifier::new(text));
        assert!(panicked.is_err(), "{text:?}");
    }
    let arcs: [&[u128]; 4] = [&[1], &[3, 1], &[0, 40], &[2, u128::MAX]];
    for arcs in arcs {
        let panicked = std::panic::catch_unwind(|| ObjectIdentifier::from_arcs(arcs));
        assert!(panicked.is_err(), "{arcs:?}");
    }
}

#[test]
fn malformed_object_identifiers_are_rejected() {
    // One past the largest arc.
    let overflow = "2.340282366920938463463374607431768211456";
    for text in [
        "", "1", "3.1", "1.40", "0.40", "1..2", "1.2.", "01.2", "1.+2", "1.2.a", " 1.2", overflow,
    ] {
        assert!(text.parse::<ObjectIdentifier>().is_err(), "{text:?}");
    }
    let value = ErrorKind::Value {
        tag: Tag::ObjectIdentifier,
    };
    assert_rejected!(ObjectIdentifier, "0600", value);
    assert_rejected!(ObjectIdentifier, "060188", value);
    assert_rejected!(ObjectIdentifier, "0603558004", value);
    assert_rejected!(ObjectIdentifier, "06022a86", value);
    assert_rejected!(
        ObjectIdentifier,
        "0614ffffffffffffffffffffffffffffffffffffff7f",
        ErrorKind::OutOfRange {
            tag: Tag::ObjectIdentifier,
        },
    );
}

#[test]
fn object_identifiers_order_by_arcs() {
    let ordered = [
        "1.2",
        "1.2.3",
        "1.2.127",
        "1.2.128",
        "1.2.16383",
        "1.2.16384",
        "2.5",
    ];
    let oids: Vec<ObjectIdentifier> = ordered.iter().map(|text| text.parse().unwrap()).collect();
    for (i, a) in oids.iter().enumerate() {
        for (j, b) in oids.iter().enumerate() {
            assert_eq!(a.value_cmp(b).unwrap(), i.cmp(&j), "{a} {b}");
        }
    }
}
