//! The ASN.1 module `PKCS5v2-0`, written by quarn-asn1.

#![allow(
    clippy::enum_variant_names,
    clippy::large_enum_variant,
    clippy::struct_excessive_bools,
    clippy::struct_field_names
)]

use quarn::asn1::{Any, IntRef, ObjectIdentifier, OctetStringRef, UintRef};
use quarn_derive::{Choice, Enumerated, Sequence};

/// `rsadsi`
pub const RSADSI: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549");

/// `pkcs`
pub const PKCS: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.1");

/// `pkcs-5`
pub const PKCS_5: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.1.5");

/// `id-PBKDF2`
pub const ID_PBKDF2: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.1.5.12");

/// `pbeWithMD2AndDES-CBC`
pub const PBE_WITH_MD2_AND_DES_CBC: ObjectIdentifier =
    ObjectIdentifier::new("1.2.840.113549.1.5.1");

/// `pbeWithMD2AndRC2-CBC`
pub const PBE_WITH_MD2_AND_RC2_CBC: ObjectIdentifier =
    ObjectIdentifier::new("1.2.840.113549.1.5.4");

/// `pbeWithMD5AndDES-CBC`
pub const PBE_WITH_MD5_AND_DES_CBC: ObjectIdentifier =
    ObjectIdentifier::new("1.2.840.113549.1.5.3");

/// `pbeWithMD5AndRC2-CBC`
pub const PBE_WITH_MD5_AND_RC2_CBC: ObjectIdentifier =
    ObjectIdentifier::new("1.2.840.113549.1.5.6");

/// `pbeWithSHA1AndDES-CBC`
pub const PBE_WITH_SHA1_AND_DES_CBC: ObjectIdentifier =
    ObjectIdentifier::new("1.2.840.113549.1.5.10");

/// `pbeWithSHA1AndRC2-CBC`
pub const PBE_WITH_SHA1_AND_RC2_CBC: ObjectIdentifier =
    ObjectIdentifier::new("1.2.840.113549.1.5.11");

/// `id-PBES2`
pub const ID_PBES2: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.1.5.13");

/// `id-PBMAC1`
pub const ID_PBMAC1: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.1.5.14");

/// `digestAlgorithm`
pub const DIGEST_ALGORITHM: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.2");

/// `encryptionAlgorithm`
pub const ENCRYPTION_ALGORITHM: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.3");

/// `id-hmacWithSHA1`
pub const ID_HMAC_WITH_SHA1: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.2.7");

/// `desCBC`
pub const DES_CBC: ObjectIdentifier = ObjectIdentifier::new("1.3.14.3.2.7");

/// `des-EDE3-CBC`
pub const DES_EDE3_CBC: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.3.7");

/// `rc2CBC`
pub const RC2_CBC: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.3.2");

/// `rc5-CBC-PAD`
pub const RC5_CBC_PAD: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.3.9");

/// `AlgorithmIdentifier`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct AlgorithmIdentifier<'a> {
    /// `algorithm` with the constraint `({InfoObjectSet})`
    pub algorithm: ObjectIdentifier,
    /// `parameters` with the constraint `({InfoObjectSet}{@algorithm})`
    pub parameters: Option<Any<'a>>,
}

/// `PBKDF2-params`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct Pbkdf2Params<'a> {
    /// `salt`
    pub salt: Pbkdf2ParamsSalt<'a>,
    /// `iterationCount` with the constraint `(1..MAX)`
    pub iteration_count: UintRef<'a>,
    /// `keyLength` with the constraint `(1..MAX)`
    pub key_length: Option<UintRef<'a>>,
    /// `prf`
    #[asn1(default = "default_pbkdf2_params_prf")]
    pub prf: AlgorithmIdentifier<'a>,
}

fn default_pbkdf2_params_prf<'a>() -> AlgorithmIdentifier<'a> {
    let value = Any::new(quarn::Tag::Null, b"");
    AlgorithmIdentifier {
        algorithm: ObjectIdentifier::new("1.2.840.113549.2.7"),
        parameters: Some(value.expect("the value is a valid encoding")),
    }
}

/// The type in the component `salt` of [`Pbkdf2Params`].
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
pub enum Pbkdf2ParamsSalt<'a> {
    /// `specified`
    Specified(OctetStringRef<'a>),
    /// `otherSource`
    OtherSource(AlgorithmIdentifier<'a>),
}

/// `PBEParameter`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct PbeParameter<'a> {
    /// `salt` with the constraint `(SIZE (8))`
    pub salt: OctetStringRef<'a>,
    /// `iterationCount`
    pub iteration_count: IntRef<'a>,
}

/// `PBES2-params`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct Pbes2Params<'a> {
    /// `keyDerivationFunc`
    pub key_derivation_func: AlgorithmIdentifier<'a>,
    /// `encryptionScheme`
    pub encryption_scheme: AlgorithmIdentifier<'a>,
}

/// `PBMAC1-params`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct Pbmac1Params<'a> {
    /// `keyDerivationFunc`
    pub key_derivation_func: AlgorithmIdentifier<'a>,
    /// `messageAuthScheme`
    pub message_auth_scheme: AlgorithmIdentifier<'a>,
}

/// `RC2-CBC-Parameter`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct Rc2CbcParameter<'a> {
    /// `rc2ParameterVersion`
    pub rc2_parameter_version: Option<IntRef<'a>>,
    /// `iv` with the constraint `(SIZE (8))`
    pub iv: OctetStringRef<'a>,
}

/// `RC5-CBC-Parameters`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct Rc5CbcParameters<'a> {
    /// `version`
    pub version: Rc5CbcParametersVersion,
    /// `rounds` with the constraint `(8..127)`
    pub rounds: u8,
    /// `blockSizeInBits` with the constraint `(64 | 128)`
    pub block_size_in_bits: IntRef<'a>,
    /// `iv`
    pub iv: Option<OctetStringRef<'a>>,
}

/// The type in the component `version` of [`Rc5CbcParameters`].
#[derive(Enumerated, Clone, Copy, Debug, PartialEq, Eq)]
#[asn1(type = "INTEGER")]
#[repr(u32)]
pub enum Rc5CbcParametersVersion {
    /// `v1-0`
    V10 = 16,
    /// A number that the module does not list.
    #[asn1(other = "true")]
    Other(u32),
}
