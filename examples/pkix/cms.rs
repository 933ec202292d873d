//! CMS signed data (RFC 5652, sections 3 and 5), from its `IMPLICIT TAGS` module.

use quarn::asn1::{Any, IntRef, ObjectIdentifier, OctetString, OctetStringRef, SetOf};
use quarn_derive::{Choice, Sequence, ValueOrd};

use super::name::Name;
use super::pkcs::Attribute;
use super::x509::{AlgorithmIdentifier, Certificate};

/// `ContentInfo ::= SEQUENCE { contentType ContentType, content [0] EXPLICIT ANY DEFINED BY contentType }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
pub struct ContentInfo<'a> {
    pub content_type: ObjectIdentifier,
    #[asn1(context_specific = "0", tag_mode = "EXPLICIT")]
    pub content: Any<'a>,
}

/// `SignedData`: the digest algorithms, the signed content, the certificates and CRLs that help
/// verify it, and one signer info per signer.
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
pub struct SignedData<'a> {
    /// `CMSVersion ::= INTEGER`
    pub version: u8,
    pub digest_algorithms: SetOf<AlgorithmIdentifier<'a>>,
    pub encap_content_info: EncapsulatedContentInfo,
    /// `[0] IMPLICIT CertificateSet OPTIONAL`
    #[asn1(context_specific = "0", optional = "true")]
    pub certificates: Option<SetOf<CertificateChoices<'a>>>,
    /// `[1] IMPLICIT RevocationInfoChoices OPTIONAL`, kept undecoded.
    #[asn1(context_specific = "1", optional = "true")]
    pub crls: Option<SetOf<Any<'a>>>,
    pub signer_infos: SetOf<SignerInfo<'a>>,
}

/// `EncapsulatedContentInfo ::= SEQUENCE { eContentType, eContent [0] EXPLICIT OCTET STRING OPTIONAL }`:
/// no `eContent` in a detached signature.
///
/// The content is owned, as a signer that streams sends it in segments.
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct EncapsulatedContentInfo {
    pub e_content_type: ObjectIdentifier,
    #[asn1(context_specific = "0", optional = "true")]
    pub e_content: Option<OctetString>,
}

/// `CertificateChoices`: a plain certificate, or one of the other formats, kept undecoded.
///
/// The module's implicit tagging is written on the tagged variant, as the untagged one has no
/// tag number to apply it to. The certificate is held inline, not boxed: a variant without a tag
/// attribute takes its tag from its type.
#[allow(clippy::large_enum_variant)]
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
pub enum CertificateChoices<'a> {
    Certificate(Certificate<'a>),
    #[asn1(context_specific = "3", tag_mode = "IMPLICIT")]
    Other(OtherCertificateFormat<'a>),
}

/// `OtherCertificateFormat ::= SEQUENCE { otherCertFormat OBJECT IDENTIFIER, otherCert ANY }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct OtherCertificateFormat<'a> {
    pub other_cert_format: ObjectIdentifier,
    pub other_cert: Any<'a>,
}

/// `SignerInfo`: who signed (`sid`), with which algorithms, over which attributes.
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
pub struct SignerInfo<'a> {
    /// 1 with an issuer and serial number, 3 with a subject key identifier.
    pub version: u8,
    pub sid: SignerIdentifier<'a>,
    pub digest_algorithm: AlgorithmIdentifier<'a>,
    /// `[0] IMPLICIT SignedAttributes OPTIONAL`: what the signature covers, when present.
    #[asn1(context_specific = "0", optional = "true")]
    pub signed_attrs: Option<SetOf<Attribute<'a>>>,
    pub signature_algorithm: AlgorithmIdentifier<'a>,
    pub signature: OctetStringRef<'a>,
    /// `[1] IMPLICIT UnsignedAttributes OPTIONAL`
    #[asn1(context_specific = "1", optional = "true")]
    pub unsigned_attrs: Option<SetOf<Attribute<'a>>>,
}

/// `SignerIdentifier ::= CHOICE { issuerAndSerialNumber, subjectKeyIdentifier [0] }`
#[derive(Choice, ValueOrd, Clone, Debug, PartialEq, Eq)]
pub enum SignerIdentifier<'a> {
    IssuerAndSerialNumber(IssuerAndSerialNumber<'a>),
    #[asn1(context_specific = "0", tag_mode = "IMPLICIT")]
    SubjectKeyIdentifier(OctetStringRef<'a>),
}

/// `IssuerAndSerialNumber ::= SEQUENCE { issuer Name, serialNumber CertificateSerialNumber }`
#[derive(Sequence, ValueOrd, Clone, Debug, PartialEq, Eq)]
pub struct IssuerAndSerialNumber<'a> {
    pub issuer: Name<'a>,
    pub serial_number: IntRef<'a>,
}
