//! The modules written by quarn-asn1.

pub mod attribute_certificate_version1;
pub mod cryptographic_message_syntax2004;
pub mod extended_security_services_2006;
pub mod ocsp_2013_88;
pub mod pkcs_1;
pub mod pkcs_12;
pub mod pkcs_8;
pub mod pkcs_9;
pub mod pkix1_explicit88;
pub mod pkix1_implicit88;
pub mod pkix_attribute_certificate;
pub mod pkixcmp;
pub mod pkixtsp;
