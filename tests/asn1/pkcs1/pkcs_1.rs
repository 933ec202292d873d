//! The ASN.1 module `PKCS-1`, written by quarn-asn1.

#![allow(
    clippy::enum_variant_names,
    clippy::large_enum_variant,
    clippy::struct_excessive_bools,
    clippy::struct_field_names
)]

use quarn::asn1::{Any, IntRef, Null, ObjectIdentifier, OctetStringRef};
use quarn_derive::{Enumerated, Sequence};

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

/// `sha1`
///
/// # Panics
///
/// Never: quarn-asn1 checked the value when it wrote it.
#[must_use]
pub fn sha1() -> HashAlgorithm<'static> {
    let value = Any::new(quarn::Tag::Null, b"");
    AlgorithmIdentifierPkcs1 {
        algorithm: ObjectIdentifier::new("1.3.14.3.2.26"),
        parameters: Some(value.expect("the value is a valid encoding")),
    }
}

/// `mgf1SHA1`
///
/// # Panics
///
/// Never: quarn-asn1 checked the value when it wrote it.
#[must_use]
pub fn mgf1_sha1() -> MaskGenAlgorithm<'static> {
    let value = Any::new(
        quarn::Tag::Sequence,
        b"\x06\x05\x2b\x0e\x03\x02\x1a\x05\x00",
    );
    AlgorithmIdentifierPkcs1 {
        algorithm: ObjectIdentifier::new("1.2.840.113549.1.1.8"),
        parameters: Some(value.expect("the value is a valid encoding")),
    }
}

/// `pSpecifiedEmpty`
///
/// # Panics
///
/// Never: quarn-asn1 checked the value when it wrote it.
#[must_use]
pub fn p_specified_empty() -> PSourceAlgorithm<'static> {
    let value = Any::new(quarn::Tag::OctetString, b"");
    AlgorithmIdentifierPkcs1 {
        algorithm: ObjectIdentifier::new("1.2.840.113549.1.1.9"),
        parameters: Some(value.expect("the value is a valid encoding")),
    }
}

/// `emptyString`
///
/// # Panics
///
/// Never: quarn-asn1 checked the value when it wrote it.
#[must_use]
pub fn empty_string() -> EncodingParameters<'static> {
    OctetStringRef::new(b"").expect("the value is a valid OCTET STRING")
}

/// `rSAES-OAEP-Default-Identifier`
///
/// # Panics
///
/// Never: quarn-asn1 checked the value when it wrote it.
#[must_use]
pub fn r_saes_oaep_default_identifier() -> RsaesAlgorithmIdentifier<'static> {
    let value = Any::new(quarn::Tag::Sequence, b"");
    AlgorithmIdentifierPkcs1 {
        algorithm: ObjectIdentifier::new("1.2.840.113549.1.1.7"),
        parameters: Some(value.expect("the value is a valid encoding")),
    }
}

/// `rSASSA-PSS-Default-Identifier`
///
/// # Panics
///
/// Never: quarn-asn1 checked the value when it wrote it.
#[must_use]
pub fn r_sassa_pss_default_identifier() -> RsassaAlgorithmIdentifier<'static> {
    let value = Any::new(quarn::Tag::Sequence, b"");
    AlgorithmIdentifierPkcs1 {
        algorithm: ObjectIdentifier::new("1.2.840.113549.1.1.10"),
        parameters: Some(value.expect("the value is a valid encoding")),
    }
}

/// `AlgorithmIdentifier-PKCS1`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct AlgorithmIdentifierPkcs1<'a> {
    /// `algorithm` with the constraint `({InfoObjectSet})`
    pub algorithm: ObjectIdentifier,
    /// `parameters` with the constraint `({InfoObjectSet}{@. algorithm})`
    pub parameters: Option<Any<'a>>,
}

/// `HashAlgorithm`
pub type HashAlgorithm<'a> = AlgorithmIdentifierPkcs1<'a>;

/// `SHA1Parameters`
pub type Sha1Parameters = Null;

/// `MaskGenAlgorithm`
pub type MaskGenAlgorithm<'a> = AlgorithmIdentifierPkcs1<'a>;

/// `EncodingParameters` with the constraint `(SIZE (0..MAX))`
pub type EncodingParameters<'a> = OctetStringRef<'a>;

/// `PSourceAlgorithm`
pub type PSourceAlgorithm<'a> = AlgorithmIdentifierPkcs1<'a>;

/// `RSAPublicKey`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct RsaPublicKey<'a> {
    /// `modulus`
    pub modulus: IntRef<'a>,
    /// `publicExponent`
    pub public_exponent: IntRef<'a>,
}

/// `RSAPrivateKey`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct RsaPrivateKey<'a> {
    /// `version`
    pub version: Version,
    /// `modulus`
    pub modulus: IntRef<'a>,
    /// `publicExponent`
    pub public_exponent: IntRef<'a>,
    /// `privateExponent`
    pub private_exponent: IntRef<'a>,
    /// `prime1`
    pub prime1: IntRef<'a>,
    /// `prime2`
    pub prime2: IntRef<'a>,
    /// `exponent1`
    pub exponent1: IntRef<'a>,
    /// `exponent2`
    pub exponent2: IntRef<'a>,
    /// `coefficient`
    pub coefficient: IntRef<'a>,
    /// `otherPrimeInfos`
    pub other_prime_infos: Option<OtherPrimeInfos<'a>>,
}

/// `Version` with the constraint `(CONSTRAINED BY {})`
#[derive(Enumerated, Clone, Copy, Debug, PartialEq, Eq)]
#[asn1(type = "INTEGER")]
#[repr(u32)]
pub enum Version {
    /// `two-prime`
    TwoPrime = 0,
    /// `multi`
    Multi = 1,
    /// A number that the module does not list.
    #[asn1(other = "true")]
    Other(u32),
}

/// `OtherPrimeInfos` with the constraint `SIZE (1..MAX)`
pub type OtherPrimeInfos<'a> = Vec<OtherPrimeInfo<'a>>;

/// `OtherPrimeInfo`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct OtherPrimeInfo<'a> {
    /// `prime`
    pub prime: IntRef<'a>,
    /// `exponent`
    pub exponent: IntRef<'a>,
    /// `coefficient`
    pub coefficient: IntRef<'a>,
}

/// `RSAES-OAEP-params`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct RsaesOaepParams<'a> {
    /// `hashAlgorithm`
    #[asn1(
        context_specific = "0",
        default = "default_rsaes_oaep_params_hash_algorithm"
    )]
    pub hash_algorithm: HashAlgorithm<'a>,
    /// `maskGenAlgorithm`
    #[asn1(
        context_specific = "1",
        default = "default_rsaes_oaep_params_mask_gen_algorithm"
    )]
    pub mask_gen_algorithm: MaskGenAlgorithm<'a>,
    /// `pSourceAlgorithm`
    #[asn1(
        context_specific = "2",
        default = "default_rsaes_oaep_params_p_source_algorithm"
    )]
    pub p_source_algorithm: PSourceAlgorithm<'a>,
}

fn default_rsaes_oaep_params_hash_algorithm<'a>() -> HashAlgorithm<'a> {
    let value = Any::new(quarn::Tag::Null, b"");
    AlgorithmIdentifierPkcs1 {
        algorithm: ObjectIdentifier::new("1.3.14.3.2.26"),
        parameters: Some(value.expect("the value is a valid encoding")),
    }
}

fn default_rsaes_oaep_params_mask_gen_algorithm<'a>() -> MaskGenAlgorithm<'a> {
    let value = Any::new(
        quarn::Tag::Sequence,
        b"\x06\x05\x2b\x0e\x03\x02\x1a\x05\x00",
    );
    AlgorithmIdentifierPkcs1 {
        algorithm: ObjectIdentifier::new("1.2.840.113549.1.1.8"),
        parameters: Some(value.expect("the value is a valid encoding")),
    }
}

fn default_rsaes_oaep_params_p_source_algorithm<'a>() -> PSourceAlgorithm<'a> {
    let value = Any::new(quarn::Tag::OctetString, b"");
    AlgorithmIdentifierPkcs1 {
        algorithm: ObjectIdentifier::new("1.2.840.113549.1.1.9"),
        parameters: Some(value.expect("the value is a valid encoding")),
    }
}

/// `RSAES-AlgorithmIdentifier`
pub type RsaesAlgorithmIdentifier<'a> = AlgorithmIdentifierPkcs1<'a>;

/// `RSASSA-PSS-params`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct RsassaPssParams<'a> {
    /// `hashAlgorithm`
    #[asn1(
        context_specific = "0",
        default = "default_rsassa_pss_params_hash_algorithm"
    )]
    pub hash_algorithm: HashAlgorithm<'a>,
    /// `maskGenAlgorithm`
    #[asn1(
        context_specific = "1",
        default = "default_rsassa_pss_params_mask_gen_algorithm"
    )]
    pub mask_gen_algorithm: MaskGenAlgorithm<'a>,
    /// `saltLength`
    #[asn1(
        context_specific = "2",
        default = "default_rsassa_pss_params_salt_length"
    )]
    pub salt_length: IntRef<'a>,
    /// `trailerField`
    #[asn1(
        context_specific = "3",
        default = "default_rsassa_pss_params_trailer_field"
    )]
    pub trailer_field: TrailerField,
}

fn default_rsassa_pss_params_hash_algorithm<'a>() -> HashAlgorithm<'a> {
    let value = Any::new(quarn::Tag::Null, b"");
    AlgorithmIdentifierPkcs1 {
        algorithm: ObjectIdentifier::new("1.3.14.3.2.26"),
        parameters: Some(value.expect("the value is a valid encoding")),
    }
}

fn default_rsassa_pss_params_mask_gen_algorithm<'a>() -> MaskGenAlgorithm<'a> {
    let value = Any::new(
        quarn::Tag::Sequence,
        b"\x06\x05\x2b\x0e\x03\x02\x1a\x05\x00",
    );
    AlgorithmIdentifierPkcs1 {
        algorithm: ObjectIdentifier::new("1.2.840.113549.1.1.8"),
        parameters: Some(value.expect("the value is a valid encoding")),
    }
}

fn default_rsassa_pss_params_salt_length<'a>() -> IntRef<'a> {
    IntRef::new(&[20]).expect("the DEFAULT is a valid INTEGER")
}

fn default_rsassa_pss_params_trailer_field() -> TrailerField {
    TrailerField::TrailerFieldBc
}

/// `TrailerField`
#[derive(Enumerated, Clone, Copy, Debug, PartialEq, Eq)]
#[asn1(type = "INTEGER")]
#[repr(u32)]
pub enum TrailerField {
    /// `trailerFieldBC`
    TrailerFieldBc = 1,
    /// A number that the module does not list.
    #[asn1(other = "true")]
    Other(u32),
}

/// `RSASSA-AlgorithmIdentifier`
pub type RsassaAlgorithmIdentifier<'a> = AlgorithmIdentifierPkcs1<'a>;

/// `DigestInfo`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct DigestInfo<'a> {
    /// `digestAlgorithm`
    pub digest_algorithm: DigestAlgorithm<'a>,
    /// `digest`
    pub digest: OctetStringRef<'a>,
}

/// `DigestAlgorithm`
pub type DigestAlgorithm<'a> = AlgorithmIdentifierPkcs1<'a>;
