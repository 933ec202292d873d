//! One type of every derive with every attribute form.
//!
//! A crate of each edition compiles this file, so it is written in the Rust that all of them read
//! alike: paths start at a `use`, and the traits that a 2015 or 2018 prelude lacks are imported.

use std::fmt::Debug;
use std::time::SystemTime;

use quarn::asn1::{Any, GeneralizedTime, Ia5StringRef, ObjectIdentifier, OctetStringRef, UtcTime};
use quarn::{Decode, Encode};
use quarn_derive::{Choice, Enumerated, Sequence, Set, ValueOrd};

/// `Status ::= ENUMERATED { good (0), revoked (1), unknown (5) }`
#[derive(Enumerated, Clone, Copy, Debug, PartialEq, Eq)]
#[repr(u8)]
pub enum Status {
    /// good
    Good = 0,
    /// revoked
    Revoked = 1,
    /// unknown
    Unknown = 5,
}

/// `Version ::= INTEGER { v1(0), v2(1), v3(2) }`
#[derive(Enumerated, Clone, Copy, Debug, Default, PartialEq, Eq)]
#[asn1(type = "INTEGER")]
#[repr(u32)]
pub enum Version {
    /// v1
    #[default]
    V1 = 0,
    /// v2
    V2 = 1,
    /// v3
    V3 = 0x2,
}

/// A CHOICE with every way a variant gets its tag.
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
pub enum Value<'a> {
    /// The inner type's own tag.
    Flag(bool),
    /// The universal tag of `type`, through which the value converts.
    #[asn1(type = "UTF8String")]
    Text(&'a str),
    /// `[0] EXPLICIT`, which is constructed.
    #[asn1(context_specific = "0", constructed = "true")]
    Number(u32),
    /// `[1] IMPLICIT`.
    #[asn1(context_specific = "1", tag_mode = "IMPLICIT")]
    Bytes(OctetStringRef<'a>),
    /// `[2] IMPLICIT` over a converted value.
    #[asn1(context_specific = "2", tag_mode = "IMPLICIT", type = "IA5String")]
    Host(&'a str),
    /// A `SystemTime` through `GeneralizedTime`.
    #[asn1(type = "GeneralizedTime")]
    At(SystemTime),
}

/// A CHOICE from a module with `IMPLICIT TAGS`.
#[derive(Choice, ValueOrd, Clone, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
pub enum Name<'a> {
    /// `[1] IA5String`
    #[asn1(context_specific = "1")]
    Email(Ia5StringRef<'a>),
    /// `[2] IA5String`
    #[asn1(context_specific = "2")]
    Dns(Ia5StringRef<'a>),
}

/// A CHOICE without a lifetime, ordered by its variants.
#[derive(Choice, ValueOrd, Clone, Debug, PartialEq, Eq)]
pub enum Time {
    /// `UTCTime`
    #[asn1(type = "UTCTime")]
    Utc(UtcTime),
    /// `GeneralizedTime`, by the type's own tag.
    General(GeneralizedTime),
}

const fn default_count() -> u8 {
    1
}

/// Every field form of a SEQUENCE but `type`.
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "EXPLICIT")]
pub struct Forms<'a> {
    /// A plain field.
    pub id: ObjectIdentifier,
    /// `[0] EXPLICIT`
    #[asn1(context_specific = "0")]
    pub explicit: u8,
    /// `[1] IMPLICIT`
    #[asn1(context_specific = "1", tag_mode = "IMPLICIT")]
    pub implicit: OctetStringRef<'a>,
    /// Optional, recognised by its own tag.
    #[asn1(optional = "true")]
    pub flag: Option<bool>,
    /// `[2] EXPLICIT ... OPTIONAL`
    #[asn1(context_specific = "2", optional = "true")]
    pub tagged: Option<u16>,
    /// `DEFAULT 1`
    #[asn1(default = "default_count")]
    pub count: u8,
    /// `[3] EXPLICIT Version DEFAULT v1`
    #[asn1(context_specific = "3", default = "Default::default")]
    pub version: Version,
    /// `[4]` of an extensible type.
    #[asn1(context_specific = "4", extensible = "true")]
    pub extended: u8,
    /// `[5] IMPLICIT UTF8String OPTIONAL`, converted.
    #[asn1(
        context_specific = "5",
        tag_mode = "IMPLICIT",
        type = "UTF8String",
        optional = "true"
    )]
    pub label: Option<&'a str>,
    /// `[6] EXPLICIT IA5String`, converted.
    #[asn1(context_specific = "6", type = "IA5String")]
    pub host: &'a str,
    /// A CHOICE.
    pub value: Value<'a>,
    /// An ENUMERATED.
    pub status: Status,
}

/// Every `type` keyword on a SEQUENCE field, and one optional.
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct Typed<'a> {
    /// `BIT STRING`
    #[asn1(type = "BIT STRING")]
    pub bits: &'a [u8],
    /// `IA5String`
    #[asn1(type = "IA5String")]
    pub ia5: &'a str,
    /// `GeneralizedTime`
    #[asn1(type = "GeneralizedTime")]
    pub generalized: SystemTime,
    /// `OCTET STRING`
    #[asn1(type = "OCTET STRING")]
    pub octets: &'a [u8],
    /// `PrintableString`
    #[asn1(type = "PrintableString")]
    pub printable: &'a str,
    /// `TeletexString`
    #[asn1(type = "TeletexString")]
    pub teletex: &'a str,
    /// `VideotexString`
    #[asn1(type = "VideotexString")]
    pub videotex: &'a str,
    /// `UTCTime`
    #[asn1(type = "UTCTime")]
    pub utc: SystemTime,
    /// `UTF8String`
    #[asn1(type = "UTF8String")]
    pub utf8: &'a str,
    /// `UTF8String OPTIONAL`
    #[asn1(type = "UTF8String", optional = "true")]
    pub note: Option<&'a str>,
}

/// `Attribute ::= SEQUENCE { id OBJECT IDENTIFIER, text UTF8String }`, ordered through `type`.
#[derive(Sequence, ValueOrd, Clone, Debug, PartialEq, Eq)]
pub struct Attribute<'a> {
    /// The attribute's type.
    pub id: ObjectIdentifier,
    /// Its value.
    #[asn1(type = "UTF8String")]
    pub text: &'a str,
}

/// A SEQUENCE generic over a type and two lifetimes, the first of which is the input's.
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct Generic<'a, 'b, T>
where
    T: Decode<'a> + Encode,
    'a: 'b,
{
    /// The type parameter.
    pub inner: T,
    /// Borrowed from the input.
    pub any: Any<'a>,
    /// Borrowed for the shorter lifetime.
    pub bytes: OctetStringRef<'b>,
}

/// `Constraints ::= SEQUENCE { critical BOOLEAN DEFAULT FALSE, depth [0] INTEGER DEFAULT -1 }`,
/// with its defaults written as literals.
#[derive(Sequence, Clone, Copy, Debug, PartialEq, Eq)]
pub struct Flags {
    /// `BOOLEAN DEFAULT FALSE`
    #[asn1(default = "false")]
    pub critical: bool,
    /// `[0] INTEGER DEFAULT -1`
    #[asn1(context_specific = "0", default = "-1")]
    pub depth: i8,
}

/// A CHOICE from a module with `IMPLICIT TAGS` whose untagged alternative keeps its own tag.
#[derive(Choice, Clone, Copy, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
pub enum Moment {
    /// `[0] INTEGER`
    #[asn1(context_specific = "0")]
    Ticks(u32),
    /// `GeneralizedTime`
    General(GeneralizedTime),
}

/// A SEQUENCE without a lifetime of its own.
#[derive(Sequence, ValueOrd, Clone, Copy, Debug, PartialEq, Eq)]
pub struct Plain {
    /// A number.
    pub number: u32,
    /// An ENUMERATED.
    pub status: Status,
}

/// `[APPLICATION 1] EXPLICIT SEQUENCE { number INTEGER }`, which writes its SEQUENCE header inside.
#[derive(Sequence, Clone, Copy, Debug, PartialEq, Eq)]
#[asn1(application = "1", tag_mode = "EXPLICIT")]
pub struct Wrapped {
    /// A number.
    pub number: u8,
}

/// `[PRIVATE 2] IMPLICIT SEQUENCE { wrapped Wrapped }`, the SEQUENCE tag replaced.
#[derive(Sequence, Clone, Copy, Debug, PartialEq, Eq)]
#[asn1(private = "2", tag_mode = "IMPLICIT")]
pub struct Retagged {
    /// An explicitly tagged SEQUENCE inside.
    pub wrapped: Wrapped,
}

/// `Code ::= ENUMERATED { ok (0), busy (3), ... }`, which keeps the numbers it does not list.
#[derive(Enumerated, Clone, Copy, Debug, PartialEq, Eq)]
#[repr(u16)]
pub enum Code {
    /// ok
    Ok = 0,
    /// busy
    Busy = 3,
    /// A number that the type does not list.
    #[asn1(other = "true")]
    Unlisted(u16),
}

/// An open CHOICE: the last variant takes every tag that the others do not have.
#[derive(Choice, Clone, Debug, PartialEq, Eq, ValueOrd)]
#[asn1(tag_mode = "IMPLICIT")]
pub enum Open<'a> {
    /// The alternative kept raw, whatever its tag.
    #[asn1(other = "true")]
    Unknown(Any<'a>),
    /// `[0] IMPLICIT` over any value, kept in the form it came in.
    #[asn1(context_specific = "0")]
    Raw(Any<'a>),
    /// `[1] IMPLICIT OCTET STRING`.
    #[asn1(context_specific = "1")]
    Bytes(OctetStringRef<'a>),
}

/// `Grown ::= SEQUENCE { code Code, raw [2] IMPLICIT ANY OPTIONAL, ... }`, which keeps the
/// components after its known ones.
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
pub struct Grown<'a> {
    /// An extensible ENUMERATED.
    pub code: Code,
    /// A raw optional field under an implicit tag.
    #[asn1(context_specific = "2", optional = "true")]
    pub raw: Option<Any<'a>>,
    /// What a newer peer added.
    #[asn1(other = "true")]
    pub unknown: Vec<Any<'a>>,
}

/// `Gathered ::= SET { name Name, id [0] INTEGER, text [UNIVERSAL 12] OCTET STRING, ... }`.
///
/// In a module of `IMPLICIT TAGS`: an untagged CHOICE placed by the alternative it holds, a
/// universal tag, and the components that a later version adds.
#[derive(Set, Clone, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
pub struct Gathered<'a> {
    /// An untagged CHOICE.
    pub name: Name<'a>,
    /// `[0] IMPLICIT INTEGER`.
    #[asn1(context_specific = "0")]
    pub id: u8,
    /// A `UTF8String`'s encoding, held as octets.
    #[asn1(universal = "12")]
    pub text: OctetStringRef<'a>,
    /// What a newer peer added.
    #[asn1(other = "true")]
    pub unknown: Vec<Any<'a>>,
}

/// Decodes `der`, compares the result with `value`, and encodes it back to `der`.
///
/// # Panics
///
/// When any of the three differs or fails.
pub fn round_trip<'a, T>(value: &T, der: &'a [u8])
where
    T: Decode<'a> + Encode + PartialEq + Debug,
{
    let decoded = T::from_der(der).unwrap();
    assert_eq!(&decoded, value);
    assert_eq!(decoded.to_der().unwrap(), der);
}

#[cfg(test)]
mod tests {
    use std::cmp::Ordering;
    use std::convert::TryFrom;
    use std::time::{Duration, UNIX_EPOCH};

    use quarn::asn1::{Any, GeneralizedTime, Ia5StringRef, OctetStringRef, UtcTime};
    use quarn::{Decode, Encode, ValueOrd};

    use super::{
        Attribute, Code, Flags, Forms, Gathered, Generic, Grown, Moment, Name, Open, Plain,
        Retagged, Status, Time, Typed, Value, Version, Wrapped, round_trip,
    };

    #[test]
    fn literal_defaults_and_module_tagging_round_trip() {
        let defaults = Flags {
            critical: false,
            depth: -1,
        };
        round_trip(&defaults, &[0x30, 0x00]);
        let set = Flags {
            critical: true,
            depth: 2,
        };
        round_trip(&set, &[0x30, 0x08, 0x01, 0x01, 0xff, 0xa0, 0x03, 0x02, 0x01, 0x02]);
        round_trip(&Moment::Ticks(5), &[0x80, 0x01, 0x05]);
        let general = GeneralizedTime::try_from(at(86_400)).unwrap();
        round_trip(&Moment::General(general), b"\x18\x0f19700102000000Z");
    }

    #[test]
    fn enumerated_values_round_trip() {
        round_trip(&Status::Unknown, &[0x0a, 0x01, 0x05]);
        round_trip(&Version::V3, &[0x02, 0x01, 0x02]);
        assert!(Status::try_from(2u8).is_err());
    }

    #[test]
    fn every_choice_variant_round_trips() {
        let bytes = OctetStringRef::new(&[0xca, 0xfe][..]).unwrap();
        let cases: [(Value<'_>, &[u8]); 6] = [
            (Value::Flag(true), &[0x01, 0x01, 0xff]),
            (Value::Text("hi"), &[0x0c, 0x02, b'h', b'i']),
            (Value::Number(7), &[0xa0, 0x03, 0x02, 0x01, 0x07]),
            (Value::Bytes(bytes), &[0x81, 0x02, 0xca, 0xfe]),
            (Value::Host("a.b"), &[0x82, 0x03, b'a', b'.', b'b']),
            (Value::At(at(86_400)), b"\x18\x0f19700102000000Z"),
        ];
        for case in &cases {
            round_trip(&case.0, case.1);
        }
        let dns = Name::Dns(Ia5StringRef::new("x").unwrap());
        round_trip(&dns, &[0x82, 0x01, b'x']);
        let email = Name::Email(Ia5StringRef::new("y").unwrap());
        assert_eq!(email.value_cmp(&dns).unwrap(), Ordering::Less);
    }

    fn at(seconds: u64) -> std::time::SystemTime {
        UNIX_EPOCH + Duration::from_secs(seconds)
    }

    #[test]
    fn times_round_trip_and_order_by_variant() {
        let utc = Time::Utc(UtcTime::try_from(at(0)).unwrap());
        let general = Time::General(GeneralizedTime::try_from(at(86_400)).unwrap());
        round_trip(&utc, b"\x17\x0d700101000000Z");
        round_trip(&general, b"\x18\x0f19700102000000Z");
        assert_eq!(general.value_cmp(&utc).unwrap(), Ordering::Greater);
    }

    #[test]
    fn every_field_form_round_trips() {
        let full = Forms {
            id: "1.2.3".parse().unwrap(),
            explicit: 5,
            implicit: OctetStringRef::new(&[1u8][..]).unwrap(),
            flag: Some(false),
            tagged: Some(300),
            count: 2,
            version: Version::V2,
            extended: 9,
            label: Some("l"),
            host: "h",
            value: Value::Number(1),
            status: Status::Revoked,
        };
        let full_der = [
            0x30, 0x32, 0x06, 0x02, 0x2a, 0x03, 0xa0, 0x03, 0x02, 0x01, 0x05, 0x81, 0x01, 0x01,
            0x01, 0x01, 0x00, 0xa2, 0x04, 0x02, 0x02, 0x01, 0x2c, 0x02, 0x01, 0x02, 0xa3, 0x03,
            0x02, 0x01, 0x01, 0xa4, 0x03, 0x02, 0x01, 0x09, 0x85, 0x01, b'l', 0xa6, 0x03, 0x16,
            0x01, b'h', 0xa0, 0x03, 0x02, 0x01, 0x01, 0x0a, 0x01, 0x01,
        ];
        round_trip(&full, &full_der);
        let sparse = Forms {
            flag: None,
            tagged: None,
            count: 1,
            version: Version::V1,
            label: None,
            ..full.clone()
        };
        // Absent and default-valued fields are left out.
        let sparse_der = [
            0x30, 0x1e, 0x06, 0x02, 0x2a, 0x03, 0xa0, 0x03, 0x02, 0x01, 0x05, 0x81, 0x01, 0x01,
            0xa4, 0x03, 0x02, 0x01, 0x09, 0xa6, 0x03, 0x16, 0x01, b'h', 0xa0, 0x03, 0x02, 0x01,
            0x01, 0x0a, 0x01, 0x01,
        ];
        round_trip(&sparse, &sparse_der);
    }

    #[test]
    fn every_type_keyword_round_trips() {
        let typed = Typed {
            bits: &[0x80],
            ia5: "ia5",
            generalized: at(86_400),
            octets: &[1, 2],
            printable: "P",
            teletex: "t",
            videotex: "v",
            utc: at(0),
            utf8: "u",
            note: Some("n"),
        };
        round_trip(&typed, &typed.to_der().unwrap());
        let without_note = Typed {
            note: None,
            ..typed.clone()
        };
        round_trip(&without_note, &without_note.to_der().unwrap());
        let cn = Attribute {
            id: "2.5.4.3".parse().unwrap(),
            text: "b",
        };
        round_trip(
            &cn,
            &[0x30, 0x08, 0x06, 0x03, 0x55, 0x04, 0x03, 0x0c, 0x01, b'b'],
        );
        let longer = Attribute {
            text: "aa",
            ..cn.clone()
        };
        assert_eq!(cn.value_cmp(&longer).unwrap(), Ordering::Less);
    }

    #[test]
    fn generic_and_plain_sequences_round_trip() {
        let any_der = [0x05, 0x00];
        let generic = Generic {
            inner: 3u8,
            any: Any::from_der(&any_der).unwrap(),
            bytes: OctetStringRef::new(&[7u8][..]).unwrap(),
        };
        round_trip(
            &generic,
            &[0x30, 0x08, 0x02, 0x01, 0x03, 0x05, 0x00, 0x04, 0x01, 0x07],
        );
        let plain = Plain {
            number: 1,
            status: Status::Good,
        };
        round_trip(&plain, &[0x30, 0x06, 0x02, 0x01, 0x01, 0x0a, 0x01, 0x00]);
        let other = Plain { number: 0, ..plain };
        assert_eq!(plain.value_cmp(&other).unwrap(), Ordering::Greater);
    }

    #[test]
    fn type_tagged_sequences_round_trip() {
        let retagged = Retagged {
            wrapped: Wrapped { number: 5 },
        };
        round_trip(
            &retagged,
            &[0xe2, 0x07, 0x61, 0x05, 0x30, 0x03, 0x02, 0x01, 0x05],
        );
    }

    #[test]
    fn a_set_places_its_components_by_their_tags() {
        let der = [
            0x31, 0x0b, 0x0c, 0x01, b'u', 0x80, 0x01, 0x05, 0x82, 0x01, b'd', 0x83, 0x00,
        ];
        let gathered = Gathered {
            name: Name::Dns(Ia5StringRef::new("d").unwrap()),
            id: 5,
            text: OctetStringRef::new(&b"u"[..]).unwrap(),
            unknown: vec![Any::from_der(&der[11..]).unwrap()],
        };
        round_trip(&gathered, &der);
    }

    #[test]
    fn open_forms_keep_what_they_do_not_know() {
        round_trip(&Code::Unlisted(76), &[0x0a, 0x01, 0x4c]);
        round_trip(&Code::Busy, &[0x0a, 0x01, 0x03]);
        let null = [0x05, 0x00];
        round_trip(&Open::Unknown(Any::from_der(&null).unwrap()), &null);
        let raw = [0xa0, 0x02, 0x05, 0x00];
        let open = Open::from_der(&raw).unwrap();
        assert!(matches!(open, Open::Raw(any) if any.value() == [0x05, 0x00]));
        assert_eq!(open.to_der().unwrap(), raw);
        let der = [0x30, 0x07, 0x0a, 0x01, 0x00, 0x82, 0x00, 0x01, 0x00];
        let grown = Grown::from_der(&der).unwrap();
        assert_eq!((grown.code, grown.unknown.len()), (Code::Ok, 1));
        assert_eq!(grown.to_der().unwrap(), der);
    }
}
