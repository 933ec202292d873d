//! The ASN.1 module `PKIX1Implicit88`, written by quarn-asn1.

#![allow(
    clippy::enum_variant_names,
    clippy::large_enum_variant,
    clippy::struct_excessive_bools,
    clippy::struct_field_names
)]

use super::pkix1_explicit88::{
    Attribute, CertificateSerialNumber, DirectoryString, Name, OrAddress, RelativeDistinguishedName,
};
use quarn::asn1::{
    Any, BitStringRef, BmpString, GeneralizedTime, Ia5StringRef, IntRef, ObjectIdentifier,
    OctetStringRef, UintRef, Utf8StringRef, VisibleStringRef,
};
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

/// `AuthorityKeyIdentifier`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct AuthorityKeyIdentifier<'a> {
    /// `keyIdentifier`
    #[asn1(context_specific = "0", tag_mode = "IMPLICIT", optional = "true")]
    pub key_identifier: Option<KeyIdentifier<'a>>,
    /// `authorityCertIssuer`
    #[asn1(context_specific = "1", tag_mode = "IMPLICIT", optional = "true")]
    pub authority_cert_issuer: Option<GeneralNames<'a>>,
    /// `authorityCertSerialNumber`
    #[asn1(context_specific = "2", tag_mode = "IMPLICIT", optional = "true")]
    pub authority_cert_serial_number: Option<CertificateSerialNumber<'a>>,
}

/// `KeyIdentifier`
pub type KeyIdentifier<'a> = OctetStringRef<'a>;

/// `SubjectKeyIdentifier`
pub type SubjectKeyIdentifier<'a> = KeyIdentifier<'a>;

/// `KeyUsage`
pub type KeyUsage<'a> = BitStringRef<'a>;

/// `PrivateKeyUsagePeriod`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct PrivateKeyUsagePeriod {
    /// `notBefore`
    #[asn1(context_specific = "0", tag_mode = "IMPLICIT", optional = "true")]
    pub not_before: Option<GeneralizedTime>,
    /// `notAfter`
    #[asn1(context_specific = "1", tag_mode = "IMPLICIT", optional = "true")]
    pub not_after: Option<GeneralizedTime>,
}

/// `CertificatePolicies` with the constraint `SIZE (1..MAX)`
pub type CertificatePolicies<'a> = Vec<PolicyInformation<'a>>;

/// `PolicyInformation`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct PolicyInformation<'a> {
    /// `policyIdentifier`
    pub policy_identifier: CertPolicyId,
    /// `policyQualifiers` with the constraint `SIZE (1..MAX)`
    pub policy_qualifiers: Option<Vec<PolicyQualifierInfo<'a>>>,
}

/// `CertPolicyId`
pub type CertPolicyId = ObjectIdentifier;

/// `PolicyQualifierInfo`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct PolicyQualifierInfo<'a> {
    /// `policyQualifierId`
    pub policy_qualifier_id: PolicyQualifierId,
    /// `qualifier`
    pub qualifier: Any<'a>,
}

/// `PolicyQualifierId` with the constraint `(id-qt-cps | id-qt-unotice)`
pub type PolicyQualifierId = ObjectIdentifier;

/// `CPSuri`
pub type CpSuri<'a> = Ia5StringRef<'a>;

/// `UserNotice`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct UserNotice<'a> {
    /// `noticeRef`
    pub notice_ref: Option<NoticeReference<'a>>,
    /// `explicitText`
    pub explicit_text: Option<DisplayText<'a>>,
}

/// `NoticeReference`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct NoticeReference<'a> {
    /// `organization`
    pub organization: DisplayText<'a>,
    /// `noticeNumbers`
    pub notice_numbers: Vec<IntRef<'a>>,
}

/// `DisplayText`
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
pub enum DisplayText<'a> {
    /// `ia5String` with the constraint `(SIZE (1..200))`
    Ia5String(Ia5StringRef<'a>),
    /// `visibleString` with the constraint `(SIZE (1..200))`
    VisibleString(VisibleStringRef<'a>),
    /// `bmpString` with the constraint `(SIZE (1..200))`
    BmpString(BmpString),
    /// `utf8String` with the constraint `(SIZE (1..200))`
    Utf8String(Utf8StringRef<'a>),
}

/// `PolicyMappings` with the constraint `SIZE (1..MAX)`
pub type PolicyMappings = Vec<PolicyMappingsItem>;

/// The element type of [`PolicyMappings`].
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct PolicyMappingsItem {
    /// `issuerDomainPolicy`
    pub issuer_domain_policy: CertPolicyId,
    /// `subjectDomainPolicy`
    pub subject_domain_policy: CertPolicyId,
}

/// `SubjectAltName`
pub type SubjectAltName<'a> = GeneralNames<'a>;

/// `GeneralNames` with the constraint `SIZE (1..MAX)`
pub type GeneralNames<'a> = Vec<GeneralName<'a>>;

/// `GeneralName`
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
pub enum GeneralName<'a> {
    /// `otherName`
    #[asn1(context_specific = "0")]
    OtherName(AnotherName<'a>),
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
    DirectoryName(Name<'a>),
    /// `ediPartyName`
    #[asn1(context_specific = "5")]
    EdiPartyName(EdiPartyName<'a>),
    /// `uniformResourceIdentifier`
    #[asn1(context_specific = "6")]
    UniformResourceIdentifier(Ia5StringRef<'a>),
    /// `iPAddress`
    #[asn1(context_specific = "7")]
    IPAddress(OctetStringRef<'a>),
    /// `registeredID`
    #[asn1(context_specific = "8")]
    RegisteredId(ObjectIdentifier),
}

/// `AnotherName`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct AnotherName<'a> {
    /// `type-id`
    pub type_id: ObjectIdentifier,
    /// `value`
    #[asn1(context_specific = "0")]
    pub value: Any<'a>,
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

/// `IssuerAltName`
pub type IssuerAltName<'a> = GeneralNames<'a>;

/// `SubjectDirectoryAttributes` with the constraint `SIZE (1..MAX)`
pub type SubjectDirectoryAttributes<'a> = Vec<Attribute<'a>>;

/// `BasicConstraints`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct BasicConstraints<'a> {
    /// `cA`
    #[asn1(default = "default_basic_constraints_c_a")]
    pub c_a: bool,
    /// `pathLenConstraint` with the constraint `(0..MAX)`
    pub path_len_constraint: Option<UintRef<'a>>,
}

fn default_basic_constraints_c_a() -> bool {
    false
}

/// `NameConstraints`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct NameConstraints<'a> {
    /// `permittedSubtrees`
    #[asn1(context_specific = "0", tag_mode = "IMPLICIT", optional = "true")]
    pub permitted_subtrees: Option<GeneralSubtrees<'a>>,
    /// `excludedSubtrees`
    #[asn1(context_specific = "1", tag_mode = "IMPLICIT", optional = "true")]
    pub excluded_subtrees: Option<GeneralSubtrees<'a>>,
}

/// `GeneralSubtrees` with the constraint `SIZE (1..MAX)`
pub type GeneralSubtrees<'a> = Vec<GeneralSubtree<'a>>;

/// `GeneralSubtree`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct GeneralSubtree<'a> {
    /// `base`
    pub base: GeneralName<'a>,
    /// `minimum`
    #[asn1(
        context_specific = "0",
        tag_mode = "IMPLICIT",
        default = "default_general_subtree_minimum"
    )]
    pub minimum: BaseDistance<'a>,
    /// `maximum`
    #[asn1(context_specific = "1", tag_mode = "IMPLICIT", optional = "true")]
    pub maximum: Option<BaseDistance<'a>>,
}

fn default_general_subtree_minimum<'a>() -> BaseDistance<'a> {
    UintRef::new(&[0]).expect("the DEFAULT is a valid INTEGER")
}

/// `BaseDistance` with the constraint `(0..MAX)`
pub type BaseDistance<'a> = UintRef<'a>;

/// `PolicyConstraints`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct PolicyConstraints<'a> {
    /// `requireExplicitPolicy`
    #[asn1(context_specific = "0", tag_mode = "IMPLICIT", optional = "true")]
    pub require_explicit_policy: Option<SkipCerts<'a>>,
    /// `inhibitPolicyMapping`
    #[asn1(context_specific = "1", tag_mode = "IMPLICIT", optional = "true")]
    pub inhibit_policy_mapping: Option<SkipCerts<'a>>,
}

/// `SkipCerts` with the constraint `(0..MAX)`
pub type SkipCerts<'a> = UintRef<'a>;

/// `CRLDistributionPoints` with the constraint `SIZE (1..MAX)`
pub type CrlDistributionPoints<'a> = Vec<DistributionPoint<'a>>;

/// `DistributionPoint`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct DistributionPoint<'a> {
    /// `distributionPoint`
    #[asn1(context_specific = "0", optional = "true")]
    pub distribution_point: Option<DistributionPointName<'a>>,
    /// `reasons`
    #[asn1(context_specific = "1", tag_mode = "IMPLICIT", optional = "true")]
    pub reasons: Option<ReasonFlags<'a>>,
    /// `cRLIssuer`
    #[asn1(context_specific = "2", tag_mode = "IMPLICIT", optional = "true")]
    pub c_rl_issuer: Option<GeneralNames<'a>>,
}

/// `DistributionPointName`
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
pub enum DistributionPointName<'a> {
    /// `fullName`
    #[asn1(context_specific = "0")]
    FullName(GeneralNames<'a>),
    /// `nameRelativeToCRLIssuer`
    #[asn1(context_specific = "1")]
    NameRelativeToCrlIssuer(RelativeDistinguishedName<'a>),
}

/// `ReasonFlags`
pub type ReasonFlags<'a> = BitStringRef<'a>;

/// `ExtKeyUsageSyntax` with the constraint `SIZE (1..MAX)`
pub type ExtKeyUsageSyntax = Vec<KeyPurposeId>;

/// `KeyPurposeId`
pub type KeyPurposeId = ObjectIdentifier;

/// `InhibitAnyPolicy`
pub type InhibitAnyPolicy<'a> = SkipCerts<'a>;

/// `FreshestCRL`
pub type FreshestCrl<'a> = CrlDistributionPoints<'a>;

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

/// `SubjectInfoAccessSyntax` with the constraint `SIZE (1..MAX)`
pub type SubjectInfoAccessSyntax<'a> = Vec<AccessDescription<'a>>;

/// `CRLNumber` with the constraint `(0..MAX)`
pub type CrlNumber<'a> = UintRef<'a>;

/// `IssuingDistributionPoint`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct IssuingDistributionPoint<'a> {
    /// `distributionPoint`
    #[asn1(context_specific = "0", optional = "true")]
    pub distribution_point: Option<DistributionPointName<'a>>,
    /// `onlyContainsUserCerts`
    #[asn1(
        context_specific = "1",
        tag_mode = "IMPLICIT",
        default = "default_issuing_distribution_point_only_contains_user_certs"
    )]
    pub only_contains_user_certs: bool,
    /// `onlyContainsCACerts`
    #[asn1(
        context_specific = "2",
        tag_mode = "IMPLICIT",
        default = "default_issuing_distribution_point_only_contains_ca_certs"
    )]
    pub only_contains_ca_certs: bool,
    /// `onlySomeReasons`
    #[asn1(context_specific = "3", tag_mode = "IMPLICIT", optional = "true")]
    pub only_some_reasons: Option<ReasonFlags<'a>>,
    /// `indirectCRL`
    #[asn1(
        context_specific = "4",
        tag_mode = "IMPLICIT",
        default = "default_issuing_distribution_point_indirect_crl"
    )]
    pub indirect_crl: bool,
    /// `onlyContainsAttributeCerts`
    #[asn1(
        context_specific = "5",
        tag_mode = "IMPLICIT",
        default = "default_issuing_distribution_point_only_contains_attribute_certs"
    )]
    pub only_contains_attribute_certs: bool,
}

fn default_issuing_distribution_point_only_contains_user_certs() -> bool {
    false
}

fn default_issuing_distribution_point_only_contains_ca_certs() -> bool {
    false
}

fn default_issuing_distribution_point_indirect_crl() -> bool {
    false
}

fn default_issuing_distribution_point_only_contains_attribute_certs() -> bool {
    false
}

/// `BaseCRLNumber`
pub type BaseCrlNumber<'a> = CrlNumber<'a>;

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

/// `CertificateIssuer`
pub type CertificateIssuer<'a> = GeneralNames<'a>;

/// `HoldInstructionCode`
pub type HoldInstructionCode = ObjectIdentifier;

/// `InvalidityDate`
pub type InvalidityDate = GeneralizedTime;
