//! The ASN.1 module `PKCS-9`, written by quarn-asn1.

#![allow(
    clippy::enum_variant_names,
    clippy::large_enum_variant,
    clippy::struct_excessive_bools,
    clippy::struct_field_names
)]

use quarn::asn1::ObjectIdentifier;

/// `pkcs-9`
pub const PKCS_9: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.1.9");

/// `pkcs-9-at-friendlyName`
pub const PKCS_9_AT_FRIENDLY_NAME: ObjectIdentifier =
    ObjectIdentifier::new("1.2.840.113549.1.9.20");

/// `pkcs-9-at-localKeyId`
pub const PKCS_9_AT_LOCAL_KEY_ID: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.1.9.21");

/// `certTypes`
pub const CERT_TYPES: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.1.9.22");

/// `crlTypes`
pub const CRL_TYPES: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.1.9.23");

/// `pkcs-9-ub-friendlyName`
pub const PKCS_9_UB_FRIENDLY_NAME: i64 = 255;
