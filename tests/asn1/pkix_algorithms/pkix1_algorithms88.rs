//! The ASN.1 module `PKIX1Algorithms88`, written by quarn-asn1.

#![allow(
    clippy::enum_variant_names,
    clippy::large_enum_variant,
    clippy::struct_excessive_bools,
    clippy::struct_field_names
)]

use quarn::asn1::{Any, BitStringRef, IntRef, Null, ObjectIdentifier, OctetStringRef};
use quarn_derive::{Choice, Enumerated, Sequence};

/// `id-dsa`
pub const ID_DSA: ObjectIdentifier = ObjectIdentifier::new("1.2.840.10040.4.1");

/// `id-dsa-with-sha1`
pub const ID_DSA_WITH_SHA1: ObjectIdentifier = ObjectIdentifier::new("1.2.840.10040.4.3");

/// `id-dsaWithSHA1` (renamed: `id-dsa-with-sha1` is `ID_DSA_WITH_SHA1`)
pub const ID_DSA_WITH_SHA1_2: ObjectIdentifier = ObjectIdentifier::new("1.3.14.3.2.27");

/// `dhpublicnumber`
pub const DHPUBLICNUMBER: ObjectIdentifier = ObjectIdentifier::new("1.2.840.10046.2.1");

/// `id-keyExchangeAlgorithm`
pub const ID_KEY_EXCHANGE_ALGORITHM: ObjectIdentifier =
    ObjectIdentifier::new("2.16.840.1.101.2.1.1.22");

/// `ansi-X9-62`
pub const ANSI_X9_62: ObjectIdentifier = ObjectIdentifier::new("1.2.840.10045");

/// `id-ecSigType`
pub const ID_EC_SIG_TYPE: ObjectIdentifier = ObjectIdentifier::new("1.2.840.10045.4");

/// `ecdsa-with-SHA1`
pub const ECDSA_WITH_SHA1: ObjectIdentifier = ObjectIdentifier::new("1.2.840.10045.4.1");

/// `ecdsa-with-SHA2`
pub const ECDSA_WITH_SHA2: ObjectIdentifier = ObjectIdentifier::new("1.2.840.10045.4.3");

/// `ecdsa-with-SHA224`
pub const ECDSA_WITH_SHA224: ObjectIdentifier = ObjectIdentifier::new("1.2.840.10045.4.3.1");

/// `ecdsa-with-SHA256`
pub const ECDSA_WITH_SHA256: ObjectIdentifier = ObjectIdentifier::new("1.2.840.10045.4.3.2");

/// `ecdsa-with-SHA384`
pub const ECDSA_WITH_SHA384: ObjectIdentifier = ObjectIdentifier::new("1.2.840.10045.4.3.3");

/// `ecdsa-with-SHA512`
pub const ECDSA_WITH_SHA512: ObjectIdentifier = ObjectIdentifier::new("1.2.840.10045.4.3.4");

/// `id-fieldType`
pub const ID_FIELD_TYPE: ObjectIdentifier = ObjectIdentifier::new("1.2.840.10045.1");

/// `prime-field`
pub const PRIME_FIELD: ObjectIdentifier = ObjectIdentifier::new("1.2.840.10045.1.1");

/// `characteristic-two-field`
pub const CHARACTERISTIC_TWO_FIELD: ObjectIdentifier = ObjectIdentifier::new("1.2.840.10045.1.2");

/// `id-characteristic-two-basis`
pub const ID_CHARACTERISTIC_TWO_BASIS: ObjectIdentifier =
    ObjectIdentifier::new("1.2.840.10045.1.2.3");

/// `gnBasis`
pub const GN_BASIS: ObjectIdentifier = ObjectIdentifier::new("1.2.840.10045.1.2.3.1");

/// `tpBasis`
pub const TP_BASIS: ObjectIdentifier = ObjectIdentifier::new("1.2.840.10045.1.2.3.2");

/// `ppBasis`
pub const PP_BASIS: ObjectIdentifier = ObjectIdentifier::new("1.2.840.10045.1.2.3.3");

/// `id-publicKeyType`
pub const ID_PUBLIC_KEY_TYPE: ObjectIdentifier = ObjectIdentifier::new("1.2.840.10045.2");

/// `id-ecPublicKey`
pub const ID_EC_PUBLIC_KEY: ObjectIdentifier = ObjectIdentifier::new("1.2.840.10045.2.1");

/// `certicom-arc`
pub const CERTICOM_ARC: ObjectIdentifier = ObjectIdentifier::new("1.3.132");

/// `ellipticCurve`
pub const ELLIPTIC_CURVE: ObjectIdentifier = ObjectIdentifier::new("1.3.132.0");

/// `secp192r1`
pub const SECP192R1: ObjectIdentifier = ObjectIdentifier::new("1.2.840.10045.3.1.1");

/// `secp256r1`
pub const SECP256R1: ObjectIdentifier = ObjectIdentifier::new("1.2.840.10045.3.1.7");

/// `sect163k1`
pub const SECT163K1: ObjectIdentifier = ObjectIdentifier::new("1.3.132.0.1");

/// `sect163r1`
pub const SECT163R1: ObjectIdentifier = ObjectIdentifier::new("1.3.132.0.2");

/// `sect239k1`
pub const SECT239K1: ObjectIdentifier = ObjectIdentifier::new("1.3.132.0.3");

/// `sect113r1`
pub const SECT113R1: ObjectIdentifier = ObjectIdentifier::new("1.3.132.0.4");

/// `sect113r2`
pub const SECT113R2: ObjectIdentifier = ObjectIdentifier::new("1.3.132.0.5");

/// `secp112r1`
pub const SECP112R1: ObjectIdentifier = ObjectIdentifier::new("1.3.132.0.6");

/// `secp112r2`
pub const SECP112R2: ObjectIdentifier = ObjectIdentifier::new("1.3.132.0.7");

/// `secp160r1`
pub const SECP160R1: ObjectIdentifier = ObjectIdentifier::new("1.3.132.0.8");

/// `secp160k1`
pub const SECP160K1: ObjectIdentifier = ObjectIdentifier::new("1.3.132.0.9");

/// `secp256k1`
pub const SECP256K1: ObjectIdentifier = ObjectIdentifier::new("1.3.132.0.10");

/// `sect163r2`
pub const SECT163R2: ObjectIdentifier = ObjectIdentifier::new("1.3.132.0.15");

/// `sect283k1`
pub const SECT283K1: ObjectIdentifier = ObjectIdentifier::new("1.3.132.0.16");

/// `sect283r1`
pub const SECT283R1: ObjectIdentifier = ObjectIdentifier::new("1.3.132.0.17");

/// `sect131r1`
pub const SECT131R1: ObjectIdentifier = ObjectIdentifier::new("1.3.132.0.22");

/// `sect131r2`
pub const SECT131R2: ObjectIdentifier = ObjectIdentifier::new("1.3.132.0.23");

/// `sect193r1`
pub const SECT193R1: ObjectIdentifier = ObjectIdentifier::new("1.3.132.0.24");

/// `sect193r2`
pub const SECT193R2: ObjectIdentifier = ObjectIdentifier::new("1.3.132.0.25");

/// `sect233k1`
pub const SECT233K1: ObjectIdentifier = ObjectIdentifier::new("1.3.132.0.26");

/// `sect233r1`
pub const SECT233R1: ObjectIdentifier = ObjectIdentifier::new("1.3.132.0.27");

/// `secp128r1`
pub const SECP128R1: ObjectIdentifier = ObjectIdentifier::new("1.3.132.0.28");

/// `secp128r2`
pub const SECP128R2: ObjectIdentifier = ObjectIdentifier::new("1.3.132.0.29");

/// `secp160r2`
pub const SECP160R2: ObjectIdentifier = ObjectIdentifier::new("1.3.132.0.30");

/// `secp192k1`
pub const SECP192K1: ObjectIdentifier = ObjectIdentifier::new("1.3.132.0.31");

/// `secp224k1`
pub const SECP224K1: ObjectIdentifier = ObjectIdentifier::new("1.3.132.0.32");

/// `secp224r1`
pub const SECP224R1: ObjectIdentifier = ObjectIdentifier::new("1.3.132.0.33");

/// `secp384r1`
pub const SECP384R1: ObjectIdentifier = ObjectIdentifier::new("1.3.132.0.34");

/// `secp521r1`
pub const SECP521R1: ObjectIdentifier = ObjectIdentifier::new("1.3.132.0.35");

/// `sect409k1`
pub const SECT409K1: ObjectIdentifier = ObjectIdentifier::new("1.3.132.0.36");

/// `sect409r1`
pub const SECT409R1: ObjectIdentifier = ObjectIdentifier::new("1.3.132.0.37");

/// `sect571k1`
pub const SECT571K1: ObjectIdentifier = ObjectIdentifier::new("1.3.132.0.38");

/// `sect571r1`
pub const SECT571R1: ObjectIdentifier = ObjectIdentifier::new("1.3.132.0.39");

/// `id-edwards-curve-algs`
pub const ID_EDWARDS_CURVE_ALGS: ObjectIdentifier = ObjectIdentifier::new("1.3.101");

/// `id-X25519`
pub const ID_X25519: ObjectIdentifier = ObjectIdentifier::new("1.3.101.110");

/// `id-X448`
pub const ID_X448: ObjectIdentifier = ObjectIdentifier::new("1.3.101.111");

/// `id-Ed25519`
pub const ID_ED25519: ObjectIdentifier = ObjectIdentifier::new("1.3.101.112");

/// `id-Ed448`
pub const ID_ED448: ObjectIdentifier = ObjectIdentifier::new("1.3.101.113");

/// `DSAPublicKey`
pub type DsaPublicKey<'a> = IntRef<'a>;

/// `Dss-Parms`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct DssParms<'a> {
    /// `p`
    pub p: IntRef<'a>,
    /// `q`
    pub q: IntRef<'a>,
    /// `g`
    pub g: IntRef<'a>,
}

/// `Dss-Sig-Value`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct DssSigValue<'a> {
    /// `r`
    pub r: IntRef<'a>,
    /// `s`
    pub s: IntRef<'a>,
}

/// `DHPublicKey`
pub type DhPublicKey<'a> = IntRef<'a>;

/// `DomainParameters`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct DomainParameters<'a> {
    /// `p`
    pub p: IntRef<'a>,
    /// `g`
    pub g: IntRef<'a>,
    /// `q`
    pub q: IntRef<'a>,
    /// `j`
    pub j: Option<IntRef<'a>>,
    /// `validationParms`
    pub validation_parms: Option<ValidationParms<'a>>,
}

/// `ValidationParms`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct ValidationParms<'a> {
    /// `seed`
    pub seed: BitStringRef<'a>,
    /// `pgenCounter`
    pub pgen_counter: IntRef<'a>,
}

/// `KEA-Parms-Id`
pub type KeaParmsId<'a> = OctetStringRef<'a>;

/// `FieldID`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct FieldId<'a> {
    /// `fieldType`
    pub field_type: ObjectIdentifier,
    /// `parameters`
    pub parameters: Any<'a>,
}

/// `ECDSA-Sig-Value`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct EcdsaSigValue<'a> {
    /// `r`
    pub r: IntRef<'a>,
    /// `s`
    pub s: IntRef<'a>,
}

/// `Prime-p`
pub type PrimeP<'a> = IntRef<'a>;

/// `Characteristic-two`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct CharacteristicTwo<'a> {
    /// `m`
    pub m: IntRef<'a>,
    /// `basis`
    pub basis: ObjectIdentifier,
    /// `parameters`
    pub parameters: Any<'a>,
}

/// `Trinomial`
pub type Trinomial<'a> = IntRef<'a>;

/// `Pentanomial`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct Pentanomial<'a> {
    /// `k1`
    pub k1: IntRef<'a>,
    /// `k2`
    pub k2: IntRef<'a>,
    /// `k3`
    pub k3: IntRef<'a>,
}

/// `FieldElement`
pub type FieldElement<'a> = OctetStringRef<'a>;

/// `ECPoint`
pub type EcPoint<'a> = OctetStringRef<'a>;

/// `EcpkParameters`
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
pub enum EcpkParameters<'a> {
    /// `ecParameters`
    EcParameters(EcParameters<'a>),
    /// `namedCurve`
    NamedCurve(ObjectIdentifier),
    /// `implicitlyCA`
    ImplicitlyCa(Null),
}

/// `ECParameters`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct EcParameters<'a> {
    /// `version`
    pub version: EcpVer,
    /// `fieldID`
    pub field_id: FieldId<'a>,
    /// `curve`
    pub curve: Curve<'a>,
    /// `base`
    pub base: EcPoint<'a>,
    /// `order`
    pub order: IntRef<'a>,
    /// `cofactor`
    pub cofactor: Option<IntRef<'a>>,
}

/// `ECPVer`
#[derive(Enumerated, Clone, Copy, Debug, PartialEq, Eq)]
#[asn1(type = "INTEGER")]
#[repr(u32)]
pub enum EcpVer {
    /// `ecpVer1`
    EcpVer1 = 1,
    /// A number that the module does not list.
    #[asn1(other = "true")]
    Other(u32),
}

/// `Curve`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct Curve<'a> {
    /// `a`
    pub a: FieldElement<'a>,
    /// `b`
    pub b: FieldElement<'a>,
    /// `seed`
    pub seed: Option<BitStringRef<'a>>,
}
