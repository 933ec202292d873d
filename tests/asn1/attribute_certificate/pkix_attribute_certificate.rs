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
use super::pkix1_implicit88::{GeneralName, GeneralNames};
use quarn::asn1::{
    Any, BitStringRef, GeneralizedTime, IntRef, ObjectIdentifier, OctetStringRef, SetOf, UintRef,
    Utf8StringRef,
};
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
    pub signature_algorithm: AlgorithmIdentifier<'a>,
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
    pub signature: AlgorithmIdentifier<'a>,
    /// `serialNumber`
    pub serial_number: CertificateSerialNumber<'a>,
    /// `attrCertValidityPeriod`
    pub attr_cert_validity_period: AttCertValidityPeriod,
    /// `attributes`
    pub attributes: Vec<Attribute<'a>>,
    /// `issuerUniqueID`
    pub issuer_unique_id: Option<UniqueIdentifier<'a>>,
    /// `extensions`
    pub extensions: Option<Extensions<'a>>,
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
    pub digest_algorithm: AlgorithmIdentifier<'a>,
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

/// `Targets`
pub type Targets<'a> = Vec<Target<'a>>;

/// `Target`
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
pub enum Target<'a> {
    /// `targetName`
    #[asn1(context_specific = "0", tag_mode = "EXPLICIT")]
    TargetName(GeneralName<'a>),
    /// `targetGroup`
    #[asn1(context_specific = "1", tag_mode = "EXPLICIT")]
    TargetGroup(GeneralName<'a>),
    /// `targetCert`
    #[asn1(context_specific = "2")]
    TargetCert(TargetCert<'a>),
}

/// `TargetCert`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct TargetCert<'a> {
    /// `targetCertificate`
    pub target_certificate: IssuerSerial<'a>,
    /// `targetName`
    pub target_name: Option<GeneralName<'a>>,
    /// `certDigestInfo`
    pub cert_digest_info: Option<ObjectDigestInfo<'a>>,
}

/// `IetfAttrSyntax`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct IetfAttrSyntax<'a> {
    /// `policyAuthority`
    #[asn1(context_specific = "0", tag_mode = "IMPLICIT", optional = "true")]
    pub policy_authority: Option<GeneralNames<'a>>,
    /// `values`
    pub values: Vec<IetfAttrSyntaxValues<'a>>,
}

/// The type in the component `values` of [`IetfAttrSyntax`].
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
pub enum IetfAttrSyntaxValues<'a> {
    /// `octets`
    Octets(OctetStringRef<'a>),
    /// `oid`
    Oid(ObjectIdentifier),
    /// `string`
    String(Utf8StringRef<'a>),
}

/// `SvceAuthInfo`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct SvceAuthInfo<'a> {
    /// `service`
    pub service: GeneralName<'a>,
    /// `ident`
    pub ident: GeneralName<'a>,
    /// `authInfo`
    pub auth_info: Option<OctetStringRef<'a>>,
}

/// `RoleSyntax`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct RoleSyntax<'a> {
    /// `roleAuthority`
    #[asn1(context_specific = "0", tag_mode = "IMPLICIT", optional = "true")]
    pub role_authority: Option<GeneralNames<'a>>,
    /// `roleName`
    #[asn1(context_specific = "1")]
    pub role_name: GeneralName<'a>,
}

/// `Clearance`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct Clearance<'a> {
    /// `policyId`
    #[asn1(context_specific = "0", tag_mode = "IMPLICIT")]
    pub policy_id: ObjectIdentifier,
    /// `classList`
    #[asn1(
        context_specific = "1",
        tag_mode = "IMPLICIT",
        default = "default_clearance_class_list"
    )]
    pub class_list: ClassList<'a>,
    /// `securityCategories`
    #[asn1(context_specific = "2", tag_mode = "IMPLICIT", optional = "true")]
    pub security_categories: Option<SetOf<SecurityCategory<'a>>>,
}

fn default_clearance_class_list<'a>() -> ClassList<'a> {
    BitStringRef::new(6, b"\x40").expect("the value is a valid BIT STRING")
}

/// `ClassList`
pub type ClassList<'a> = BitStringRef<'a>;

/// `SecurityCategory`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct SecurityCategory<'a> {
    /// `type`
    #[asn1(context_specific = "0", tag_mode = "IMPLICIT")]
    pub type_: ObjectIdentifier,
    /// `value`
    #[asn1(context_specific = "1")]
    pub value: Any<'a>,
}

/// `AAControls`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct AaControls<'a> {
    /// `pathLenConstraint` with the constraint `(0..MAX)`
    pub path_len_constraint: Option<UintRef<'a>>,
    /// `permittedAttrs`
    #[asn1(context_specific = "0", tag_mode = "IMPLICIT", optional = "true")]
    pub permitted_attrs: Option<AttrSpec>,
    /// `excludedAttrs`
    #[asn1(context_specific = "1", tag_mode = "IMPLICIT", optional = "true")]
    pub excluded_attrs: Option<AttrSpec>,
    /// `permitUnSpecified`
    #[asn1(default = "default_aa_controls_permit_un_specified")]
    pub permit_un_specified: bool,
}

fn default_aa_controls_permit_un_specified() -> bool {
    true
}

/// `AttrSpec`
pub type AttrSpec = Vec<ObjectIdentifier>;

/// `ACClearAttrs`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct AcClearAttrs<'a> {
    /// `acIssuer`
    pub ac_issuer: GeneralName<'a>,
    /// `acSerial`
    pub ac_serial: IntRef<'a>,
    /// `attrs`
    pub attrs: Vec<Attribute<'a>>,
}

/// `ProxyInfo`
pub type ProxyInfo<'a> = Vec<Targets<'a>>;
