//! The ASN.1 module `PKIXAttributeCertificate`, written by quarn-asn1.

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
use quarn::asn1::{BitStringRef, GeneralizedTime, ObjectIdentifier};
use quarn_derive::{Choice, Enumerated, Sequence};

/// `id-pe-ac-auditIdentity`
pub const ID_PE_AC_AUDIT_IDENTITY: ObjectIdentifier = ObjectIdentifier::new("1.3.6.1.5.5.7.1.4");

/// `id-pe-aaControls`
pub const ID_PE_AA_CONTROLS: ObjectIdentifier = ObjectIdentifier::new("1.3.6.1.5.5.7.1.6");

/// `id-pe-ac-proxying`
pub const ID_PE_AC_PROXYING: ObjectIdentifier = ObjectIdentifier::new("1.3.6.1.5.5.7.1.10");

/// `id-ce-targetInformation`
pub const ID_CE_TARGET_INFORMATION: ObjectIdentifier = ObjectIdentifier::new("2.5.29.55");

/// `id-aca`
pub const ID_ACA: ObjectIdentifier = ObjectIdentifier::new("1.3.6.1.5.5.7.10");

/// `id-aca-authenticationInfo`
pub const ID_ACA_AUTHENTICATION_INFO: ObjectIdentifier =
    ObjectIdentifier::new("1.3.6.1.5.5.7.10.1");

/// `id-aca-accessIdentity`
pub const ID_ACA_ACCESS_IDENTITY: ObjectIdentifier = ObjectIdentifier::new("1.3.6.1.5.5.7.10.2");

/// `id-aca-chargingIdentity`
pub const ID_ACA_CHARGING_IDENTITY: ObjectIdentifier = ObjectIdentifier::new("1.3.6.1.5.5.7.10.3");

/// `id-aca-group`
pub const ID_ACA_GROUP: ObjectIdentifier = ObjectIdentifier::new("1.3.6.1.5.5.7.10.4");

/// `id-aca-encAttrs`
pub const ID_ACA_ENC_ATTRS: ObjectIdentifier = ObjectIdentifier::new("1.3.6.1.5.5.7.10.6");

/// `id-at-role`
pub const ID_AT_ROLE: ObjectIdentifier = ObjectIdentifier::new("2.5.4.72");

/// `id-at-clearance`
pub const ID_AT_CLEARANCE: ObjectIdentifier = ObjectIdentifier::new("2.5.1.5.55");

/// `AttributeCertificate`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct AttributeCertificate<'a> {
    /// `acinfo`
    pub acinfo: AttributeCertificateInfo<'a>,
    /// `signatureAlgorithm`
    pub signature_algorithm: AlgorithmIdentifier,
    /// `signatureValue`
    pub signature_value: BitStringRef<'a>,
}

/// `AttributeCertificateInfo`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct AttributeCertificateInfo<'a> {
    /// `version`
    pub version: AttCertVersion,
    /// `holder`
    pub holder: Holder<'a>,
    /// `issuer`
    pub issuer: AttCertIssuer<'a>,
    /// `signature`
    pub signature: AlgorithmIdentifier,
    /// `serialNumber`
    pub serial_number: CertificateSerialNumber<'a>,
    /// `attrCertValidityPeriod`
    pub attr_cert_validity_period: AttCertValidityPeriod,
    /// `attributes`
    pub attributes: Vec<Attribute>,
    /// `issuerUniqueID`
    pub issuer_unique_id: Option<UniqueIdentifier<'a>>,
    /// `extensions`
    pub extensions: Option<Extensions>,
}

/// `AttCertVersion`
#[derive(Enumerated, Clone, Copy, Debug, PartialEq, Eq)]
#[asn1(type = "INTEGER")]
#[repr(u32)]
pub enum AttCertVersion {
    /// `v2`
    V2 = 1,
    /// A number that the module does not list.
    #[asn1(other = "true")]
    Other(u32),
}

/// `Holder`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct Holder<'a> {
    /// `baseCertificateID`
    #[asn1(context_specific = "0", tag_mode = "IMPLICIT", optional = "true")]
    pub base_certificate_id: Option<IssuerSerial<'a>>,
    /// `entityName`
    #[asn1(context_specific = "1", tag_mode = "IMPLICIT", optional = "true")]
    pub entity_name: Option<GeneralNames<'a>>,
    /// `objectDigestInfo`
    #[asn1(context_specific = "2", tag_mode = "IMPLICIT", optional = "true")]
    pub object_digest_info: Option<ObjectDigestInfo<'a>>,
}

/// `ObjectDigestInfo`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct ObjectDigestInfo<'a> {
    /// `digestedObjectType`
    pub digested_object_type: ObjectDigestInfoDigestedObjectType,
    /// `otherObjectTypeID`
    pub other_object_type_id: Option<ObjectIdentifier>,
    /// `digestAlgorithm`
    pub digest_algorithm: AlgorithmIdentifier,
    /// `objectDigest`
    pub object_digest: BitStringRef<'a>,
}

/// The type in the component `digestedObjectType` of [`ObjectDigestInfo`].
#[derive(Enumerated, Clone, Copy, Debug, PartialEq, Eq)]
#[repr(u8)]
pub enum ObjectDigestInfoDigestedObjectType {
    /// `publicKey`
    PublicKey = 0,
    /// `publicKeyCert`
    PublicKeyCert = 1,
    /// `otherObjectTypes`
    OtherObjectTypes = 2,
}

/// `AttCertIssuer`
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
pub enum AttCertIssuer<'a> {
    /// `v1Form`
    V1Form(GeneralNames<'a>),
    /// `v2Form`
    #[asn1(context_specific = "0")]
    V2Form(V2Form<'a>),
}

/// `V2Form`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct V2Form<'a> {
    /// `issuerName`
    pub issuer_name: Option<GeneralNames<'a>>,
    /// `baseCertificateID`
    #[asn1(context_specific = "0", tag_mode = "IMPLICIT", optional = "true")]
    pub base_certificate_id: Option<IssuerSerial<'a>>,
    /// `objectDigestInfo`
    #[asn1(context_specific = "1", tag_mode = "IMPLICIT", optional = "true")]
    pub object_digest_info: Option<ObjectDigestInfo<'a>>,
}

/// `IssuerSerial`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct IssuerSerial<'a> {
    /// `issuer`
    pub issuer: GeneralNames<'a>,
    /// `serial`
    pub serial: CertificateSerialNumber<'a>,
    /// `issuerUID`
    pub issuer_uid: Option<UniqueIdentifier<'a>>,
}

/// `AttCertValidityPeriod`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct AttCertValidityPeriod {
    /// `notBeforeTime`
    pub not_before_time: GeneralizedTime,
    /// `notAfterTime`
    pub not_after_time: GeneralizedTime,
}
