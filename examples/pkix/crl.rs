//! Certificate revocation lists (RFC 5280, section 5).

use quarn::asn1::{BitStringRef, IntRef};
use quarn_derive::{Enumerated, Sequence};

use super::name::Name;
use super::x509::{AlgorithmIdentifier, Extension, Time, Version};

/// `CertificateList ::= SEQUENCE { tbsCertList, signatureAlgorithm, signatureValue BIT STRING }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct CertificateList<'a> {
    pub tbs_cert_list: TbsCertList<'a>,
    pub signature_algorithm: AlgorithmIdentifier<'a>,
    pub signature: BitStringRef<'a>,
}

/// The signed part of a CRL. A v1 list has neither version nor extensions; an empty list of
/// revoked certificates is left out rather than written empty.
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct TbsCertList<'a> {
    /// `Version OPTIONAL`, v2 when present.
    pub version: Option<Version>,
    pub signature: AlgorithmIdentifier<'a>,
    pub issuer: Name<'a>,
    pub this_update: Time,
    pub next_update: Option<Time>,
    pub revoked_certificates: Option<Vec<RevokedCertificate<'a>>>,
    /// `[0] EXPLICIT Extensions OPTIONAL`
    #[asn1(context_specific = "0", optional = "true")]
    pub crl_extensions: Option<Vec<Extension<'a>>>,
}

/// One entry of `revokedCertificates`.
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct RevokedCertificate<'a> {
    pub user_certificate: IntRef<'a>,
    pub revocation_date: Time,
    pub crl_entry_extensions: Option<Vec<Extension<'a>>>,
}

/// `CRLReason ::= ENUMERATED`, the payload of the reasonCode entry extension; 7 is unused. A
/// number it does not list, from an issuer that knows more reasons, is kept as `Other`.
#[derive(Enumerated, Clone, Copy, Debug, PartialEq, Eq)]
#[repr(u32)]
pub enum CrlReason {
    Unspecified = 0,
    KeyCompromise = 1,
    CaCompromise = 2,
    AffiliationChanged = 3,
    Superseded = 4,
    CessationOfOperation = 5,
    CertificateHold = 6,
    RemoveFromCrl = 8,
    PrivilegeWithdrawn = 9,
    AaCompromise = 10,
    #[asn1(other = "true")]
    Other(u32),
}
