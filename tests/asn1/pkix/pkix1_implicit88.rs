//! The ASN.1 module `PKIX1Implicit88`, written by quarn-asn1.

#![allow(clippy::enum_variant_names, clippy::struct_field_names)]

use quarn::asn1::{Any, BitStringRef, GeneralizedTime, ObjectIdentifier, OctetStringRef, UintRef};
use quarn_derive::Sequence;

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

/// `ExtKeyUsageSyntax` with the constraint `SIZE (1..MAX)`
pub type ExtKeyUsageSyntax = Vec<KeyPurposeId>;

/// `KeyPurposeId`
pub type KeyPurposeId = ObjectIdentifier;
