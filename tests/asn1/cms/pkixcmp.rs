//! The ASN.1 module `PKIXCMP`, written by quarn-asn1.

#![allow(
    clippy::enum_variant_names,
    clippy::large_enum_variant,
    clippy::struct_excessive_bools,
    clippy::struct_field_names
)]

use quarn::asn1::Utf8StringRef;

/// `PKIFreeText` with the constraint `SIZE (1..MAX)`
pub type PkiFreeText<'a> = Vec<Utf8StringRef<'a>>;
