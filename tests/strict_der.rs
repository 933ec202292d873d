//! Two non-DER forms found by the byte flips of the corpus (tests/robustness.rs): a component
//! written out with its DEFAULT value, which DER refuses (encoding it again would change the bytes)
//! and BER reads and leaves out again on encoding; and a context-specific value where another was
//! looked for, which must never be skipped over and lost.

mod common;

use quarn::{Decode, Encode};
use quarn_derive::Sequence;

use common::{hex, unhex};

/// `SEQUENCE { version [0] EXPLICIT INTEGER DEFAULT 0, critical BOOLEAN DEFAULT FALSE }`
#[derive(Sequence, Debug, PartialEq)]
struct Defaults {
    #[asn1(context_specific = "0", default = "Default::default")]
    version: u8,
    #[asn1(default = "Default::default")]
    critical: bool,
}

/// `SEQUENCE { a [0] INTEGER OPTIONAL, b [1] IMPLICIT INTEGER OPTIONAL }`, not extensible.
#[derive(Sequence, Debug, PartialEq)]
struct Optionals {
    #[asn1(context_specific = "0", optional = "true")]
    a: Option<u8>,
    #[asn1(context_specific = "1", tag_mode = "IMPLICIT", optional = "true")]
    b: Option<u8>,
}

/// What decoding `der` as a `T` gave, and what encoding that gave back.
fn decode_and_encode<'a, T: Decode<'a> + Encode + std::fmt::Debug>(der: &'a [u8]) -> String {
    match T::from_der(der) {
        Ok(value) => format!(
            "accepted as {value:?}, encoded back as {}",
            hex(&value.to_der().unwrap())
        ),
        Err(err) => format!("rejected: {err}"),
    }
}

/// X.690 11.5 leaves a component equal to its DEFAULT value out. Real certificates carry an
/// explicit `critical FALSE` all the same: `from_der` refuses it at the value, and `from_ber`
/// reads it, and encoding gives the canonical form.
#[test]
fn a_field_encoded_with_its_default_value_is_refused_by_der_and_left_out_by_ber() {
    let cases = [
        (
            "30 03 01 01 00",
            "BOOLEAN FALSE, the default",
            Some(("critical", 2)),
        ),
        (
            "30 05 a0 03 02 01 00",
            "[0] INTEGER 0, the default",
            Some(("version", 2)),
        ),
        ("30 00", "both left out", None),
    ];
    for (der, what, default_at) in cases {
        let der = unhex(der);
        let expected = match default_at {
            Some((field, at)) => format!(
                "rejected: Defaults.{field} at byte {at}: DEFAULT value encoded, which DER leaves out"
            ),
            None => {
                "accepted as Defaults { version: 0, critical: false }, encoded back as 3000".into()
            }
        };
        assert_eq!(decode_and_encode::<Defaults>(&der), expected, "{what}");
        let ber = Defaults::from_ber(&der).unwrap();
        assert_eq!(hex(&ber.to_der().unwrap()), "3000", "{what}");
    }
}

/// A context-specific field that is not there must not swallow what stands in its place: the
/// runtime never skips values to find a field, so a duplicate or misplaced field is an error, and
/// a later field keeps its value.
#[test]
fn an_optional_field_does_not_skip_lower_numbered_fields() {
    let cases = [
        ("30 0a a0 03 02 01 01 a0 03 02 01 02", "rejected"),
        ("30 08 81 01 07 a0 03 02 01 02", "rejected"),
        (
            "30 05 a0 03 02 01 02",
            "accepted as Optionals { a: Some(2), b: None }, encoded back as 3005a003020102",
        ),
    ];
    for (der, outcome) in cases {
        assert!(
            decode_and_encode::<Optionals>(&unhex(der)).starts_with(outcome),
            "{der}: {}",
            decode_and_encode::<Optionals>(&unhex(der))
        );
    }
    // Tags in descending order: looking for [1] first must leave the [0] for the field after it.
    assert_eq!(
        Descending::from_der(&unhex("30 05 a0 03 02 01 02")),
        Ok(Descending {
            one: None,
            zero: Some(2)
        })
    );
}

/// `SEQUENCE { one [1] INTEGER OPTIONAL, zero [0] INTEGER OPTIONAL }`
#[derive(Sequence, Debug, PartialEq)]
struct Descending {
    #[asn1(context_specific = "1", optional = "true")]
    one: Option<u8>,
    #[asn1(context_specific = "0", optional = "true")]
    zero: Option<u8>,
}
