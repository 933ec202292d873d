//! The payloads of the common certificate extensions (RFC 5280, section 4.2), each the DER inside
//! an `Extension`'s `extnValue`. The extensions come from the `IMPLICIT TAGS` module.

use quarn::asn1::{Any, BitStringRef, IntRef, ObjectIdentifier, OctetStringRef};
use quarn_derive::{Choice, Sequence};

use super::general_name::{GeneralName, GeneralNames};
use super::name::RelativeDistinguishedName;

/// `SubjectKeyIdentifier ::= KeyIdentifier`, an OCTET STRING.
pub type SubjectKeyIdentifier<'a> = OctetStringRef<'a>;

/// `KeyUsage ::= BIT STRING { digitalSignature (0), ... decipherOnly (8) }`
pub type KeyUsage<'a> = BitStringRef<'a>;

/// `ExtKeyUsageSyntax ::= SEQUENCE SIZE (1..MAX) OF KeyPurposeId`
pub type ExtendedKeyUsage = Vec<ObjectIdentifier>;

/// `SubjectAltName ::= GeneralNames`
pub type SubjectAltName<'a> = GeneralNames<'a>;

/// `BasicConstraints ::= SEQUENCE { cA BOOLEAN DEFAULT FALSE, pathLenConstraint INTEGER OPTIONAL }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct BasicConstraints {
    #[asn1(default = "Default::default")]
    pub ca: bool,
    pub path_len_constraint: Option<u32>,
}

/// `AuthorityKeyIdentifier ::= SEQUENCE { keyIdentifier [0], authorityCertIssuer [1],
/// authorityCertSerialNumber [2] }`, all optional and implicitly tagged.
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
pub struct AuthorityKeyIdentifier<'a> {
    #[asn1(context_specific = "0", optional = "true")]
    pub key_identifier: Option<OctetStringRef<'a>>,
    #[asn1(context_specific = "1", optional = "true")]
    pub authority_cert_issuer: Option<GeneralNames<'a>>,
    #[asn1(context_specific = "2", optional = "true")]
    pub authority_cert_serial_number: Option<IntRef<'a>>,
}

/// `CRLDistributionPoints ::= SEQUENCE SIZE (1..MAX) OF DistributionPoint`
pub type CrlDistributionPoints<'a> = Vec<DistributionPoint<'a>>;

/// `DistributionPoint ::= SEQUENCE { distributionPoint [0], reasons [1], cRLIssuer [2] }`; the
/// first tag is explicit, as `DistributionPointName` is a CHOICE.
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
pub struct DistributionPoint<'a> {
    #[asn1(context_specific = "0", tag_mode = "EXPLICIT", optional = "true")]
    pub distribution_point: Option<DistributionPointName<'a>>,
    #[asn1(context_specific = "1", optional = "true")]
    pub reasons: Option<BitStringRef<'a>>,
    #[asn1(context_specific = "2", optional = "true")]
    pub crl_issuer: Option<GeneralNames<'a>>,
}

/// `DistributionPointName ::= CHOICE { fullName [0] GeneralNames, nameRelativeToCRLIssuer [1]
/// RelativeDistinguishedName }`
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
pub enum DistributionPointName<'a> {
    #[asn1(context_specific = "0")]
    FullName(GeneralNames<'a>),
    #[asn1(context_specific = "1")]
    NameRelativeToCrlIssuer(RelativeDistinguishedName<'a>),
}

/// `AuthorityInfoAccessSyntax ::= SEQUENCE SIZE (1..MAX) OF AccessDescription`
pub type AuthorityInfoAccess<'a> = Vec<AccessDescription<'a>>;

/// `AccessDescription ::= SEQUENCE { accessMethod OBJECT IDENTIFIER, accessLocation GeneralName }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct AccessDescription<'a> {
    pub access_method: ObjectIdentifier,
    pub access_location: GeneralName<'a>,
}

/// `certificatePolicies ::= SEQUENCE SIZE (1..MAX) OF PolicyInformation`
pub type CertificatePolicies<'a> = Vec<PolicyInformation<'a>>;

/// `PolicyInformation ::= SEQUENCE { policyIdentifier, policyQualifiers SEQUENCE OF ... OPTIONAL }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct PolicyInformation<'a> {
    pub policy_identifier: ObjectIdentifier,
    pub policy_qualifiers: Option<Vec<PolicyQualifierInfo<'a>>>,
}

/// `PolicyQualifierInfo ::= SEQUENCE { policyQualifierId, qualifier ANY DEFINED BY policyQualifierId }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct PolicyQualifierInfo<'a> {
    pub policy_qualifier_id: ObjectIdentifier,
    pub qualifier: Any<'a>,
}
