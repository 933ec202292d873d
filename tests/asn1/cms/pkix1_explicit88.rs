//! The ASN.1 module `PKIX1Explicit88`, written by quarn-asn1.

#![allow(
    clippy::enum_variant_names,
    clippy::large_enum_variant,
    clippy::struct_excessive_bools,
    clippy::struct_field_names
)]

use quarn::asn1::{
    BitStringRef, BmpString, GeneralizedTime, IntRef, NumericStringRef, ObjectIdentifier,
    OctetString, OwnedAny, PrintableStringRef, SetOf, TeletexStringRef, UniversalString, UtcTime,
    Utf8StringRef,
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
pub struct Attribute {
    /// `type`
    pub type_: AttributeType,
    /// `values`
    pub values: SetOf<AttributeValue>,
}

/// `AttributeType`
pub type AttributeType = ObjectIdentifier;

/// `AttributeValue`
pub type AttributeValue = OwnedAny;

/// `AttributeTypeAndValue`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct AttributeTypeAndValue {
    /// `type`
    pub type_: AttributeType,
    /// `value`
    pub value: AttributeValue,
}

/// `Name`
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
pub enum Name {
    /// `rdnSequence`
    RdnSequence(RdnSequence),
}

/// `RDNSequence`
pub type RdnSequence = Vec<RelativeDistinguishedName>;

/// `RelativeDistinguishedName` with the constraint `SIZE (1..MAX)`
pub type RelativeDistinguishedName = SetOf<AttributeTypeAndValue>;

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
    pub signature_algorithm: AlgorithmIdentifier,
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
    pub signature: AlgorithmIdentifier,
    /// `issuer`
    pub issuer: Name,
    /// `validity`
    pub validity: Validity,
    /// `subject`
    pub subject: Name,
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
    pub extensions: Option<Extensions>,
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
    pub algorithm: AlgorithmIdentifier,
    /// `subjectPublicKey`
    pub subject_public_key: BitStringRef<'a>,
}

/// `Extensions` with the constraint `SIZE (1..MAX)`
pub type Extensions = Vec<Extension>;

/// `Extension`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct Extension {
    /// `extnID`
    pub extn_id: ObjectIdentifier,
    /// `critical`
    #[asn1(default = "default_extension_critical")]
    pub critical: bool,
    /// `extnValue`
    pub extn_value: OctetString,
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
    pub signature_algorithm: AlgorithmIdentifier,
    /// `signature`
    pub signature: BitStringRef<'a>,
}

/// `TBSCertList`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct TbsCertList<'a> {
    /// `version`
    pub version: Option<Version>,
    /// `signature`
    pub signature: AlgorithmIdentifier,
    /// `issuer`
    pub issuer: Name,
    /// `thisUpdate`
    pub this_update: Time,
    /// `nextUpdate`
    pub next_update: Option<Time>,
    /// `revokedCertificates`
    pub revoked_certificates: Option<Vec<TbsCertListRevokedCertificates<'a>>>,
    /// `crlExtensions`
    #[asn1(context_specific = "0", optional = "true")]
    pub crl_extensions: Option<Extensions>,
}

/// The type in the component `revokedCertificates` of [`TbsCertList`].
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct TbsCertListRevokedCertificates<'a> {
    /// `userCertificate`
    pub user_certificate: CertificateSerialNumber<'a>,
    /// `revocationDate`
    pub revocation_date: Time,
    /// `crlEntryExtensions`
    pub crl_entry_extensions: Option<Extensions>,
}

/// `AlgorithmIdentifier`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct AlgorithmIdentifier {
    /// `algorithm`
    pub algorithm: ObjectIdentifier,
    /// `parameters`
    pub parameters: Option<OwnedAny>,
}

/// `ORAddress`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct OrAddress<'a> {
    /// `built-in-standard-attributes`
    pub built_in_standard_attributes: BuiltInStandardAttributes<'a>,
    /// `built-in-domain-defined-attributes`
    pub built_in_domain_defined_attributes: Option<BuiltInDomainDefinedAttributes<'a>>,
    /// `extension-attributes`
    pub extension_attributes: Option<ExtensionAttributes>,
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
pub type ExtensionAttributes = SetOf<ExtensionAttribute>;

/// `ExtensionAttribute`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct ExtensionAttribute {
    /// `extension-attribute-type` with the constraint `(0..ub-extension-attributes)`
    #[asn1(context_specific = "0", tag_mode = "IMPLICIT")]
    pub extension_attribute_type: u16,
    /// `extension-attribute-value`
    #[asn1(context_specific = "1")]
    pub extension_attribute_value: OwnedAny,
}
