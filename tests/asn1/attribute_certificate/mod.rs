//! The modules written by quarn-asn1.

pub mod pkix1_explicit88;
pub mod pkix1_implicit88;
pub mod pkix_attribute_certificate;
