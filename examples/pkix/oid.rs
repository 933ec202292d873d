//! The object identifiers that the corpus and the example meet, with the short names people know
//! them by.

use quarn::asn1::ObjectIdentifier;

pub const COMMON_NAME: &str = "2.5.4.3";
pub const COUNTRY_NAME: &str = "2.5.4.6";
pub const ORGANIZATION_NAME: &str = "2.5.4.10";
pub const ORGANIZATIONAL_UNIT_NAME: &str = "2.5.4.11";
pub const EMAIL_ADDRESS: &str = "1.2.840.113549.1.9.1";

pub const SUBJECT_KEY_IDENTIFIER: &str = "2.5.29.14";
pub const KEY_USAGE: &str = "2.5.29.15";
pub const SUBJECT_ALT_NAME: &str = "2.5.29.17";
pub const BASIC_CONSTRAINTS: &str = "2.5.29.19";
pub const CRL_NUMBER: &str = "2.5.29.20";
pub const CRL_REASON: &str = "2.5.29.21";
pub const CRL_DISTRIBUTION_POINTS: &str = "2.5.29.31";
pub const CERTIFICATE_POLICIES: &str = "2.5.29.32";
pub const AUTHORITY_KEY_IDENTIFIER: &str = "2.5.29.35";
pub const EXT_KEY_USAGE: &str = "2.5.29.37";
pub const AUTHORITY_INFO_ACCESS: &str = "1.3.6.1.5.5.7.1.1";

pub const RSA_ENCRYPTION: &str = "1.2.840.113549.1.1.1";
pub const SHA256_WITH_RSA: &str = "1.2.840.113549.1.1.11";
pub const EC_PUBLIC_KEY: &str = "1.2.840.10045.2.1";
pub const ECDSA_WITH_SHA256: &str = "1.2.840.10045.4.3.2";
pub const ECDSA_WITH_SHA384: &str = "1.2.840.10045.4.3.3";
pub const PRIME256V1: &str = "1.2.840.10045.3.1.7";
pub const SECP384R1: &str = "1.3.132.0.34";
pub const ED25519: &str = "1.3.101.112";
pub const SHA256: &str = "2.16.840.1.101.3.4.2.1";

pub const CHALLENGE_PASSWORD: &str = "1.2.840.113549.1.9.7";
pub const UNSTRUCTURED_NAME: &str = "1.2.840.113549.1.9.2";
pub const EXTENSION_REQUEST: &str = "1.2.840.113549.1.9.14";

pub const CMS_DATA: &str = "1.2.840.113549.1.7.1";
pub const CMS_SIGNED_DATA: &str = "1.2.840.113549.1.7.2";
pub const CONTENT_TYPE: &str = "1.2.840.113549.1.9.3";
pub const MESSAGE_DIGEST: &str = "1.2.840.113549.1.9.4";
pub const SIGNING_TIME: &str = "1.2.840.113549.1.9.5";
pub const SMIME_CAPABILITIES: &str = "1.2.840.113549.1.9.15";

const NAMES: &[(&str, &str)] = &[
    (COMMON_NAME, "CN"),
    (COUNTRY_NAME, "C"),
    ("2.5.4.7", "L"),
    ("2.5.4.8", "ST"),
    (ORGANIZATION_NAME, "O"),
    (ORGANIZATIONAL_UNIT_NAME, "OU"),
    ("2.5.4.5", "serialNumber"),
    (EMAIL_ADDRESS, "emailAddress"),
    (SUBJECT_KEY_IDENTIFIER, "subjectKeyIdentifier"),
    (KEY_USAGE, "keyUsage"),
    (SUBJECT_ALT_NAME, "subjectAltName"),
    (BASIC_CONSTRAINTS, "basicConstraints"),
    (CRL_NUMBER, "cRLNumber"),
    (CRL_REASON, "reasonCode"),
    (CRL_DISTRIBUTION_POINTS, "cRLDistributionPoints"),
    (CERTIFICATE_POLICIES, "certificatePolicies"),
    (AUTHORITY_KEY_IDENTIFIER, "authorityKeyIdentifier"),
    (EXT_KEY_USAGE, "extKeyUsage"),
    (AUTHORITY_INFO_ACCESS, "authorityInfoAccess"),
    ("1.3.6.1.5.5.7.3.1", "serverAuth"),
    ("1.3.6.1.5.5.7.3.2", "clientAuth"),
    ("1.3.6.1.5.5.7.3.4", "emailProtection"),
    ("1.3.6.1.5.5.7.48.1", "OCSP"),
    ("1.3.6.1.5.5.7.48.2", "caIssuers"),
    ("1.3.6.1.4.1.311.20.2.3", "userPrincipalName"),
    (RSA_ENCRYPTION, "rsaEncryption"),
    (SHA256_WITH_RSA, "sha256WithRSAEncryption"),
    (EC_PUBLIC_KEY, "id-ecPublicKey"),
    (ECDSA_WITH_SHA256, "ecdsa-with-SHA256"),
    (ECDSA_WITH_SHA384, "ecdsa-with-SHA384"),
    (PRIME256V1, "P-256"),
    (SECP384R1, "P-384"),
    (ED25519, "Ed25519"),
];

/// The short name of `oid`, if it is one of the known ones.
pub fn name_of(oid: &ObjectIdentifier) -> Option<&'static str> {
    let dotted = oid.to_string();
    NAMES
        .iter()
        .find(|(known, _)| *known == dotted)
        .map(|(_, name)| *name)
}

/// `name (dotted)` for a known identifier, the dotted form alone otherwise.
pub fn describe(oid: &ObjectIdentifier) -> String {
    match name_of(oid) {
        Some(name) => format!("{name} ({oid})"),
        None => oid.to_string(),
    }
}
