//! The ASN.1 module `PKCS-12`, written by quarn-asn1.

#![allow(
    clippy::enum_variant_names,
    clippy::large_enum_variant,
    clippy::struct_excessive_bools,
    clippy::struct_field_names
)]

use super::cryptographic_message_syntax2004::ContentInfo;
use super::pkcs_1::DigestInfo;
use super::pkcs_8::{EncryptedPrivateKeyInfo, PrivateKeyInfo};
use quarn::asn1::{IntRef, ObjectIdentifier, OctetString, OwnedAny, SetOf};
use quarn_derive::{Enumerated, Sequence};

/// `rsadsi`
pub const RSADSI: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549");

/// `pkcs`
pub const PKCS: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.1");

/// `pkcs-12`
pub const PKCS_12: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.1.12");

/// `pkcs-12PbeIds`
pub const PKCS_12_PBE_IDS: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.1.12.1");

/// `pbeWithSHAAnd128BitRC4`
pub const PBE_WITH_SHA_AND128_BIT_RC4: ObjectIdentifier =
    ObjectIdentifier::new("1.2.840.113549.1.12.1.1");

/// `pbeWithSHAAnd40BitRC4`
pub const PBE_WITH_SHA_AND40_BIT_RC4: ObjectIdentifier =
    ObjectIdentifier::new("1.2.840.113549.1.12.1.2");

/// `pbeWithSHAAnd3-KeyTripleDES-CBC`
pub const PBE_WITH_SHA_AND3_KEY_TRIPLE_DES_CBC: ObjectIdentifier =
    ObjectIdentifier::new("1.2.840.113549.1.12.1.3");

/// `pbeWithSHAAnd2-KeyTripleDES-CBC`
pub const PBE_WITH_SHA_AND2_KEY_TRIPLE_DES_CBC: ObjectIdentifier =
    ObjectIdentifier::new("1.2.840.113549.1.12.1.4");

/// `pbeWithSHAAnd128BitRC2-CBC`
pub const PBE_WITH_SHA_AND128_BIT_RC2_CBC: ObjectIdentifier =
    ObjectIdentifier::new("1.2.840.113549.1.12.1.5");

/// `pbewithSHAAnd40BitRC2-CBC`
pub const PBEWITH_SHA_AND40_BIT_RC2_CBC: ObjectIdentifier =
    ObjectIdentifier::new("1.2.840.113549.1.12.1.6");

/// `bagtypes`
pub const BAGTYPES: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.1.12.10.1");

/// `PFX`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct Pfx<'a> {
    /// `version` with the constraint `(v3, ...)`
    pub version: PfxVersion,
    /// `authSafe`
    pub auth_safe: ContentInfo,
    /// `macData`
    pub mac_data: Option<MacData<'a>>,
}

/// The type in the component `version` of [`Pfx`].
#[derive(Enumerated, Clone, Copy, Debug, PartialEq, Eq)]
#[asn1(type = "INTEGER")]
#[repr(u32)]
pub enum PfxVersion {
    /// `v3`
    V3 = 3,
    /// A number that the module does not list.
    #[asn1(other = "true")]
    Other(u32),
}

/// `MacData`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct MacData<'a> {
    /// `mac`
    pub mac: DigestInfo,
    /// `macSalt`
    pub mac_salt: OctetString,
    /// `iterations`
    #[asn1(default = "default_mac_data_iterations")]
    pub iterations: IntRef<'a>,
}

fn default_mac_data_iterations<'a>() -> IntRef<'a> {
    IntRef::new(&[1]).expect("the DEFAULT is a valid INTEGER")
}

/// `AuthenticatedSafe`
pub type AuthenticatedSafe = Vec<ContentInfo>;

/// `SafeContents`
pub type SafeContents = Vec<SafeBag>;

/// `SafeBag`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct SafeBag {
    /// `bagId` with the constraint `({PKCS12BagSet})`
    pub bag_id: ObjectIdentifier,
    /// `bagValue` with the constraint `({PKCS12BagSet}{@bagId})`
    #[asn1(context_specific = "0")]
    pub bag_value: OwnedAny,
    /// `bagAttributes`
    pub bag_attributes: Option<SetOf<Pkcs12Attribute>>,
}

/// `KeyBag`
pub type KeyBag = PrivateKeyInfo;

/// `PKCS8ShroudedKeyBag`
pub type Pkcs8ShroudedKeyBag = EncryptedPrivateKeyInfo;

/// `CertBag`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct CertBag {
    /// `certId` with the constraint `({CertTypes})`
    pub cert_id: ObjectIdentifier,
    /// `certValue` with the constraint `({CertTypes}{@certId})`
    #[asn1(context_specific = "0")]
    pub cert_value: OwnedAny,
}

/// `CRLBag`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct CrlBag {
    /// `crlId` with the constraint `({CRLTypes})`
    pub crl_id: ObjectIdentifier,
    /// `crlValue` with the constraint `({CRLTypes}{@crlId})`
    #[asn1(context_specific = "0")]
    pub crl_value: OwnedAny,
}

/// `SecretBag`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct SecretBag {
    /// `secretTypeId` with the constraint `({SecretTypes})`
    pub secret_type_id: ObjectIdentifier,
    /// `secretValue` with the constraint `({SecretTypes}{@secretTypeId})`
    #[asn1(context_specific = "0")]
    pub secret_value: OwnedAny,
}

/// `PKCS12Attribute`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct Pkcs12Attribute {
    /// `attrId` with the constraint `({PKCS12AttrSet})`
    pub attr_id: ObjectIdentifier,
    /// `attrValues`
    pub attr_values: SetOf<OwnedAny>,
}
