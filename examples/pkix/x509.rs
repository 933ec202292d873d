//! Certificates (RFC 5280, section 4.1). The module is `EXPLICIT TAGS`, the derives' default.

use quarn::asn1::{
    Any, BitStringRef, GeneralizedTime, IntRef, ObjectIdentifier, OctetStringRef, UtcTime,
};
use quarn_derive::{Choice, Enumerated, Sequence, ValueOrd};

use super::name::Name;

/// `Certificate ::= SEQUENCE { tbsCertificate, signatureAlgorithm, signatureValue BIT STRING }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct Certificate<'a> {
    pub tbs_certificate: TbsCertificate<'a>,
    pub signature_algorithm: AlgorithmIdentifier<'a>,
    pub signature: BitStringRef<'a>,
}

/// The signed part of a certificate.
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct TbsCertificate<'a> {
    /// `[0] EXPLICIT Version DEFAULT v1`: left out of a v1 certificate.
    #[asn1(context_specific = "0", default = "Default::default")]
    pub version: Version,
    pub serial_number: IntRef<'a>,
    pub signature: AlgorithmIdentifier<'a>,
    pub issuer: Name<'a>,
    pub validity: Validity,
    pub subject: Name<'a>,
    pub subject_public_key_info: SubjectPublicKeyInfo<'a>,
    /// `[1] IMPLICIT UniqueIdentifier OPTIONAL` (v2 and v3 only).
    #[asn1(context_specific = "1", tag_mode = "IMPLICIT", optional = "true")]
    pub issuer_unique_id: Option<BitStringRef<'a>>,
    /// `[2] IMPLICIT UniqueIdentifier OPTIONAL` (v2 and v3 only).
    #[asn1(context_specific = "2", tag_mode = "IMPLICIT", optional = "true")]
    pub subject_unique_id: Option<BitStringRef<'a>>,
    /// `[3] EXPLICIT Extensions OPTIONAL` (v3 only).
    #[asn1(context_specific = "3", optional = "true")]
    pub extensions: Option<Vec<Extension<'a>>>,
}

/// `Version ::= INTEGER { v1(0), v2(1), v3(2) }`
#[derive(Enumerated, Clone, Copy, Debug, Default, PartialEq, Eq)]
#[asn1(type = "INTEGER")]
#[repr(u8)]
pub enum Version {
    #[default]
    V1 = 0,
    V2 = 1,
    V3 = 2,
}

/// `AlgorithmIdentifier ::= SEQUENCE { algorithm OBJECT IDENTIFIER, parameters ANY OPTIONAL }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct AlgorithmIdentifier<'a> {
    pub algorithm: ObjectIdentifier,
    pub parameters: Option<Any<'a>>,
}

/// `Validity ::= SEQUENCE { notBefore Time, notAfter Time }`
#[derive(Sequence, ValueOrd, Clone, Debug, PartialEq, Eq)]
pub struct Validity {
    pub not_before: Time,
    pub not_after: Time,
}

/// `Time ::= CHOICE { utcTime UTCTime, generalTime GeneralizedTime }`: `UTCTime` up to 2049,
/// `GeneralizedTime` from 2050 on.
#[derive(Choice, ValueOrd, Clone, Copy, Debug, PartialEq, Eq)]
pub enum Time {
    #[asn1(type = "UTCTime")]
    UtcTime(UtcTime),
    #[asn1(type = "GeneralizedTime")]
    GeneralTime(GeneralizedTime),
}

/// `SubjectPublicKeyInfo ::= SEQUENCE { algorithm AlgorithmIdentifier, subjectPublicKey BIT STRING }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct SubjectPublicKeyInfo<'a> {
    pub algorithm: AlgorithmIdentifier<'a>,
    pub subject_public_key: BitStringRef<'a>,
}

/// `Extension ::= SEQUENCE { extnID, critical BOOLEAN DEFAULT FALSE, extnValue OCTET STRING }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct Extension<'a> {
    pub extn_id: ObjectIdentifier,
    #[asn1(default = "Default::default")]
    pub critical: bool,
    pub extn_value: OctetStringRef<'a>,
}
