//! The ASN.1 module `AttributeCertificateVersion1`, written by quarn-asn1.

#![allow(
    clippy::enum_variant_names,
    clippy::large_enum_variant,
    clippy::struct_excessive_bools,
    clippy::struct_field_names
)]

use super::pkix1_explicit88::{
    AlgorithmIdentifier, Attribute, CertificateSerialNumber, Extensions, UniqueIdentifier,
};
use super::pkix1_implicit88::GeneralNames;
use super::pkix_attribute_certificate::{AttCertValidityPeriod, IssuerSerial};
use quarn::asn1::BitStringRef;
use quarn_derive::{Choice, Enumerated, Sequence};

/// `AttributeCertificateV1`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct AttributeCertificateV1<'a> {
    /// `acInfo`
    pub ac_info: AttributeCertificateInfoV1<'a>,
    /// `signatureAlgorithm`
    pub signature_algorithm: AlgorithmIdentifier,
    /// `signature`
    pub signature: BitStringRef<'a>,
}

/// `AttributeCertificateInfoV1`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct AttributeCertificateInfoV1<'a> {
    /// `version`
    #[asn1(default = "default_attribute_certificate_info_v1_version")]
    pub version: AttCertVersionV1,
    /// `subject`
    pub subject: AttributeCertificateInfoV1Subject<'a>,
    /// `issuer`
    pub issuer: GeneralNames<'a>,
    /// `signature`
    pub signature: AlgorithmIdentifier,
    /// `serialNumber`
    pub serial_number: CertificateSerialNumber<'a>,
    /// `attCertValidityPeriod`
    pub att_cert_validity_period: AttCertValidityPeriod,
    /// `attributes`
    pub attributes: Vec<Attribute>,
    /// `issuerUniqueID`
    pub issuer_unique_id: Option<UniqueIdentifier<'a>>,
    /// `extensions`
    pub extensions: Option<Extensions>,
}

fn default_attribute_certificate_info_v1_version() -> AttCertVersionV1 {
    AttCertVersionV1::V1
}

/// The type in the component `subject` of [`AttributeCertificateInfoV1`].
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
pub enum AttributeCertificateInfoV1Subject<'a> {
    /// `baseCertificateID`
    #[asn1(context_specific = "0")]
    BaseCertificateId(IssuerSerial<'a>),
    /// `subjectName`
    #[asn1(context_specific = "1")]
    SubjectName(GeneralNames<'a>),
}

/// `AttCertVersionV1`
#[derive(Enumerated, Clone, Copy, Debug, PartialEq, Eq)]
#[asn1(type = "INTEGER")]
#[repr(u32)]
pub enum AttCertVersionV1 {
    /// `v1`
    V1 = 0,
    /// A number that the module does not list.
    #[asn1(other = "true")]
    Other(u32),
}
