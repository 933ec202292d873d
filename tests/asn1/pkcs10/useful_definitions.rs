//! The ASN.1 module `UsefulDefinitions`, written by quarn-asn1.

#![allow(
    clippy::enum_variant_names,
    clippy::large_enum_variant,
    clippy::struct_excessive_bools,
    clippy::struct_field_names
)]

use quarn::asn1::ObjectIdentifier;

/// `ds`
pub const DS: ObjectIdentifier = ObjectIdentifier::new("2.5");

/// `module`
pub const MODULE: ObjectIdentifier = ObjectIdentifier::new("2.5.1");

/// `informationFramework`
pub const INFORMATION_FRAMEWORK: ObjectIdentifier = ObjectIdentifier::new("2.5.1.1.3");

/// `authenticationFramework`
pub const AUTHENTICATION_FRAMEWORK: ObjectIdentifier = ObjectIdentifier::new("2.5.1.7.3");
