//! The ASN.1 module `PKCS-1`, written by quarn-asn1.

#![allow(
    clippy::enum_variant_names,
    clippy::large_enum_variant,
    clippy::struct_excessive_bools,
    clippy::struct_field_names
)]

use quarn::asn1::{ObjectIdentifier, OctetString, OwnedAny};
use quarn_derive::Sequence;

/// `pkcs-1`
pub const PKCS_1: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.1.1");

/// `rsaEncryption`
pub const RSA_ENCRYPTION: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.1.1.1");

/// `id-RSAES-OAEP`
pub const ID_RSAES_OAEP: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.1.1.7");

/// `id-pSpecified`
pub const ID_P_SPECIFIED: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.1.1.9");

/// `id-RSASSA-PSS`
pub const ID_RSASSA_PSS: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.1.1.10");

/// `md2WithRSAEncryption`
pub const MD2_WITH_RSA_ENCRYPTION: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.1.1.2");

/// `md5WithRSAEncryption`
pub const MD5_WITH_RSA_ENCRYPTION: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.1.1.4");

/// `sha1WithRSAEncryption`
pub const SHA1_WITH_RSA_ENCRYPTION: ObjectIdentifier =
    ObjectIdentifier::new("1.2.840.113549.1.1.5");

/// `sha224WithRSAEncryption`
pub const SHA224_WITH_RSA_ENCRYPTION: ObjectIdentifier =
    ObjectIdentifier::new("1.2.840.113549.1.1.14");

/// `sha256WithRSAEncryption`
pub const SHA256_WITH_RSA_ENCRYPTION: ObjectIdentifier =
    ObjectIdentifier::new("1.2.840.113549.1.1.11");

/// `sha384WithRSAEncryption`
pub const SHA384_WITH_RSA_ENCRYPTION: ObjectIdentifier =
    ObjectIdentifier::new("1.2.840.113549.1.1.12");

/// `sha512WithRSAEncryption`
pub const SHA512_WITH_RSA_ENCRYPTION: ObjectIdentifier =
    ObjectIdentifier::new("1.2.840.113549.1.1.13");

/// `sha512-224WithRSAEncryption`
pub const SHA512_224_WITH_RSA_ENCRYPTION: ObjectIdentifier =
    ObjectIdentifier::new("1.2.840.113549.1.1.15");

/// `sha512-256WithRSAEncryption`
pub const SHA512_256_WITH_RSA_ENCRYPTION: ObjectIdentifier =
    ObjectIdentifier::new("1.2.840.113549.1.1.16");

/// `sha-1WithRSAEncryption`
pub const SHA_1_WITH_RSA_ENCRYPTION: ObjectIdentifier = ObjectIdentifier::new("1.3.14.3.2.29");

/// `id-sha1`
pub const ID_SHA1: ObjectIdentifier = ObjectIdentifier::new("1.3.14.3.2.26");

/// `id-md2`
pub const ID_MD2: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.2.2");

/// `id-md5`
pub const ID_MD5: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.2.5");

/// `id-hmacWithSHA224`
pub const ID_HMAC_WITH_SHA224: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.2.8");

/// `id-hmacWithSHA256`
pub const ID_HMAC_WITH_SHA256: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.2.9");

/// `id-hmacWithSHA384`
pub const ID_HMAC_WITH_SHA384: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.2.10");

/// `id-hmacWithSHA512`
pub const ID_HMAC_WITH_SHA512: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.2.11");

/// `id-sha224`
pub const ID_SHA224: ObjectIdentifier = ObjectIdentifier::new("2.16.840.1.101.3.4.2.4");

/// `id-sha256`
pub const ID_SHA256: ObjectIdentifier = ObjectIdentifier::new("2.16.840.1.101.3.4.2.1");

/// `id-sha384`
pub const ID_SHA384: ObjectIdentifier = ObjectIdentifier::new("2.16.840.1.101.3.4.2.2");

/// `id-sha512`
pub const ID_SHA512: ObjectIdentifier = ObjectIdentifier::new("2.16.840.1.101.3.4.2.3");

/// `id-mgf1`
pub const ID_MGF1: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.1.1.8");

/// `AlgorithmIdentifier-PKCS1`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct AlgorithmIdentifierPkcs1 {
    /// `algorithm` with the constraint `({InfoObjectSet})`
    pub algorithm: ObjectIdentifier,
    /// `parameters` with the constraint `({InfoObjectSet}{@. algorithm})`
    pub parameters: Option<OwnedAny>,
}

/// `DigestInfo`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct DigestInfo {
    /// `digestAlgorithm`
    pub digest_algorithm: DigestAlgorithm,
    /// `digest`
    pub digest: OctetString,
}

/// `DigestAlgorithm`
pub type DigestAlgorithm = AlgorithmIdentifierPkcs1;
