//! The ASN.1 module `PKCS-10`, written by quarn-asn1.

#![allow(
    clippy::enum_variant_names,
    clippy::large_enum_variant,
    clippy::struct_excessive_bools,
    clippy::struct_field_names
)]

use super::information_framework::Name;
use quarn::asn1::{Any, BitStringRef, ObjectIdentifier, SetOf};
use quarn_derive::{Enumerated, Sequence};

/// `CertificationRequestInfo`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct CertificationRequestInfo<'a> {
    /// `version` with the constraint `(v1, ...)`
    pub version: CertificationRequestInfoVersion,
    /// `subject`
    pub subject: Name<'a>,
    /// `subjectPKInfo`
    pub subject_pk_info: SubjectPublicKeyInfo<'a>,
    /// `attributes`
    #[asn1(context_specific = "0", tag_mode = "IMPLICIT")]
    pub attributes: Attributes<'a>,
}

/// The type in the component `version` of [`CertificationRequestInfo`].
#[derive(Enumerated, Clone, Copy, Debug, PartialEq, Eq)]
#[asn1(type = "INTEGER")]
#[repr(u32)]
pub enum CertificationRequestInfoVersion {
    /// `v1`
    V1 = 0,
    /// A number that the module does not list.
    #[asn1(other = "true")]
    Other(u32),
}

/// `SubjectPublicKeyInfo`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct SubjectPublicKeyInfo<'a> {
    /// `algorithm`
    pub algorithm: AlgorithmIdentifier<'a>,
    /// `subjectPublicKey`
    pub subject_public_key: BitStringRef<'a>,
}

/// `Attributes`
pub type Attributes<'a> = SetOf<Attribute<'a>>;

/// `Attribute`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct Attribute<'a> {
    /// `type` with the constraint `({IOSet})`
    pub type_: ObjectIdentifier,
    /// `values` with the constraint `SIZE (1..MAX)`
    pub values: SetOf<Any<'a>>,
}

/// `CertificationRequest`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct CertificationRequest<'a> {
    /// `certificationRequestInfo`
    pub certification_request_info: CertificationRequestInfo<'a>,
    /// `signatureAlgorithm`
    pub signature_algorithm: AlgorithmIdentifier<'a>,
    /// `signature`
    pub signature: BitStringRef<'a>,
}

/// `AlgorithmIdentifier`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct AlgorithmIdentifier<'a> {
    /// `algorithm` with the constraint `({IOSet})`
    pub algorithm: ObjectIdentifier,
    /// `parameters` with the constraint `({IOSet}{@algorithm})`
    pub parameters: Option<Any<'a>>,
}
