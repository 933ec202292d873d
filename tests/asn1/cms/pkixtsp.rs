//! The ASN.1 module `PKIXTSP`, written by quarn-asn1.

#![allow(
    clippy::enum_variant_names,
    clippy::large_enum_variant,
    clippy::struct_excessive_bools,
    clippy::struct_field_names
)]

use super::cryptographic_message_syntax2004::ContentInfo;
use super::pkix1_explicit88::{AlgorithmIdentifier, Extensions};
use super::pkix1_implicit88::GeneralName;
use super::pkixcmp::PkiFreeText;
use quarn::asn1::{BitStringRef, GeneralizedTime, IntRef, ObjectIdentifier, OctetString};
use quarn_derive::{Enumerated, Sequence};

/// `id-ct-TSTInfo`
pub const ID_CT_TST_INFO: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.1.9.16.1.4");

/// `TimeStampReq`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct TimeStampReq<'a> {
    /// `version`
    pub version: TimeStampReqVersion,
    /// `messageImprint`
    pub message_imprint: MessageImprint,
    /// `reqPolicy`
    pub req_policy: Option<TsaPolicyId>,
    /// `nonce`
    pub nonce: Option<IntRef<'a>>,
    /// `certReq`
    #[asn1(default = "default_time_stamp_req_cert_req")]
    pub cert_req: bool,
    /// `extensions`
    #[asn1(context_specific = "0", tag_mode = "IMPLICIT", optional = "true")]
    pub extensions: Option<Extensions>,
}

fn default_time_stamp_req_cert_req() -> bool {
    false
}

/// The type in the component `version` of [`TimeStampReq`].
#[derive(Enumerated, Clone, Copy, Debug, PartialEq, Eq)]
#[asn1(type = "INTEGER")]
#[repr(u32)]
pub enum TimeStampReqVersion {
    /// `v1`
    V1 = 1,
    /// A number that the module does not list.
    #[asn1(other = "true")]
    Other(u32),
}

/// `MessageImprint`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct MessageImprint {
    /// `hashAlgorithm`
    pub hash_algorithm: AlgorithmIdentifier,
    /// `hashedMessage`
    pub hashed_message: OctetString,
}

/// `TSAPolicyId`
pub type TsaPolicyId = ObjectIdentifier;

/// `TimeStampResp`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct TimeStampResp<'a> {
    /// `status`
    pub status: PkiStatusInfo<'a>,
    /// `timeStampToken`
    pub time_stamp_token: Option<TimeStampToken>,
}

/// `PKIStatusInfo`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct PkiStatusInfo<'a> {
    /// `status`
    pub status: PkiStatus,
    /// `statusString`
    pub status_string: Option<PkiFreeText<'a>>,
    /// `failInfo`
    pub fail_info: Option<PkiFailureInfo<'a>>,
}

/// `PKIStatus`
#[derive(Enumerated, Clone, Copy, Debug, PartialEq, Eq)]
#[asn1(type = "INTEGER")]
#[repr(u32)]
pub enum PkiStatus {
    /// `granted`
    Granted = 0,
    /// `grantedWithMods`
    GrantedWithMods = 1,
    /// `rejection`
    Rejection = 2,
    /// `waiting`
    Waiting = 3,
    /// `revocationWarning`
    RevocationWarning = 4,
    /// `revocationNotification`
    RevocationNotification = 5,
    /// A number that the module does not list.
    #[asn1(other = "true")]
    Other(u32),
}

/// `PKIFailureInfo`
pub type PkiFailureInfo<'a> = BitStringRef<'a>;

/// `TimeStampToken`
pub type TimeStampToken = ContentInfo;

/// `TSTInfo`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct TstInfo<'a> {
    /// `version`
    pub version: TstInfoVersion,
    /// `policy`
    pub policy: TsaPolicyId,
    /// `messageImprint`
    pub message_imprint: MessageImprint,
    /// `serialNumber`
    pub serial_number: IntRef<'a>,
    /// `genTime`
    pub gen_time: GeneralizedTime,
    /// `accuracy`
    pub accuracy: Option<Accuracy<'a>>,
    /// `ordering`
    #[asn1(default = "default_tst_info_ordering")]
    pub ordering: bool,
    /// `nonce`
    pub nonce: Option<IntRef<'a>>,
    /// `tsa`
    #[asn1(context_specific = "0", optional = "true")]
    pub tsa: Option<GeneralName<'a>>,
    /// `extensions`
    #[asn1(context_specific = "1", tag_mode = "IMPLICIT", optional = "true")]
    pub extensions: Option<Extensions>,
}

fn default_tst_info_ordering() -> bool {
    false
}

/// The type in the component `version` of [`TstInfo`].
#[derive(Enumerated, Clone, Copy, Debug, PartialEq, Eq)]
#[asn1(type = "INTEGER")]
#[repr(u32)]
pub enum TstInfoVersion {
    /// `v1`
    V1 = 1,
    /// A number that the module does not list.
    #[asn1(other = "true")]
    Other(u32),
}

/// `Accuracy`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct Accuracy<'a> {
    /// `seconds`
    pub seconds: Option<IntRef<'a>>,
    /// `millis` with the constraint `(1..999)`
    #[asn1(context_specific = "0", tag_mode = "IMPLICIT", optional = "true")]
    pub millis: Option<u16>,
    /// `micros` with the constraint `(1..999)`
    #[asn1(context_specific = "1", tag_mode = "IMPLICIT", optional = "true")]
    pub micros: Option<u16>,
}
