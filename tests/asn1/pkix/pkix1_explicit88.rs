//! The ASN.1 module `PKIX1Explicit88`, written by quarn-asn1.

#![allow(
    clippy::enum_variant_names,
    clippy::large_enum_variant,
    clippy::struct_excessive_bools,
    clippy::struct_field_names
)]

use quarn::asn1::{
    Any, BitStringRef, BmpString, GeneralizedTime, Ia5StringRef, IntRef, NumericStringRef,
    ObjectIdentifier, OctetStringRef, PrintableStringRef, SetOf, TeletexStringRef, UniversalString,
    UtcTime, Utf8StringRef,
};
use quarn_derive::{Choice, Enumerated, Sequence, Set};

/// `id-pkix`
pub const ID_PKIX: ObjectIdentifier = ObjectIdentifier::new("1.3.6.1.5.5.7");

/// `id-pe`
pub const ID_PE: ObjectIdentifier = ObjectIdentifier::new("1.3.6.1.5.5.7.1");

/// `id-qt`
pub const ID_QT: ObjectIdentifier = ObjectIdentifier::new("1.3.6.1.5.5.7.2");

/// `id-kp`
pub const ID_KP: ObjectIdentifier = ObjectIdentifier::new("1.3.6.1.5.5.7.3");

/// `id-ad`
pub const ID_AD: ObjectIdentifier = ObjectIdentifier::new("1.3.6.1.5.5.7.48");

/// `id-qt-cps`
pub const ID_QT_CPS: ObjectIdentifier = ObjectIdentifier::new("1.3.6.1.5.5.7.2.1");

/// `id-qt-unotice`
pub const ID_QT_UNOTICE: ObjectIdentifier = ObjectIdentifier::new("1.3.6.1.5.5.7.2.2");

/// `id-ad-ocsp`
pub const ID_AD_OCSP: ObjectIdentifier = ObjectIdentifier::new("1.3.6.1.5.5.7.48.1");

/// `id-ad-caIssuers`
pub const ID_AD_CA_ISSUERS: ObjectIdentifier = ObjectIdentifier::new("1.3.6.1.5.5.7.48.2");

/// `id-ad-timeStamping`
pub const ID_AD_TIME_STAMPING: ObjectIdentifier = ObjectIdentifier::new("1.3.6.1.5.5.7.48.3");

/// `id-ad-caRepository`
pub const ID_AD_CA_REPOSITORY: ObjectIdentifier = ObjectIdentifier::new("1.3.6.1.5.5.7.48.5");

/// `id-at`
pub const ID_AT: ObjectIdentifier = ObjectIdentifier::new("2.5.4");

/// `id-at-name`
pub const ID_AT_NAME: ObjectIdentifier = ObjectIdentifier::new("2.5.4.41");

/// `id-at-surname`
pub const ID_AT_SURNAME: ObjectIdentifier = ObjectIdentifier::new("2.5.4.4");

/// `id-at-givenName`
pub const ID_AT_GIVEN_NAME: ObjectIdentifier = ObjectIdentifier::new("2.5.4.42");

/// `id-at-initials`
pub const ID_AT_INITIALS: ObjectIdentifier = ObjectIdentifier::new("2.5.4.43");

/// `id-at-generationQualifier`
pub const ID_AT_GENERATION_QUALIFIER: ObjectIdentifier = ObjectIdentifier::new("2.5.4.44");

/// `id-at-commonName`
pub const ID_AT_COMMON_NAME: ObjectIdentifier = ObjectIdentifier::new("2.5.4.3");

/// `id-at-localityName`
pub const ID_AT_LOCALITY_NAME: ObjectIdentifier = ObjectIdentifier::new("2.5.4.7");

/// `id-at-stateOrProvinceName`
pub const ID_AT_STATE_OR_PROVINCE_NAME: ObjectIdentifier = ObjectIdentifier::new("2.5.4.8");

/// `id-at-organizationName`
pub const ID_AT_ORGANIZATION_NAME: ObjectIdentifier = ObjectIdentifier::new("2.5.4.10");

/// `id-at-organizationalUnitName`
pub const ID_AT_ORGANIZATIONAL_UNIT_NAME: ObjectIdentifier = ObjectIdentifier::new("2.5.4.11");

/// `id-at-title`
pub const ID_AT_TITLE: ObjectIdentifier = ObjectIdentifier::new("2.5.4.12");

/// `id-at-dnQualifier`
pub const ID_AT_DN_QUALIFIER: ObjectIdentifier = ObjectIdentifier::new("2.5.4.46");

/// `id-at-countryName`
pub const ID_AT_COUNTRY_NAME: ObjectIdentifier = ObjectIdentifier::new("2.5.4.6");

/// `id-at-serialNumber`
pub const ID_AT_SERIAL_NUMBER: ObjectIdentifier = ObjectIdentifier::new("2.5.4.5");

/// `id-at-pseudonym`
pub const ID_AT_PSEUDONYM: ObjectIdentifier = ObjectIdentifier::new("2.5.4.65");

/// `id-domainComponent`
pub const ID_DOMAIN_COMPONENT: ObjectIdentifier =
    ObjectIdentifier::new("0.9.2342.19200300.100.1.25");

/// `pkcs-9`
pub const PKCS_9: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.1.9");

/// `id-emailAddress`
pub const ID_EMAIL_ADDRESS: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.1.9.1");

/// `common-name`
pub const COMMON_NAME: i64 = 1;

/// `teletex-common-name`
pub const TELETEX_COMMON_NAME: i64 = 2;

/// `teletex-organization-name`
pub const TELETEX_ORGANIZATION_NAME: i64 = 3;

/// `teletex-personal-name`
pub const TELETEX_PERSONAL_NAME: i64 = 4;

/// `teletex-organizational-unit-names`
pub const TELETEX_ORGANIZATIONAL_UNIT_NAMES: i64 = 5;

/// `pds-name`
pub const PDS_NAME: i64 = 7;

/// `physical-delivery-country-name`
pub const PHYSICAL_DELIVERY_COUNTRY_NAME: i64 = 8;

/// `postal-code`
pub const POSTAL_CODE: i64 = 9;

/// `physical-delivery-office-name`
pub const PHYSICAL_DELIVERY_OFFICE_NAME: i64 = 10;

/// `physical-delivery-office-number`
pub const PHYSICAL_DELIVERY_OFFICE_NUMBER: i64 = 11;

/// `extension-OR-address-components`
pub const EXTENSION_OR_ADDRESS_COMPONENTS: i64 = 12;

/// `physical-delivery-personal-name`
pub const PHYSICAL_DELIVERY_PERSONAL_NAME: i64 = 13;

/// `physical-delivery-organization-name`
pub const PHYSICAL_DELIVERY_ORGANIZATION_NAME: i64 = 14;

/// `extension-physical-delivery-address-components`
pub const EXTENSION_PHYSICAL_DELIVERY_ADDRESS_COMPONENTS: i64 = 15;

/// `unformatted-postal-address`
pub const UNFORMATTED_POSTAL_ADDRESS: i64 = 16;

/// `street-address`
pub const STREET_ADDRESS: i64 = 17;

/// `post-office-box-address`
pub const POST_OFFICE_BOX_ADDRESS: i64 = 18;

/// `poste-restante-address`
pub const POSTE_RESTANTE_ADDRESS: i64 = 19;

/// `unique-postal-name`
pub const UNIQUE_POSTAL_NAME: i64 = 20;

/// `local-postal-attributes`
pub const LOCAL_POSTAL_ATTRIBUTES: i64 = 21;

/// `extended-network-address`
pub const EXTENDED_NETWORK_ADDRESS: i64 = 22;

/// `terminal-type`
pub const TERMINAL_TYPE: i64 = 23;

/// `teletex-domain-defined-attributes`
pub const TELETEX_DOMAIN_DEFINED_ATTRIBUTES: i64 = 6;

/// `ub-name`
pub const UB_NAME: i64 = 32_768;

/// `ub-name-teletex`
pub const UB_NAME_TELETEX: i64 = 65_536;

/// `ub-name-printable`
pub const UB_NAME_PRINTABLE: i64 = 65_536;

/// `ub-name-universal`
pub const UB_NAME_UNIVERSAL: i64 = 131_072;

/// `ub-name-utf8`
pub const UB_NAME_UTF8: i64 = 131_072;

/// `ub-common-name`
pub const UB_COMMON_NAME: i64 = 64;

/// `ub-common-name-teletex`
pub const UB_COMMON_NAME_TELETEX: i64 = 128;

/// `ub-common-name-printable`
pub const UB_COMMON_NAME_PRINTABLE: i64 = 128;

/// `ub-common-name-universal`
pub const UB_COMMON_NAME_UNIVERSAL: i64 = 256;

/// `ub-common-name-utf8`
pub const UB_COMMON_NAME_UTF8: i64 = 256;

/// `ub-locality-name`
pub const UB_LOCALITY_NAME: i64 = 128;

/// `ub-locality-name-utf8`
pub const UB_LOCALITY_NAME_UTF8: i64 = 256;

/// `ub-locality-name-universal`
pub const UB_LOCALITY_NAME_UNIVERSAL: i64 = 256;

/// `ub-state-name`
pub const UB_STATE_NAME: i64 = 128;

/// `ub-state-name-universal`
pub const UB_STATE_NAME_UNIVERSAL: i64 = 256;

/// `ub-state-name-utf8`
pub const UB_STATE_NAME_UTF8: i64 = 256;

/// `ub-organization-name`
pub const UB_ORGANIZATION_NAME: i64 = 64;

/// `ub-organization-name-printable`
pub const UB_ORGANIZATION_NAME_PRINTABLE: i64 = 128;

/// `ub-organization-name-teletex`
pub const UB_ORGANIZATION_NAME_TELETEX: i64 = 128;

/// `ub-organization-name-universal`
pub const UB_ORGANIZATION_NAME_UNIVERSAL: i64 = 256;

/// `ub-organization-name-utf8`
pub const UB_ORGANIZATION_NAME_UTF8: i64 = 256;

/// `ub-organizational-unit-name`
pub const UB_ORGANIZATIONAL_UNIT_NAME: i64 = 64;

/// `ub-organizational-unit-name-printable`
pub const UB_ORGANIZATIONAL_UNIT_NAME_PRINTABLE: i64 = 128;

/// `ub-organizational-unit-name-teletex`
pub const UB_ORGANIZATIONAL_UNIT_NAME_TELETEX: i64 = 128;

/// `ub-organizational-unit-name-universal`
pub const UB_ORGANIZATIONAL_UNIT_NAME_UNIVERSAL: i64 = 256;

/// `ub-organizational-unit-name-utf8`
pub const UB_ORGANIZATIONAL_UNIT_NAME_UTF8: i64 = 256;

/// `ub-title`
pub const UB_TITLE: i64 = 64;

/// `ub-title-teletex`
pub const UB_TITLE_TELETEX: i64 = 128;

/// `ub-title-printable`
pub const UB_TITLE_PRINTABLE: i64 = 128;

/// `ub-title-universal`
pub const UB_TITLE_UNIVERSAL: i64 = 256;

/// `ub-title-utf8`
pub const UB_TITLE_UTF8: i64 = 256;

/// `ub-serial-number`
pub const UB_SERIAL_NUMBER: i64 = 64;

/// `ub-match`
pub const UB_MATCH: i64 = 128;

/// `ub-emailaddress-length`
pub const UB_EMAILADDRESS_LENGTH: i64 = 255;

/// `ub-country-name-alpha-length`
pub const UB_COUNTRY_NAME_ALPHA_LENGTH: i64 = 2;

/// `ub-country-name-numeric-length`
pub const UB_COUNTRY_NAME_NUMERIC_LENGTH: i64 = 3;

/// `ub-domain-defined-attributes`
pub const UB_DOMAIN_DEFINED_ATTRIBUTES: i64 = 4;

/// `ub-domain-defined-attribute-type-length`
pub const UB_DOMAIN_DEFINED_ATTRIBUTE_TYPE_LENGTH: i64 = 8;

/// `ub-domain-defined-attribute-value-length`
pub const UB_DOMAIN_DEFINED_ATTRIBUTE_VALUE_LENGTH: i64 = 128;

/// `ub-domain-name-length`
pub const UB_DOMAIN_NAME_LENGTH: i64 = 16;

/// `ub-extension-attributes`
pub const UB_EXTENSION_ATTRIBUTES: i64 = 256;

/// `ub-e163-4-number-length`
pub const UB_E163_4_NUMBER_LENGTH: i64 = 15;

/// `ub-e163-4-sub-address-length`
pub const UB_E163_4_SUB_ADDRESS_LENGTH: i64 = 40;

/// `ub-generation-qualifier-length`
pub const UB_GENERATION_QUALIFIER_LENGTH: i64 = 3;

/// `ub-given-name-length`
pub const UB_GIVEN_NAME_LENGTH: i64 = 16;

/// `ub-initials-length`
pub const UB_INITIALS_LENGTH: i64 = 5;

/// `ub-integer-options`
pub const UB_INTEGER_OPTIONS: i64 = 256;

/// `ub-numeric-user-id-length`
pub const UB_NUMERIC_USER_ID_LENGTH: i64 = 32;

/// `ub-organizational-units`
pub const UB_ORGANIZATIONAL_UNITS: i64 = 4;

/// `ub-pds-name-length`
pub const UB_PDS_NAME_LENGTH: i64 = 16;

/// `ub-pds-parameter-length`
pub const UB_PDS_PARAMETER_LENGTH: i64 = 30;

/// `ub-pds-physical-address-lines`
pub const UB_PDS_PHYSICAL_ADDRESS_LINES: i64 = 6;

/// `ub-postal-code-length`
pub const UB_POSTAL_CODE_LENGTH: i64 = 16;

/// `ub-pseudonym`
pub const UB_PSEUDONYM: i64 = 128;

/// `ub-pseudonym-utf8`
pub const UB_PSEUDONYM_UTF8: i64 = 256;

/// `ub-pseudonym-universal`
pub const UB_PSEUDONYM_UNIVERSAL: i64 = 256;

/// `ub-surname-length`
pub const UB_SURNAME_LENGTH: i64 = 40;

/// `ub-terminal-id-length`
pub const UB_TERMINAL_ID_LENGTH: i64 = 24;

/// `ub-unformatted-address-length`
pub const UB_UNFORMATTED_ADDRESS_LENGTH: i64 = 180;

/// `ub-x121-address-length`
pub const UB_X121_ADDRESS_LENGTH: i64 = 16;

/// `Attribute`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct Attribute<'a> {
    /// `type`
    pub type_: AttributeType,
    /// `values`
    pub values: SetOf<AttributeValue<'a>>,
}

/// `AttributeType`
pub type AttributeType = ObjectIdentifier;

/// `AttributeValue`
pub type AttributeValue<'a> = Any<'a>;

/// `AttributeTypeAndValue`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct AttributeTypeAndValue<'a> {
    /// `type`
    pub type_: AttributeType,
    /// `value`
    pub value: AttributeValue<'a>,
}

/// `X520name`
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
pub enum X520name<'a> {
    /// `teletexString` with the constraint `(SIZE (1..ub-name-teletex))`
    TeletexString(TeletexStringRef<'a>),
    /// `printableString` with the constraint `(SIZE (1..ub-name-printable))`
    PrintableString(PrintableStringRef<'a>),
    /// `universalString` with the constraint `(SIZE (1..ub-name-universal))`
    UniversalString(UniversalString),
    /// `utf8String` with the constraint `(SIZE (1..ub-name-utf8))`
    Utf8String(Utf8StringRef<'a>),
    /// `bmpString` with the constraint `(SIZE (1..ub-name-universal))`
    BmpString(BmpString),
}

/// `X520CommonName`
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
pub enum X520CommonName<'a> {
    /// `teletexString` with the constraint `(SIZE (1..ub-common-name-teletex))`
    TeletexString(TeletexStringRef<'a>),
    /// `printableString` with the constraint `(SIZE (1..ub-common-name-printable))`
    PrintableString(PrintableStringRef<'a>),
    /// `universalString` with the constraint `(SIZE (1..ub-common-name-universal))`
    UniversalString(UniversalString),
    /// `utf8String` with the constraint `(SIZE (1..ub-common-name-utf8))`
    Utf8String(Utf8StringRef<'a>),
    /// `bmpString` with the constraint `(SIZE (1..ub-common-name-universal))`
    BmpString(BmpString),
}

/// `X520LocalityName`
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
pub enum X520LocalityName<'a> {
    /// `teletexString` with the constraint `(SIZE (1..ub-locality-name))`
    TeletexString(TeletexStringRef<'a>),
    /// `printableString` with the constraint `(SIZE (1..ub-locality-name))`
    PrintableString(PrintableStringRef<'a>),
    /// `universalString` with the constraint `(SIZE (1..ub-locality-name-universal))`
    UniversalString(UniversalString),
    /// `utf8String` with the constraint `(SIZE (1..ub-locality-name-utf8))`
    Utf8String(Utf8StringRef<'a>),
    /// `bmpString` with the constraint `(SIZE (1..ub-locality-name-universal))`
    BmpString(BmpString),
}

/// `X520StateOrProvinceName`
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
pub enum X520StateOrProvinceName<'a> {
    /// `teletexString` with the constraint `(SIZE (1..ub-state-name))`
    TeletexString(TeletexStringRef<'a>),
    /// `printableString` with the constraint `(SIZE (1..ub-state-name))`
    PrintableString(PrintableStringRef<'a>),
    /// `universalString` with the constraint `(SIZE (1..ub-state-name-universal))`
    UniversalString(UniversalString),
    /// `utf8String` with the constraint `(SIZE (1..ub-state-name-utf8))`
    Utf8String(Utf8StringRef<'a>),
    /// `bmpString` with the constraint `(SIZE (1..ub-state-name-universal))`
    BmpString(BmpString),
}

/// `X520OrganizationName`
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
pub enum X520OrganizationName<'a> {
    /// `teletexString` with the constraint `(SIZE (1..ub-organization-name-teletex))`
    TeletexString(TeletexStringRef<'a>),
    /// `printableString` with the constraint `(SIZE (1..ub-organization-name-printable))`
    PrintableString(PrintableStringRef<'a>),
    /// `universalString` with the constraint `(SIZE (1..ub-organization-name-universal))`
    UniversalString(UniversalString),
    /// `utf8String` with the constraint `(SIZE (1..ub-organization-name-utf8))`
    Utf8String(Utf8StringRef<'a>),
    /// `bmpString` with the constraint `(SIZE (1..ub-organization-name-universal))`
    BmpString(BmpString),
}

/// `X520OrganizationalUnitName`
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
pub enum X520OrganizationalUnitName<'a> {
    /// `teletexString` with the constraint `(SIZE (1..ub-organizational-unit-name-teletex))`
    TeletexString(TeletexStringRef<'a>),
    /// `printableString` with the constraint `(SIZE (1..ub-organizational-unit-name-printable))`
    PrintableString(PrintableStringRef<'a>),
    /// `universalString` with the constraint `(SIZE (1..ub-organizational-unit-name-universal))`
    UniversalString(UniversalString),
    /// `utf8String` with the constraint `(SIZE (1..ub-organizational-unit-name-utf8))`
    Utf8String(Utf8StringRef<'a>),
    /// `bmpString` with the constraint `(SIZE (1..ub-organizational-unit-name-universal))`
    BmpString(BmpString),
}

/// `X520Title`
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
pub enum X520Title<'a> {
    /// `teletexString` with the constraint `(SIZE (1..ub-title-teletex))`
    TeletexString(TeletexStringRef<'a>),
    /// `printableString` with the constraint `(SIZE (1..ub-title-printable))`
    PrintableString(PrintableStringRef<'a>),
    /// `universalString` with the constraint `(SIZE (1..ub-title-universal))`
    UniversalString(UniversalString),
    /// `utf8String` with the constraint `(SIZE (1..ub-title-utf8))`
    Utf8String(Utf8StringRef<'a>),
    /// `bmpString` with the constraint `(SIZE (1..ub-title-universal))`
    BmpString(BmpString),
}

/// `X520dnQualifier`
pub type X520dnQualifier<'a> = PrintableStringRef<'a>;

/// `X520countryName` with the constraint `(SIZE (2))`
pub type X520countryName<'a> = PrintableStringRef<'a>;

/// `X520SerialNumber` with the constraint `(SIZE (1..ub-serial-number))`
pub type X520SerialNumber<'a> = PrintableStringRef<'a>;

/// `X520Pseudonym`
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
pub enum X520Pseudonym<'a> {
    /// `teletexString` with the constraint `(SIZE (1..ub-pseudonym))`
    TeletexString(TeletexStringRef<'a>),
    /// `printableString` with the constraint `(SIZE (1..ub-pseudonym))`
    PrintableString(PrintableStringRef<'a>),
    /// `universalString` with the constraint `(SIZE (1..ub-pseudonym-universal))`
    UniversalString(UniversalString),
    /// `utf8String` with the constraint `(SIZE (1..ub-pseudonym-utf8))`
    Utf8String(Utf8StringRef<'a>),
    /// `bmpString` with the constraint `(SIZE (1..ub-pseudonym-universal))`
    BmpString(BmpString),
}

/// `DomainComponent`
pub type DomainComponent<'a> = Ia5StringRef<'a>;

/// `EmailAddress` with the constraint `(SIZE (1..ub-emailaddress-length))`
pub type EmailAddress<'a> = Ia5StringRef<'a>;

/// `Name`
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
pub enum Name<'a> {
    /// `rdnSequence`
    RdnSequence(RdnSequence<'a>),
}

/// `RDNSequence`
pub type RdnSequence<'a> = Vec<RelativeDistinguishedName<'a>>;

/// `DistinguishedName`
pub type DistinguishedName<'a> = RdnSequence<'a>;

/// `RelativeDistinguishedName` with the constraint `SIZE (1..MAX)`
pub type RelativeDistinguishedName<'a> = SetOf<AttributeTypeAndValue<'a>>;

/// `DirectoryString`
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
pub enum DirectoryString<'a> {
    /// `teletexString` with the constraint `(SIZE (1..MAX))`
    TeletexString(TeletexStringRef<'a>),
    /// `printableString` with the constraint `(SIZE (1..MAX))`
    PrintableString(PrintableStringRef<'a>),
    /// `universalString` with the constraint `(SIZE (1..MAX))`
    UniversalString(UniversalString),
    /// `utf8String` with the constraint `(SIZE (1..MAX))`
    Utf8String(Utf8StringRef<'a>),
    /// `bmpString` with the constraint `(SIZE (1..MAX))`
    BmpString(BmpString),
}

/// `Certificate`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct Certificate<'a> {
    /// `tbsCertificate`
    pub tbs_certificate: TbsCertificate<'a>,
    /// `signatureAlgorithm`
    pub signature_algorithm: AlgorithmIdentifier<'a>,
    /// `signature`
    pub signature: BitStringRef<'a>,
}

/// `TBSCertificate`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct TbsCertificate<'a> {
    /// `version`
    #[asn1(context_specific = "0", default = "default_tbs_certificate_version")]
    pub version: Version,
    /// `serialNumber`
    pub serial_number: CertificateSerialNumber<'a>,
    /// `signature`
    pub signature: AlgorithmIdentifier<'a>,
    /// `issuer`
    pub issuer: Name<'a>,
    /// `validity`
    pub validity: Validity,
    /// `subject`
    pub subject: Name<'a>,
    /// `subjectPublicKeyInfo`
    pub subject_public_key_info: SubjectPublicKeyInfo<'a>,
    /// `issuerUniqueID`
    #[asn1(context_specific = "1", tag_mode = "IMPLICIT", optional = "true")]
    pub issuer_unique_id: Option<UniqueIdentifier<'a>>,
    /// `subjectUniqueID`
    #[asn1(context_specific = "2", tag_mode = "IMPLICIT", optional = "true")]
    pub subject_unique_id: Option<UniqueIdentifier<'a>>,
    /// `extensions`
    #[asn1(context_specific = "3", optional = "true")]
    pub extensions: Option<Extensions<'a>>,
}

fn default_tbs_certificate_version() -> Version {
    Version::V1
}

/// `Version`
#[derive(Enumerated, Clone, Copy, Debug, PartialEq, Eq)]
#[asn1(type = "INTEGER")]
#[repr(u32)]
pub enum Version {
    /// `v1`
    V1 = 0,
    /// `v2`
    V2 = 1,
    /// `v3`
    V3 = 2,
    /// A number that the module does not list.
    #[asn1(other = "true")]
    Other(u32),
}

/// `CertificateSerialNumber`
pub type CertificateSerialNumber<'a> = IntRef<'a>;

/// `Validity`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct Validity {
    /// `notBefore`
    pub not_before: Time,
    /// `notAfter`
    pub not_after: Time,
}

/// `Time`
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
pub enum Time {
    /// `utcTime`
    UtcTime(UtcTime),
    /// `generalTime`
    GeneralTime(GeneralizedTime),
}

/// `UniqueIdentifier`
pub type UniqueIdentifier<'a> = BitStringRef<'a>;

/// `SubjectPublicKeyInfo`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct SubjectPublicKeyInfo<'a> {
    /// `algorithm`
    pub algorithm: AlgorithmIdentifier<'a>,
    /// `subjectPublicKey`
    pub subject_public_key: BitStringRef<'a>,
}

/// `Extensions` with the constraint `SIZE (1..MAX)`
pub type Extensions<'a> = Vec<Extension<'a>>;

/// `Extension`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct Extension<'a> {
    /// `extnID`
    pub extn_id: ObjectIdentifier,
    /// `critical`
    #[asn1(default = "default_extension_critical")]
    pub critical: bool,
    /// `extnValue`
    pub extn_value: OctetStringRef<'a>,
}

fn default_extension_critical() -> bool {
    false
}

/// `CertificateList`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct CertificateList<'a> {
    /// `tbsCertList`
    pub tbs_cert_list: TbsCertList<'a>,
    /// `signatureAlgorithm`
    pub signature_algorithm: AlgorithmIdentifier<'a>,
    /// `signature`
    pub signature: BitStringRef<'a>,
}

/// `TBSCertList`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct TbsCertList<'a> {
    /// `version`
    pub version: Option<Version>,
    /// `signature`
    pub signature: AlgorithmIdentifier<'a>,
    /// `issuer`
    pub issuer: Name<'a>,
    /// `thisUpdate`
    pub this_update: Time,
    /// `nextUpdate`
    pub next_update: Option<Time>,
    /// `revokedCertificates`
    pub revoked_certificates: Option<Vec<TbsCertListRevokedCertificates<'a>>>,
    /// `crlExtensions`
    #[asn1(context_specific = "0", optional = "true")]
    pub crl_extensions: Option<Extensions<'a>>,
}

/// The type in the component `revokedCertificates` of [`TbsCertList`].
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct TbsCertListRevokedCertificates<'a> {
    /// `userCertificate`
    pub user_certificate: CertificateSerialNumber<'a>,
    /// `revocationDate`
    pub revocation_date: Time,
    /// `crlEntryExtensions`
    pub crl_entry_extensions: Option<Extensions<'a>>,
}

/// `AlgorithmIdentifier`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct AlgorithmIdentifier<'a> {
    /// `algorithm`
    pub algorithm: ObjectIdentifier,
    /// `parameters`
    pub parameters: Option<Any<'a>>,
}

/// `ORAddress`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct OrAddress<'a> {
    /// `built-in-standard-attributes`
    pub built_in_standard_attributes: BuiltInStandardAttributes<'a>,
    /// `built-in-domain-defined-attributes`
    pub built_in_domain_defined_attributes: Option<BuiltInDomainDefinedAttributes<'a>>,
    /// `extension-attributes`
    pub extension_attributes: Option<ExtensionAttributes<'a>>,
}

/// `BuiltInStandardAttributes`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct BuiltInStandardAttributes<'a> {
    /// `country-name`
    #[asn1(application = "1", optional = "true")]
    pub country_name: Option<CountryName<'a>>,
    /// `administration-domain-name`
    #[asn1(application = "2", optional = "true")]
    pub administration_domain_name: Option<AdministrationDomainName<'a>>,
    /// `network-address`
    #[asn1(context_specific = "0", tag_mode = "IMPLICIT", optional = "true")]
    pub network_address: Option<NetworkAddress<'a>>,
    /// `terminal-identifier`
    #[asn1(context_specific = "1", tag_mode = "IMPLICIT", optional = "true")]
    pub terminal_identifier: Option<TerminalIdentifier<'a>>,
    /// `private-domain-name`
    #[asn1(context_specific = "2", optional = "true")]
    pub private_domain_name: Option<PrivateDomainName<'a>>,
    /// `organization-name`
    #[asn1(context_specific = "3", tag_mode = "IMPLICIT", optional = "true")]
    pub organization_name: Option<OrganizationName<'a>>,
    /// `numeric-user-identifier`
    #[asn1(context_specific = "4", tag_mode = "IMPLICIT", optional = "true")]
    pub numeric_user_identifier: Option<NumericUserIdentifier<'a>>,
    /// `personal-name`
    #[asn1(context_specific = "5", tag_mode = "IMPLICIT", optional = "true")]
    pub personal_name: Option<PersonalName<'a>>,
    /// `organizational-unit-names`
    #[asn1(context_specific = "6", tag_mode = "IMPLICIT", optional = "true")]
    pub organizational_unit_names: Option<OrganizationalUnitNames<'a>>,
}

/// `CountryName`
///
/// Tagged `[APPLICATION 1] EXPLICIT`: the components of this type carry the tag, the type alone is read and written without it.
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
pub enum CountryName<'a> {
    /// `x121-dcc-code` with the constraint `(SIZE (ub-country-name-numeric-length))`
    X121DccCode(NumericStringRef<'a>),
    /// `iso-3166-alpha2-code` with the constraint `(SIZE (ub-country-name-alpha-length))`
    Iso3166Alpha2Code(PrintableStringRef<'a>),
}

/// `AdministrationDomainName`
///
/// Tagged `[APPLICATION 2] EXPLICIT`: the components of this type carry the tag, the type alone is read and written without it.
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
pub enum AdministrationDomainName<'a> {
    /// `numeric` with the constraint `(SIZE (0..ub-domain-name-length))`
    Numeric(NumericStringRef<'a>),
    /// `printable` with the constraint `(SIZE (0..ub-domain-name-length))`
    Printable(PrintableStringRef<'a>),
}

/// `NetworkAddress`
pub type NetworkAddress<'a> = X121Address<'a>;

/// `X121Address` with the constraint `(SIZE (1..ub-x121-address-length))`
pub type X121Address<'a> = NumericStringRef<'a>;

/// `TerminalIdentifier` with the constraint `(SIZE (1..ub-terminal-id-length))`
pub type TerminalIdentifier<'a> = PrintableStringRef<'a>;

/// `PrivateDomainName`
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
pub enum PrivateDomainName<'a> {
    /// `numeric` with the constraint `(SIZE (1..ub-domain-name-length))`
    Numeric(NumericStringRef<'a>),
    /// `printable` with the constraint `(SIZE (1..ub-domain-name-length))`
    Printable(PrintableStringRef<'a>),
}

/// `OrganizationName` with the constraint `(SIZE (1..ub-organization-name-printable))`
pub type OrganizationName<'a> = PrintableStringRef<'a>;

/// `NumericUserIdentifier` with the constraint `(SIZE (1..ub-numeric-user-id-length))`
pub type NumericUserIdentifier<'a> = NumericStringRef<'a>;

/// `PersonalName`
#[derive(Set, Clone, Debug, PartialEq, Eq)]
pub struct PersonalName<'a> {
    /// `surname` with the constraint `(SIZE (1..ub-surname-length))`
    #[asn1(context_specific = "0", tag_mode = "IMPLICIT")]
    pub surname: PrintableStringRef<'a>,
    /// `given-name` with the constraint `(SIZE (1..ub-given-name-length))`
    #[asn1(context_specific = "1", tag_mode = "IMPLICIT", optional = "true")]
    pub given_name: Option<PrintableStringRef<'a>>,
    /// `initials` with the constraint `(SIZE (1..ub-initials-length))`
    #[asn1(context_specific = "2", tag_mode = "IMPLICIT", optional = "true")]
    pub initials: Option<PrintableStringRef<'a>>,
    /// `generation-qualifier` with the constraint `(SIZE (1..ub-generation-qualifier-length))`
    #[asn1(context_specific = "3", tag_mode = "IMPLICIT", optional = "true")]
    pub generation_qualifier: Option<PrintableStringRef<'a>>,
}

/// `OrganizationalUnitNames` with the constraint `SIZE (1..ub-organizational-units)`
pub type OrganizationalUnitNames<'a> = Vec<OrganizationalUnitName<'a>>;

/// `OrganizationalUnitName` with the constraint `(SIZE (1..ub-organizational-unit-name-printable))`
pub type OrganizationalUnitName<'a> = PrintableStringRef<'a>;

/// `BuiltInDomainDefinedAttributes` with the constraint `SIZE (1..ub-domain-defined-attributes)`
pub type BuiltInDomainDefinedAttributes<'a> = Vec<BuiltInDomainDefinedAttribute<'a>>;

/// `BuiltInDomainDefinedAttribute`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct BuiltInDomainDefinedAttribute<'a> {
    /// `type` with the constraint `(SIZE (1..ub-domain-defined-attribute-type-length))`
    pub type_: PrintableStringRef<'a>,
    /// `value` with the constraint `(SIZE (1..ub-domain-defined-attribute-value-length))`
    pub value: PrintableStringRef<'a>,
}

/// `ExtensionAttributes` with the constraint `SIZE (1..ub-extension-attributes)`
pub type ExtensionAttributes<'a> = SetOf<ExtensionAttribute<'a>>;

/// `ExtensionAttribute`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct ExtensionAttribute<'a> {
    /// `extension-attribute-type` with the constraint `(0..ub-extension-attributes)`
    #[asn1(context_specific = "0", tag_mode = "IMPLICIT")]
    pub extension_attribute_type: u16,
    /// `extension-attribute-value`
    #[asn1(context_specific = "1")]
    pub extension_attribute_value: Any<'a>,
}

/// `CommonName` with the constraint `(SIZE (1..ub-common-name-printable))`
pub type CommonName<'a> = PrintableStringRef<'a>;

/// `TeletexCommonName` with the constraint `(SIZE (1..ub-common-name-teletex))`
pub type TeletexCommonName<'a> = TeletexStringRef<'a>;

/// `TeletexOrganizationName` with the constraint `(SIZE (1..ub-organization-name-teletex))`
pub type TeletexOrganizationName<'a> = TeletexStringRef<'a>;

/// `TeletexPersonalName`
#[derive(Set, Clone, Debug, PartialEq, Eq)]
pub struct TeletexPersonalName<'a> {
    /// `surname` with the constraint `(SIZE (1..ub-surname-length))`
    #[asn1(context_specific = "0", tag_mode = "IMPLICIT")]
    pub surname: TeletexStringRef<'a>,
    /// `given-name` with the constraint `(SIZE (1..ub-given-name-length))`
    #[asn1(context_specific = "1", tag_mode = "IMPLICIT", optional = "true")]
    pub given_name: Option<TeletexStringRef<'a>>,
    /// `initials` with the constraint `(SIZE (1..ub-initials-length))`
    #[asn1(context_specific = "2", tag_mode = "IMPLICIT", optional = "true")]
    pub initials: Option<TeletexStringRef<'a>>,
    /// `generation-qualifier` with the constraint `(SIZE (1..ub-generation-qualifier-length))`
    #[asn1(context_specific = "3", tag_mode = "IMPLICIT", optional = "true")]
    pub generation_qualifier: Option<TeletexStringRef<'a>>,
}

/// `TeletexOrganizationalUnitNames` with the constraint `SIZE (1..ub-organizational-units)`
pub type TeletexOrganizationalUnitNames<'a> = Vec<TeletexOrganizationalUnitName<'a>>;

/// `TeletexOrganizationalUnitName` with the constraint `(SIZE (1..ub-organizational-unit-name-teletex))`
pub type TeletexOrganizationalUnitName<'a> = TeletexStringRef<'a>;

/// `PDSName` with the constraint `(SIZE (1..ub-pds-name-length))`
pub type PdsName<'a> = PrintableStringRef<'a>;

/// `PhysicalDeliveryCountryName`
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
pub enum PhysicalDeliveryCountryName<'a> {
    /// `x121-dcc-code` with the constraint `(SIZE (ub-country-name-numeric-length))`
    X121DccCode(NumericStringRef<'a>),
    /// `iso-3166-alpha2-code` with the constraint `(SIZE (ub-country-name-alpha-length))`
    Iso3166Alpha2Code(PrintableStringRef<'a>),
}

/// `PostalCode`
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
pub enum PostalCode<'a> {
    /// `numeric-code` with the constraint `(SIZE (1..ub-postal-code-length))`
    NumericCode(NumericStringRef<'a>),
    /// `printable-code` with the constraint `(SIZE (1..ub-postal-code-length))`
    PrintableCode(PrintableStringRef<'a>),
}

/// `PhysicalDeliveryOfficeName`
pub type PhysicalDeliveryOfficeName<'a> = PdsParameter<'a>;

/// `PhysicalDeliveryOfficeNumber`
pub type PhysicalDeliveryOfficeNumber<'a> = PdsParameter<'a>;

/// `ExtensionORAddressComponents`
pub type ExtensionOrAddressComponents<'a> = PdsParameter<'a>;

/// `PhysicalDeliveryPersonalName`
pub type PhysicalDeliveryPersonalName<'a> = PdsParameter<'a>;

/// `PhysicalDeliveryOrganizationName`
pub type PhysicalDeliveryOrganizationName<'a> = PdsParameter<'a>;

/// `ExtensionPhysicalDeliveryAddressComponents`
pub type ExtensionPhysicalDeliveryAddressComponents<'a> = PdsParameter<'a>;

/// `UnformattedPostalAddress`
#[derive(Set, Clone, Debug, PartialEq, Eq)]
pub struct UnformattedPostalAddress<'a> {
    /// `printable-address` with the constraint `SIZE (1..ub-pds-physical-address-lines)`
    pub printable_address: Option<Vec<PrintableStringRef<'a>>>,
    /// `teletex-string` with the constraint `(SIZE (1..ub-unformatted-address-length))`
    pub teletex_string: Option<TeletexStringRef<'a>>,
}

/// `StreetAddress`
pub type StreetAddress<'a> = PdsParameter<'a>;

/// `PostOfficeBoxAddress`
pub type PostOfficeBoxAddress<'a> = PdsParameter<'a>;

/// `PosteRestanteAddress`
pub type PosteRestanteAddress<'a> = PdsParameter<'a>;

/// `UniquePostalName`
pub type UniquePostalName<'a> = PdsParameter<'a>;

/// `LocalPostalAttributes`
pub type LocalPostalAttributes<'a> = PdsParameter<'a>;

/// `PDSParameter`
#[derive(Set, Clone, Debug, PartialEq, Eq)]
pub struct PdsParameter<'a> {
    /// `printable-string` with the constraint `(SIZE (1..ub-pds-parameter-length))`
    pub printable_string: Option<PrintableStringRef<'a>>,
    /// `teletex-string` with the constraint `(SIZE (1..ub-pds-parameter-length))`
    pub teletex_string: Option<TeletexStringRef<'a>>,
}

/// `ExtendedNetworkAddress`
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
pub enum ExtendedNetworkAddress<'a> {
    /// `e163-4-address`
    E1634Address(ExtendedNetworkAddressE1634Address<'a>),
    /// `psap-address`
    #[asn1(context_specific = "0")]
    PsapAddress(PresentationAddress<'a>),
}

/// The type in the component `e163-4-address` of [`ExtendedNetworkAddress`].
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct ExtendedNetworkAddressE1634Address<'a> {
    /// `number` with the constraint `(SIZE (1..ub-e163-4-number-length))`
    #[asn1(context_specific = "0", tag_mode = "IMPLICIT")]
    pub number: NumericStringRef<'a>,
    /// `sub-address` with the constraint `(SIZE (1..ub-e163-4-sub-address-length))`
    #[asn1(context_specific = "1", tag_mode = "IMPLICIT", optional = "true")]
    pub sub_address: Option<NumericStringRef<'a>>,
}

/// `PresentationAddress`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct PresentationAddress<'a> {
    /// `pSelector`
    #[asn1(context_specific = "0", optional = "true")]
    pub p_selector: Option<OctetStringRef<'a>>,
    /// `sSelector`
    #[asn1(context_specific = "1", optional = "true")]
    pub s_selector: Option<OctetStringRef<'a>>,
    /// `tSelector`
    #[asn1(context_specific = "2", optional = "true")]
    pub t_selector: Option<OctetStringRef<'a>>,
    /// `nAddresses` with the constraint `SIZE (1..MAX)`
    #[asn1(context_specific = "3")]
    pub n_addresses: SetOf<OctetStringRef<'a>>,
}

/// `TerminalType` with the constraint `(0..ub-integer-options)`
#[derive(Enumerated, Clone, Copy, Debug, PartialEq, Eq)]
#[asn1(type = "INTEGER")]
#[repr(u32)]
pub enum TerminalType {
    /// `telex`
    Telex = 3,
    /// `teletex`
    Teletex = 4,
    /// `g3-facsimile`
    G3Facsimile = 5,
    /// `g4-facsimile`
    G4Facsimile = 6,
    /// `ia5-terminal`
    Ia5Terminal = 7,
    /// `videotex`
    Videotex = 8,
    /// A number that the module does not list.
    #[asn1(other = "true")]
    Other(u32),
}

/// `TeletexDomainDefinedAttributes` with the constraint `SIZE (1..ub-domain-defined-attributes)`
pub type TeletexDomainDefinedAttributes<'a> = Vec<TeletexDomainDefinedAttribute<'a>>;

/// `TeletexDomainDefinedAttribute`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct TeletexDomainDefinedAttribute<'a> {
    /// `type` with the constraint `(SIZE (1..ub-domain-defined-attribute-type-length))`
    pub type_: TeletexStringRef<'a>,
    /// `value` with the constraint `(SIZE (1..ub-domain-defined-attribute-value-length))`
    pub value: TeletexStringRef<'a>,
}
