//! The ASN.1 module `ExtendedSecurityServices-2006`, written by quarn-asn1.

#![allow(
    clippy::enum_variant_names,
    clippy::large_enum_variant,
    clippy::struct_excessive_bools,
    clippy::struct_field_names
)]

use super::pkix1_explicit88::{AlgorithmIdentifier, CertificateSerialNumber};
use super::pkix1_implicit88::{GeneralNames, PolicyInformation};
use quarn::asn1::{ObjectIdentifier, OctetString};
use quarn_derive::Sequence;

/// `id-aa-signingCertificate`
pub const ID_AA_SIGNING_CERTIFICATE: ObjectIdentifier =
    ObjectIdentifier::new("1.2.840.113549.1.9.16.2.12");

/// `id-aa-signingCertificateV2`
pub const ID_AA_SIGNING_CERTIFICATE_V2: ObjectIdentifier =
    ObjectIdentifier::new("1.2.840.113549.1.9.16.2.47");

/// `SigningCertificate`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct SigningCertificate<'a> {
    /// `certs`
    pub certs: Vec<EssCertId<'a>>,
    /// `policies`
    pub policies: Option<Vec<PolicyInformation>>,
}

/// `SigningCertificateV2`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct SigningCertificateV2<'a> {
    /// `certs`
    pub certs: Vec<EssCertIdv2<'a>>,
    /// `policies`
    pub policies: Option<Vec<PolicyInformation>>,
}

/// `ESSCertIDv2`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct EssCertIdv2<'a> {
    /// `hashAlgorithm`
    #[asn1(default = "default_ess_cert_idv2_hash_algorithm")]
    pub hash_algorithm: AlgorithmIdentifier,
    /// `certHash`
    pub cert_hash: Hash,
    /// `issuerSerial`
    pub issuer_serial: Option<IssuerSerial<'a>>,
}

fn default_ess_cert_idv2_hash_algorithm() -> AlgorithmIdentifier {
    AlgorithmIdentifier {
        algorithm: ObjectIdentifier::new("2.16.840.1.101.3.4.2.1"),
        parameters: None,
    }
}

/// `ESSCertID`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct EssCertId<'a> {
    /// `certHash`
    pub cert_hash: Hash,
    /// `issuerSerial`
    pub issuer_serial: Option<IssuerSerial<'a>>,
}

/// `Hash`
pub type Hash = OctetString;

/// `IssuerSerial`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct IssuerSerial<'a> {
    /// `issuer`
    pub issuer: GeneralNames<'a>,
    /// `serialNumber`
    pub serial_number: CertificateSerialNumber<'a>,
}
