//! The modules written by quarn-asn1.

pub mod pkcs5v2_0;
