//! The ASN.1 module `OCSP-2013-88`, written by quarn-asn1.

#![allow(
    clippy::enum_variant_names,
    clippy::large_enum_variant,
    clippy::struct_excessive_bools,
    clippy::struct_field_names
)]

use super::pkix1_explicit88::{
    AlgorithmIdentifier, Certificate, CertificateSerialNumber, Extensions, Name,
};
use super::pkix1_implicit88::{AuthorityInfoAccessSyntax, CrlReason, GeneralName};
use quarn::asn1::{
    BitStringRef, GeneralizedTime, Ia5StringRef, IntRef, Null, ObjectIdentifier, OctetString,
};
use quarn_derive::{Choice, Enumerated, Sequence};

/// `id-kp-OCSPSigning`
pub const ID_KP_OCSP_SIGNING: ObjectIdentifier = ObjectIdentifier::new("1.3.6.1.5.5.7.3.9");

/// `id-pkix-ocsp`
pub const ID_PKIX_OCSP: ObjectIdentifier = ObjectIdentifier::new("1.3.6.1.5.5.7.48.1");

/// `id-pkix-ocsp-basic`
pub const ID_PKIX_OCSP_BASIC: ObjectIdentifier = ObjectIdentifier::new("1.3.6.1.5.5.7.48.1.1");

/// `id-pkix-ocsp-nonce`
pub const ID_PKIX_OCSP_NONCE: ObjectIdentifier = ObjectIdentifier::new("1.3.6.1.5.5.7.48.1.2");

/// `id-pkix-ocsp-crl`
pub const ID_PKIX_OCSP_CRL: ObjectIdentifier = ObjectIdentifier::new("1.3.6.1.5.5.7.48.1.3");

/// `id-pkix-ocsp-response`
pub const ID_PKIX_OCSP_RESPONSE: ObjectIdentifier = ObjectIdentifier::new("1.3.6.1.5.5.7.48.1.4");

/// `id-pkix-ocsp-nocheck`
pub const ID_PKIX_OCSP_NOCHECK: ObjectIdentifier = ObjectIdentifier::new("1.3.6.1.5.5.7.48.1.5");

/// `id-pkix-ocsp-archive-cutoff`
pub const ID_PKIX_OCSP_ARCHIVE_CUTOFF: ObjectIdentifier =
    ObjectIdentifier::new("1.3.6.1.5.5.7.48.1.6");

/// `id-pkix-ocsp-service-locator`
pub const ID_PKIX_OCSP_SERVICE_LOCATOR: ObjectIdentifier =
    ObjectIdentifier::new("1.3.6.1.5.5.7.48.1.7");

/// `id-pkix-ocsp-pref-sig-algs`
pub const ID_PKIX_OCSP_PREF_SIG_ALGS: ObjectIdentifier =
    ObjectIdentifier::new("1.3.6.1.5.5.7.48.1.8");

/// `id-pkix-ocsp-extended-revoke`
pub const ID_PKIX_OCSP_EXTENDED_REVOKE: ObjectIdentifier =
    ObjectIdentifier::new("1.3.6.1.5.5.7.48.1.9");

/// `OCSPRequest`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct OcspRequest<'a> {
    /// `tbsRequest`
    pub tbs_request: TbsRequest<'a>,
    /// `optionalSignature`
    #[asn1(context_specific = "0", optional = "true")]
    pub optional_signature: Option<Signature<'a>>,
}

/// `TBSRequest`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct TbsRequest<'a> {
    /// `version`
    #[asn1(context_specific = "0", default = "default_tbs_request_version")]
    pub version: Version,
    /// `requestorName`
    #[asn1(context_specific = "1", optional = "true")]
    pub requestor_name: Option<GeneralName<'a>>,
    /// `requestList`
    pub request_list: Vec<Request<'a>>,
    /// `requestExtensions`
    #[asn1(context_specific = "2", optional = "true")]
    pub request_extensions: Option<Extensions>,
}

fn default_tbs_request_version() -> Version {
    Version::V1
}

/// `Signature`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct Signature<'a> {
    /// `signatureAlgorithm`
    pub signature_algorithm: AlgorithmIdentifier,
    /// `signature`
    pub signature: BitStringRef<'a>,
    /// `certs`
    #[asn1(context_specific = "0", optional = "true")]
    pub certs: Option<Vec<Certificate<'a>>>,
}

/// `Version`
#[derive(Enumerated, Clone, Copy, Debug, PartialEq, Eq)]
#[asn1(type = "INTEGER")]
#[repr(u32)]
pub enum Version {
    /// `v1`
    V1 = 0,
    /// A number that the module does not list.
    #[asn1(other = "true")]
    Other(u32),
}

/// `Request`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct Request<'a> {
    /// `reqCert`
    pub req_cert: CertId<'a>,
    /// `singleRequestExtensions`
    #[asn1(context_specific = "0", optional = "true")]
    pub single_request_extensions: Option<Extensions>,
}

/// `CertID`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct CertId<'a> {
    /// `hashAlgorithm`
    pub hash_algorithm: AlgorithmIdentifier,
    /// `issuerNameHash`
    pub issuer_name_hash: OctetString,
    /// `issuerKeyHash`
    pub issuer_key_hash: OctetString,
    /// `serialNumber`
    pub serial_number: CertificateSerialNumber<'a>,
}

/// `OCSPResponse`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct OcspResponse {
    /// `responseStatus`
    pub response_status: OcspResponseStatus,
    /// `responseBytes`
    #[asn1(context_specific = "0", optional = "true")]
    pub response_bytes: Option<ResponseBytes>,
}

/// `OCSPResponseStatus`
#[derive(Enumerated, Clone, Copy, Debug, PartialEq, Eq)]
#[repr(u8)]
pub enum OcspResponseStatus {
    /// `successful`
    Successful = 0,
    /// `malformedRequest`
    MalformedRequest = 1,
    /// `internalError`
    InternalError = 2,
    /// `tryLater`
    TryLater = 3,
    /// `sigRequired`
    SigRequired = 5,
    /// `unauthorized`
    Unauthorized = 6,
}

/// `ResponseBytes`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct ResponseBytes {
    /// `responseType`
    pub response_type: ObjectIdentifier,
    /// `response`
    pub response: OctetString,
}

/// `BasicOCSPResponse`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct BasicOcspResponse<'a> {
    /// `tbsResponseData`
    pub tbs_response_data: ResponseData<'a>,
    /// `signatureAlgorithm`
    pub signature_algorithm: AlgorithmIdentifier,
    /// `signature`
    pub signature: BitStringRef<'a>,
    /// `certs`
    #[asn1(context_specific = "0", optional = "true")]
    pub certs: Option<Vec<Certificate<'a>>>,
}

/// `ResponseData`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct ResponseData<'a> {
    /// `version`
    #[asn1(context_specific = "0", default = "default_response_data_version")]
    pub version: Version,
    /// `responderID`
    pub responder_id: ResponderId,
    /// `producedAt`
    pub produced_at: GeneralizedTime,
    /// `responses`
    pub responses: Vec<SingleResponse<'a>>,
    /// `responseExtensions`
    #[asn1(context_specific = "1", optional = "true")]
    pub response_extensions: Option<Extensions>,
}

fn default_response_data_version() -> Version {
    Version::V1
}

/// `ResponderID`
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
pub enum ResponderId {
    /// `byName`
    #[asn1(context_specific = "1")]
    ByName(Name),
    /// `byKey`
    #[asn1(context_specific = "2")]
    ByKey(KeyHash),
}

/// `KeyHash`
pub type KeyHash = OctetString;

/// `SingleResponse`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct SingleResponse<'a> {
    /// `certID`
    pub cert_id: CertId<'a>,
    /// `certStatus`
    pub cert_status: CertStatus,
    /// `thisUpdate`
    pub this_update: GeneralizedTime,
    /// `nextUpdate`
    #[asn1(context_specific = "0", optional = "true")]
    pub next_update: Option<GeneralizedTime>,
    /// `singleExtensions`
    #[asn1(context_specific = "1", optional = "true")]
    pub single_extensions: Option<Extensions>,
}

/// `CertStatus`
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
pub enum CertStatus {
    /// `good`
    #[asn1(context_specific = "0")]
    Good(Null),
    /// `revoked`
    #[asn1(context_specific = "1")]
    Revoked(RevokedInfo),
    /// `unknown`
    #[asn1(context_specific = "2")]
    Unknown(UnknownInfo),
}

/// `RevokedInfo`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct RevokedInfo {
    /// `revocationTime`
    pub revocation_time: GeneralizedTime,
    /// `revocationReason`
    #[asn1(context_specific = "0", optional = "true")]
    pub revocation_reason: Option<CrlReason>,
}

/// `UnknownInfo`
pub type UnknownInfo = Null;

/// `ArchiveCutoff`
pub type ArchiveCutoff = GeneralizedTime;

/// `AcceptableResponses`
pub type AcceptableResponses = Vec<ObjectIdentifier>;

/// `ServiceLocator`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct ServiceLocator<'a> {
    /// `issuer`
    pub issuer: Name,
    /// `locator`
    pub locator: AuthorityInfoAccessSyntax<'a>,
}

/// `CrlID`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct CrlId<'a> {
    /// `crlUrl`
    #[asn1(context_specific = "0", optional = "true")]
    pub crl_url: Option<Ia5StringRef<'a>>,
    /// `crlNum`
    #[asn1(context_specific = "1", optional = "true")]
    pub crl_num: Option<IntRef<'a>>,
    /// `crlTime`
    #[asn1(context_specific = "2", optional = "true")]
    pub crl_time: Option<GeneralizedTime>,
}

/// `PreferredSignatureAlgorithms`
pub type PreferredSignatureAlgorithms = Vec<PreferredSignatureAlgorithm>;

/// `PreferredSignatureAlgorithm`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct PreferredSignatureAlgorithm {
    /// `sigIdentifier`
    pub sig_identifier: AlgorithmIdentifier,
    /// `certIdentifier`
    pub cert_identifier: Option<AlgorithmIdentifier>,
}
