//! The ASN.1 module `PKIX1Implicit88`, written by quarn-asn1.

#![allow(
    clippy::enum_variant_names,
    clippy::large_enum_variant,
    clippy::struct_excessive_bools,
    clippy::struct_field_names
)]

use super::pkix1_explicit88::{DirectoryString, Name, OrAddress};
use quarn::asn1::{Ia5StringRef, ObjectIdentifier, OctetString, OwnedAny};
use quarn_derive::{Choice, Enumerated, Sequence};

/// `id-ce`
pub const ID_CE: ObjectIdentifier = ObjectIdentifier::new("2.5.29");

/// `id-ce-authorityKeyIdentifier`
pub const ID_CE_AUTHORITY_KEY_IDENTIFIER: ObjectIdentifier = ObjectIdentifier::new("2.5.29.35");

/// `id-ce-subjectKeyIdentifier`
pub const ID_CE_SUBJECT_KEY_IDENTIFIER: ObjectIdentifier = ObjectIdentifier::new("2.5.29.14");

/// `id-ce-keyUsage`
pub const ID_CE_KEY_USAGE: ObjectIdentifier = ObjectIdentifier::new("2.5.29.15");

/// `id-ce-privateKeyUsagePeriod`
pub const ID_CE_PRIVATE_KEY_USAGE_PERIOD: ObjectIdentifier = ObjectIdentifier::new("2.5.29.16");

/// `id-ce-certificatePolicies`
pub const ID_CE_CERTIFICATE_POLICIES: ObjectIdentifier = ObjectIdentifier::new("2.5.29.32");

/// `anyPolicy`
pub const ANY_POLICY: ObjectIdentifier = ObjectIdentifier::new("2.5.29.32.0");

/// `id-ce-policyMappings`
pub const ID_CE_POLICY_MAPPINGS: ObjectIdentifier = ObjectIdentifier::new("2.5.29.33");

/// `id-ce-subjectAltName`
pub const ID_CE_SUBJECT_ALT_NAME: ObjectIdentifier = ObjectIdentifier::new("2.5.29.17");

/// `id-ce-issuerAltName`
pub const ID_CE_ISSUER_ALT_NAME: ObjectIdentifier = ObjectIdentifier::new("2.5.29.18");

/// `id-ce-subjectDirectoryAttributes`
pub const ID_CE_SUBJECT_DIRECTORY_ATTRIBUTES: ObjectIdentifier = ObjectIdentifier::new("2.5.29.9");

/// `id-ce-basicConstraints`
pub const ID_CE_BASIC_CONSTRAINTS: ObjectIdentifier = ObjectIdentifier::new("2.5.29.19");

/// `id-ce-nameConstraints`
pub const ID_CE_NAME_CONSTRAINTS: ObjectIdentifier = ObjectIdentifier::new("2.5.29.30");

/// `id-ce-policyConstraints`
pub const ID_CE_POLICY_CONSTRAINTS: ObjectIdentifier = ObjectIdentifier::new("2.5.29.36");

/// `id-ce-cRLDistributionPoints`
pub const ID_CE_C_RL_DISTRIBUTION_POINTS: ObjectIdentifier = ObjectIdentifier::new("2.5.29.31");

/// `id-ce-extKeyUsage`
pub const ID_CE_EXT_KEY_USAGE: ObjectIdentifier = ObjectIdentifier::new("2.5.29.37");

/// `anyExtendedKeyUsage`
pub const ANY_EXTENDED_KEY_USAGE: ObjectIdentifier = ObjectIdentifier::new("2.5.29.37.0");

/// `id-kp-serverAuth`
pub const ID_KP_SERVER_AUTH: ObjectIdentifier = ObjectIdentifier::new("1.3.6.1.5.5.7.3.1");

/// `id-kp-clientAuth`
pub const ID_KP_CLIENT_AUTH: ObjectIdentifier = ObjectIdentifier::new("1.3.6.1.5.5.7.3.2");

/// `id-kp-codeSigning`
pub const ID_KP_CODE_SIGNING: ObjectIdentifier = ObjectIdentifier::new("1.3.6.1.5.5.7.3.3");

/// `id-kp-emailProtection`
pub const ID_KP_EMAIL_PROTECTION: ObjectIdentifier = ObjectIdentifier::new("1.3.6.1.5.5.7.3.4");

/// `id-kp-timeStamping`
pub const ID_KP_TIME_STAMPING: ObjectIdentifier = ObjectIdentifier::new("1.3.6.1.5.5.7.3.8");

/// `id-kp-OCSPSigning`
pub const ID_KP_OCSP_SIGNING: ObjectIdentifier = ObjectIdentifier::new("1.3.6.1.5.5.7.3.9");

/// `id-ce-inhibitAnyPolicy`
pub const ID_CE_INHIBIT_ANY_POLICY: ObjectIdentifier = ObjectIdentifier::new("2.5.29.54");

/// `id-ce-freshestCRL`
pub const ID_CE_FRESHEST_CRL: ObjectIdentifier = ObjectIdentifier::new("2.5.29.46");

/// `id-pe-authorityInfoAccess`
pub const ID_PE_AUTHORITY_INFO_ACCESS: ObjectIdentifier =
    ObjectIdentifier::new("1.3.6.1.5.5.7.1.1");

/// `id-pe-subjectInfoAccess`
pub const ID_PE_SUBJECT_INFO_ACCESS: ObjectIdentifier = ObjectIdentifier::new("1.3.6.1.5.5.7.1.11");

/// `id-ce-cRLNumber`
pub const ID_CE_C_RL_NUMBER: ObjectIdentifier = ObjectIdentifier::new("2.5.29.20");

/// `id-ce-issuingDistributionPoint`
pub const ID_CE_ISSUING_DISTRIBUTION_POINT: ObjectIdentifier = ObjectIdentifier::new("2.5.29.28");

/// `id-ce-deltaCRLIndicator`
pub const ID_CE_DELTA_CRL_INDICATOR: ObjectIdentifier = ObjectIdentifier::new("2.5.29.27");

/// `id-ce-cRLReasons`
pub const ID_CE_C_RL_REASONS: ObjectIdentifier = ObjectIdentifier::new("2.5.29.21");

/// `id-ce-certificateIssuer`
pub const ID_CE_CERTIFICATE_ISSUER: ObjectIdentifier = ObjectIdentifier::new("2.5.29.29");

/// `id-ce-holdInstructionCode`
pub const ID_CE_HOLD_INSTRUCTION_CODE: ObjectIdentifier = ObjectIdentifier::new("2.5.29.23");

/// `holdInstruction`
pub const HOLD_INSTRUCTION: ObjectIdentifier = ObjectIdentifier::new("2.2.840.10040.2");

/// `id-holdinstruction-none`
pub const ID_HOLDINSTRUCTION_NONE: ObjectIdentifier = ObjectIdentifier::new("2.2.840.10040.2.1");

/// `id-holdinstruction-callissuer`
pub const ID_HOLDINSTRUCTION_CALLISSUER: ObjectIdentifier =
    ObjectIdentifier::new("2.2.840.10040.2.2");

/// `id-holdinstruction-reject`
pub const ID_HOLDINSTRUCTION_REJECT: ObjectIdentifier = ObjectIdentifier::new("2.2.840.10040.2.3");

/// `id-ce-invalidityDate`
pub const ID_CE_INVALIDITY_DATE: ObjectIdentifier = ObjectIdentifier::new("2.5.29.24");

/// `PolicyInformation`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct PolicyInformation {
    /// `policyIdentifier`
    pub policy_identifier: CertPolicyId,
    /// `policyQualifiers` with the constraint `SIZE (1..MAX)`
    pub policy_qualifiers: Option<Vec<PolicyQualifierInfo>>,
}

/// `CertPolicyId`
pub type CertPolicyId = ObjectIdentifier;

/// `PolicyQualifierInfo`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct PolicyQualifierInfo {
    /// `policyQualifierId`
    pub policy_qualifier_id: PolicyQualifierId,
    /// `qualifier`
    pub qualifier: OwnedAny,
}

/// `PolicyQualifierId` with the constraint `(id-qt-cps | id-qt-unotice)`
pub type PolicyQualifierId = ObjectIdentifier;

/// `GeneralNames` with the constraint `SIZE (1..MAX)`
pub type GeneralNames<'a> = Vec<GeneralName<'a>>;

/// `GeneralName`
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
pub enum GeneralName<'a> {
    /// `otherName`
    #[asn1(context_specific = "0")]
    OtherName(AnotherName),
    /// `rfc822Name`
    #[asn1(context_specific = "1")]
    Rfc822Name(Ia5StringRef<'a>),
    /// `dNSName`
    #[asn1(context_specific = "2")]
    DNsName(Ia5StringRef<'a>),
    /// `x400Address`
    #[asn1(context_specific = "3")]
    X400Address(OrAddress<'a>),
    /// `directoryName`
    #[asn1(context_specific = "4", tag_mode = "EXPLICIT")]
    DirectoryName(Name),
    /// `ediPartyName`
    #[asn1(context_specific = "5")]
    EdiPartyName(EdiPartyName<'a>),
    /// `uniformResourceIdentifier`
    #[asn1(context_specific = "6")]
    UniformResourceIdentifier(Ia5StringRef<'a>),
    /// `iPAddress`
    #[asn1(context_specific = "7")]
    IPAddress(OctetString),
    /// `registeredID`
    #[asn1(context_specific = "8")]
    RegisteredId(ObjectIdentifier),
}

/// `AnotherName`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct AnotherName {
    /// `type-id`
    pub type_id: ObjectIdentifier,
    /// `value`
    #[asn1(context_specific = "0")]
    pub value: OwnedAny,
}

/// `EDIPartyName`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct EdiPartyName<'a> {
    /// `nameAssigner`
    #[asn1(context_specific = "0", optional = "true")]
    pub name_assigner: Option<DirectoryString<'a>>,
    /// `partyName`
    #[asn1(context_specific = "1")]
    pub party_name: DirectoryString<'a>,
}

/// `AuthorityInfoAccessSyntax` with the constraint `SIZE (1..MAX)`
pub type AuthorityInfoAccessSyntax<'a> = Vec<AccessDescription<'a>>;

/// `AccessDescription`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct AccessDescription<'a> {
    /// `accessMethod`
    pub access_method: ObjectIdentifier,
    /// `accessLocation`
    pub access_location: GeneralName<'a>,
}

/// `CRLReason`
#[derive(Enumerated, Clone, Copy, Debug, PartialEq, Eq)]
#[repr(u8)]
pub enum CrlReason {
    /// `unspecified`
    Unspecified = 0,
    /// `keyCompromise`
    KeyCompromise = 1,
    /// `cACompromise`
    CACompromise = 2,
    /// `affiliationChanged`
    AffiliationChanged = 3,
    /// `superseded`
    Superseded = 4,
    /// `cessationOfOperation`
    CessationOfOperation = 5,
    /// `certificateHold`
    CertificateHold = 6,
    /// `removeFromCRL`
    RemoveFromCrl = 8,
    /// `privilegeWithdrawn`
    PrivilegeWithdrawn = 9,
    /// `aACompromise`
    AACompromise = 10,
}
