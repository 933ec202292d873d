//! The object identifiers that the corpus and the example meet, with the short names people know
//! them by: constants, so that the table is built with the program and the decoders dispatch on
//! them in `match` arms.

use quarn::asn1::ObjectIdentifier;

pub const COMMON_NAME: ObjectIdentifier = ObjectIdentifier::new("2.5.4.3");
pub const COUNTRY_NAME: ObjectIdentifier = ObjectIdentifier::new("2.5.4.6");
pub const ORGANIZATION_NAME: ObjectIdentifier = ObjectIdentifier::new("2.5.4.10");
pub const ORGANIZATIONAL_UNIT_NAME: ObjectIdentifier = ObjectIdentifier::new("2.5.4.11");
pub const EMAIL_ADDRESS: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.1.9.1");

pub const SUBJECT_KEY_IDENTIFIER: ObjectIdentifier = ObjectIdentifier::new("2.5.29.14");
pub const KEY_USAGE: ObjectIdentifier = ObjectIdentifier::new("2.5.29.15");
pub const SUBJECT_ALT_NAME: ObjectIdentifier = ObjectIdentifier::new("2.5.29.17");
pub const BASIC_CONSTRAINTS: ObjectIdentifier = ObjectIdentifier::new("2.5.29.19");
pub const CRL_NUMBER: ObjectIdentifier = ObjectIdentifier::new("2.5.29.20");
pub const CRL_REASON: ObjectIdentifier = ObjectIdentifier::new("2.5.29.21");
pub const CRL_DISTRIBUTION_POINTS: ObjectIdentifier = ObjectIdentifier::new("2.5.29.31");
pub const CERTIFICATE_POLICIES: ObjectIdentifier = ObjectIdentifier::new("2.5.29.32");
pub const AUTHORITY_KEY_IDENTIFIER: ObjectIdentifier = ObjectIdentifier::new("2.5.29.35");
pub const EXT_KEY_USAGE: ObjectIdentifier = ObjectIdentifier::new("2.5.29.37");
pub const AUTHORITY_INFO_ACCESS: ObjectIdentifier = ObjectIdentifier::new("1.3.6.1.5.5.7.1.1");

pub const RSA_ENCRYPTION: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.1.1.1");
pub const SHA256_WITH_RSA: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.1.1.11");
pub const EC_PUBLIC_KEY: ObjectIdentifier = ObjectIdentifier::new("1.2.840.10045.2.1");
pub const ECDSA_WITH_SHA256: ObjectIdentifier = ObjectIdentifier::new("1.2.840.10045.4.3.2");
pub const ECDSA_WITH_SHA384: ObjectIdentifier = ObjectIdentifier::new("1.2.840.10045.4.3.3");
pub const PRIME256V1: ObjectIdentifier = ObjectIdentifier::new("1.2.840.10045.3.1.7");
pub const SECP384R1: ObjectIdentifier = ObjectIdentifier::new("1.3.132.0.34");
pub const ED25519: ObjectIdentifier = ObjectIdentifier::new("1.3.101.112");
pub const SHA256: ObjectIdentifier = ObjectIdentifier::new("2.16.840.1.101.3.4.2.1");

pub const CHALLENGE_PASSWORD: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.1.9.7");
pub const UNSTRUCTURED_NAME: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.1.9.2");
pub const EXTENSION_REQUEST: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.1.9.14");

pub const CMS_DATA: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.1.7.1");
pub const CMS_SIGNED_DATA: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.1.7.2");
pub const CONTENT_TYPE: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.1.9.3");
pub const MESSAGE_DIGEST: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.1.9.4");
pub const SIGNING_TIME: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.1.9.5");
pub const SMIME_CAPABILITIES: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.1.9.15");

const NAMES: &[(ObjectIdentifier, &str)] = &[
    (COMMON_NAME, "CN"),
    (COUNTRY_NAME, "C"),
    (ObjectIdentifier::new("2.5.4.7"), "L"),
    (ObjectIdentifier::new("2.5.4.8"), "ST"),
    (ORGANIZATION_NAME, "O"),
    (ORGANIZATIONAL_UNIT_NAME, "OU"),
    (ObjectIdentifier::new("2.5.4.5"), "serialNumber"),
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
    (ObjectIdentifier::new("1.3.6.1.5.5.7.3.1"), "serverAuth"),
    (ObjectIdentifier::new("1.3.6.1.5.5.7.3.2"), "clientAuth"),
    (
        ObjectIdentifier::new("1.3.6.1.5.5.7.3.4"),
        "emailProtection",
    ),
    (ObjectIdentifier::new("1.3.6.1.5.5.7.48.1"), "OCSP"),
    (ObjectIdentifier::new("1.3.6.1.5.5.7.48.2"), "caIssuers"),
    (
        ObjectIdentifier::new("1.3.6.1.4.1.311.20.2.3"),
        "userPrincipalName",
    ),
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
    NAMES
        .iter()
        .find(|(known, _)| known == oid)
        .map(|(_, name)| *name)
}

/// `name (dotted)` for a known identifier, the dotted form alone otherwise.
pub fn describe(oid: &ObjectIdentifier) -> String {
    match name_of(oid) {
        Some(name) => format!("{name} ({oid})"),
        None => oid.to_string(),
    }
}
