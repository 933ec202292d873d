//! Certification requests (RFC 2986) and private keys (RFC 5208, 5958, with the RSA key of
//! RFC 8017 and the EC key of RFC 5915 that they carry). Both modules are `IMPLICIT TAGS`.
//!
//! The EC key names its curve or spells it out, as RFC 5480 and SEC 1 define the parameters.

use quarn::asn1::{Any, BitStringRef, Null, ObjectIdentifier, OctetStringRef, SetOf, UintRef};
use quarn_derive::{Choice, Enumerated, Sequence};

use super::name::Name;
use super::x509::{AlgorithmIdentifier, SubjectPublicKeyInfo};

/// `Attribute ::= SEQUENCE { type OBJECT IDENTIFIER, values SET OF AttributeValue }`, shared by
/// requests, keys and CMS signer infos.
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct Attribute<'a> {
    pub attr_type: ObjectIdentifier,
    pub attr_values: SetOf<Any<'a>>,
}

/// `CertificationRequest ::= SEQUENCE { certificationRequestInfo, signatureAlgorithm, signature }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct CertificationRequest<'a> {
    pub certification_request_info: CertificationRequestInfo<'a>,
    pub signature_algorithm: AlgorithmIdentifier<'a>,
    pub signature: BitStringRef<'a>,
}

/// The signed part of a request. `attributes` is required: a request without any still carries
/// the empty `[0]` set.
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
pub struct CertificationRequestInfo<'a> {
    /// `INTEGER { v1(0) }`
    pub version: u8,
    pub subject: Name<'a>,
    pub subject_pk_info: SubjectPublicKeyInfo<'a>,
    /// `[0] IMPLICIT SET OF Attribute`
    #[asn1(context_specific = "0")]
    pub attributes: SetOf<Attribute<'a>>,
}

/// `OneAsymmetricKey` of RFC 5958; its version 1 form is RFC 5208's `PrivateKeyInfo`.
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
pub struct OneAsymmetricKey<'a> {
    pub version: KeyVersion,
    pub private_key_algorithm: AlgorithmIdentifier<'a>,
    pub private_key: OctetStringRef<'a>,
    /// `[0] IMPLICIT Attributes OPTIONAL`
    #[asn1(context_specific = "0", optional = "true")]
    pub attributes: Option<SetOf<Attribute<'a>>>,
    /// `[1] IMPLICIT PublicKey OPTIONAL`, version 2 only.
    #[asn1(context_specific = "1", optional = "true")]
    pub public_key: Option<BitStringRef<'a>>,
}

/// `Version ::= INTEGER { v1(0), v2(1) }` of a private key.
#[derive(Enumerated, Clone, Copy, Debug, PartialEq, Eq)]
#[asn1(type = "INTEGER")]
#[repr(u8)]
pub enum KeyVersion {
    V1 = 0,
    V2 = 1,
}

/// `RSAPrivateKey` of RFC 8017, two-prime form (no `otherPrimeInfos`).
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct RsaPrivateKey<'a> {
    pub version: u8,
    pub modulus: UintRef<'a>,
    pub public_exponent: UintRef<'a>,
    pub private_exponent: UintRef<'a>,
    pub prime1: UintRef<'a>,
    pub prime2: UintRef<'a>,
    pub exponent1: UintRef<'a>,
    pub exponent2: UintRef<'a>,
    pub coefficient: UintRef<'a>,
}

/// `RSAPublicKey` of RFC 8017, the content of an RSA subjectPublicKey.
#[derive(Sequence, Clone, Copy, Debug, PartialEq, Eq)]
pub struct RsaPublicKey<'a> {
    pub modulus: UintRef<'a>,
    pub public_exponent: UintRef<'a>,
}

/// `ECPrivateKey` of RFC 5915, whose module is `EXPLICIT TAGS`.
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct EcPrivateKey<'a> {
    pub version: u8,
    pub private_key: OctetStringRef<'a>,
    /// `[0] ECParameters OPTIONAL`
    #[asn1(context_specific = "0", optional = "true")]
    pub parameters: Option<EcParameters<'a>>,
    /// `[1] BIT STRING OPTIONAL`
    #[asn1(context_specific = "1", optional = "true")]
    pub public_key: Option<BitStringRef<'a>>,
}

/// `ECParameters ::= CHOICE { namedCurve, implicitCurve, specifiedCurve }` (RFC 5480, SEC 1).
///
/// The curve by name, as the issuer's (NULL), or spelled out; the last is boxed, as it is large
/// beside a name.
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
pub enum EcParameters<'a> {
    NamedCurve(ObjectIdentifier),
    ImplicitCurve(Null),
    SpecifiedCurve(Box<SpecifiedEcDomain<'a>>),
}

/// `SpecifiedECDomain ::= SEQUENCE { version INTEGER, fieldID FieldID, curve Curve, base ECPoint,
/// order INTEGER, cofactor INTEGER OPTIONAL, hash HashAlgorithm OPTIONAL, ... }` of SEC 1.
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct SpecifiedEcDomain<'a> {
    pub version: u8,
    pub field_id: FieldId<'a>,
    pub curve: Curve<'a>,
    /// The base point as an `ECPoint`, an OCTET STRING.
    pub base: OctetStringRef<'a>,
    pub order: UintRef<'a>,
    pub cofactor: Option<UintRef<'a>>,
    pub hash: Option<AlgorithmIdentifier<'a>>,
    #[asn1(other = "true")]
    pub extensions: Vec<Any<'a>>,
}

/// `FieldID ::= SEQUENCE { fieldType OBJECT IDENTIFIER, parameters ANY DEFINED BY fieldType }`:
/// the prime for a prime field, a `Characteristic-two` SEQUENCE for a binary one.
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct FieldId<'a> {
    pub field_type: ObjectIdentifier,
    pub parameters: Any<'a>,
}

/// `Curve ::= SEQUENCE { a FieldElement, b FieldElement, seed BIT STRING OPTIONAL }`, the field
/// elements as OCTET STRINGs.
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct Curve<'a> {
    pub a: OctetStringRef<'a>,
    pub b: OctetStringRef<'a>,
    pub seed: Option<BitStringRef<'a>>,
}
