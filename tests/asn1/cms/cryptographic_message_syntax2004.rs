//! The ASN.1 module `CryptographicMessageSyntax2004`, written by quarn-asn1.

#![allow(
    clippy::enum_variant_names,
    clippy::large_enum_variant,
    clippy::struct_excessive_bools,
    clippy::struct_field_names
)]

use super::attribute_certificate_version1::AttributeCertificateV1;
use super::pkix1_explicit88::{
    AlgorithmIdentifier, Certificate, CertificateList, CertificateSerialNumber, Name,
};
use super::pkix_attribute_certificate::AttributeCertificate;
use quarn::asn1::{
    BitStringRef, GeneralizedTime, ObjectIdentifier, OctetString, OwnedAny, SetOf, UtcTime,
};
use quarn_derive::{Choice, Enumerated, Sequence};

/// `id-ct-contentInfo`
pub const ID_CT_CONTENT_INFO: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.1.9.16.1.6");

/// `id-data`
pub const ID_DATA: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.1.7.1");

/// `id-signedData`
pub const ID_SIGNED_DATA: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.1.7.2");

/// `id-envelopedData`
pub const ID_ENVELOPED_DATA: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.1.7.3");

/// `id-digestedData`
pub const ID_DIGESTED_DATA: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.1.7.5");

/// `id-encryptedData`
pub const ID_ENCRYPTED_DATA: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.1.7.6");

/// `id-ct-authData`
pub const ID_CT_AUTH_DATA: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.1.9.16.1.2");

/// `id-contentType`
pub const ID_CONTENT_TYPE: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.1.9.3");

/// `id-messageDigest`
pub const ID_MESSAGE_DIGEST: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.1.9.4");

/// `id-signingTime`
pub const ID_SIGNING_TIME: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.1.9.5");

/// `id-countersignature`
pub const ID_COUNTERSIGNATURE: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.1.9.6");

/// `ContentInfo`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct ContentInfo {
    /// `contentType`
    pub content_type: ContentType,
    /// `content`
    #[asn1(context_specific = "0")]
    pub content: OwnedAny,
}

/// `ContentType`
pub type ContentType = ObjectIdentifier;

/// `SignedData`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct SignedData<'a> {
    /// `version`
    pub version: CmsVersion,
    /// `digestAlgorithms`
    pub digest_algorithms: DigestAlgorithmIdentifiers,
    /// `encapContentInfo`
    pub encap_content_info: EncapsulatedContentInfo,
    /// `certificates`
    #[asn1(context_specific = "0", tag_mode = "IMPLICIT", optional = "true")]
    pub certificates: Option<CertificateSet<'a>>,
    /// `crls`
    #[asn1(context_specific = "1", tag_mode = "IMPLICIT", optional = "true")]
    pub crls: Option<RevocationInfoChoices<'a>>,
    /// `signerInfos`
    pub signer_infos: SignerInfos<'a>,
}

/// `DigestAlgorithmIdentifiers`
pub type DigestAlgorithmIdentifiers = SetOf<DigestAlgorithmIdentifier>;

/// `SignerInfos`
pub type SignerInfos<'a> = SetOf<SignerInfo<'a>>;

/// `EncapsulatedContentInfo`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct EncapsulatedContentInfo {
    /// `eContentType`
    pub e_content_type: ContentType,
    /// `eContent`
    #[asn1(context_specific = "0", optional = "true")]
    pub e_content: Option<OctetString>,
}

/// `SignerInfo`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct SignerInfo<'a> {
    /// `version`
    pub version: CmsVersion,
    /// `sid`
    pub sid: SignerIdentifier<'a>,
    /// `digestAlgorithm`
    pub digest_algorithm: DigestAlgorithmIdentifier,
    /// `signedAttrs`
    #[asn1(context_specific = "0", tag_mode = "IMPLICIT", optional = "true")]
    pub signed_attrs: Option<SignedAttributes>,
    /// `signatureAlgorithm`
    pub signature_algorithm: SignatureAlgorithmIdentifier,
    /// `signature`
    pub signature: SignatureValue,
    /// `unsignedAttrs`
    #[asn1(context_specific = "1", tag_mode = "IMPLICIT", optional = "true")]
    pub unsigned_attrs: Option<UnsignedAttributes>,
}

/// `SignerIdentifier`
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
pub enum SignerIdentifier<'a> {
    /// `issuerAndSerialNumber`
    IssuerAndSerialNumber(IssuerAndSerialNumber<'a>),
    /// `subjectKeyIdentifier`
    #[asn1(context_specific = "0")]
    SubjectKeyIdentifier(SubjectKeyIdentifier),
}

/// `SignedAttributes` with the constraint `SIZE (1..MAX)`
pub type SignedAttributes = SetOf<Attribute>;

/// `UnsignedAttributes` with the constraint `SIZE (1..MAX)`
pub type UnsignedAttributes = SetOf<Attribute>;

/// `Attribute`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct Attribute {
    /// `attrType`
    pub attr_type: ObjectIdentifier,
    /// `attrValues`
    pub attr_values: SetOf<AttributeValue>,
}

/// `AttributeValue`
pub type AttributeValue = OwnedAny;

/// `SignatureValue`
pub type SignatureValue = OctetString;

/// `EnvelopedData`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct EnvelopedData<'a> {
    /// `version`
    pub version: CmsVersion,
    /// `originatorInfo`
    #[asn1(context_specific = "0", tag_mode = "IMPLICIT", optional = "true")]
    pub originator_info: Option<OriginatorInfo<'a>>,
    /// `recipientInfos`
    pub recipient_infos: RecipientInfos<'a>,
    /// `encryptedContentInfo`
    pub encrypted_content_info: EncryptedContentInfo,
    /// `unprotectedAttrs`
    #[asn1(context_specific = "1", tag_mode = "IMPLICIT", optional = "true")]
    pub unprotected_attrs: Option<UnprotectedAttributes>,
}

/// `OriginatorInfo`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct OriginatorInfo<'a> {
    /// `certs`
    #[asn1(context_specific = "0", tag_mode = "IMPLICIT", optional = "true")]
    pub certs: Option<CertificateSet<'a>>,
    /// `crls`
    #[asn1(context_specific = "1", tag_mode = "IMPLICIT", optional = "true")]
    pub crls: Option<RevocationInfoChoices<'a>>,
}

/// `RecipientInfos` with the constraint `SIZE (1..MAX)`
pub type RecipientInfos<'a> = SetOf<RecipientInfo<'a>>;

/// `EncryptedContentInfo`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct EncryptedContentInfo {
    /// `contentType`
    pub content_type: ContentType,
    /// `contentEncryptionAlgorithm`
    pub content_encryption_algorithm: ContentEncryptionAlgorithmIdentifier,
    /// `encryptedContent`
    #[asn1(context_specific = "0", tag_mode = "IMPLICIT", optional = "true")]
    pub encrypted_content: Option<EncryptedContent>,
}

/// `EncryptedContent`
pub type EncryptedContent = OctetString;

/// `UnprotectedAttributes` with the constraint `SIZE (1..MAX)`
pub type UnprotectedAttributes = SetOf<Attribute>;

/// `RecipientInfo`
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
pub enum RecipientInfo<'a> {
    /// `ktri`
    Ktri(KeyTransRecipientInfo<'a>),
    /// `kari`
    #[asn1(context_specific = "1")]
    Kari(KeyAgreeRecipientInfo<'a>),
    /// `kekri`
    #[asn1(context_specific = "2")]
    Kekri(KekRecipientInfo),
    /// `pwri`
    #[asn1(context_specific = "3")]
    Pwri(PasswordRecipientInfo),
    /// `ori`
    #[asn1(context_specific = "4")]
    Ori(OtherRecipientInfo),
}

/// `EncryptedKey`
pub type EncryptedKey = OctetString;

/// `KeyTransRecipientInfo`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct KeyTransRecipientInfo<'a> {
    /// `version`
    pub version: CmsVersion,
    /// `rid`
    pub rid: RecipientIdentifier<'a>,
    /// `keyEncryptionAlgorithm`
    pub key_encryption_algorithm: KeyEncryptionAlgorithmIdentifier,
    /// `encryptedKey`
    pub encrypted_key: EncryptedKey,
}

/// `RecipientIdentifier`
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
pub enum RecipientIdentifier<'a> {
    /// `issuerAndSerialNumber`
    IssuerAndSerialNumber(IssuerAndSerialNumber<'a>),
    /// `subjectKeyIdentifier`
    #[asn1(context_specific = "0")]
    SubjectKeyIdentifier(SubjectKeyIdentifier),
}

/// `KeyAgreeRecipientInfo`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct KeyAgreeRecipientInfo<'a> {
    /// `version`
    pub version: CmsVersion,
    /// `originator`
    #[asn1(context_specific = "0")]
    pub originator: OriginatorIdentifierOrKey<'a>,
    /// `ukm`
    #[asn1(context_specific = "1", optional = "true")]
    pub ukm: Option<UserKeyingMaterial>,
    /// `keyEncryptionAlgorithm`
    pub key_encryption_algorithm: KeyEncryptionAlgorithmIdentifier,
    /// `recipientEncryptedKeys`
    pub recipient_encrypted_keys: RecipientEncryptedKeys<'a>,
}

/// `OriginatorIdentifierOrKey`
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
pub enum OriginatorIdentifierOrKey<'a> {
    /// `issuerAndSerialNumber`
    IssuerAndSerialNumber(IssuerAndSerialNumber<'a>),
    /// `subjectKeyIdentifier`
    #[asn1(context_specific = "0")]
    SubjectKeyIdentifier(SubjectKeyIdentifier),
    /// `originatorKey`
    #[asn1(context_specific = "1")]
    OriginatorKey(OriginatorPublicKey<'a>),
}

/// `OriginatorPublicKey`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct OriginatorPublicKey<'a> {
    /// `algorithm`
    pub algorithm: AlgorithmIdentifier,
    /// `publicKey`
    pub public_key: BitStringRef<'a>,
}

/// `RecipientEncryptedKeys`
pub type RecipientEncryptedKeys<'a> = Vec<RecipientEncryptedKey<'a>>;

/// `RecipientEncryptedKey`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct RecipientEncryptedKey<'a> {
    /// `rid`
    pub rid: KeyAgreeRecipientIdentifier<'a>,
    /// `encryptedKey`
    pub encrypted_key: EncryptedKey,
}

/// `KeyAgreeRecipientIdentifier`
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
pub enum KeyAgreeRecipientIdentifier<'a> {
    /// `issuerAndSerialNumber`
    IssuerAndSerialNumber(IssuerAndSerialNumber<'a>),
    /// `rKeyId`
    #[asn1(context_specific = "0")]
    RKeyId(RecipientKeyIdentifier),
}

/// `RecipientKeyIdentifier`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct RecipientKeyIdentifier {
    /// `subjectKeyIdentifier`
    pub subject_key_identifier: SubjectKeyIdentifier,
    /// `date`
    pub date: Option<GeneralizedTime>,
    /// `other`
    pub other: Option<OtherKeyAttribute>,
}

/// `SubjectKeyIdentifier`
pub type SubjectKeyIdentifier = OctetString;

/// `KEKRecipientInfo`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct KekRecipientInfo {
    /// `version`
    pub version: CmsVersion,
    /// `kekid`
    pub kekid: KekIdentifier,
    /// `keyEncryptionAlgorithm`
    pub key_encryption_algorithm: KeyEncryptionAlgorithmIdentifier,
    /// `encryptedKey`
    pub encrypted_key: EncryptedKey,
}

/// `KEKIdentifier`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct KekIdentifier {
    /// `keyIdentifier`
    pub key_identifier: OctetString,
    /// `date`
    pub date: Option<GeneralizedTime>,
    /// `other`
    pub other: Option<OtherKeyAttribute>,
}

/// `PasswordRecipientInfo`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct PasswordRecipientInfo {
    /// `version`
    pub version: CmsVersion,
    /// `keyDerivationAlgorithm`
    #[asn1(context_specific = "0", tag_mode = "IMPLICIT", optional = "true")]
    pub key_derivation_algorithm: Option<KeyDerivationAlgorithmIdentifier>,
    /// `keyEncryptionAlgorithm`
    pub key_encryption_algorithm: KeyEncryptionAlgorithmIdentifier,
    /// `encryptedKey`
    pub encrypted_key: EncryptedKey,
}

/// `OtherRecipientInfo`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct OtherRecipientInfo {
    /// `oriType`
    pub ori_type: ObjectIdentifier,
    /// `oriValue`
    pub ori_value: OwnedAny,
}

/// `DigestedData`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct DigestedData {
    /// `version`
    pub version: CmsVersion,
    /// `digestAlgorithm`
    pub digest_algorithm: DigestAlgorithmIdentifier,
    /// `encapContentInfo`
    pub encap_content_info: EncapsulatedContentInfo,
    /// `digest`
    pub digest: Digest,
}

/// `Digest`
pub type Digest = OctetString;

/// `EncryptedData`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct EncryptedData {
    /// `version`
    pub version: CmsVersion,
    /// `encryptedContentInfo`
    pub encrypted_content_info: EncryptedContentInfo,
    /// `unprotectedAttrs`
    #[asn1(context_specific = "1", tag_mode = "IMPLICIT", optional = "true")]
    pub unprotected_attrs: Option<UnprotectedAttributes>,
}

/// `AuthenticatedData`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct AuthenticatedData<'a> {
    /// `version`
    pub version: CmsVersion,
    /// `originatorInfo`
    #[asn1(context_specific = "0", tag_mode = "IMPLICIT", optional = "true")]
    pub originator_info: Option<OriginatorInfo<'a>>,
    /// `recipientInfos`
    pub recipient_infos: RecipientInfos<'a>,
    /// `macAlgorithm`
    pub mac_algorithm: MessageAuthenticationCodeAlgorithm,
    /// `digestAlgorithm`
    #[asn1(context_specific = "1", tag_mode = "IMPLICIT", optional = "true")]
    pub digest_algorithm: Option<DigestAlgorithmIdentifier>,
    /// `encapContentInfo`
    pub encap_content_info: EncapsulatedContentInfo,
    /// `authAttrs`
    #[asn1(context_specific = "2", tag_mode = "IMPLICIT", optional = "true")]
    pub auth_attrs: Option<AuthAttributes>,
    /// `mac`
    pub mac: MessageAuthenticationCode,
    /// `unauthAttrs`
    #[asn1(context_specific = "3", tag_mode = "IMPLICIT", optional = "true")]
    pub unauth_attrs: Option<UnauthAttributes>,
}

/// `AuthAttributes` with the constraint `SIZE (1..MAX)`
pub type AuthAttributes = SetOf<Attribute>;

/// `UnauthAttributes` with the constraint `SIZE (1..MAX)`
pub type UnauthAttributes = SetOf<Attribute>;

/// `MessageAuthenticationCode`
pub type MessageAuthenticationCode = OctetString;

/// `DigestAlgorithmIdentifier`
pub type DigestAlgorithmIdentifier = AlgorithmIdentifier;

/// `SignatureAlgorithmIdentifier`
pub type SignatureAlgorithmIdentifier = AlgorithmIdentifier;

/// `KeyEncryptionAlgorithmIdentifier`
pub type KeyEncryptionAlgorithmIdentifier = AlgorithmIdentifier;

/// `ContentEncryptionAlgorithmIdentifier`
pub type ContentEncryptionAlgorithmIdentifier = AlgorithmIdentifier;

/// `MessageAuthenticationCodeAlgorithm`
pub type MessageAuthenticationCodeAlgorithm = AlgorithmIdentifier;

/// `KeyDerivationAlgorithmIdentifier`
pub type KeyDerivationAlgorithmIdentifier = AlgorithmIdentifier;

/// `RevocationInfoChoices`
pub type RevocationInfoChoices<'a> = SetOf<RevocationInfoChoice<'a>>;

/// `RevocationInfoChoice`
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
pub enum RevocationInfoChoice<'a> {
    /// `crl`
    Crl(CertificateList<'a>),
    /// `other`
    #[asn1(context_specific = "1")]
    Other(OtherRevocationInfoFormat),
}

/// `OtherRevocationInfoFormat`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct OtherRevocationInfoFormat {
    /// `otherRevInfoFormat`
    pub other_rev_info_format: ObjectIdentifier,
    /// `otherRevInfo`
    pub other_rev_info: OwnedAny,
}

/// `CertificateChoices`
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
pub enum CertificateChoices<'a> {
    /// `certificate`
    Certificate(Certificate<'a>),
    /// `extendedCertificate`
    #[asn1(context_specific = "0")]
    ExtendedCertificate(ExtendedCertificate<'a>),
    /// `v1AttrCert`
    #[asn1(context_specific = "1")]
    V1AttrCert(AttributeCertificateV1<'a>),
    /// `v2AttrCert`
    #[asn1(context_specific = "2")]
    V2AttrCert(AttributeCertificateV2<'a>),
    /// `other`
    #[asn1(context_specific = "3")]
    Other(OtherCertificateFormat),
}

/// `AttributeCertificateV2`
pub type AttributeCertificateV2<'a> = AttributeCertificate<'a>;

/// `OtherCertificateFormat`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct OtherCertificateFormat {
    /// `otherCertFormat`
    pub other_cert_format: ObjectIdentifier,
    /// `otherCert`
    pub other_cert: OwnedAny,
}

/// `CertificateSet`
pub type CertificateSet<'a> = SetOf<CertificateChoices<'a>>;

/// `IssuerAndSerialNumber`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct IssuerAndSerialNumber<'a> {
    /// `issuer`
    pub issuer: Name,
    /// `serialNumber`
    pub serial_number: CertificateSerialNumber<'a>,
}

/// `CMSVersion`
#[derive(Enumerated, Clone, Copy, Debug, PartialEq, Eq)]
#[asn1(type = "INTEGER")]
#[repr(u32)]
pub enum CmsVersion {
    /// `v0`
    V0 = 0,
    /// `v1`
    V1 = 1,
    /// `v2`
    V2 = 2,
    /// `v3`
    V3 = 3,
    /// `v4`
    V4 = 4,
    /// `v5`
    V5 = 5,
    /// A number that the module does not list.
    #[asn1(other = "true")]
    Other(u32),
}

/// `UserKeyingMaterial`
pub type UserKeyingMaterial = OctetString;

/// `OtherKeyAttribute`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct OtherKeyAttribute {
    /// `keyAttrId`
    pub key_attr_id: ObjectIdentifier,
    /// `keyAttr`
    pub key_attr: Option<OwnedAny>,
}

/// `MessageDigest`
pub type MessageDigest = OctetString;

/// `SigningTime`
pub type SigningTime = Time;

/// `Time`
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
pub enum Time {
    /// `utcTime`
    UtcTime(UtcTime),
    /// `generalTime`
    GeneralTime(GeneralizedTime),
}

/// `Countersignature`
pub type Countersignature<'a> = SignerInfo<'a>;

/// `ExtendedCertificateOrCertificate`
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
pub enum ExtendedCertificateOrCertificate<'a> {
    /// `certificate`
    Certificate(Certificate<'a>),
    /// `extendedCertificate`
    #[asn1(context_specific = "0")]
    ExtendedCertificate(ExtendedCertificate<'a>),
}

/// `ExtendedCertificate`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct ExtendedCertificate<'a> {
    /// `extendedCertificateInfo`
    pub extended_certificate_info: ExtendedCertificateInfo<'a>,
    /// `signatureAlgorithm`
    pub signature_algorithm: SignatureAlgorithmIdentifier,
    /// `signature`
    pub signature: Signature<'a>,
}

/// `ExtendedCertificateInfo`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct ExtendedCertificateInfo<'a> {
    /// `version`
    pub version: CmsVersion,
    /// `certificate`
    pub certificate: Certificate<'a>,
    /// `attributes`
    pub attributes: UnauthAttributes,
}

/// `Signature`
pub type Signature<'a> = BitStringRef<'a>;
